#pragma once

#include <string>

// The installed font file that stands in for a face the game names (CP932):
// the fixed-pitch Gothic for "ＭＳ ゴシック", its vertical form and FixedSys,
// the proportional one for "ＭＳ Ｐゴシック". ORVANTI_FONT_DIR names a directory
// to look in first. Throws std::runtime_error naming what was searched when
// no file is found.
std::string FontFileFor(const std::string& faceCp932, bool fixedPitch);
// Whether the face is laid out in exact half and full cells.
bool IsFixedPitchFace(const std::string& faceCp932, bool fixedPitch);

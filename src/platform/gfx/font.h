#pragma once

#include <memory>
#include <string>

// A font as the game asks for it: face name (CP932, e.g. "ＭＳ ゴシック",
// "@ＭＳ ゴシック" for vertical text), cell height in pixels, weight, pitch.
class TFont {
  public:
    TFont(const std::string& faceName, int height, int weight = 400, bool fixedPitch = false);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    // The screen's default font (message boxes, popups).
    static const TFont& Default();

    const std::string& FaceName() const { return face; }
    int Height() const { return height; }
    int Weight() const { return weight; }
    bool FixedPitch() const { return fixed; }
    bool Vertical() const { return !face.empty() && face[0] == '@'; }

    struct Impl;
    Impl* GetImpl() const { return impl.get(); }

  private:
    std::string face;
    int height;
    int weight;
    bool fixed;
    std::unique_ptr<Impl> impl;
};

/*
 * Sorts a character by looking it up in two short lists, the turned marks first; one found in
 * neither stands upright.
 */
#include "platform/gfx/vertical_forms.h"

#include <string_view>

namespace {

constexpr std::u32string_view kTurned =
    U"ー―‐－−～…‥（）［］｛｝「」『』【】〔〕〈〉《》";
constexpr std::u32string_view kUpperRight =
    U"、。，．ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";

}  // namespace

VerticalForm VerticalFormOf(char32_t c) {
    if (kTurned.find(c) != kTurned.npos) return VerticalForm::Turned;
    if (kUpperRight.find(c) != kUpperRight.npos) return VerticalForm::UpperRight;
    return VerticalForm::Upright;
}

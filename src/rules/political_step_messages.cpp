/*
 * Thin helpers that turn a political step into map highlights and message lines through View(),
 * with the text built by FormatText.
 */
#include "rules/political_step_messages.h"

#include <cstdarg>
#include <cstdio>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "rules/game_view.h"
#include "rules/season_announcement.h"

void LightHouseProvinces(uint8_t house) {
    for (int p = 0; p < kKuniCount; ++p)
        if (GetProvinceShare(uint8_t(p), house) > 0) HighlightProvince(uint8_t(p), ProvinceMarked);
}

void ShowPoliticalNews(const std::string& text) {
    View().ShowMessage(text);
    View().ShowPause(20);
}

void ResumePoliticalThinking(uint8_t house) {
    View().ColourProvincesByMode(house, 1);
    View().ShowMessage(FormatText("%8s家の政略思考中", HouseNameText(house).c_str()));
}

// Text beyond 255 bytes is cut off. Strings must be passed as c_str(); temporaries made in the
// call live long enough for it.
std::string FormatText(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

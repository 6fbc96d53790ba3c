/*
 * Shows the date and phase in a small palette. Each setter stores its number and formats the
 * matching text at once, and PaintTexts draws only those ready texts. LoadFields fills them from
 * SysDat, while SetFields takes values from the caller; both switch redrawEnabled off so that the
 * single setters do not repaint one by one.
 */
#include "screen/year_palette.h"

#include <cstdio>

#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "platform/gfx/dc.h"
#include "platform/ui/mdi.h"

namespace {
constexpr int kLeave = -1;
constexpr int kKeep = -2;
const BackgroundFile kBackground{".\\GF\\YearBg.bmp", "GF\\YearBg.bmp no find!!",
                                 "構築ｴﾗｰ(YearClient)"};

// Takes a setter argument into the stored field; false when the field stays as it is.
bool Take(int32_t& field, int v) {
    if (v == kLeave) return false;
    if (v != kKeep) field = v;
    return true;
}

// N comes from the array itself, so the bound follows the table. A negative i is refused before
// the cast to size_t could turn it into a huge index.
template <size_t N, size_t M>
bool InTable(int32_t i, const char (&)[N][M]) {
    return i >= 0 && size_t(i) < N;
}
}  // namespace

YearClient::YearClient(TWindow* parent) : ZmClient(parent, 104, 60, &kBackground) {
    LoadFields();
}

void YearClient::Changed() {
    if (redrawEnabled) Invalidate(true);
}

void YearClient::SetYear(int v) {
    if (!Take(year, v)) return;
    char text[16];
    std::snprintf(text, sizeof text, "%4d  ", year);
    // A year never set is still -1, and re-formatting it with -2 gives an empty text instead of "
    // -1".
    yearText = year < 0 ? std::string() : text;
    Changed();
}

void YearClient::SetEra(int e, int y) {
    // Era and era year form one text, so a -1 in either argument leaves both fields alone, even
    // when the other holds a new value.
    if (e == kLeave || y == kLeave) return;
    Take(era, e);
    Take(eraYear, y);
    eraText.clear();
    // An era outside the table or a negative era year leaves the text empty, as it was cleared
    // just above.
    if (InTable(era, EraNames) && eraYear >= 0) {
        char text[32];
        std::snprintf(text, sizeof text, "(%4s%4s年)", EraNames[era],
                      ToKanjiNumeral(eraYear).c_str());
        eraText = text;
    }
    Changed();
}

void YearClient::SetSeason(int v) {
    if (!Take(season, v)) return;
    seasonText = InTable(season, SeasonNames) ? SeasonNames[season] : "";
    Changed();
}

void YearClient::SetPhase(int v) {
    if (!Take(phase, v)) return;
    phaseText = InTable(phase, PhaseNames) ? std::string(PhaseNames[phase]) + "フェイズ" : "";
    Changed();
}

void YearClient::SetFields(int y, int e, int ey, int s, int p) {
    redrawEnabled = 0;
    SetYear(y);
    SetEra(e, ey);
    SetSeason(s);
    SetPhase(p);
    // Invalidate is called directly because Changed does nothing while redrawEnabled is 0.
    Invalidate(true);
    redrawEnabled = 1;
}

// The constructor uses this too, so the repaint is left to Refresh.
void YearClient::LoadFields() {
    redrawEnabled = 0;
    SetYear(SysDat.year);
    SetEra(SysDat.era, SysDat.eraYear);
    SetSeason(SysDat.season);
    SetPhase(SysDat.phase);
    redrawEnabled = 1;
}

void YearClient::Refresh() {
    LoadFields();
    Invalidate(true);
}

void YearClient::PaintTexts(TDC& dc) {
    dc.TextOut(4, 2, yearText);
    dc.TextOut(84, 2, seasonText);
    dc.TextOut(4, 22, eraText);
    dc.TextOut(4, 42, phaseText);
}

YearPalette::YearPalette(TWindow* parent)
    : ZmPalette(parent, "年度", nullptr, Settings.YearPaletteOpen, Settings.PalettePos[PosYear]),
      client(new YearClient(nullptr)) {
    SetClientWindow(client);
}

TPoint YearPalette::DefaultPosition() const {
    // Without a parent the corner is (0, 0), which puts the palette at (0, 86).
    const TPoint p = GetParent() ? GetParent()->GetWindowRect().TopLeft() : TPoint{};
    return {p.x, p.y + 86};
}

void RefreshYearPalette() {
    if (auto* palette = dynamic_cast<YearPalette*>(OpenWindowAt(SlotYear)))
        palette->Client()->Refresh();
}

void SetYearPaletteFields(int year, int era, int eraYear, int season, int phase) {
    if (auto* palette = dynamic_cast<YearPalette*>(OpenWindowAt(SlotYear)))
        palette->Client()->SetFields(year, era, eraYear, season, phase);
}

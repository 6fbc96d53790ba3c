/*
 * Runs the ending as a desktop-sized modal window driven by one timer. StartEndingSequence loads
 * the pictures and picks the first state; each Tick then runs RunState, moves the fade and asks
 * for a repaint. Drawing goes into the 8-bit picture memory, with text passing through memoryDC,
 * and Paint stretches that picture to the screen. Fades change the palette and not the pixels:
 * workingPalette keeps the true colours, displayPalette the dimmed ones. The unification ending
 * goes on to PrepareReplay, which opens the chronicle that state 15 steps through.
 */
#include "screen/ending_win.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/game_records.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/files/file_io.h"
#include "platform/gfx/font.h"
#include "platform/ui/window_manager.h"
#include "screen/province_colouring.h"

namespace {
constexpr char kGothic[] = "ＭＳ ゴシック";
// The @ prefix selects the variant with glyphs turned on their side, used for text in vertical
// columns.
constexpr char kVerticalGothic[] = "@ＭＳ ゴシック";
constexpr int kBold = 700;
}  // namespace

TEndingWin::TEndingWin(TWindow* parent, const std::string& title) : TWindow(parent, title) {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.ExStyle = WS_EX_TOPMOST;
    const TSize desktop = Platform::Get().Windows().DesktopSize();
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = desktop.cx;
    Attr.H = desktop.cy;
    SetCursor(&cursor);
}

TEndingWin::~TEndingWin() {
    music.StopMusic();
    map.reset();
    FreeEndingResources();
}

// Gives -1 if the window cannot be created, otherwise the value passed to EndModal: 0 from state
// 3, 2 when the window is closed by system command.
int TEndingWin::Execute() {
    if (!Create()) return -1;
    Show(SW_SHOW);
    return BeginModal();
}

void TEndingWin::SetupWindow() {
    TWindow::SetupWindow();
    memoryDC = std::make_unique<TMemoryDC>(memory);
    // If no palette is loaded yet, Nearest returns 0 and the picture is filled with index 0.
    FillBlack();
    timerId = SetTimer(1, 10) ? 1 : 0;
}

void TEndingWin::CleanupWindow() {
    if (timerId) KillTimer(timerId);
    timerId = 0;
    memoryDC.reset();
}

// Reports the background as done; Paint blackens the surroundings of the picture itself, once per
// sequence, when clearOnce is set.
bool TEndingWin::EvEraseBkgnd(TDC&) {
    return true;
}

// In state 0 nothing is drawn, so the last picture stays on the screen.
void TEndingWin::Paint(TDC& dc, bool, TRect&) {
    if (!memoryDC || state == 0 || !displayPalette) return;
    const TRect client = GetClientRect();
    if (clearOnce) {
        dc.FillRect(client, TColor::Black());
        clearOnce = 0;
    }
    dc.SelectPalette(*displayPalette);
    dc.RealizePalette();
    // zoom sets how much of the picture is shown, 256 being all of it. At 192 the source is 480 by
    // 354 pixels from its middle, enlarged to full size.
    const int halfW = 320 * zoom / 256, halfH = 237 * zoom / 256;
    dc.StretchBlt((client.Width() - kWidth) / 2, (client.Height() - kHeight) / 2, kWidth, kHeight,
                  *memoryDC, 320 - halfW, 237 - halfH, 2 * halfW, 2 * halfH);
}

void TEndingWin::EvTimer(uint32_t) {
    Tick();
}

void TEndingWin::EvSysCommand(uint32_t cmdType, TPoint p) {
    if (cmdType == SC_CLOSE) {
        EndModal(2);
        return;
    }
    TWindow::EvSysCommand(cmdType, p);
}

// Once clickEnds is set, a click starts the closing fade. Before that, Ctrl+click cuts the current
// state short, and a plain click only matters in the replay, where it ends the wait and turns to
// the battle's next page.
void TEndingWin::EvLButtonUp(uint32_t modKeys, TPoint) {
    if (clickEnds) {
        state = nextState = 2;
        clickEnds = 0;
        return;
    }
    if (modKeys & MK_CONTROL) {
        switch (state) {
            case 1:
                // The next Tick takes the counter below 1 and so moves on to nextState.
                waitCounter = 0;
                break;
            case 6:
                if (leftDoor) doorOffset = leftDoor->Width();
                // The end value is set here, but the state's own next step notices it and makes
                // the change of state.
                break;
            case 7:
                if (leftDoor) doorOffset = 3 * leftDoor->Width() / 2 - 8;
                break;
            case 11:
                // The scroll ends once step / 3 exceeds 320, at step 963, so three more ticks
                // finish it.
                step = 960;
                break;
            case 15:
                step = 0;
                state = nextState = 16;
                break;
        }
        return;
    }
    if (state == 1 && nextState == 15) {
        waitCounter = 0;
        if (battleStage > 0) {
            // Must follow the same page order as the end of DrawHistoryBattleText.
            battleStage = battleStage == 3 && !(battle.castleFell) ? 0 : (battleStage + 1) % 5;
            battleLine = 0;
        }
    }
}

// Old resources go first, because freeing them also resets the state. Each known type loads its
// pictures and takes its first palette from one of them; other types go straight to state 12 and
// the replay.
void TEndingWin::StartEndingSequence(int endingType) {
    FreeEndingResources();
    clearOnce = 1;
    type = endingType;
    int first = 0;
    switch (type) {
        case EndingKampaku:
        case EndingUnification:
            yearLine = EndingYearLine(SysDat.year);
            houseLine = EndingHouseLine();
            eventLine = EndingEventLine(type);
            prose = type == EndingKampaku ? BuildKampakuEndingText() : BuildUnificationEndingText();
            endingPicture = std::make_unique<BitMap8>(
                type == EndingKampaku ? ".\\ENDING\\KANPAKU.BMP" : ".\\ENDING\\ENDSIRO.BMP");
            leftDoor = std::make_unique<BitMap8>(".\\ENDING\\FUSUMAL.BMP");
            rightDoor = std::make_unique<BitMap8>(".\\ENDING\\FUSUMAR.BMP");
            PalettesFrom(*leftDoor);
            first = 4;
            break;
        case EndingDestruction:
            defeatPicture = std::make_unique<BitMap8>(".\\ENDING\\RAKUJYO.BMP");
            PalettesFrom(*defeatPicture);
            first = 18;
            break;
        case EndingTimeLimit:
            map = std::make_unique<EdMapDib>();
            PalettesFrom(*map);
            first = 21;
            break;
        default:
            // The closing texts after the replay name the appointment.
            yearLine = EndingYearLine(SysDat.year);
            houseLine = EndingHouseLine();
            eventLine = EndingEventLine(EndingKampaku);
            state = nextState = 12;
            return;
    }
    WaitThen(10, first);
}

// Leaves yearLine, houseLine and eventLine alone: PrepareReplay calls this, and DrawClosingTexts
// still needs them afterwards.
void TEndingWin::FreeEndingResources() {
    state = nextState = 0;
    clickEnds = 0;
    battleStage = 0;
    if (chronicle >= 0) FileClose(chronicle);
    chronicle = -1;
    workingPalette.reset();
    displayPalette.reset();
    leftDoor.reset();
    rightDoor.reset();
    endingPicture.reset();
    defeatPicture.reset();
}

// The state runs before the fade, so a fade started in this tick already takes its first step:
// FadeFrom(0, 50) shows 50 at once and reaches 1000 on the 20th tick. The palette is updated
// before the repaint is requested.
void TEndingWin::Tick() {
    RunState();
    if (fadeStep != 0) brightness = std::clamp(brightness + fadeStep, 0, 1000);
    if (brightness != appliedBrightness) ApplyBrightness();
    Invalidate(false);
    ++tickCount;
}

// The state `then` runs on the tick after the countdown ends, so a wait of 4 makes it run on the
// fifth tick from now.
void TEndingWin::WaitThen(int ticks, int then) {
    waitCounter = ticks;
    state = 1;
    nextState = then;
}

void TEndingWin::FadeFrom(int from, int stepPerTick) {
    brightness = from;
    fadeStep = stepPerTick;
}

// State 0 is idle and 1 waits. 4 to 11 show doors, picture, titles and prose; 12 chooses between
// the end and the replay in 13 to 17; 18 to 20 are the defeat, 21 to 23 the time limit, and 2 and
// 3 fade out and close.
void TEndingWin::RunState() {
    const int lw = leftDoor ? leftDoor->Width() : 0;
    switch (state) {
        case 1:
            if (--waitCounter < 1) state = nextState;
            break;
        case 2:
            FadeFrom(1000, -100);
            WaitThen(30, 3);
            break;
        case 3:
            state = nextState = 0;
            EndModal(0);
            break;
        case 4:
            UseFont(kGothic, 16, kBold);
            music.PlayFile(".\\SOUND\\CHOUTEI.MID", 0);
            FadeFrom(0, 50);
            doorOffset = 0;
            zoom = 192;
            WaitThen(1, 5);
            DrawSlidingDoors();
            break;
        case 5:
            // Draws back by about 3 percent a tick: 192, 198, 204 and so on, passing 255 on the
            // tenth step.
            zoom = zoom * 132 / 128;
            if (zoom > 255) {
                zoom = 256;
                WaitThen(20, 6);
            }
            DrawSlidingDoors();
            break;
        case 6:
            doorOffset += 4;
            if (doorOffset >= lw) {
                doorOffset = lw;
                WaitThen(15, 7);
            }
            DrawSlidingDoors();
            break;
        case 7:
            doorOffset += 8;
            if (doorOffset >= 3 * lw / 2 - 8) {
                doorOffset = 3 * lw / 2 - 8;
                FadeFrom(1000, -100);
                WaitThen(10, 8);
            }
            DrawSlidingDoors();
            break;
        case 8:
            // The fade of state 7 has reached black by now, so the doors are not seen in the
            // picture's colours.
            if (endingPicture) PalettesFrom(*endingPicture);
            UseFont(kGothic, 20, kBold);
            FillBlack();
            FadeFrom(1000, 0);
            WaitThen(1, 9);
            break;
        case 9:
            if (endingPicture)
                memory.Blit((kWidth - endingPicture->Width()) / 2, 48, *endingPicture, 0, 0, 0, 0);
            FadeFrom(0, 50);
            step = 0;
            WaitThen(20, 10);
            break;
        case 10:
            ++step;
            DrawTitleLines();
            if (step >= 16) {
                step = 0;
                WaitThen(50, 11);
            }
            break;
        case 11:
            ++step;
            DrawScrollingProse();
            if (step / 3 > 320) {
                FadeFrom(1000, -50);
                WaitThen(50, 12);
            }
            break;
        case 12:
            music.StopMusic();
            if (type == EndingKampaku) {
                state = 3;
            } else {
                PrepareReplay();
            }
            break;
        case 13:
            music.PlayFile(".\\SOUND\\GOOD.MID", 0);
            DrawSeasonSnapshot();
            ticksPerRecord = 4;
            FadeFrom(0, 100);
            WaitThen(50, 14);
            break;
        case 14:
            music.StopMusic();
            // Pump may deliver a timer message and so enter Tick again; with state 0 that inner
            // tick cannot run this state a second time.
            state = 0;
            if (TApplication* app = TApplication::Current()) app->Pump();
            music.PlayFile(".\\SOUND\\END.MID", 1);
            // Palette index of the replay's text, used by DrawColumn and DrawClosingTexts; it fits
            // only the palette set in PrepareReplay.
            textIndex = Nearest(220, 220, 240);
            WaitThen(5, 15);
            break;
        case 15:
            if (ReplayNextHistoryRecord() == 0) {
                step = 0;
                state = 16;
            } else {
                // Also paces battle text, as each line on show counts as one step of the replay.
                WaitThen(ticksPerRecord, 15);
            }
            break;
        case 16:
            DrawClosingTexts();
            break;
        case 17:
            clickEnds = 1;
            WaitThen(200, 2);
            break;
        case 18:
            music.PlayFile(".\\SOUND\\MAKE.MID", 1);
            FadeFrom(0, 50);
            WaitThen(10, 19);
            DrawDefeatScreen();
            break;
        case 19:
            zoom = 256;
            WaitThen(100, 20);
            break;
        case 20:
            clickEnds = 1;
            // Ends in the idle state with the picture still up; clickEnds stays set, so the window
            // waits for a click.
            WaitThen(500, 0);
            break;
        case 21:
            UseFont(kGothic, 16, kBold);
            zoom = 256;
            FadeFrom(0, 50);
            WaitThen(10, 22);
            break;
        case 22:
            DrawTimeLimitScreen();
            WaitThen(200, 23);
            break;
        case 23:
            WaitThen(1, 2);
            break;
        default:
            break;
    }
}

// Colours the picture lacks become black. The four greys are looked up again here because their
// indices depend on the palette.
void TEndingWin::PalettesFrom(const TDib& picture) {
    PALETTEENTRY entries[TPalette::kEntries];
    for (int i = 0; i < TPalette::kEntries; ++i) {
        const TColor c = i < picture.NumColors() ? picture.GetColor(i) : TColor::Black();
        entries[i] = {c.r, c.g, c.b, 0};
    }
    workingPalette = std::make_unique<TPalette>(entries, TPalette::kEntries);
    displayPalette = std::make_unique<TPalette>(*workingPalette);
    const uint8_t levels[4] = {0x20, 0x60, 0xA0, 0xE0};
    for (int i = 0; i < 4; ++i) grey[i] = Nearest(levels[i], levels[i], levels[i]);
    appliedBrightness = -1;  // the new colours have yet to reach the picture
}

// Scales from the true colours each time, so repeated fades lose nothing: a red of 200 at
// brightness 500 becomes 100. If the palette or memoryDC is missing, appliedBrightness stays as it
// is and the next tick tries again.
void TEndingWin::ApplyBrightness() {
    if (!workingPalette || !memoryDC) return;
    PALETTEENTRY entries[TPalette::kEntries];
    for (int i = 0; i < TPalette::kEntries; ++i) {
        const PALETTEENTRY& e = workingPalette->Entry(i);
        entries[i] = {uint8_t(e.peRed * brightness / 1000), uint8_t(e.peGreen * brightness / 1000),
                      uint8_t(e.peBlue * brightness / 1000), PC_RESERVED};
    }
    displayPalette->SetPaletteEntries(0, TPalette::kEntries, entries);
    memoryDC->SelectPalette(*displayPalette);
    memoryDC->RealizePalette();
    // A finished fade-out also clears the pixels, so the old picture does not return when the
    // brightness rises again.
    if (fadeStep < 0 && brightness == 0) FillBlack();
    appliedBrightness = brightness;
}

// Matches against the undimmed colours, so the index found does not depend on how far a fade has
// gone.
uint8_t TEndingWin::Nearest(uint8_t r, uint8_t g, uint8_t b) const {
    if (!workingPalette) return 0;
    std::vector<TColor> colours(TPalette::kEntries);
    for (int i = 0; i < TPalette::kEntries; ++i) {
        const PALETTEENTRY& e = workingPalette->Entry(i);
        colours[size_t(i)] = TColor(e.peRed, e.peGreen, e.peBlue);
    }
    return NearestColorIndex(colours, TColor(r, g, b));
}

void TEndingWin::FillBlack() {
    const uint8_t black = Nearest(0, 0, 0);
    for (int y = 0; y < memory.Rows(); ++y) std::memset(memory.Row(y), black, size_t(kWidth));
}

void TEndingWin::UseFont(const std::string& face, int height, int weight) {
    font = std::make_unique<TFont>(face, height, weight);
    if (memoryDC) memoryDC->SelectFont(*font);
}

// Puts the true colours into the picture's table for as long as the object lives. Guards may nest:
// only the outermost swaps and restores, so a function drawing several texts holds one itself and
// spares DrawText the repeated work.
TEndingWin::TrueColours::TrueColours(TEndingWin& w) : win(w) {
    if (win.trueColourDepth++ > 0 || !win.workingPalette) return;
    // The picture's table holds the faded colours; text is matched against the true ones.
    win.shownColours = win.memory.Colors();
    for (int i = 0; i < TPalette::kEntries; ++i) {
        const PALETTEENTRY& e = win.workingPalette->Entry(i);
        win.memory.SetColor(i, TColor(e.peRed, e.peGreen, e.peBlue));
    }
}

TEndingWin::TrueColours::~TrueColours() {
    if (--win.trueColourDepth > 0 || win.shownColours.empty()) return;
    for (int i = 0; i < TPalette::kEntries; ++i)
        win.memory.SetColor(i, win.shownColours[size_t(i)]);
    win.shownColours.clear();
}

void TEndingWin::DrawText(int x, int y, const std::string& text, uint8_t index, bool opaque) {
    if (!memoryDC || !workingPalette) return;
    const TrueColours colours(*this);
    memoryDC->SetTextColor(memory.GetColor(index));
    memoryDC->SetBkColor(memory.GetColor(Nearest(0, 0, 0)));
    memoryDC->SetBkMode(opaque ? OPAQUE : TRANSPARENT);
    memoryDC->TextOut(x, y, text);
}

// Two sliding panels on each side of the centre at 320, the outer pair drawn first so that the
// inner pair passes in front. The inner edges stand at 320 - o and 320 + o. With doors 160 wide
// and o at 200, the inner left panel has 40 columns left, from x 80 to 120, and the outer one has
// been pushed back to the same edge.
void TEndingWin::DrawSlidingDoors() {
    FillBlack();
    if (!leftDoor || !rightDoor) return;
    const int lw = leftDoor->Width(), rw = rightDoor->Width(), o = doorOffset;
    const auto rightmost = [&](int width, int x) {
        if (width > 0) memory.Blit(x, 64, *leftDoor, lw - width, 0, width, leftDoor->Rows());
    };
    const auto leftmost = [&](int width, int x) {
        if (width > 0) memory.Blit(x, 64, *rightDoor, 0, 0, width, rightDoor->Rows());
    };
    rightmost(lw / 2 - std::max(0, o - lw), 320 - lw - lw / 2);
    leftmost(rw / 2 - std::max(0, o - rw), 320 + std::max(o, rw));
    rightmost(lw - std::max(0, o - lw / 2), 320 - lw - std::min(o, lw / 2));
    leftmost(rw - std::max(0, o - rw / 2), 320 + o);
}

// The year brightens over steps 1 to 7, one grey every two steps, then the second line from step
// 8. Centring counts 10 pixels a byte, half the 20-pixel font, so a year line of 10 bytes is 100
// wide.
void TEndingWin::DrawTitleLines() {
    const auto centred = [](const std::string& s) { return (kWidth - 10 * int(s.size())) / 2; };
    const std::string second = houseLine + eventLine;
    const TrueColours colours(*this);
    if (step <= 7) {
        DrawText(centred(yearLine), 0, yearLine, grey[std::min(step / 2, 3)]);
    } else {
        const uint8_t shade = grey[std::min((step - 8) / 2, 3)];
        DrawText(centred(yearLine), 0, yearLine, grey[3]);
        DrawText(centred(second), 20, second, step >= 16 ? grey[3] : shade);
    }
}

// The text rises one pixel every three ticks through the strip from 320 to 400, which is blackened
// first to remove the previous position.
void TEndingWin::DrawScrollingProse() {
    if (!memoryDC) return;
    const TrueColours colours(*this);
    memoryDC->FillRect({0, 320, kWidth, 400}, memory.GetColor(Nearest(0, 0, 0)));
    const TRect bands[3] = {{0, 320, kWidth, 400}, {0, 322, kWidth, 398}, {0, 324, kWidth, 396}};
    // Each pass redraws the lines brighter inside a band two pixels narrower at top and bottom,
    // which leaves darker rims where text enters and leaves. The clip is restored each time, or
    // the narrowest band would stay in force.
    for (int b = 0; b < 3; ++b) {
        const TRect saved = memoryDC->SaveClip();
        memoryDC->IntersectClip(bands[b]);
        for (int i = 0; i < kProseLines; ++i)
            DrawText(100, 400 + 20 * i - step / 3, prose.line[i], grey[b + 1]);
        memoryDC->RestoreClip(saved);
    }
}

void TEndingWin::DrawDefeatScreen() {
    FillBlack();
    if (defeatPicture)
        memory.Blit((kWidth - defeatPicture->Width()) / 2, (kHeight - defeatPicture->Rows()) / 2,
                    *defeatPicture, 0, 0, 0, 0);
    UseFont(kGothic, 16, kBold);
    const std::string text =
        ExpandHouseNameGlyphs(std::string(Game.messageText, strnlen(Game.messageText, 160)));
    // A black copy two pixels down and right comes first, as a shadow under the white text.
    DrawText(226, 382, text, Nearest(0, 0, 0));
    DrawText(224, 380, text, Nearest(255, 255, 255));
}

void TEndingWin::DrawTimeLimitScreen() {
    DrawSeasonSnapshot();
    char text[80];
    std::snprintf(text, sizeof text, "%4d年 春、長すぎた戦国の世は暮れていきます",
                  int(SysDat.finalYear));
    // 8 pixels a byte, half the 16-pixel font chosen in state 21.
    const int x = (kWidth - 8 * int(std::strlen(text))) / 2;
    DrawText(x + 2, 66, text, Nearest(0, 0, 0));
    DrawText(x, 64, text, Nearest(255, 255, 255));
}

void TEndingWin::PrepareReplay() {
    FillBlack();
    FreeEndingResources();
    map = std::make_unique<EdMapDib>();
    PalettesFrom(*map);
    // The index of black can differ in the new palette, so the picture is filled again.
    FillBlack();
    UseFont(kVerticalGothic, 18, 600);
    chronicle = FileOpen(".\\KANIME.BIN", OF_READ);
    uint8_t header[3];
    if (chronicle < 0 || FileRead(chronicle, header, 3) != 3) {
        // Nothing to replay: black and idle until Alt+F4.
        if (chronicle >= 0) FileClose(chronicle);
        chronicle = -1;
        return;
    }
    // The header holds the year, low byte first, then the season. The date is set back one season
    // since ReplaySeasonSnapshot advances it before reading: year 1560, season 0 becomes 1559,
    // season 3.
    replayYear = uint16_t(header[0] | header[1] << 8);
    replaySeason = header[2];
    if (replaySeason == 0) {
        replaySeason = 3;
        --replayYear;
    } else {
        --replaySeason;
    }
    std::memset(snapshot, 0, sizeof snapshot);
    battleStage = 0;
    FadeFrom(1000, 0);
    WaitThen(10, 13);
}

// Called once a tick. The map is drawn only at step 0, so the three columns stay once written, at
// steps 1, 11 and 21, from right to left.
void TEndingWin::DrawClosingTexts() {
    if (step == 0) {
        UseFont(kVerticalGothic, 18, kBold);
        ColourProvincesByMode(SysDat.playerHouse, 1);
        DrawSeasonSnapshot();
    }
    if (step == 1) DrawText(330, 48, yearLine, textIndex, true);
    if (step == 11) DrawText(310, 48, houseLine, textIndex, true);
    if (step == 21) DrawText(290, 48, eventLine, textIndex, true);
    if (++step > 31) WaitThen(20, 17);
}

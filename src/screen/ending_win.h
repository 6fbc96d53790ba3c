#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/history_battle_record.h"
#include "media/bitmap8.h"
#include "platform/gfx/memory_dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/cursor.h"
#include "platform/ui/window.h"
#include "rules/ending_type.h"
#include "screen/ed_map_dib.h"
#include "screen/ending_midi.h"
#include "screen/ending_text.h"

class TFont;

// The full-screen ending: a state machine on a 10 ms timer composing a 640 x 475 picture in the
// game's colours, faded through its palette and shown zoomed and centred.
class TEndingWin : public TWindow {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 475;

    TEndingWin(TWindow* parent, const std::string& title);
    ~TEndingWin() override;

    void StartEndingSequence(int type);
    void FreeEndingResources();
    // Shows the window and runs it modally: 0 at its end, 2 after Alt+F4.
    int Execute();

    void SetupWindow() override;
    void CleanupWindow() override;
    bool EvEraseBkgnd(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvTimer(uint32_t timerId) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvSysCommand(uint32_t cmdType, TPoint p) override;

    // One tick of the sequence, as the timer runs it.
    void Tick();

    uint32_t timerId = 0;
    BitMap8 memory{kWidth, kHeight};
    std::unique_ptr<TMemoryDC> memoryDC;
    uint32_t tickCount = 0;
    int waitCounter = 0;
    int type = 0;
    int state = 0;
    int nextState = 0;
    int clickEnds = 0;
    int clearOnce = 0;
    int doorOffset = 0;
    std::unique_ptr<TPalette> workingPalette;
    std::unique_ptr<TPalette> displayPalette;
    uint8_t grey[4] = {};
    int appliedBrightness = 999;
    int brightness = 1000;
    int fadeStep = 0;
    int zoom = 256;
    int step = 0;
    int chronicle = -1;  // file handle, -1 none
    int ticksPerRecord = 4;
    uint16_t replayYear = 0;
    uint8_t replaySeason = 0;
    uint8_t snapshot[68] = {};
    int battleStage = 0;
    int battleLine = 0;
    std::unique_ptr<BitMap8> leftDoor;
    std::unique_ptr<BitMap8> rightDoor;
    std::unique_ptr<BitMap8> endingPicture;
    std::unique_ptr<BitMap8> defeatPicture;
    std::unique_ptr<EdMapDib> map;
    TEndingMidi music;

    std::string yearLine;
    std::string houseLine;
    std::string eventLine;
    EndingProse prose;
    HistoryBattleRecord battle{};
    // The record's names as shown: castle trimmed, sides without blanks, the fallen trimmed.
    std::string battleCastle;
    std::string battleSide[2];
    std::string battleFallen[2][12];
    int battleFallenCount[2] = {};
    uint8_t textIndex = 0;  // the replay's text colour

  private:
    void RunState();
    void WaitThen(int ticks, int then);
    void FadeFrom(int from, int stepPerTick);
    void ApplyBrightness();
    void PalettesFrom(const TDib& picture);
    void FillBlack();
    void UseFont(const std::string& face, int height, int weight);
    // Text in a working-palette entry, whatever the fade has done to the display colours.
    void DrawText(int x, int y, const std::string& text, uint8_t index, bool opaque = false);
    uint8_t Nearest(uint8_t r, uint8_t g, uint8_t b) const;
    void DrawSlidingDoors();
    void DrawTitleLines();
    void DrawScrollingProse();
    void DrawDefeatScreen();
    void DrawTimeLimitScreen();
    void PrepareReplay();
    void DrawClosingTexts();

    // The chronicle (ending_replay.cpp).
    int ReplayNextHistoryRecord();
    int ReplaySeasonSnapshot();
    void DrawSeasonSnapshot();
    int ReadHistoryBattleRecord();
    void DrawHistoryBattleText();
    void DrawColumn(int x, int y, const std::string& text);

    // While one lives, the picture's table holds the working colours, so that drawing in
    // colours finds the entries meant rather than their faded copies.
    class TrueColours {
      public:
        explicit TrueColours(TEndingWin& w);
        ~TrueColours();
        TrueColours(const TrueColours&) = delete;
        TrueColours& operator=(const TrueColours&) = delete;

      private:
        TEndingWin& win;
    };
    int trueColourDepth = 0;
    std::vector<TColor> shownColours;

    std::unique_ptr<TFont> font;
    TCursor cursor{1000};
};

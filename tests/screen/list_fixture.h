#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/game_screen_fixture.h"
#include "data/command_labels.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "screen/list_palette.h"
#include "screen/list_rows.h"
#include "turn/command_control.h"

// A command's generals list as the commands build theirs: picks are recorded and answered
// with `answer`, scrolling refills the rows, the destructor leaves the command.
class ProbeList : public CBListClient {
  public:
    ProbeList(std::vector<std::string>& log) : CBListClient(nullptr), log(log) {}
    ~ProbeList() override {
        log.push_back("destroyed");
        LeaveCommand();
    }

    int answer = 0;
    std::vector<int> picks, altPicks;
    std::function<void()> duringPick;

  protected:
    int OnPick(int index) override {
        picks.push_back(index);
        if (duringPick) duringPick();
        return answer;
    }
    int OnAltPick(int index) override {
        altPicks.push_back(index);
        return answer;
    }
    void OnDecide() override { log.push_back("decide"); }
    void OnCancel() override { log.push_back("cancel"); }
    void OnEnd() override { log.push_back("end"); }
    void OnMapPick(int castle) override { log.push_back("map " + std::to_string(castle)); }
    void RefreshRows() override { FillGeneralRows(); }

  private:
    std::vector<std::string>& log;
};

struct Records : RecordFixture {
    using RecordFixture::Castle;
    using RecordFixture::ClearRecords;
    using RecordFixture::Corps;
    using RecordFixture::Link;
    using RecordFixture::LinkBoth;
    using RecordFixture::Province;
};

// The main screen with the four list backgrounds and empty records.
class ListTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        for (const char* file : {"CBListBg", "CGListBg", "CSListBg", "CKListBg"})
            WritePicture(std::string("GF/") + file + ".bmp", PlainPicture(456, 276, 20));
        Records::ClearRecords();
    }

  public:
    void MoveTo(TPoint p) { Move(p); }
    // Builds a list palette around `list` in the command list's slot, as a command does.
    template <class Palette = CBListPalette>
    ListClient* Open(ListClient* list = nullptr, bool pickMode = false) {
        if (list) list->SetPickMode(pickMode);
        auto* palette = new Palette(client, "title", list);
        WindowSlots[SlotCommandList] = palette;
        palette->Client()->SetListKind(ListKindGenerals);
        EXPECT_TRUE(palette->Create());
        Settle();
        return palette->Client();
    }

    TPoint RowPoint(const ListClient& list, int row) const {
        return list.ClientToScreen({50, 32 + 20 * row});
    }
    TColor PixelAt(const ListClient& list, TPoint p) {
        Settle();
        Wm().Compose();
        const TPoint s = list.ClientToScreen(p);
        return TColor::FromPixel(Wm().Desktop().At(s.x, s.y));
    }

    std::vector<std::string> log;
};

// Entries 0..count-1 hold generals 100.. (retainers in one corps each of castle 0).
inline void FillBuffer(int count) {
    for (ListEntry& e : Game.ListBuffer) e = ListEntry{-1, 0, 0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const int g = 100 + i;
        std::snprintf(Busyo[g].name, sizeof Busyo[g].name, "武将%02d%6s", i % 100, "");
        Game.ListBuffer[i].id = int16_t(g);
    }
    Game.listColourMap[0] = 7;
    Game.listColourMap[1] = 6;
    Game.listColourMap[7] = 2;
}

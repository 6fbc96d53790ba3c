#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "data/record_backup.h"
#include "rules/command_list_functions.h"
#include "screen/command_list_factory.h"
#include "screen/list_fixture.h"
#include "screen/list_selection.h"

// Command functions that log their calls and answer as told.
struct ProbeCommands {
    static inline std::vector<std::string> calls;
    // What the probes hand back to the list. Pick, Unpick and SecondPick share pickAnswer, while
    // SecondUnpick returns 1 regardless.
    static inline int pickAnswer = 0, actionAnswer = 0, mapAnswer = 0;
    // Optional hook that Act runs after logging and before it reads actionAnswer, so the hook can
    // still change the answer.
    static inline std::function<void()> duringAction;

    static void Log(const std::string& what, int value) {
        calls.push_back(what + " " + std::to_string(value));
    }
    static int Pick(int i) {
        Log("pick", i);
        return pickAnswer;
    }
    static int Unpick(int i) {
        Log("unpick", i);
        return pickAnswer;
    }
    static int SecondPick(int i) {
        Log("second pick", i);
        return pickAnswer;
    }
    static int SecondUnpick(int i) {
        Log("second unpick", i);
        return 1;
    }
    static int MapPick(int castle) {
        Log("map pick", castle);
        return mapAnswer;
    }
    static int Act(const char* what) {
        calls.push_back(what);
        if (duringAction) duringAction();
        return actionAnswer;
    }
    static void Decide() { calls.push_back("decide"); }
    static int Action() { return Act("action"); }
    static int Confirm() { return Act("confirm"); }
    static int HouseAction() { return Act("house action"); }
    static void Follow() { calls.push_back("follow"); }
    static void RestoreFocus() { calls.push_back("restore focus"); }
    static void Reset() { calls.push_back("reset"); }
    static void Closing() { calls.push_back("closing"); }
    static void HouseInfo(int house) { Log("house info", house); }

    // Clears the log, answers and hook too, since static members would otherwise carry over from
    // the preceding test.
    static void BindAll() {
        // The list is positional and must follow the field order of CommandListFunctions. Pick and
        // Unpick, for one, have the same signature, so swapping them would compile and show only
        // as wrong log entries.
        for (CommandListFunctions& f : CommandListTable)
            f = {Pick,  Unpick,  Decide,     Action,       Follow,  MapPick,     RestoreFocus,
                 Reset, Closing, SecondPick, SecondUnpick, Confirm, HouseAction, HouseInfo};
        calls.clear();
        pickAnswer = actionAnswer = mapAnswer = 0;
        duringAction = nullptr;
    }
    static void UnbindAll() {
        for (CommandListFunctions& f : CommandListTable) f = {};
        duringAction = nullptr;
    }
};

// Copies 12 bytes whatever the length of the string, so the argument must supply at least that
// many.
inline void NameGeneral(uint16_t g, const char* name) {
    std::memcpy(Busyo[g].name, name, 12);
}

// The player (house 0) holds castles 0 and 1 of province 0: castle 0 with corps 0 (generals
// 10, 11) and corps 2 (general 13), castle 1 with corps 1 (general 12).
class CommandListTest : public ListTest {
  protected:
    void SetUp() override {
        ListTest::SetUp();
        ProbeCommands::BindAll();
        SysDat.playerHouse = 0;
        SysDat.soldierCap = 100;
        Records::Province(0, 0, 1, 1000);
        Records::Castle(0, 0, 12);
        Records::Castle(1, 0, 5);
        std::strcpy(Siro[0].name, "岐阜");
        std::strcpy(Siro[1].name, "大垣");
        Records::Corps(0, 0, 0, {10, 11});
        Records::Corps(2, 0, 0, {13});
        Records::Corps(1, 0, 1, {12});
        NameGeneral(10, "織部  信長  ");
        NameGeneral(11, "柴田  勝家  ");
        NameGeneral(12, "丹羽  長秀  ");
        NameGeneral(13, "滝川  一益  ");
    }
    void TearDown() override {
        ProbeCommands::UnbindAll();
        ListTest::TearDown();
    }

  public:
    // Starts command n as its start function does.
    ListClient* Start(int n) {
        Settings.CurrentCommand = n;
        Settings.RequestedCommand = n;
        Game.commandNumber = uint8_t(n);
        // Taken before the list opens, so the snapshot holds the records as they stood before any
        // pick.
        SnapshotRecords();
        OpenCommandList();
        Settle();
        return CommandListClient();
    }
    // A corps list built by the command's own start function (40-42, 52-54).
    template <class Client, class Palette>
    Palette* StartOwnList(int n) {
        Settings.CurrentCommand = Settings.RequestedCommand = n;
        Game.commandNumber = uint8_t(n);
        auto* palette = new Palette(client, "first", new Client);
        // OpenCommandList is not used here, so the palette goes into its slot by hand, where
        // Palette() looks for it. Kind and selection are set before Create, and ShowCorpsList
        // follows it. Unlike Start, this takes no snapshot of the records.
        WindowSlots[SlotCommandList] = palette;
        palette->Client()->SetListKind(ListKindCorps);
        BuildCorpsSelection();
        palette->Create();
        ShowCorpsList();
        Settle();
        return palette;
    }
    TWindow* Palette() const { return WindowSlots[SlotCommandList]; }
    std::vector<std::string>& Calls() { return ProbeCommands::calls; }
    void LeftPick(ListClient& list, int row) {
        Click(RowPoint(list, row));
        Settle();
    }
    void RightPick(ListClient& list, int row) {
        Press(RowPoint(list, row), 1);
        Release(RowPoint(list, row), 1);
        Settle();
    }
};

/*
 * Plays the ending window through its sequences and checks the order of states, the drawn pixels,
 * the replay of the chronicle and the prose. RecordingEnding notes the state after every timer
 * tick, so a test can compare the whole course once the modal run is over. Run() starts a sequence
 * and executes it while a callback sees each pass and may click or post messages; two tests call
 * Tick() themselves to stop at an exact state. The chronicle is read from KANIME.BIN in the test's
 * program directory, so it must be complete before the run begins. The text tests at the end need
 * only the records and no window.
 */
#include "screen/ending_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_screen_fixture.h"
#include "battle/battle_history.h"
#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/record_fixture.h"
#include "platform/gfx/palette.h"
#include "platform/ui/message_box.h"
#include "screen/map_pieces.h"
#include "support/game_globals_guard.h"

namespace {

// Makes ClearRecords() public, so that the text tests, which have no fixture of their own, can
// call it as well.
struct Records : RecordFixture {
    using RecordFixture::ClearRecords;
};

// Each picture is filled with an index of its own, so a single pixel tells which one was drawn
// there.
constexpr uint8_t kLeftDoor = 50, kRightDoor = 60, kNeutral = 77;

// Records after each tick what the sequence is doing: the state, or the state a wait leads to.
class RecordingEnding : public TEndingWin {
  public:
    RecordingEnding() : TEndingWin(nullptr, "Ending") {}
    void EvTimer(uint32_t id) override {
        TEndingWin::EvTimer(id);
        // State 1 is a wait, and nextState says what follows it. Noting that instead keeps 1 out
        // of the list, and since equal neighbours are dropped, a wait and the state it leads to
        // give one entry.
        const int key = state == 1 ? nextState : state;
        if (states.empty() || states.back() != key) {
            states.push_back(key);
            // The row is copied on the first tick that shows the state, as later ticks draw over
            // the same memory.
            if (key == captureAt)
                captured =
                    std::vector<uint8_t>(memory.Row(captureRow), memory.Row(captureRow) + kWidth);
        }
        if (stages.empty() || stages.back() != battleStage) stages.push_back(battleStage);
    }
    std::vector<int> states;
    std::vector<int> stages;
    // No state has this number, so nothing is captured unless a test asks for it.
    int captureAt = -1;
    int captureRow = 0;
    std::vector<uint8_t> captured;
};

// The year comes low byte first: 1561 is 6 * 256 + 25, so the header is 25, 6 and the season.
std::vector<uint8_t> Header(uint16_t year, uint8_t season) {
    return {uint8_t(year), uint8_t(year >> 8), season};
}

void AddSnapshot(std::vector<uint8_t>& file, uint8_t fill) {
    file.insert(file.end(), 17, fill);
}

// Writes one whole battle record whatever length says. With 600 another 60 zero bytes follow, so
// the file agrees with the field; with 100 only the field changes and the bytes behind it stay.
void AddBattle(std::vector<uint8_t>& file, uint16_t castle, int fallen, bool fell,
               uint16_t length = 540) {
    HistoryBattleRecord r{};
    std::memcpy(r.tag, "HISTORY", 8);
    r.length = length;
    r.year = 1561;
    r.season = 2;
    std::memcpy(r.attacker.name, "織田 軍", 8);
    std::memcpy(r.defender.name, "斎藤 軍", 8);
    r.attacker.soldiers = 350;
    r.defender.fallenCount = uint8_t(fallen);
    // The count is stored as given, but names are written for 12 at most, so that a larger count
    // cannot run past the list.
    for (int i = 0; i < fallen && i < 12; ++i)
        std::snprintf(r.defender.fallen[i], 20, "  name%02d  ", i);
    r.castle = castle;
    std::memcpy(r.castleName, " 稲葉山 ", 9);
    r.castleFell = fell ? 1 : 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    file.insert(file.end(), bytes, bytes + sizeof r);
    if (length > 540) file.insert(file.end(), length - 540u, 0);
}

// Opening without append empties the file, so each case starts afresh. The stream is a temporary
// and is closed at the end of the statement, before the replay reads the file.
void WriteChronicle(const std::vector<uint8_t>& bytes) {
    std::ofstream("KANIME.BIN", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class EndingWinTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Records::ClearRecords();
        SysDat.playerHouse = 0;
        SysDat.year = 1582;
        SysDat.finalYear = 1600;
        std::memcpy(Busyo[0].name, "織田  信長  ", 12);
        Daim[0].head = 0;
        WritePicture("ENDING/FUSUMAL.BMP", Door(kLeftDoor));
        WritePicture("ENDING/FUSUMAR.BMP", Door(kRightDoor));
        WritePicture("ENDING/KANPAKU.BMP", PlainPicture(200, 100, 90));
        WritePicture("ENDING/ENDSIRO.BMP", PlainPicture(200, 100, 100));
        WritePicture("ENDING/RAKUJYO.BMP", PlainPicture(300, 200, 110));
        WritePicture("MAP/MAP000.BMP", PlainPicture(640, 475, 2));
        // Every province gets an overlay of exactly its own size in the neutral index, so a point
        // in the middle of a province shows whether that overlay was drawn.
        for (int p = 0; p < kKuniCount; ++p) {
            char path[32];
            std::snprintf(path, sizeof path, "MAP/MAP%d_%02d.BMP", OverlaySetOf(4), p);
            WritePicture(path, Solid(ProvinceRect(p).Width(), ProvinceRect(p).Height(), kNeutral));
        }
        // Entry i is the grey i, i, i, so the index and the brightness are the same number.
        // Display keeps only the bare pointer; the fixture owns the palette.
        PALETTEENTRY entries[TPalette::kEntries];
        for (int i = 0; i < TPalette::kEntries; ++i)
            entries[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
        palette = std::make_unique<TPalette>(entries, TPalette::kEntries);
        Display.GamePalette = palette.get();
    }
    // Overwrites each row of the plain picture, so that the pixels hold exactly the given index.
    static TDib Solid(int w, int h, uint8_t index) {
        TDib d = PlainPicture(w, h, index);
        for (int y = 0; y < h; ++y) std::memset(d.Row(y), index, size_t(w));
        return d;
    }
    static TDib Door(uint8_t index) { return Solid(40, 60, index); }

    // Runs the ending to its end; `during` sees every loop pass.
    int Run(
        RecordingEnding& ending, int type, const std::function<void(int)>& during = [](int) {}) {
        int result = -1;
        // The sequence is chosen before Execute(), which returns only when the ending is over;
        // what it returns becomes the result of Run().
        ending.StartEndingSequence(type);
        DuringModal(
            during, [&] { result = ending.Execute(); }, 20000);
        return result;
    }

    // Members are destroyed from the last to the first, so the guard outlives both the palette and
    // the program directory.
    GameGlobalsGuard globals;
    ScopedProgramDir programDir{"ending_win"};
    std::unique_ptr<TPalette> palette;
};

TEST_F(EndingWinTest, SequencesOfTheEndingsThatCloseThemselves) {
    const struct {
        int type;
        std::vector<int> states;
    } cases[] = {
        {.type = EndingKampaku, .states = {4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 0}},
        {.type = EndingTimeLimit, .states = {21, 22, 23, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RecordingEnding ending;
        EXPECT_EQ(Run(ending, c.type), 0);
        EXPECT_EQ(ending.states, c.states);
    }
}

// The closing map of the time limit shows every province neutral, and its line in white.
TEST_F(EndingWinTest, TimeLimitMapIsAllNeutral) {
    const int province = 20;
    const TRect r = ProvinceRect(province);
    RecordingEnding ending;
    ending.captureAt = 23;
    // The row runs through the middle of the province, and the column checked below does too,
    // which keeps the point away from its edges.
    ending.captureRow = r.top + r.Height() / 2;
    Run(ending, EndingTimeLimit);
    // The row is empty when state 23 never came, so this has to hold before it is indexed.
    ASSERT_FALSE(ending.captured.empty());
    EXPECT_EQ(ending.captured[size_t(r.left + r.Width() / 2)], kNeutral);
}

TEST_F(EndingWinTest, DestructionWaitsForAClickAfterItsMessage) {
    RecordingEnding ending;
    int clickedAt = -1;
    const int result = Run(ending, EndingDestruction, [&](int pass) {
        if (pass == 3) Click({500, 400});  // too early: nothing happens
        // clickEnds is the sign that the message has been shown. The click is given only once, at
        // the first pass that sees it, and the first 0 in the expected states is this wait for it.
        if (ending.clickEnds && clickedAt < 0) {
            clickedAt = pass;
            Click({500, 400});
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_GE(clickedAt, 0);
    EXPECT_EQ(ending.states, (std::vector<int>{18, 19, 20, 0, 3, 0}));
}

TEST_F(EndingWinTest, AltF4EndsTheRunWithTwo) {
    RecordingEnding ending;
    const int result = Run(ending, EndingDestruction, [&](int pass) {
        // A close from outside gives 2, while a sequence that reaches its own end gives 0; the
        // caller can tell them apart.
        if (pass == 50) ending.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    });
    EXPECT_EQ(result, 2);
}

// Closed, the doors meet at x 320; fully open, each is an 8-column sliver 52 pixels out.
TEST_F(EndingWinTest, SlidingDoors) {
    RecordingEnding ending;
    // The window is created but not executed, so nothing moves between the calls to Tick() and the
    // loops can stop at one state.
    ASSERT_TRUE(ending.Create());
    ending.StartEndingSequence(EndingKampaku);
    while (ending.state != 5) ending.Tick();
    // Ticks draw into the same memory, so this pointer is read again once the doors are open.
    // Column 0 serves as the sample of the background.
    const uint8_t* row = ending.memory.Row(100);
    EXPECT_EQ(row[259], row[0]);
    EXPECT_EQ(row[260], kLeftDoor);
    EXPECT_EQ(row[319], kLeftDoor);
    EXPECT_EQ(row[320], kRightDoor);
    EXPECT_EQ(row[379], kRightDoor);
    EXPECT_EQ(row[380], row[0]);
    while (!(ending.state == 1 && ending.nextState == 8)) ending.Tick();
    // Each closed door covers 60 columns, 260 to 319 and 320 to 379. Moved out by 52, it keeps 60
    // - 52 = 8 of them: 260 to 267 on the left and 372 to 379 on the right.
    EXPECT_EQ(ending.doorOffset, 52);
    EXPECT_EQ(row[267], kLeftDoor);
    EXPECT_EQ(row[268], row[0]);
    EXPECT_EQ(row[371], row[0]);
    EXPECT_EQ(row[372], kRightDoor);
    EXPECT_EQ(row[379], kRightDoor);
    EXPECT_EQ(row[380], row[0]);
}

TEST_F(EndingWinTest, CtrlClickEndsTheProseThreeTicksLater) {
    RecordingEnding ending;
    ASSERT_TRUE(ending.Create());
    ending.StartEndingSequence(EndingKampaku);
    while (ending.state != 11) ending.Tick();
    ending.Tick();
    ending.EvLButtonUp(MK_CONTROL, {});
    ending.Tick();
    ending.Tick();
    // Two ticks after the click the prose still runs; the third enters the wait that leads to
    // state 12.
    EXPECT_EQ(ending.state, 11);
    ending.Tick();
    EXPECT_EQ(ending.state, 1);
    EXPECT_EQ(ending.nextState, 12);
}

// The chronicle: season snapshots and battle records, read to the end.
TEST_F(EndingWinTest, ChronicleReplay) {
    const uint16_t castle = 5;
    // Gives castle 5 a province of its own, so that the castle number in a battle record belongs
    // to a place on the map.
    Kuni[10].firstCastle = Kuni[10].lastCastle = castle;
    // Starts with the header for 1561, season 1, and lets each part append itself in the order
    // given.
    const auto file = [](std::initializer_list<std::function<void(std::vector<uint8_t>&)>> parts) {
        std::vector<uint8_t> f = Header(1561, 1);
        for (const auto& p : parts) p(f);
        return f;
    };
    const auto snap = [](std::vector<uint8_t>& f) { AddSnapshot(f, 0x55); };
    // The replay starts one season before the header, and each snapshot moves it on by one: with
    // season 0 and no snapshot it stays at 1560, season 3, and with season 1 and four snapshots it
    // goes from 1561, season 0, to 1562, season 0. A snapshot cut off after 10 bytes still counts
    // its season before the replay ends. Stage 4 comes only when the castle fell.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<int> stages;
        uint16_t year;
        uint8_t season;
    } cases[] = {
        {.name = "header only", .bytes = Header(1561, 0), .stages = {0}, .year = 1560, .season = 3},
        {.name = "snapshots",
         .bytes = file({snap, snap, snap, snap}),
         .stages = {0},
         .year = 1562,
         .season = 0},
        {.name = "castle held",
         .bytes = file({snap, [&](auto& f) { AddBattle(f, castle, 2, false); }, snap}),
         .stages = {0, 1, 2, 3, 0},
         .year = 1561,
         .season = 2},
        {.name = "castle fell, eight fallen",
         .bytes = file({snap, [&](auto& f) { AddBattle(f, castle, 8, true); }, snap}),
         .stages = {0, 1, 2, 3, 4, 0},
         .year = 1561,
         .season = 2},
        {.name = "longer record skipped",
         .bytes = file({snap, [&](auto& f) { AddBattle(f, castle, 1, true, 600); }, snap}),
         .stages = {0},
         .year = 1561,
         .season = 2},
        {.name = "shorter length ends the replay",
         .bytes = file({snap, [&](auto& f) { AddBattle(f, castle, 1, true, 100); }, snap}),
         .stages = {0},
         .year = 1561,
         .season = 1},
        {.name = "short snapshot ends the replay",
         .bytes = file({[](auto& f) { f.insert(f.end(), 10, 0); }}),
         .stages = {0},
         .year = 1561,
         .season = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteChronicle(c.bytes);
        RecordingEnding ending;
        EXPECT_EQ(Run(ending, EndingChronicle), 0);
        EXPECT_EQ(ending.stages, c.stages);
        EXPECT_EQ(ending.replayYear, c.year);
        EXPECT_EQ(ending.replaySeason, c.season);
        // How many states come before depends on the file, so only the last five are compared.
        const std::vector<int> tail(ending.states.end() - 5, ending.states.end());
        EXPECT_EQ(tail, (std::vector<int>{16, 17, 2, 3, 0}));
    }
}

// A battle's record as the battle writes it into the chronicle, replayed with its names.
TEST_F(EndingWinTest, ChronicleReplaysTheBattlesRecord) {
    const uint16_t castle = 5;
    Kuni[10].firstCastle = Kuni[10].lastCastle = castle;
    std::memcpy(Siro[castle].name, "Inaba", 6);
    Battle = BattleState{};
    Battle.castle = castle;
    Battle.watchMode = WatchAttacking;
    Battle.attackerSide = 0;
    Battle.defenderSide = 1;
    std::strcpy(Battle.sides[0].name, "  Oda軍");
    std::strcpy(Battle.sides[1].name, "  Sai軍");
    Battle.sides[0].soldiers = 350;
    // Clears every unit to no general, so that only the head set below takes part.
    for (auto& side : Battle.units)
        for (BattleUnit& u : side) u.general = -1;
    Battle.units[0][0].general = 0;  // the head leads: the battle is recorded
    Busyo[0].status = 1;
    std::memcpy(Busyo[40].name, "斎藤  龍興  ", 12);
    std::memcpy(Busyo[41].name, "長井  道利  ", 12);
    // Has to follow the set-up of Battle and come before the names. The two calls after it add the
    // fallen of side 1, the defender.
    PrepareBattleHistory();
    AddBattleReportName(1, 40);
    AddBattleReportName(1, 41);
    std::vector<uint8_t> start = Header(1561, 1);
    AddSnapshot(start, 0x55);
    // Must be written before AppendBattleHistory(), because it empties the file and would remove
    // the battle again.
    WriteChronicle(start);
    AppendBattleHistory(nullptr);
    std::vector<uint8_t> snapshot;
    AddSnapshot(snapshot, 0x55);
    {
        // Opened for appending, so that the header, the first snapshot and the battle stay in
        // front of this last snapshot.
        std::ofstream("KANIME.BIN", std::ios::binary | std::ios::app)
            .write(reinterpret_cast<const char*>(snapshot.data()), 17);
    }
    RecordingEnding ending;
    EXPECT_EQ(Run(ending, EndingChronicle), 0);
    EXPECT_EQ(ending.stages, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(ending.battleCastle, "Inaba");
    // The blanks in front of the side's name are gone. In the names of the fallen the blanks at
    // the end go too, but those between the halves stay.
    EXPECT_EQ(ending.battleSide[0], "Oda軍");
    EXPECT_EQ(ending.battleSide[1], "Sai軍");
    EXPECT_EQ(ending.battleFallenCount[0], 0);
    EXPECT_EQ(ending.battleFallenCount[1], 2);
    EXPECT_EQ(ending.battleFallen[1][0], "斎藤  龍興");
    EXPECT_EQ(ending.battleFallen[1][1], "長井  道利");
    EXPECT_EQ(ending.battle.attacker.soldiers, 350);
}

TEST_F(EndingWinTest, MissingChronicleStaysIdleUntilAltF4) {
    RecordingEnding ending;
    int idleSince = -1;
    const int result = Run(ending, EndingChronicle, [&](int pass) {
        if (ending.state == 0 && idleSince < 0) idleSince = pass;
        // Waits another 100 passes before looking again, to show that the window neither ends nor
        // moves on by itself without a file. Only the posted close gets it out, hence the result
        // 2.
        if (idleSince >= 0 && pass == idleSince + 100) {
            EXPECT_EQ(ending.state, 0);
            ending.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        }
    });
    EXPECT_EQ(result, 2);
}

// The prose's name fields take the halves as they are, blanks included; the family name
// expanded when it is one of the long names.
TEST(EndingTextTest, ProseNamesAndDate) {
    Records::ClearRecords();
    SysDat.playerHouse = 3;
    Daim[3].head = 7;
    // Six bytes for the family name and six for the given name, each filled up with blanks; the
    // expected lines below contain those blanks.
    std::memcpy(Busyo[7].name, "岩根  邦通  ", 12);
    SysDat.era = 9;
    SysDat.eraYear = 10;
    SysDat.year = 1582;
    SysDat.season = 2;
    // The table below holds references to these lines, so the two texts are kept in variables that
    // outlive it.
    const EndingProse kampaku = BuildKampakuEndingText();
    const EndingProse unification = BuildUnificationEndingText();
    const struct {
        const std::string& line;
        const char* text;
    } cases[] = {
        {.line = kampaku.line[0], .text = "天正 十 年（１５８２）秋、岩根  邦通  公、"},
        {.line = kampaku.line[4], .text = "岩根  家の御威勢、飛ぶ鳥落とさんばかりの有り"},
        {.line = kampaku.line[6], .text = "  されど、邦通  公武略優れたる大将なれば、御"},
        {.line = unification.line[0], .text = "天正 十 年（１５８２）秋、岩根  邦通  公、"},
        {.line = unification.line[3], .text = "  邦通  公、武家の棟梁たる候征夷大将軍の御位"},
        {.line = unification.line[8], .text = "事果たされ候事、初代邦通  公の武略優れたる由"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, c.text);
    // A long name is stored as a six-byte code in the family half. The text has to be built again,
    // since the one from before keeps the old name.
    std::memcpy(Busyo[7].name, kLongFamilyCode[1], 6);
    EXPECT_EQ(BuildKampakuEndingText().line[4],
              std::string(kLongFamilyName[1]) + "家の御威勢、飛ぶ鳥落とさんばかりの有り");
}

TEST(EndingTextTest, LinesAndNames) {
    Records::ClearRecords();
    SysDat.playerHouse = 3;
    Daim[3].head = 7;
    std::memcpy(Busyo[7].name, "武田  信玄  ", 12);
    EXPECT_EQ(EndingYearLine(1582), "一五八二年");
    // The year is written digit by digit, with a sign for zero, and not with signs for hundreds or
    // thousands.
    EXPECT_EQ(EndingYearLine(1600), "一六〇〇年");
    EXPECT_EQ(EndingHouseLine(), "武田家の武田信玄が");
    std::memcpy(Busyo[7].name, kLongFamilyCode[0], 6);
    EXPECT_EQ(HeadFamilyName(), kLongFamilyName[0]);
    // Only the code at the front is replaced; what follows it stays behind the longer name.
    EXPECT_EQ(ExpandHouseNameGlyphs(std::string(kLongFamilyCode[1], 6) + "xy"),
              std::string(kLongFamilyName[1]) + "xy");
    // Trimming takes the blanks at both ends and leaves the one inside; a text of blanks alone
    // becomes empty. RemoveSpaces() then takes the inner one from the same string.
    std::string t = "  a b  ";
    TrimSpaces(t);
    EXPECT_EQ(t, "a b");
    std::string blanks = "   ";
    TrimSpaces(blanks);
    EXPECT_EQ(blanks, "");
    RemoveSpaces(t);
    EXPECT_EQ(t, "ab");
}

}  // namespace

#include "screen/message_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/game_screen_fixture.h"
#include "app/program_dir.h"
#include "data/game_records.h"
#include "media/sound_cues.h"
#include "platform/sound/sound_fixtures.h"

namespace {

class MessageLineTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        std::filesystem::create_directories("SOUND");
        const std::vector<uint8_t> wave = MakeWave(200);
        std::ofstream("SOUND/ERROR.WAV", std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
        WritePicture("GF/MsgBg.bmp", PlainPicture(634, 20, 20));
        InitProgramDir();
        SetPrefix("［軍備：兵の募集］");
        ClearMessage();
        backend->Sound().Log().clear();
    }
    void TearDown() override {
        StopAllSound();
        SoundState = SoundChannels{};
        SetPrefix("");
        GameScreenTest::TearDown();
    }
    static void SetPrefix(const char* p) {
        std::strncpy(Game.messagePrefix, p, sizeof Game.messagePrefix - 1);
    }
    MsgClient* Open() {
        WindowSlots[SlotMessage] = OpenPalette<MsgPalette>(*client);
        return static_cast<MsgPalette*>(WindowSlots[SlotMessage])->Client();
    }
    void Close() {
        delete WindowSlots[SlotMessage];
        WindowSlots[SlotMessage] = nullptr;
    }
    bool ErrorSoundPlayed() {
        for (const SoundLogEntry& e : backend->Sound().Log())
            if (e.op == "play" && e.file.ends_with("ERROR.WAV")) return true;
        return false;
    }
};

// Label and text up to 159 bytes together are shown; from 160 on the notice is, in the message's
// colour, while the state keeps both parts.
TEST_F(MessageLineTest, LongLinesGiveTheNotice) {
    MsgClient* c = Open();
    const std::string label = "［政略］";  // 8 bytes
    const struct {
        size_t textBytes;
        bool shown;
    } cases[] = {{.textBytes = 0, .shown = true},
                 {.textBytes = 151, .shown = true},
                 {.textBytes = 152, .shown = false},
                 {.textBytes = 159, .shown = false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.textBytes);
        const std::string text(k.textBytes, 'x');
        ShowMessageFrom(label, text);
        EXPECT_EQ(c->Line(), k.shown ? label + text : "表示する文字列が長いようです");
        EXPECT_EQ(c->Colour(), TColor::White());
        EXPECT_EQ(MessageText, text);
    }
}

// The parts are held with bounds: a longer text is cut at 159 bytes, never inside a character.
TEST_F(MessageLineTest, StateIsBounded) {
    ShowMessageFrom(std::string(170, 'a'), std::string(158, 'b') + "兵");
    EXPECT_EQ(MessageLabel, std::string(159, 'a'));
    EXPECT_EQ(MessageText, std::string(158, 'b'));
}

// A house's message that begins with a long family name's code shows the four-character name.
TEST_F(MessageLineTest, LongFamilyNamesAreWidened) {
    ShowMessage("\xEB\xA2\xEB\xA0\xEB\xA1家で、御家騒動がありました");
    EXPECT_EQ(MessageText, "高千穂野家で、御家騒動がありました");
    ShowErrorMessage("\xEB\x9F\xEB\xA0\xEB\xA1家は、滅亡しました");
    EXPECT_EQ(MessageText, "大河内原家は、滅亡しました");
    ShowMessage("Fami01家の政略思考中");
    EXPECT_EQ(MessageText, "Fami01家の政略思考中");
}

// A refusal sounds whether the palette is open or not; an open palette shows it after the
// command label, one opened later alone; ClearMessage leaves an empty white line.
TEST_F(MessageLineTest, RefusalsSoundAndShowInRed) {
    Settings.AppActive = 1;
    ShowErrorMessage("兵が足りません");
    EXPECT_TRUE(ErrorSoundPlayed());
    MsgClient* c = Open();
    EXPECT_EQ(c->Line(), "兵が足りません");
    EXPECT_EQ(c->Colour(), TColor(255, 0, 0));

    backend->Sound().Log().clear();
    ShowErrorMessage("金が足りません");
    EXPECT_TRUE(ErrorSoundPlayed());
    EXPECT_EQ(c->Line(), "［軍備：兵の募集］金が足りません");

    ShowMessage("どの軍団に実行させますか");
    EXPECT_EQ(c->Line(), "［軍備：兵の募集］どの軍団に実行させますか");
    EXPECT_EQ(c->Colour(), TColor::White());

    ClearMessage();
    EXPECT_EQ(c->Line(), "");
    EXPECT_EQ(c->Colour(), TColor::White());
    Close();
    EXPECT_EQ(Settings.MsgPaletteOpen, 0);
}

// The palette sits at the MDI client's top-left the first time and where it was moved after.
TEST_F(MessageLineTest, PaletteTakesItsPlace) {
    MsgPalette* p = static_cast<MsgPalette*>(OpenPalette<MsgPalette>(*client));
    WindowSlots[SlotMessage] = p;
    EXPECT_EQ(p->GetWindowRect().TopLeft(), client->GetWindowRect().TopLeft());
    EXPECT_EQ(p->Client()->GetClientRect().Size(), (TSize{634, 20}));
    EXPECT_EQ(Settings.MsgPaletteOpen, 1);
    p->MoveWindow(200, 300, p->Attr.W, p->Attr.H);
    Close();
    p = static_cast<MsgPalette*>(OpenPalette<MsgPalette>(*client));
    WindowSlots[SlotMessage] = p;
    EXPECT_EQ(p->GetWindowRect().TopLeft(), (TPoint{200, 300}));
    Close();
}

}  // namespace

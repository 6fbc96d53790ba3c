/*
 * Opens the castle palette from the castle map and the corps palette from the castle palette's
 * buttons, then checks their texts, colours, pictures and positions. The fixture fills two castles
 * and three corps in the global record tables, from which the palettes build their texts. Tests
 * find the open windows through WindowSlots and the open flags in Settings, and call Settle
 * between an action and the check of its result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "castle_map_fixture.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "platform/ui/button.h"
#include "screen/gun_data_palette.h"
#include "screen/siro_data_palette.h"

namespace {

// The using-declarations make the two helpers public here, so that code outside RecordFixture's
// own hierarchy can call them without an object.
struct Records : RecordFixture {
    using RecordFixture::Castle;
    using RecordFixture::Corps;
};

// Exactly 12 bytes of the name are copied, without a terminator, so a literal has to be padded to
// that length: two kanji of two bytes and two spaces, twice over. Intellect, politics, loyalty and
// stipend keep their old values; the caller sets them where a row shows them.
void General(uint16_t g, const char* name, uint8_t status, uint8_t age, uint8_t military = 0,
             uint16_t soldiers = 0, uint16_t guns = 0) {
    BusyoData& b = Busyo[g];
    std::memcpy(b.name, name, 12);
    b.status = status;
    b.age = age;
    b.military = military;
    b.soldiers = soldiers;
    b.guns = guns;
}

// Castle 5 春日 of house 2 (head 森川重房) holds corps 70 (the head, a family member, a
// retainer) and corps 71, a vassal corps that was also lent (one monto general); its third slot
// is empty. Castle 6 is the independents', with corps 320.
class CastleInfoTest : public CastleMapTest {
  protected:
    void SetUp() override {
        WritePicture("GF/SDataBg.bmp", PlainPicture(260, 131, 40));
        WritePicture("GF/GDataBg.bmp", PlainPicture(392, 128, 40));
        WritePicture("GF/SIROPIC1.BMP", PlainPicture(260, 98, 90));
        CastleMapTest::SetUp();
        // Records can be filled only after the base SetUp, which clears them.
        General(40, "森川  重房  ", 1, 50, 90, 10);
        General(41, "森川  重清  ", 1, 20, 75, 30, 5);
        Busyo[41].intellect = 60;
        Busyo[41].politics = 40;
        General(42, "土屋  昌続  ", 0, 33, 81, 20);
        Busyo[42].intellect = 55;
        Busyo[42].politics = 62;
        Busyo[42].loyalty = 87;
        Busyo[42].stipend = 12;
        General(43, "下間  頼廉  ", 2, 41);
        General(44, "赤井  直正  ", 0, 30);
        Records::Castle(5, 2, 12);
        SiroData& s = Siro[5];
        std::strcpy(s.name, "春日");
        s.levelMax = 20;
        s.terrain = 3;
        s.town = 45;
        s.townMax = 80;
        s.provisions = 70;
        s.picture = 1;
        Records::Corps(70, 2, 5, {40, 41, 42});
        Gun[70].morale = 80;
        Gun[70].fatigue = 5;
        Records::Corps(71, 2, 5, {43});
        Gun[71].morale = 60;
        Gun[71].fatigue = 10;
        // Vassal and lent at once, so that the button has to choose which mark to show.
        Gun[71].flags = 0x80;
        Gun[71].lentBy = 3;
        Records::Castle(6, kNoHouse, 8);
        std::strcpy(Siro[6].name, "八上");
        Records::Corps(320, kNoHouse, 6, {44});
        Gun[320].morale = 55;
        map = OpenMap(1);
        // MissingPictures counts the message boxes exactly, so the log has to start empty once the
        // map is open.
        MessageBoxLog().clear();
    }
    // Returns null if the slot holds no castle palette. Opening a castle replaces the palette, so
    // a client pointer from an earlier call must not be used afterwards.
    SiroDataClient* ShowCastle(int c) {
        map->ShowCastleInfo(c);
        Settle();
        auto* p = dynamic_cast<SiroDataPalette*>(WindowSlots[SlotCastleInfo]);
        return p ? p->Client() : nullptr;
    }
    // The open flag is tested first because the static_cast checks neither the type nor the
    // presence of the window in the slot.
    static GunDataClient* CorpsInfo() {
        if (!Settings.GunDataPaletteOpen) return nullptr;
        return static_cast<GunDataPalette*>(WindowSlots[SlotCorpsInfo])->Client();
    }
    static TButton* Button(SiroDataClient* c, int i) {
        return dynamic_cast<TButton*>(c->ChildWithId(SiroDataClient::kFirstButtonId + i));
    }
    McSubMapClient* map = nullptr;
};

TEST_F(CastleInfoTest, CastleLinesAndCorpsButtons) {
    SiroDataClient* info = ShowCastle(5);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(MessageBoxLog().empty());
    // Level, terrain, town and provisions appear as stored, but men and guns are summed over the
    // garrison and multiplied by ten: (10 + 30 + 20) * 10 = 600 and 5 * 10 = 50.
    const char* lines[] = {
        "  春日城   森川  家", "12/20", "+ 3", " 45/80 ", " 70", "  600", "   50"};
    for (int i = 0; i < SiroDataClient::kLines; ++i) EXPECT_EQ(info->Line(i), lines[i]) << i;

    EXPECT_EQ(info->ButtonLabel(0), "  森川  重房  軍団  80  5   ");
    EXPECT_EQ(info->ButtonLabel(1), "  下間  頼廉  軍団  60 10 臣");  // vassal before lent
    EXPECT_EQ(info->ButtonLabel(2), "------------------ --- --   ");
    for (int i = 0; i < 3; ++i) {
        // Two of the three slots hold a corps. The palette's own state and the real button window
        // are compared separately, since either could change without the other.
        EXPECT_EQ(info->ButtonEnabled(i), i < 2) << i;
        ASSERT_NE(Button(info, i), nullptr);
        EXPECT_EQ(Button(info, i)->IsWindowEnabled(), i < 2) << i;
        EXPECT_EQ(Button(info, i)->GetCaption(), info->ButtonLabel(i));
    }
    // The castle's picture above the background, whose colours the whole picture takes.
    EXPECT_EQ(info->Picture().Row(0)[0], 90);
    // The castle picture is 98 rows high and covers rows 0 to 97, so row 98 is the first to show
    // the background's index 40.
    EXPECT_EQ(info->Picture().Row(98)[0], 40);
    EXPECT_EQ(info->Picture().GetColor(40), TColor(40, 20, 20));

    Siro[5].garrison[0] = kNoCorps;  // records change after opening: the palette keeps its text
    EXPECT_EQ(info->ButtonLabel(0), "  森川  重房  軍団  80  5   ");

    SiroDataClient* independent = ShowCastle(6);
    ASSERT_NE(independent, nullptr);
    EXPECT_EQ(independent->Line(0), "  八上城 独立勢力");
    EXPECT_EQ(independent->ButtonLabel(0), "  赤井  直正  勢力  55  0");
}

TEST_F(CastleInfoTest, TextsTooLongAreIgnored) {
    SiroDataClient* info = ShowCastle(5);
    // The limit lies between these two: 159 characters are stored, 160 are refused and the old
    // text stays.
    const std::string longest(159, 'a'), tooLong(160, 'a');
    info->SetLine(1, longest);
    info->SetLine(2, tooLong);
    info->SetLine(7, "x");
    info->SetCorpsButton(3, "x", true);
    // A refused text must leave the whole button alone, so it stays disabled although true is
    // passed.
    info->SetCorpsButton(2, tooLong, true);
    EXPECT_EQ(info->Line(1), longest);
    EXPECT_EQ(info->Line(2), "+ 3");
    EXPECT_FALSE(info->ButtonEnabled(2));
}

// The head is cyan even as a family member; family members are yellow without loyalty and
// stipend; monto generals show no age either.
TEST_F(CastleInfoTest, CorpsPaletteRows) {
    SiroDataClient* info = ShowCastle(5);
    Button(info, 0)->Click();
    Settle();
    GunDataClient* corps = CorpsInfo();
    ASSERT_NE(corps, nullptr);
    EXPECT_EQ(static_cast<TWindow*>(WindowSlots[SlotCorpsInfo])->GetCaption(), "軍団情報");
    const TColor cyan(0, 255, 255), yellow(255, 255, 0), white = TColor::White();
    // The first 20 bytes end after the loyalty column, which is dashed for the head.
    EXPECT_EQ(corps->Row(1).substr(0, 20), "  森川  重房   50 --");
    EXPECT_EQ(corps->RowColour(1), cyan);
    // Abilities are shown in tens, rounded down: military 75, intellect 60 and politics 40 give 7,
    // 6 and 4. Men and guns are multiplied by ten, 30 and 5 giving 300 and 50.
    EXPECT_EQ(corps->Row(2), "  森川  重清   20 --  7  6  4 ----    300     50");
    EXPECT_EQ(corps->RowColour(2), yellow);
    // Only the retainer has loyalty and stipend: loyalty 87 gives the first 8, military 81 the
    // second, and the stipend of 12 is not scaled.
    EXPECT_EQ(corps->Row(3), "  土屋  昌続   33  8  8  5  6   12    200      0");
    EXPECT_EQ(corps->RowColour(3), white);
    EXPECT_EQ(corps->Row(4), "-------------- -- -- -- -- -- ---- ------ ------");
    char totals[160];
    // Morale 80 and fatigue 5 stand in the totals row without scaling. The factor 10u makes the
    // products unsigned, as %6u expects.
    std::snprintf(totals, sizeof totals, "         80        5 %2d %2d %2d ---- %6u %6u",
                  GetCorpsMilitary(70), GetCorpsIntellect(70), GetCorpsPolitics(70),
                  SumCorpsSoldiers(70) * 10u, SumCorpsGuns(70) * 10u);
    EXPECT_EQ(corps->Row(5), totals);
    EXPECT_EQ(corps->RowColour(5), white);

    // Another corps replaces the palette; the dashed button opens nothing.
    Button(info, 1)->Click();
    Settle();
    GunDataClient* second = CorpsInfo();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Row(1).substr(0, 20), "  下間  頼廉   -- --");
    int palettes = 0;
    // Corps palettes are children of the castle palette's client, so one left over from the first
    // click would be counted here.
    for (TWindow* w : info->GetChildren()) palettes += dynamic_cast<GunDataPalette*>(w) != nullptr;
    EXPECT_EQ(palettes, 1);
    // Sending the command directly gets round the disabled button and tests that the handler
    // itself ignores an empty slot.
    info->EvCommand(SiroDataClient::kFirstButtonId + 2, 0, BN_CLICKED);
    Settle();
    EXPECT_EQ(CorpsInfo(), second);

    // Closing the castle palette closes the corps palette with it.
    WindowSlots[SlotCastleInfo]->PostMessage(WM_CLOSE);
    Settle();
    EXPECT_FALSE(Settings.SiroDataPaletteOpen);
    EXPECT_FALSE(Settings.GunDataPaletteOpen);
}

// The castle palette goes over the province report while it is open, else at the MDI client's
// corner; the corps palette goes where the castle palette was saved.
TEST_F(CastleInfoTest, DefaultPositions) {
    ShowCastle(5);
    const TPoint corner = client->GetWindowRect().TopLeft();
    EXPECT_EQ(WindowSlots[SlotCastleInfo]->GetWindowRect().TopLeft(), corner);
    // An empty saved position makes the palette choose its default place again; otherwise the
    // first opening's position could be reused.
    Settings.PalettePos[PosSiroData] = {};
    Settings.KuniInfoPaletteOpen = 1;
    Settings.PalettePos[PosKuniInfo] = {120, 90};
    SiroDataClient* info = ShowCastle(5);
    EXPECT_EQ(WindowSlots[SlotCastleInfo]->GetWindowRect().TopLeft(), (TPoint{120, 90}));
    // With the report marked closed, the corps palette can get this position only from the one
    // saved for the castle palette.
    Settings.KuniInfoPaletteOpen = 0;
    Button(info, 0)->Click();
    Settle();
    EXPECT_EQ(WindowSlots[SlotCorpsInfo]->GetWindowRect().TopLeft(), (TPoint{120, 90}));
}

TEST_F(CastleInfoTest, MissingPictures) {
    // The files have to go before the palette opens, since that is when it reads them.
    std::filesystem::remove("GF/SDataBg.bmp");
    std::filesystem::remove("GF/SIROPIC1.BMP");
    std::filesystem::remove("GF/GDataBg.bmp");
    SiroDataClient* info = ShowCastle(5);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(MessageBoxLog().size(), 2u);
    EXPECT_EQ(MessageBoxLog()[0].text, "Gf\\SDataBg.bmp no find!!");
    EXPECT_EQ(MessageBoxLog()[0].caption, "構築ｴﾗｰ(SiroDataClient)");
    EXPECT_EQ(MessageBoxLog()[1].text, ".\\GF\\SIROPIC1.BMP");
    EXPECT_EQ(MessageBoxLog()[1].caption, "ﾌｧｲﾙｴﾗｰ");
    // The palette still has a picture without its files, filled with index 0, and its text lines
    // do not depend on it.
    EXPECT_EQ(info->Picture().Row(0)[0], 0);
    EXPECT_EQ(info->Line(4), " 70");
    // The corps background is missed only when the corps palette opens, which adds the third
    // message.
    Button(info, 0)->Click();
    Settle();
    ASSERT_EQ(MessageBoxLog().size(), 3u);
    EXPECT_EQ(MessageBoxLog()[2].text, "Gf\\GDataBg.bmp no find!!");
    EXPECT_EQ(MessageBoxLog()[2].caption, "構築ｴﾗｰ(GunDataClient)");
    ASSERT_NE(CorpsInfo(), nullptr);
}

}  // namespace

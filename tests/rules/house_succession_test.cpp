/*
 * Exercises ResolveSuccession, the step that finds a new head for a house whose head is gone, or
 * ends the house. The fixture builds one small house in the global records; a test then breaks or
 * extends it, runs the step and reads the outcome from Daim, Busyo and Gun, and the announcements
 * from the recording view. Tests with a table of cases rebuild the records through Reset before
 * each case, since the step changes them.
 */
#include "rules/house_succession.h"

#include "data/record_fixture.h"
#include "data/slot_lookups.h"
#include "support/recording_view.h"

namespace {

// House 3 holds castle 0; its head 1 commands corps 64. No platform runs: the step's
// announcements reach only the recording view.
class HouseSuccession : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        SysDat.playerHouse = 0;
        Province(0, 0, 0);
        Castle(0, 3);
        Corps(64, 3, 0, {1});
        Busyo[1].status = 1;
        Daim[3].family[0] = 1;
        for (int g = 0; g < 20; ++g) Abilities(uint16_t(g), 30, 30, 30);
        // Must come after the loop, because Abilities also sets the age to 30.
        Busyo[1].age = 50;
    }
    // A fresh start inside one test.
    void Reset() {
        SetUp();
        view.asked.clear();
    }
    static void Abilities(uint16_t g, uint8_t military, uint8_t intellect, uint8_t politics) {
        Busyo[g].military = military;
        Busyo[g].intellect = intellect;
        Busyo[g].politics = politics;
        Busyo[g].age = 30;
    }
    // The head leaves his corps (killed, say) without the house noticing yet.
    static void HeadGone() {
        Gun[64].members[0] = kNoGeneral;
        Busyo[1].corps = kNoCorps;
    }

    RecordingView view;
};

TEST_F(HouseSuccession, TheHeirIsFamilyFirstThenTheBestRetainerThenAVassal) {
    // The arrange member is a plain function pointer, so its lambda can capture nothing and the
    // fixture helpers it calls have to be static.
    struct Case {
        const char* name;
        void (*arrange)();
        uint16_t heir;
        bool vassalBitLeft;  // on corps 67
    } cases[] = {
        {.name = "a serving head stays", .arrange = [] {}, .heir = 1, .vassalBitLeft = true},
        {.name = "the family's first serving member",
         .arrange =
             [] {
                 HeadGone();
                 Daim[3].family[1] = 2;
                 Daim[3].family[2] = 3;
                 // General 3 leads the corps, but the order of the family list decides, so 2
                 // inherits.
                 Corps(65, 3, 0, {3, 2});
             },
         .heir = 2,
         .vassalBitLeft = true},
        {.name = "a family member outside the house's corps is passed over",
         .arrange =
             [] {
                 HeadGone();
                 Daim[3].family[1] = 2;
                 // Corps 330 belongs to no house, so 2 does not serve house 3 although its family
                 // list names him.
                 Corps(330, kNoHouse, 0, {2});
                 Corps(66, 3, 0, {5});
             },
         .heir = 5,
         .vassalBitLeft = true},
        {.name = "the best retainer of a corps that is no vassal's",
         .arrange =
             [] {
                 HeadGone();
                 Corps(66, 3, 0, {5, 6});
                 Corps(67, 3, 0, {7});
                 Gun[67].flags = 0x80;
                 // By the same weights 5 rates 3 + 6 + 9 = 18 against 21 for 6. General 7 would
                 // beat both but sits in a corps with the vassal bit.
                 Abilities(6, 30, 30, 40);  // rates 3 + 6 + 12
                 Abilities(7, 90, 90, 90);
             },
         .heir = 6,
         .vassalBitLeft = true},
        {.name = "among equals the first",
         .arrange =
             [] {
                 HeadGone();
                 Corps(66, 3, 0, {5, 6});
             },
         .heir = 5,
         .vassalBitLeft = true},
        {.name = "a vassal corps only when no other",
         .arrange =
             [] {
                 HeadGone();
                 Corps(67, 3, 0, {7});
                 // With nobody else left the vassal's general inherits, and his corps loses the
                 // 0x80 bit.
                 Gun[67].flags = 0x81;
             },
         .heir = 7,
         .vassalBitLeft = false},
        {.name = "a head who became a retainer is replaced",
         .arrange =
             [] {
                 // He still commands corps 64, so it is his status alone that costs him the
                 // headship.
                 Busyo[1].status = 0;
                 Daim[3].family[0] = 2;
                 Corps(65, 3, 0, {2});
             },
         .heir = 2,
         .vassalBitLeft = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Set before arrange, so the bit can also be checked in cases that never build corps 67.
        Gun[67].flags = 0x80;
        c.arrange();
        ResolveSuccession();
        EXPECT_EQ(Daim[3].head, c.heir);
        EXPECT_EQ(Busyo[c.heir].status, 1);
        EXPECT_EQ(bool(Gun[67].flags & 0x80), c.vassalBitLeft);
    }
}

TEST_F(HouseSuccession, TheNewHeadMovesLoyaltyRelationsPrestigeAndTitle) {
    // clang-format off
    struct {
        bool family;
        uint8_t age, title;
        uint8_t loyalty, relation, prestige, titleAfter;
    } cases[] = {
        // gain 5 + 6 + 14, less 30; relations + 14 - 11; prestige - 1.
        {.family = true, .age = 30, .title = 10, .loyalty = 95, .relation = 53, .prestige = 9,
         .titleAfter = 10},
        // less 30 + 20 + 5 x 2; relations + 14 - 13; prestige - 2; the title is lost.
        {.family = false, .age = 18, .title = 10, .loyalty = 65, .relation = 51, .prestige = 8,
         .titleAfter = 0xFF},
        // 関白 and above stay
        {.family = false, .age = 30, .title = 39, .loyalty = 75, .relation = 53, .prestige = 8,
         .titleAfter = 39},
    };
    // clang-format on
    for (const auto& c : cases) {
        Reset();
        HeadGone();
        Corps(65, 3, 0, {2, 8});
        Abilities(2, 50, 60, 70);
        Abilities(8, 200, 200, 200);  // would rate higher, but 2 is family or first
        // After Abilities, which would put the age back to 30.
        Busyo[2].age = c.age;
        if (c.family) Daim[3].family[1] = 2;
        Busyo[8].status = 1;  // keeps his loyalty
        Busyo[8].loyalty = 100;
        Corps(66, 3, 0, {9});
        Busyo[9].loyalty = 100;
        Busyo[2].loyalty = 100;
        Daim[3].prestige = 10;
        Daim[3].courtTitle = c.title;
        for (int k = 0; k < kDaimCount; ++k) Daim[3].relations[k] = Daim[k].relations[3] = 50;
        // Without a family entry the ratings choose the heir, so 8 has to fall below 2.
        if (!c.family) Abilities(8, 10, 10, 10);
        ResolveSuccession();
        ASSERT_EQ(Daim[3].head, 2);
        // The gain is 25 in the three cases. Family: 100 + 25 - 30 = 95; aged 18 and not family:
        // 100 + 25 - 60 = 65; aged 30 and not family: 100 + 25 - 50 = 75.
        EXPECT_EQ(Busyo[9].loyalty, c.loyalty);
        EXPECT_EQ(Busyo[8].loyalty, 100);
        EXPECT_EQ(Daim[3].relations[7], c.relation);
        EXPECT_EQ(Daim[7].relations[3], c.relation);
        EXPECT_EQ(Daim[3].relations[3], c.relation);
        EXPECT_EQ(Daim[3].prestige, c.prestige);
        EXPECT_EQ(Daim[3].courtTitle, c.titleAfter);
        EXPECT_EQ(Gun[65].members[0], 2);
    }
}

// After its announcements the step leaves the message line empty.
TEST_F(HouseSuccession, TheLineIsEmptiedAfterTheAnnouncements) {
    HeadGone();
    // No corps means no candidate, and without the castle nothing keeps the house.
    Daim[3].corpsList[0] = kNoCorps;
    Castle(0, kNoHouse);
    ResolveSuccession();
    EXPECT_EQ(Daim[3].head, kNoGeneral);
    // Game.messageText still holds the last announcement after the step, although the view's line
    // is already empty.
    const std::string fall = std::string("message ") + Game.messageText;
    EXPECT_NE(fall.find("滅亡しました"), std::string::npos);
    // Each announcement stays up for its pause; the last request empties the line.
    const std::vector<std::string> expected = {fall, "pause 20", "message "};
    // Stops the test on a shorter log, since end() - 3 would reach before its start.
    ASSERT_GE(view.asked.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(view.asked.end() - 3, view.asked.end()), expected);
    EXPECT_EQ(view.MessageText(), "");
}

TEST_F(HouseSuccession, AHouseWithNobodyEndsOnlyWithoutCastles) {
    HeadGone();
    Daim[3].corpsList[0] = kNoCorps;
    ResolveSuccession();
    EXPECT_EQ(Daim[3].head, 1);  // it still holds castle 0

    // Allied with 4, overlord of 5, subordinate to 6.
    Castle(0, kNoHouse);
    auto treaty = [](uint8_t house, int slot, uint8_t other, uint8_t kind) {
        Daim[house].treatyHouses[slot] = other;
        Daim[house].treatyKinds[slot] = kind;
    };
    treaty(3, 0, 4, 0);
    treaty(4, 2, 3, 0);
    treaty(3, 1, 5, 1);
    Daim[5].overlord = 3;
    // House 6 lists 3 as its subordinate and 3 points back through overlord; the end of 3 has to
    // clear both directions.
    treaty(6, 3, 3, 1);
    Daim[3].overlord = 6;
    Daim[4].head = Daim[5].head = Daim[6].head = 15;
    ResolveSuccession();
    EXPECT_EQ(Daim[3].head, kNoGeneral);
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(Daim[3].treatyHouses[s], 0xFF);
        EXPECT_EQ(Daim[4].treatyHouses[s], 0xFF);
        EXPECT_EQ(Daim[6].treatyHouses[s], 0xFF);
    }
    EXPECT_EQ(Daim[4].treatyKinds[2], 0xFF);
    EXPECT_EQ(Daim[5].overlord, 5);
    // The ended house is left as its own overlord, like the freed house 5.
    EXPECT_EQ(Daim[3].overlord, 3);
}

}  // namespace

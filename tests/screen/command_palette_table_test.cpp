// The three phase palettes button by button: id, command, place, size and face, in both
// orientations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_screen_fixture.h"
#include "app/widgets/mbutton.h"
#include "data/game_records.h"
#include "screen/command_palette.h"

namespace {

// Top-left corner of one 32 by 32 button in each orientation. Command 13, for example, sits at
// (54, 23) in the vertical palette and at (25, 51) in the horizontal one.
struct Place {
    uint8_t command;
    TPoint vertical, horizontal;
};

struct Palette {
    const char* name;
    // Returns a new palette that the caller owns; the flag is true for the vertical form.
    std::function<McCmdPalette*(TWindow*, bool)> make;
    // Faces advance by three per button: button k shows firstFace + 3k, and the next index when
    // disabled. The tenth military button therefore shows 100 + 27 = 127, or 128 when refused.
    int firstFace;
    // Order matters, because the position in this list gives both the button's id, 100 + k, and
    // its face.
    std::vector<Place> buttons;
};

const Palette kPalettes[] = {
    {.name = "military",
     .make = [](TWindow* p, bool v) { return new McGunbiCmdPalette(p, v, "軍備ｺﾏﾝﾄﾞ"); },
     .firstFace = 100,
     .buttons = {{12, {21, 23}, {25, 18}},
                 {13, {54, 23}, {25, 51}},
                 {16, {21, 63}, {67, 18}},
                 {17, {54, 63}, {100, 18}},
                 {18, {21, 96}, {67, 51}},
                 {19, {54, 96}, {100, 51}},
                 {20, {21, 136}, {142, 18}},
                 {21, {54, 136}, {142, 51}},
                 {24, {21, 176}, {184, 18}},
                 {25, {54, 176}, {184, 51}}}},
    {.name = "political",
     .make = [](TWindow* p, bool v) { return new McSeiryakuCmdPalette(p, v, "政略ｺﾏﾝﾄﾞ"); },
     .firstFace = 130,
     .buttons = {{28, {21, 23}, {25, 18}},
                 {29, {54, 23}, {58, 18}},
                 {30, {21, 56}, {25, 51}},
                 {32, {21, 96}, {100, 18}},
                 {33, {54, 96}, {100, 51}},
                 {36, {21, 136}, {142, 18}},
                 {37, {54, 136}, {175, 18}},
                 {38, {21, 169}, {142, 51}},
                 {39, {54, 169}, {175, 51}},
                 {40, {21, 209}, {217, 18}},
                 {41, {54, 209}, {250, 18}},
                 {42, {21, 242}, {217, 51}}}},
    {.name = "operations",
     .make = [](TWindow* p, bool v) { return new McSakusenCmdPalette(p, v, "作戦ｺﾏﾝﾄﾞ"); },
     .firstFace = 166,
     .buttons = {{44, {21, 23}, {25, 18}},
                 {48, {21, 63}, {67, 18}},
                 {52, {21, 103}, {109, 18}},
                 {53, {54, 103}, {142, 18}},
                 {54, {21, 136}, {109, 51}}}},
};

class CommandPaletteTable : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // Every face a picture of its own index, so the face shown names itself.
        for (int face = 100; face <= 190; ++face) {
            // The index doubles as the colour value, which works because 190 still fits in a byte.
            WritePicture("RES/" + std::to_string(face) + ".BMP",
                         PlainPicture(32, 32, uint8_t(face)));
        }
        // These must be written after the loop above, which also covers 181 to 188 and would
        // otherwise leave 32 by 32 pictures there. The upright ones belong to the horizontal
        // palette.
        for (int face : {181, 182, 185, 186})
            WritePicture("RES/" + std::to_string(face) + ".BMP",
                         PlainPicture(22, 85, uint8_t(face)));
        for (int face : {183, 184, 187, 188})
            WritePicture("RES/" + std::to_string(face) + ".BMP",
                         PlainPicture(89, 21, uint8_t(face)));
    }
    // The face index shown near the button's top-left corner.
    int FaceOf(const MButton& b) {
        // The desktop has to be composed first, or the pixel read would come from before the
        // latest change.
        Wm().Compose();
        const TPoint p = b.GetWindowRect().TopLeft();
        return int(TColor::FromPixel(Wm().Desktop().At(p.x + 2, p.y + 2)).r);
    }
    // Uses the button's own creation attributes, so the result does not depend on where the
    // palette stands on the screen.
    static TRect PlaceOf(const MButton& b) {
        return TRect::FromSize(b.Attr.X, b.Attr.Y, b.Attr.W, b.Attr.H);
    }
};

TEST_F(CommandPaletteTable, ButtonsOfTheThreePhasePalettes) {
    // Gives six runs, each building and deleting its own palette.
    for (const Palette& p : kPalettes)
        for (bool vertical : {true, false}) {
            SCOPED_TRACE(std::string(p.name) + (vertical ? " vertical" : " horizontal"));
            McCmdPalette* frame = p.make(client, vertical);
            ASSERT_TRUE(frame->Create());
            Settle();
            const McCmdClient& c = *frame->Client();
            // The size leaves a narrow border around the two long buttons: vertically, 1 + 89
            // reaches 90 of 91 across, and 304 + 21 reaches 325 of 327 down.
            EXPECT_EQ(c.GetClientRect().Size(), (vertical ? TSize{91, 327} : TSize{337, 87}));
            for (size_t k = 0; k < p.buttons.size(); ++k) {
                const Place& place = p.buttons[k];
                const MButton* b = c.CommandButton(place.command);
                ASSERT_NE(b, nullptr) << int(place.command);
                const TPoint at = vertical ? place.vertical : place.horizontal;
                EXPECT_EQ(b->Attr.Id, int(100 + k)) << int(place.command);
                EXPECT_EQ(PlaceOf(*b), TRect::FromSize(at.x, at.y, 32, 32)) << int(place.command);
                EXPECT_EQ(FaceOf(*b), p.firstFace + 3 * int(k)) << int(place.command);
            }
            // The two closing buttons continue the numbering after the commands: 110 and 111 for
            // military with ten commands, 112 and 113 for political with twelve, 105 and 106 for
            // operations with five.
            const int last = 100 + int(p.buttons.size());
            const MButton& end = *c.EndOfPhaseButton();
            const MButton& intel = *c.IntelligenceButton();
            EXPECT_EQ(end.Attr.Id, last);
            EXPECT_EQ(intel.Attr.Id, last + 1);
            EXPECT_EQ(PlaceOf(end),
                      vertical ? TRect::FromSize(1, 281, 89, 21) : TRect::FromSize(289, 1, 22, 85));
            EXPECT_EQ(PlaceOf(intel),
                      vertical ? TRect::FromSize(1, 304, 89, 21) : TRect::FromSize(313, 1, 22, 85));
            EXPECT_EQ(FaceOf(end), vertical ? 183 : 181);
            EXPECT_EQ(FaceOf(intel), vertical ? 187 : 185);

            // A refused command shows its disabled face.
            const uint8_t refused = p.buttons.back().command;
            Game.CommandAvailability[refused] = 1;
            // The buttons take up the changed code when refreshed, so this must precede reading
            // the face.
            frame->Client()->RefreshCommandButtons();
            Settle();
            EXPECT_EQ(FaceOf(*c.CommandButton(refused)),
                      p.firstFace + 3 * int(p.buttons.size() - 1) + 1);
            // The availability table is global, and the next orientation expects this same button
            // to show its normal face.
            Game.CommandAvailability[refused] = 0;
            delete frame;
            Settle();
        }
}

}  // namespace

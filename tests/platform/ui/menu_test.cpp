#include "platform/ui/menu.h"

#include <vector>

#include "platform/ui/frame_window.h"
#include "platform/ui/menu_popup.h"
#include "platform/ui/menu_text.h"
#include "ui_fixture.h"

namespace {

class MenuTest : public UiTest {};

const TMenuResItem kMenu[] = {
    {0, 0, "ﾌｧｲﾙ(&F)"},       {1, 55530, "新規開始(&N)"},
    {1, 0, nullptr},          {1, 24310, "終了(&X)\tAlt+F4"},
    {0, 0, "オプション(&O)"}, {1, 1, "サウンド(&S)"},
    {1, 0, "壁紙(&W)"},       {2, 55542, "ﾊﾟﾀｰﾝ1(&0)"},
    {2, 55536, "無地(&N)"},
};
const TAccelRes kAccel[] = {{FSHIFT, VK_DELETE, 24322}};

// The client handles the commands and their enablers, as the game's MDI client does.
class Client : public TWindow {
  public:
    Client() : TWindow(nullptr) {}
    void EvCommandEnable(TCommandEnabler& ce) override {
        if (ce.GetId() == 55530) ce.Enable(allowNew);
        if (ce.GetId() == 1)
            ce.SetCheck(soundOn ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
    }
    bool EvCommand(uint32_t id, WindowId, uint32_t) override {
        if (id == CM_EXIT) return false;  // the frame's own
        commands.push_back(id);
        return true;
    }
    bool CanClose() override {
        ++closeAsked;
        return false;
    }
    bool allowNew = false;
    bool soundOn = true;
    int closeAsked = 0;
    std::vector<uint32_t> commands;
};

}  // namespace

TEST_F(MenuTest, ResourceBuildsNestedPopups) {
    auto m = TMenu::FromResource(kMenu);
    ASSERT_EQ(m->GetItemCount(), 2);
    const TMenu& file = *m->Items()[0].popup;
    ASSERT_EQ(file.GetItemCount(), 3);
    EXPECT_TRUE(file.Items()[1].separator);
    EXPECT_EQ(file.Items()[2].id, 24310u);
    TMenu::Item* wall = m->GetItem(1)->popup->GetItem(1);
    ASSERT_TRUE(wall->popup);
    EXPECT_EQ(wall->popup->GetItemCount(), 2);
    EXPECT_EQ(m->Find(55536, MF_BYCOMMAND), wall->popup->GetItem(1));
    EXPECT_TRUE(m->EnableMenuItem(55536, MF_GRAYED));
    EXPECT_TRUE(m->IsGrayed(55536));
    EXPECT_FALSE(m->CheckMenuItem(12345, MF_CHECKED));
}

// Opening a popup asks the enablers: a refused command is grey and cannot be
// chosen, a checked one carries its mark, an allowed one reaches the client.
TEST_F(MenuTest, EnablersGreyAndCheckItems) {
    auto* client = new Client;
    TFrameWindow frame(nullptr, "main", client);
    frame.AssignMenu(TMenu::FromResource(kMenu));
    frame.SetAcceleratorTable(TAccelTable(kAccel));
    frame.Attr.W = 640;
    frame.Attr.H = 480;
    frame.Create();
    Wm().Activate(&frame);
    Settle();
    TMenu& bar = *frame.GetMenu();
    auto barItem = [&](int i) {
        const TRect wr = frame.GetWindowRect();
        const TPoint p{wr.left, wr.top + frame.NonClientInsets().top - 8};
        for (int x = p.x; x < wr.right; ++x)
            if (frame.MenuBarItemAt({x, p.y}) == i) return TPoint{x + 4, p.y};
        return p;
    };
    // A point of the open popup: items are 18 high below a 3-pixel edge, separators 8.
    auto popupAt = [&](int y) { return Wm().TopLevels().back()->ClientToScreen({20, y}); };
    const int kFirst = 10, kAfterSeparator = 3 + 18 + 8 + 9;

    Click(barItem(0));
    Settle();
    ASSERT_TRUE(MenuTracking());
    EXPECT_TRUE(bar.IsGrayed(55530));
    Click(popupAt(kFirst));  // grey: nothing happens, the menu stays
    Settle();
    EXPECT_TRUE(MenuTracking());
    EXPECT_TRUE(client->commands.empty());
    Key(VK_ESCAPE);
    Settle();
    EXPECT_FALSE(MenuTracking());

    client->allowNew = true;
    client->soundOn = true;
    Click(barItem(0));
    Settle();
    EXPECT_FALSE(bar.IsGrayed(55530));
    Click(popupAt(kFirst));
    Settle();
    EXPECT_FALSE(MenuTracking());
    EXPECT_EQ(client->commands, (std::vector<uint32_t>{55530}));

    Click(barItem(1));
    Settle();
    EXPECT_TRUE(bar.Find(1, MF_BYCOMMAND)->checked);
    Key(VK_ESCAPE);
    Settle();

    // The exit item is the frame's close request, which asks the client.
    Click(barItem(0));
    Settle();
    Click(popupAt(kAfterSeparator));
    Settle();
    EXPECT_EQ(client->closeAsked, 1);
    EXPECT_TRUE(frame.IsWindow());

    // Accelerators become commands.
    InputEvent shift{InputEvent::KeyDown};
    shift.vk = VK_SHIFT;
    backend->Inject(shift);
    Key(VK_DELETE);
    Settle();
    EXPECT_EQ(client->commands.back(), 24322u);
}

// The menu bar from the keyboard, while a palette owned by the frame's client has it: Alt alone or
// F10 chooses the first bar item and opens nothing; the arrows move along the bar and open;
// Alt+letter and the letters in the popups follow the mnemonics; Esc gives the keyboard back.
TEST_F(MenuTest, KeyboardWorksTheMenuBar) {
    auto* client = new Client;
    TFrameWindow frame(nullptr, "main", client);
    frame.AssignMenu(TMenu::FromResource(kMenu));
    frame.Attr.W = 640;
    frame.Attr.H = 480;
    frame.Create();
    auto* palette = new TWindow(client);
    palette->Attr.Style = WS_POPUP | WS_VISIBLE;
    palette->Attr.W = palette->Attr.H = 50;
    palette->Create();
    Wm().Activate(&frame);
    palette->SetFocus();
    Settle();
    auto alt = [&](bool down) {
        InputEvent e{down ? InputEvent::KeyDown : InputEvent::KeyUp};
        e.vk = VK_MENU;
        backend->Inject(e);
    };
    auto altWith = [&](uint32_t vk) {
        alt(true);
        Key(vk, true);
        alt(false);
        Settle();
    };

    alt(true);
    alt(false);
    Settle();
    EXPECT_EQ(frame.KeyboardBarItem(), 0);
    EXPECT_FALSE(MenuTracking());
    Key(VK_RIGHT);
    Key(VK_RIGHT);  // round to the first again
    Key(VK_LEFT);
    Settle();
    EXPECT_EQ(frame.KeyboardBarItem(), 1);
    Key(VK_DOWN);
    Settle();
    EXPECT_TRUE(MenuTracking());
    EXPECT_EQ(TrackedBarIndex(), 1);
    EXPECT_EQ(frame.KeyboardBarItem(), -1);
    Key(VK_ESCAPE);
    Settle();
    EXPECT_FALSE(MenuTracking());
    EXPECT_EQ(Wm().Focus(), palette);

    Key(VK_F10);
    Settle();
    EXPECT_EQ(frame.KeyboardBarItem(), 0);
    Key(VK_ESCAPE);
    Settle();
    EXPECT_EQ(frame.KeyboardBarItem(), -1);
    EXPECT_EQ(Wm().Focus(), palette);

    // Alt with another key between is not Alt alone; a letter no item carries opens nothing.
    altWith('Z');
    EXPECT_EQ(frame.KeyboardBarItem(), -1);
    EXPECT_FALSE(MenuTracking());

    // Nor is Alt with a click between.
    alt(true);
    Click(palette->ClientToScreen({5, 5}));
    alt(false);
    Settle();
    EXPECT_EQ(frame.KeyboardBarItem(), -1);
    palette->SetFocus();

    // Alt+O, then W for the wallpaper popup, then 0 for its first item.
    altWith('O');
    EXPECT_EQ(TrackedBarIndex(), 1);
    Key('W');
    Key('0');
    Settle();
    EXPECT_FALSE(MenuTracking());
    EXPECT_EQ(client->commands, (std::vector<uint32_t>{55542}));

    // Keys typed faster than the loop turns go where the keys before them left the keyboard: the
    // first Esc closes the submenu, the second the popup.
    altWith('O');
    Key('W');
    Settle();
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    Settle();
    EXPECT_FALSE(MenuTracking());
    EXPECT_EQ(Wm().Focus(), palette);

    // A grey item's letter does nothing; an enabled one runs.
    altWith('F');
    Key('N');
    Settle();
    EXPECT_TRUE(MenuTracking());
    Key(VK_ESCAPE);
    Settle();
    client->allowNew = true;
    altWith('F');
    Key('N');
    Settle();
    EXPECT_EQ(client->commands.back(), 55530u);
    EXPECT_EQ(Wm().Focus(), palette);
}

// The mnemonic is the letter or digit after a single &.
TEST(MenuText, Mnemonics) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"ﾌｧｲﾙ(&F)", 'F'}, {"ﾊﾟﾀｰﾝ1(&0)", '0'}, {"a&&b", 0},
        {"a&&&x", 'X'},    {"end&", 0},         {"none", 0},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(MenuMnemonic(text), key) << text;
}

// A caption drag that starts as soon as Esc has closed a menu moves the window, whether or not the
// Esc was handled before the press arrived.
TEST_F(MenuTest, CaptionDragRightAfterEscClosedAMenu) {
    TFrameWindow frame(nullptr, "main", new Client);
    frame.AssignMenu(TMenu::FromResource(kMenu));
    frame.Attr.W = 640;
    frame.Attr.H = 480;
    frame.Create();
    auto* palette = new TFloatingFrame(frame.GetClientWindow(), "palette");
    palette->Attr.X = 300;
    palette->Attr.Y = 200;
    palette->Create();
    Settle();
    const TRect wr = frame.GetWindowRect();
    const TPoint barPoint{wr.left + 12, wr.top + frame.NonClientInsets().top - 8};
    for (const bool settledBetween : {true, false}) {
        SCOPED_TRACE(settledBetween);
        Click(barPoint);
        Settle();
        ASSERT_TRUE(MenuTracking());
        const TRect before = palette->GetWindowRect();
        const TPoint grab{before.left + 30, before.top + palette->CaptionRect().top + 4};
        Key(VK_ESCAPE);
        if (settledBetween) Settle();
        Press(grab);
        Move({grab.x + 10, grab.y + 10});
        Release({grab.x + 20, grab.y + 30});
        Settle();
        EXPECT_FALSE(MenuTracking());
        EXPECT_EQ(palette->GetWindowRect(), before.Offset(20, 30));
    }
}

#include "platform/ui/menu.h"

#include <vector>

#include "platform/ui/frame_window.h"
#include "platform/ui/menu_popup.h"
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

#include "platform/ui/dialog.h"

#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_box_window.h"
#include "ui_fixture.h"

namespace {

class DialogTest : public UiTest {};

const TDialogItemRes kItems[] = {
    {101, "新規", 2, 2, 120, 14, BS_OWNERDRAW},
    {2, "終了", 2, 40, 120, 14, BS_OWNERDRAW},
};
const TDialogRes kRes{124, 56, "開始", "ＭＳ Ｐゴシック", 12, true, kItems};

// Row button 101 closes with 1000; cancel with 2.
class StartDialog : public TDialog {
  public:
    explicit StartDialog(TWindow* parent) : TDialog(parent, kRes) {}
    bool EvCommand(uint32_t id, WindowId control, uint32_t code) override {
        if (id == 101) {
            CloseWindow(1000);
            return true;
        }
        return TDialog::EvCommand(id, control, code);
    }
    void SetupWindow() override {
        TDialog::SetupWindow();
        ChildWithId(2)->SetFocus();
    }
};

// A main window that counts the input it gets.
class Main : public TWindow {
  public:
    Main() : TWindow(nullptr, "main") {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.W = 800;
        Attr.H = 600;
    }
    void EvLButtonDown(uint32_t, TPoint) override { ++input; }
    void EvKeyDown(uint32_t, uint32_t, uint32_t) override { ++input; }
    int input = 0;
};

TPoint Centre(TWindow* w) {
    const TRect r = w->GetWindowRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

// Sizes come from dialog units of the dialog's font; controls sit inside the client.
TEST_F(DialogTest, LayoutInDialogUnits) {
    StartDialog d(nullptr);
    d.Create();
    const TSize base = d.BaseUnits();
    EXPECT_EQ(d.GetClientRect().Size(), (TSize{124 * base.cx / 4, 56 * base.cy / 8}));
    const TWindow* quit = d.ChildWithId(2);
    EXPECT_EQ(quit->Attr.Y, 40 * base.cy / 8);
    EXPECT_EQ(quit->Attr.W, 120 * base.cx / 4);
}

// FixedSys is a raster face of one size: its dialogs measure 8 x 16 base units, two
// pixels a dialog unit, whatever point size the resource names.
TEST_F(DialogTest, FixedSysHasOneSize) {
    for (int points : {8, 12}) {
        const TDialogRes res{164, 76, "", "FixedSys", points, true, kItems};
        TDialog d(nullptr, res);
        EXPECT_EQ(d.GetDialogFont().Height(), 16) << points;
        EXPECT_EQ(d.BaseUnits(), (TSize{8, 16})) << points;
    }
}

// The result of the run for each way of ending it; the focus starts where set-up put it.
TEST_F(DialogTest, ResultCodes) {
    struct Case {
        const char* how;
        std::function<void(UiTest&, StartDialog&)> act;
        int result;
    };
    auto clickId = [](int id) {
        return [id](UiTest& t, StartDialog& d) {
            const TRect r = d.ChildWithId(id)->GetWindowRect();
            static_cast<DialogTest&>(t).ClickAt({r.left + 3, r.top + 3});
        };
    };
    const Case cases[] = {
        {.how = "row button", .act = clickId(101), .result = 1000},
        {.how = "cancel button", .act = clickId(2), .result = 2},
        {.how = "Esc",
         .act = [](UiTest& t, StartDialog&) { static_cast<DialogTest&>(t).Press1(VK_ESCAPE); },
         .result = 2},
        {.how = "Enter on the focused cancel",
         .act = [](UiTest& t, StartDialog&) { static_cast<DialogTest&>(t).Press1(VK_RETURN); },
         .result = 2},
        {.how = "close box",
         .act =
             [](UiTest& t, StartDialog& d) {
                 const TRect wr = d.GetWindowRect(), c = d.CloseBoxRect();
                 static_cast<DialogTest&>(t).ClickAt({wr.left + c.left + 3, wr.top + c.top + 3});
             },
         .result = 2},
    };
    for (const Case& c : cases) {
        StartDialog d(nullptr);
        int result = -1;
        DuringModal(
            [&](int pass) {
                if (pass == 0) {
                    EXPECT_EQ(Wm().Focus(), d.ChildWithId(2)) << c.how;
                    c.act(*this, d);
                }
            },
            [&] { result = d.Execute(); });
        EXPECT_EQ(result, c.result) << c.how;
        EXPECT_FALSE(d.IsWindow());
    }
}

// While a dialog runs, the rest of the program gets no input, but its own
// windows keep being painted and the dialog's buttons work.
TEST_F(DialogTest, ModalRunBlocksOtherWindows) {
    Main main;
    main.Create();
    Wm().Activate(&main);
    Settle();
    StartDialog d(&main);
    int result = -1;
    DuringModal(
        [&](int pass) {
            if (pass == 0) {
                ClickAt({5, 5});
                Press1('A');
            }
            if (pass == 20) {
                EXPECT_EQ(Wm().ModalStack().back(), d.GetHandle());
                ClickAt(Centre(d.ChildWithId(101)));
            }
        },
        [&] { result = d.Execute(); });
    EXPECT_EQ(result, 1000);
    EXPECT_EQ(main.input, 0);
    ClickAt({5, 5});
    Settle();
    EXPECT_EQ(main.input, 1);
}

// Our box: buttons by type, Esc only where the box can be cancelled, results
// by button; headless boxes are answered as scripted and recorded.
TEST_F(DialogTest, MessageBoxes) {
    struct Case {
        unsigned type;
        uint32_t key;  // 0 = click the button with `click`
        int click;
        int result;
    };
    const Case cases[] = {
        {.type = MB_YESNO, .key = 0, .click = IDNO, .result = IDNO},
        {.type = MB_YESNOCANCEL | MB_ICONINFORMATION,
         .key = VK_ESCAPE,
         .click = 0,
         .result = IDCANCEL},
        {.type = MB_OK, .key = VK_ESCAPE, .click = 0, .result = IDOK},
        {.type = MB_YESNO, .key = VK_RETURN, .click = 0, .result = IDYES},
    };
    for (const Case& c : cases) {
        TMessageBoxWindow box(nullptr, "シナリオを保存しますか？\n二行目", "保存確認", c.type);
        int result = -1;
        DuringModal(
            [&](int pass) {
                if (pass != 0) return;
                if (c.key)
                    Press1(c.key);
                else
                    ClickAt(Centre(box.ChildWithId(c.click)));
            },
            [&] { result = box.Execute(); });
        EXPECT_EQ(result, c.result) << c.type;
    }
    // Esc cannot dismiss a Yes/No box.
    TMessageBoxWindow yesNo(nullptr, "?", "q", MB_YESNO);
    int result = -1;
    DuringModal(
        [&](int pass) {
            if (pass == 0) Press1(VK_ESCAPE);
            if (pass == 30) ClickAt(Centre(yesNo.ChildWithId(IDYES)));
        },
        [&] { result = yesNo.Execute(); });
    EXPECT_EQ(result, IDYES);

    MessageBoxLog().clear();
    backend->SetNextAnswer(IDNO);
    EXPECT_EQ(MessageBox(nullptr, "本文", "題", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "本文", "題", MB_OK), IDOK);
    ASSERT_EQ(MessageBoxLog().size(), 2u);
    EXPECT_EQ(MessageBoxLog()[0].result, IDNO);
    EXPECT_EQ(MessageBoxLog()[0].caption, "題");
}

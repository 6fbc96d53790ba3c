/*
 * Builds the start, scenario, slot, difficulty and house dialogs from fixed templates and turns a
 * pressed button into a result number. Row buttons are numbered from 101 and id 2 is the cancel or
 * quit button. In the row dialogs, texts and flags are stored first and reach the buttons when the
 * window is set up. The two Run functions keep their dialog on the stack and hand back what
 * Execute returns.
 */
#include "app/start_dialogs.h"

#include "app/widgets/mc_select_yn.h"
#include "data/name_text.h"
#include "platform/ui/button.h"
#include "platform/ui/message_box.h"

namespace {

// The ids tie each button to its faces in the constructor's list, so both must change together.
const TDialogItemRes kStartItems[] = {
    {101, "新規ゲームの開始", 2, 2, 120, 14, BS_OWNERDRAW},
    {102, "保存シナリオの継続", 2, 18, 120, 14, BS_OWNERDRAW},
    {2, "終了", 2, 40, 120, 14, BS_OWNERDRAW},
};
const TDialogRes kStartRes{
    124, 56, "Orvanti ～Zemlora～  ゲーム開始", "ＭＳ Ｐゴシック", 12, false, kStartItems};

const TDialogItemRes kNewDataItems[] = {
    {101, "1", 2, 2, 184, 12, BS_OWNERDRAW},     {102, "2", 2, 14, 184, 12, BS_OWNERDRAW},
    {103, "3", 2, 26, 184, 12, BS_OWNERDRAW},    {104, "4", 2, 38, 184, 12, BS_OWNERDRAW},
    {2, "ｷｬﾝｾﾙ", 138, 52, 48, 12, BS_OWNERDRAW},
};
const TDialogRes kNewDataRes{188, 66, "新規シナリオ", "FixedSys", 8, true, kNewDataItems};

const TDialogItemRes kLoadItems[] = {
    {101, "1", 2, 2, 184, 12, BS_OWNERDRAW},      {102, "2", 2, 14, 184, 12, BS_OWNERDRAW},
    {103, "3", 2, 26, 184, 12, BS_OWNERDRAW},     {104, "4", 2, 38, 184, 12, BS_OWNERDRAW},
    {105, "5", 2, 50, 184, 12, BS_OWNERDRAW},     {106, "6", 2, 62, 184, 12, BS_OWNERDRAW},
    {107, "7", 2, 74, 184, 12, BS_OWNERDRAW},     {108, "8", 2, 86, 184, 12, BS_OWNERDRAW},
    {2, "ｷｬﾝｾﾙ", 138, 100, 48, 12, BS_OWNERDRAW},
};
const TDialogRes kLoadRes{188, 114, "保存シナリオ", "FixedSys", 8, true, kLoadItems};

const TDialogItemRes kHouseItems[] = {
    {101, "1", 2, 12, 160, 12, BS_OWNERDRAW},    {102, "2", 2, 24, 160, 12, BS_OWNERDRAW},
    {103, "3", 2, 36, 160, 12, BS_OWNERDRAW},    {104, "4", 2, 48, 160, 12, BS_OWNERDRAW},
    {2, "Cancel", 57, 62, 48, 12, BS_OWNERDRAW},
};
const TDialogRes kHouseRes{164, 76, "大名家の選択", "FixedSys", 8, true, kHouseItems};

// There is no item with id 2 here, unlike the other templates.
const TDialogItemRes kLevelItems[] = {
    {101, "初級", 4, 4, 48, 24, BS_OWNERDRAW},
    {102, "中級", 60, 4, 48, 24, BS_OWNERDRAW},
    {103, "上級", 116, 4, 48, 24, BS_OWNERDRAW},
};
const TDialogRes kLevelRes{168, 48, "難易度", "ＭＳ Ｐゴシック", 9, false, kLevelItems};

// All rows share one pair of faces. With 4 rows the list covers ids 101 to 104, followed by the
// cancel button 2.
std::vector<ZmDialog::Face> RowFaces(int rows, int normal, int pressed) {
    std::vector<ZmDialog::Face> f;
    for (int r = 0; r < rows; ++r) f.push_back({101 + r, normal, pressed});
    f.push_back({2, 313, 314});
    return f;
}

}  // namespace

StartDlg::StartDlg(TWindow* parent)
    : ZmDialog(parent, kStartRes, {{101, 293, 294}, {102, 295, 296}, {2, 297, 298}},
               Background::CommonTopLeft, nullptr, 2) {}

NewDataDlg::NewDataDlg(TWindow* parent)
    : RowDialog<4>(parent, kNewDataRes, RowFaces(4, 299, 300), Background::Stretched,
                   ".\\GF\\NewBg.bmp", 2) {}

LoadDlg::LoadDlg(TWindow* parent, bool save)
    : RowDialog<8>(parent, kLoadRes, RowFaces(8, 299, 300), Background::Stretched,
                   save ? ".\\GF\\SaveBg.bmp" : ".\\GF\\LoadBg.bmp", 2),
      saveMode(save) {}

// Enabling goes through ApplyRows rather than switching everything on, so a row stored as disabled
// stays disabled. Disabling covers all eight rows, and the cancel button follows the flag both
// ways.
void LoadDlg::EnableButtons(bool enable) {
    if (enable)
        ApplyRows();
    else
        for (int id = 101; id <= 108; ++id)
            if (TWindow* b = ChildWithId(id)) b->EnableWindow(false);
    if (TWindow* cancel = ChildWithId(2)) cancel->EnableWindow(enable);
}

// Loading closes at once with the row, while saving asks first. For example, id 103 is row 2, is
// shown to the player as slot 3 and closes with 1002. Ids outside 101 to 108, the cancel button
// included, go to the base dialog.
bool LoadDlg::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    if (id < 101 || id > 108) return ZmDialog::EvCommand(id, control, notifyCode);
    const int row = int(id) - 101;
    if (saveMode) {
        // The dialog's own buttons are off while the question is up, so a second row cannot be
        // pressed beneath it.
        EnableButtons(false);
        McSelectYN question(this, "確認");
        question.SetText("スロット" + ToFullWidthDigits(std::to_string(row + 1)) +
                             "にセーブしてもよろしいですか？",
                         309, 310, 311, 312);
        const int answer = question.Execute();
        question.Destroy();
        EnableButtons(true);
        // The command counts as handled, but the dialog stays open, so the player can pick another
        // slot or cancel.
        if (answer != 1) return true;
    }
    CloseWindow(1000 + row);
    return true;
}

// The default argument 0, for instance, becomes IDCANCEL, which is below 1000 and so reads as a
// cancel to the callers.
void LoadDlg::CloseWindow(int retVal) {
    // Anything but a slot is a cancel, the close box included.
    ZmDialog::CloseWindow(retVal >= 1000 && retVal <= 1007 ? retVal : IDCANCEL);
}

Level::Level(TWindow* parent)
    : ZmDialog(parent, kLevelRes, {{101, 303, 304}, {102, 305, 306}, {103, 307, 308}},
               Background::Stretched, ".\\GF\\SelLvBg.bmp", 101) {}

// The results are 0 to 2 without the 1000 that LoadDlg adds, so the "below 1000 is a cancel" test
// does not fit this dialog.
bool Level::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    if (id >= 101 && id <= 103) {
        CloseWindow(int(id) - 101);
        return true;
    }
    return ZmDialog::EvCommand(id, control, notifyCode);
}

// SetRow only stores the entry, so this works before the buttons exist; SetupWindow passes the
// flags on later.
SelDaimyou::SelDaimyou(TWindow* parent)
    : RowDialog<4>(parent, kHouseRes, RowFaces(4, 301, 302), Background::Stretched,
                   ".\\GF\\SelDBg.bmp", 2) {
    // Rows stay disabled until a house is set on them.
    for (int r = 0; r < 4; ++r) SetHouseEntry(r, std::string());
}

int RunSlotDialog(TWindow* parent, bool saveMode, const std::array<std::string, 11>& lines,
                  const std::array<bool, 11>& enabled) {
    LoadDlg dlg(parent, saveMode);
    for (int r = 0; r < 8; ++r) dlg.SetSaveSlotEntry(r, lines[size_t(r)], enabled[size_t(r)]);
    return dlg.Execute();
}

int RunScenarioDialog(TWindow* parent, const std::array<std::string, 4>& lines) {
    NewDataDlg dlg(parent);
    // Every scenario row is enabled, whatever its line says.
    for (int r = 0; r < 4; ++r) dlg.SetScenarioEntry(r, lines[size_t(r)], true);
    return dlg.Execute();
}

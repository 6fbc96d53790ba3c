#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "app/zm_dialog.h"

// 1000 new game, 1001 continue, 2 quit.
class StartDlg : public ZmDialog {
  public:
    explicit StartDlg(TWindow* parent);
};

// A dialog of N row buttons (101, 102, ...) carrying text lines, each enabled by its flag.
template <size_t N>
class RowDialog : public ZmDialog {
  public:
    using ZmDialog::ZmDialog;
    void SetupWindow() override {
        ZmDialog::SetupWindow();
        ApplyRows();
    }

  protected:
    // A text of 160 bytes or more, or a row out of range, is ignored.
    void SetRow(int row, const std::string& text, bool enabled) {
        if (row < 0 || row >= int(N) || text.size() >= 160) return;
        rows[size_t(row)] = {text, enabled};
    }
    void ApplyRows() {
        for (size_t r = 0; r < N; ++r)
            if (TWindow* b = ChildWithId(int(101 + r))) b->EnableWindow(rows[r].enabled);
    }
    std::string ButtonText(uint32_t id) const override {
        return id >= 101 && id < 101 + N ? rows[id - 101].text : std::string();
    }

  private:
    std::array<DialogRow, N> rows;
};

// Four scenario rows: 1000-1003, or 2.
class NewDataDlg : public RowDialog<4> {
  public:
    explicit NewDataDlg(TWindow* parent);
    void SetScenarioEntry(int row, const std::string& text, bool enabled) {
        SetRow(row, text, enabled);
    }
};

// Eight save slots, for loading or saving: 1000-1007, or 2.
class LoadDlg : public RowDialog<8> {
  public:
    LoadDlg(TWindow* parent, bool saveMode);
    void SetSaveSlotEntry(int row, const std::string& text, bool enabled) {
        SetRow(row, text, enabled);
    }
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void CloseWindow(int retVal = 0) override;

  private:
    void EnableButtons(bool enable);
    bool saveMode;
};

// 0 初級, 1 中級, 2 上級; there is no cancel button.
class Level : public ZmDialog {
  public:
    explicit Level(TWindow* parent);
    // Esc closes with 2 like a cancel button, which is the value of 上級.
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
};

// Up to four houses of a province: 1000-1003, or 2.
class SelDaimyou : public RowDialog<4> {
  public:
    explicit SelDaimyou(TWindow* parent);
    // A row without a house is disabled.
    void SetHouseEntry(int row, const std::string& text) { SetRow(row, text, !text.empty()); }
};

// The slot dialog over the MDI client: rows 0-7 of the eleven slot lines
// (the automatic slots are never offered). 1000 + slot, or 2.
int RunSlotDialog(TWindow* parent, bool saveMode, const std::array<std::string, 11>& lines,
                  const std::array<bool, 11>& enabled);
// The scenario dialog: 1000 + scenario, or 2.
int RunScenarioDialog(TWindow* parent, const std::array<std::string, 4>& lines);

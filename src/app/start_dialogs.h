#pragma once

#include <array>
#include <string>

#include "app/zm_dialog.h"

// 1000 new game, 1001 continue, 2 quit.
class StartDlg : public ZmDialog {
  public:
    explicit StartDlg(TWindow* parent);
};

// Four scenario rows: 1000-1003, or 2.
class NewDataDlg : public ZmDialog {
  public:
    explicit NewDataDlg(TWindow* parent);
    void SetScenarioEntry(int row, const std::string& text, bool enabled);
    void SetupWindow() override;

  protected:
    std::string ButtonText(uint32_t id) const override;

  private:
    std::array<DialogRow, 4> rows;
};

// Eight save slots, for loading or saving: 1000-1007, or 2.
class LoadDlg : public ZmDialog {
  public:
    LoadDlg(TWindow* parent, bool saveMode);
    void SetSaveSlotEntry(int row, const std::string& text, bool enabled);
    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void CloseWindow(int retVal = 0) override;

  protected:
    std::string ButtonText(uint32_t id) const override;

  private:
    void EnableButtons(bool enable);
    bool saveMode;
    std::array<DialogRow, 8> rows;
};

// 0 初級, 1 中級, 2 上級; there is no cancel.
class Level : public ZmDialog {
  public:
    explicit Level(TWindow* parent);
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void CmCancel() override {}  // Esc must not choose a difficulty
};

// Up to four houses of a province: 1000-1003, or 2.
class SelDaimyou : public ZmDialog {
  public:
    explicit SelDaimyou(TWindow* parent);
    void SetHouseEntry(int row, const std::string& text);
    void SetupWindow() override;

  protected:
    std::string ButtonText(uint32_t id) const override;

  private:
    std::array<DialogRow, 4> rows;
};

// The slot dialog over the MDI client: rows 0-7 of the eleven slot lines
// (the automatic slots are never offered). 1000 + slot, or 2.
int RunSlotDialog(TWindow* parent, bool saveMode, const std::array<std::string, 11>& lines,
                  const std::array<bool, 11>& enabled);
// The scenario dialog: 1000 + scenario, or 2.
int RunScenarioDialog(TWindow* parent, const std::array<std::string, 4>& lines);

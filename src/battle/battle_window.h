#pragma once

#include <memory>
#include <string>

#include "app/widgets/zm_palette.h"
#include "battle/battle_command.h"
#include "platform/gfx/color.h"
#include "platform/ui/frame_window.h"

class BitMap8;
class MButton;
class McAfp;
class ZmBitMap;

// What the battle window shows.
enum BattleViewMode : int32_t {
    ViewNothing = 0,
    ViewFieldWithPanels = 1,
    ViewSiegeSummary = 2,
    ViewBoardOnly = 4,
};

enum BattleButtonGroup : int32_t {
    ButtonsHidden = 0,
    ButtonsField = 1,
    ButtonsSiege = 2,
};

// Button ids: the six field orders for all units, then the four siege orders.
enum BattleButtonId : int {
    IdAllAdvance = 100,
    IdAllPullBack = 101,
    IdAllRetreat = 102,
    IdReserveSortie = 103,
    IdForceList = 104,
    IdEndOrders = 105,
    IdSiegeStorm = 106,
    IdSiegeTreachery = 107,
    IdSiegeEncircle = 108,
    IdSiegeRetreat = 109,
};
inline constexpr int kBattleButtonCount = 10;
inline constexpr int kFieldButtonCount = 6;

// The battle window's client: it owns the battle's sequencer, and its idle hook runs one
// battle step per idle pass.
class BattleClient : public ZmClient {
  public:
    explicit BattleClient(TWindow* parent);
    ~BattleClient() override;

    BattleCommand Command;

    uint8_t leftCapture = 0;
    TPoint leftPoint{};
    uint8_t rightCapture = 0;
    TPoint rightPoint{};
    int32_t siegeOrder = -1;

    int32_t ViewMode() const { return viewMode; }
    int32_t ButtonGroup() const { return buttonGroup; }
    MButton* Button(int id) const { return buttons[id - IdAllAdvance]; }
    ZmBitMap* Picture() const { return picture.get(); }
    BitMap8* CombatantPanel() const { return combatantPanel.get(); }
    BitMap8* FieldBackground() const { return fieldBackground.get(); }
    // The weather picture of the field battle; false (and none) when it cannot be read.
    bool LoadFieldBackground(const std::string& file);
    // The six panel pictures of a field battle (entry 4 is always empty).
    BitMap8* PanelPicture(int i) const { return panelPictures[i].get(); }
    const std::string& MessageLine(int i) const { return messageLines[i]; }
    // The sprite grid of a watched field battle, or null.
    McAfp* Board() const { return board.get(); }

    // The unit's sprite by its turn mark and morale on a cell of a board of the grid.
    void DrawBattleUnit(int row, int column, uint8_t code, int boardIndex);
    void ClearBattleUnit(int row, int column, int boardIndex);
    // A direct placement, only for a unit the player can see.
    void DrawVisibleBattleUnit(int boardIndex, int row, int column, uint8_t code, int kind,
                               int level, int marker);
    // The unit code at a client point on board 0; 255 when none or without the grid.
    uint8_t HitTestBattleBoard(int x, int y) const;
    void AnimateBattleAttack(int sideA, int positionA, int sideB, int positionB, int kind);
    // The detached unit walks from its cell to its side's edge column, a cell at a time.
    void AnimateDetachedWalkHome(int side);

    void SetBattleViewMode(int32_t mode);
    void ShowBattleButtonGroup(int32_t group);
    void UpdateBattleButtons();
    void DisableBattleButtons();
    void SetUnitCaption(int panel, const std::string& text1, const std::string& text2,
                        const std::string& text3, TColor colour);
    void SetSideCaption(int panel, const std::string& text1, const std::string& text2,
                        const std::string& text3);
    void SetBattleMessageLine(int line, const std::string& text);

    void BeginFieldOperations();
    void FreeBattleBoard();
    void ShowSiegeView();

    void SetupWindow() override;
    bool IdleAction(long idleCount) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvRButtonUp(uint32_t modKeys, TPoint p) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  private:
    struct Caption {
        std::string text[3];
        TColor colour;
    };

    void OrderAllMove(int order);
    void OrderAllRetreat();
    void SendReserveSortie();
    void ShowForceList();
    bool CanSendReserve() const;
    void PaintPanels(TDC& dc);
    void PaintSiegeSummary(TDC& dc);
    void PaintCorpsSummary(TDC& dc, int side, int group, int x, int y);
    void PaintCastleSummary(TDC& dc);
    void PaintMessageLines(TDC& dc);

    MButton* buttons[kBattleButtonCount];
    int32_t viewMode = ViewNothing;
    int32_t buttonGroup = ButtonsHidden;
    Caption unitCaptions[10];
    Caption sideCaptions[2];
    std::string messageLines[2];
    std::unique_ptr<ZmBitMap> picture;
    std::unique_ptr<BitMap8> fieldBackground;
    std::unique_ptr<BitMap8> combatantPanel;
    std::unique_ptr<BitMap8> panelPictures[6];
    std::unique_ptr<McAfp> board;
};

// The battle window 合戦: hidden until the battle is shown, at its saved place.
class BattlePalette : public TFloatingFrame {
  public:
    BattlePalette(TWindow* parent, const std::string& caption);
    BattleClient* Client() const { return client; }

    bool Create() override;
    void EvMove(TPoint clientOrigin) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    // Keeps the top-left corner.
    void ResizeClient(int width, int height);

  private:
    BattleClient* client;
};

// The open battle's client, or null.
BattleClient* BattleWindow();

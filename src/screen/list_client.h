#pragma once

#include <cstdint>
#include <string>

#include "app/widgets/mscroll_bar.h"
#include "app/widgets/zm_palette.h"
#include "platform/gfx/color.h"

class MButton;

inline constexpr int kListRows = 10;

// Where a list kind puts its rows, buttons, scroll bar and notes.
struct ListLayout {
    int width;  // the client is 276 high
    int rowWidth;
    int decideX, cancelX, endX;
    int scrollX;
    int noteLeftX, noteRightX;
    BackgroundFile background;
};

// The row kinds SetListKind takes: what a click on the castle map does while the list is open.
enum ListKind : int32_t {
    ListKindGenerals = 0,
    ListKindCastles = 1,
    ListKindCorps = 2,
    ListKindAwaitCastle = 3,
    ListKindMapIdle = 4,
};

struct ListRow {
    std::string text;  // under 160 bytes
    TColor colour;
    bool hovered = false;
};

struct ListNote {
    int32_t x, y;
    std::string text;  // under 120 bytes
};

// The row under the hover frame, shared by every list; -1 none.
extern int32_t HoveredListRow;

// Text colour of a list colour code.
TColor ListTextColour(uint8_t code);

// Ten rows of the shared list buffer from ListTopIndex on, a scroll bar and the buttons
// 決定 / 中止 or 終了. Mouse input becomes picks of buffer entries; the command
// subclasses give the picks their meaning.
class ListClient : public ZmClient {
  public:
    ListClient(TWindow* parent, const ListLayout& layout);
    ~ListClient() override;

    void SetListKind(int32_t kind);
    void SetListMapLink(bool on);
    void SetListHeader(const std::string& text);
    void Item(int row, const std::string& text, uint8_t colourCode);
    void SetListNoteLeft(const std::string& text);
    void SetListNoteRight(const std::string& text);
    void SetPickMode(bool on) { pickMode = on; }
    void SetListItemCount(int count);
    void ScrollListTo(int index);
    void ForwardMapPick(int castle) { OnMapPick(castle); }
    // One polling tick of a held allocation pick.
    void RepeatHeldPick();

    void CmDecide();
    void CmCancel();
    void CmEnd();

    // Row r's rectangle (rows above 9 count as 9); a negative row gives the whole list area.
    TRect GetItemRect(int row) const;
    // The row 0-9 under a client point, right and bottom edges included; -1 none.
    int HitTestListRow(TPoint p) const;
    void HoverListRow(int row, bool force);

    bool autoRepeat = false;
    std::string closeCaption = "終了";

    const ListRow& Row(int r) const { return rows[r]; }
    const ListNote& NoteLeft() const { return noteLeft; }
    const ListNote& NoteRight() const { return noteRight; }
    const std::string& Header() const { return header; }
    int32_t ListKindValue() const { return listKind; }
    bool MapLink() const { return mapLink; }
    MScrollBar& ScrollBar() { return *scrollBar; }
    MButton& DecideButton() { return *decideButton; }
    MButton& CancelButton() { return *cancelButton; }
    MButton& EndButton() { return *endButton; }

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonDown(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvRButtonDown(uint32_t modKeys, TPoint p) override;
    void EvRButtonUp(uint32_t modKeys, TPoint p) override;
    void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;

  protected:
    virtual void OnDecide() {}
    virtual void OnCancel() {}
    virtual void OnEnd() {}
    virtual void OnMapPick(int /*castle*/) {}
    // Picks of a buffer index; 0 accepts.
    virtual int OnPick(int /*index*/) { return 1; }
    virtual int OnAltPick(int /*index*/) { return 1; }
    virtual void RefreshRows() {}

    void PaintTexts(TDC& dc) override;

  private:
    bool PressedEntryEmpty() const;
    bool FireListPick();
    bool FireListAltPick();
    bool Fire(int (ListClient::*pick)(int));
    void PressRow(TPoint p, bool (ListClient::*fire)(), int32_t button);
    void ReleaseRow(TPoint p, bool (ListClient::*fire)());
    void SetNote(ListNote& note, const std::string& text);

    const ListLayout& layout;
    MScrollBar* scrollBar;
    MButton* decideButton;
    MButton* cancelButton;
    MButton* endButton;
    bool pickMode = false;
    ListNote noteLeft{88, 226, {}};
    ListNote noteRight{192, 226, {}};
    int32_t heldButton = 0;
    bool pickGuard = false;
    bool created = false;
    int32_t repeatDelay = -1;
    std::string header;
    ListRow rows[kListRows];
    int32_t pressedRow = -1;
    int32_t scrollMax = 0;
    bool mapLink = true;
    int32_t listKind = -1;
};

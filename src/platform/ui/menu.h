#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Menu item flags, with the Windows values.
enum : uint32_t {
    MF_BYCOMMAND = 0x0000,
    MF_ENABLED = 0x0000,
    MF_UNCHECKED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_BYPOSITION = 0x0400,
};

// One line of a menu resource: level 0 entries are the bar's popups; an entry
// followed by deeper entries is a popup holding them; a null text is a separator.
// A tab in a text separates the key text ("終了(&X)\tAlt+F4").
struct TMenuResItem {
    int level;
    uint32_t id;
    const char* text;
};

// A menu bar or popup: items with ids and texts, separators, check marks,
// greyed items and nested popups.
class TMenu {
  public:
    struct Item {
        uint32_t id = 0;
        std::string text;  // CP932, with & before the mnemonic
        bool separator = false;
        bool grayed = false;
        bool checked = false;
        std::unique_ptr<TMenu> popup;
    };

    static std::unique_ptr<TMenu> FromResource(std::span<const TMenuResItem> res);

    void Append(uint32_t id, const std::string& text);
    void AppendSeparator();
    TMenu& AppendPopup(const std::string& text);

    int GetItemCount() const { return int(items.size()); }
    Item* GetItem(int pos) { return pos >= 0 && pos < GetItemCount() ? &items[pos] : nullptr; }
    const std::vector<Item>& Items() const { return items; }
    // An item by position (MF_BYPOSITION) or by command id, searched in the popups too.
    Item* Find(uint32_t item, uint32_t flags);
    // Both return false when there is no such item.
    bool EnableMenuItem(uint32_t item, uint32_t flags);
    bool CheckMenuItem(uint32_t item, uint32_t flags);
    bool IsGrayed(uint32_t id);

  private:
    std::vector<Item> items;
};

// Answers the question "may this command run, is it checked" asked of the
// windows when a popup opens.
class TCommandEnabler {
  public:
    enum { Unchecked = 0, Checked = 1 };
    explicit TCommandEnabler(uint32_t id) : Id(id) {}
    uint32_t GetId() const { return Id; }
    void Enable(bool enable = true) {
        enabled = enable;
        handled = true;
    }
    void SetCheck(int state) {
        checked = state == Checked;
        handled = true;
    }
    bool GetHandled() const { return handled; }
    bool IsEnabled() const { return enabled; }
    bool IsChecked() const { return checked; }

  private:
    uint32_t Id;
    bool enabled = true;
    bool checked = false;
    bool handled = false;
};

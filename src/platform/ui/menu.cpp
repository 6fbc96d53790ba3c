/*
 * Keeps a menu as a tree of items and builds it from a flat list whose level numbers give the
 * nesting. Each popup item owns its submenu, and the enable, check and gray calls all reach their
 * item through Find.
 */
#include "platform/ui/menu.h"

namespace {
// Builds `menu` from res[i..] at `level`; returns the index after the last entry used.
size_t Build(TMenu& menu, std::span<const TMenuResItem> res, size_t i, int level) {
    // For levels 0, 1, 1, 0 entry 0 becomes a popup, the inner call takes entries 1 and 2 and
    // returns 3, and this loop goes on at entry 3.
    while (i < res.size() && res[i].level == level) {
        const TMenuResItem& r = res[i++];
        if (!r.text) {
            menu.AppendSeparator();
        } else if (i < res.size() && res[i].level > level) {
            i = Build(menu.AppendPopup(r.text), res, i, res[i].level);
        } else {
            menu.Append(r.id, r.text);
        }
    }
    return i;
}
}  // namespace

std::unique_ptr<TMenu> TMenu::FromResource(std::span<const TMenuResItem> res) {
    auto m = std::make_unique<TMenu>();
    if (!res.empty()) Build(*m, res, 0, res[0].level);
    return m;
}

void TMenu::Append(uint32_t id, const std::string& text) {
    Item item;
    item.id = id;
    item.text = text;
    items.push_back(std::move(item));
}

void TMenu::AppendSeparator() {
    Item item;
    item.separator = true;
    items.push_back(std::move(item));
}

TMenu& TMenu::AppendPopup(const std::string& text) {
    Item item;
    item.text = text;
    item.popup = std::make_unique<TMenu>();
    items.push_back(std::move(item));
    // The submenu is on the heap, so this reference stays valid when items grows and moves its
    // elements.
    return *items.back().popup;
}

TMenu::Item* TMenu::Find(uint32_t item, uint32_t flags) {
    if (flags & MF_BYPOSITION) return GetItem(int(item));
    for (Item& i : items) {
        // Separators and popups keep the default id 0, so they are left out of the match.
        if (!i.separator && !i.popup && i.id == item) return &i;
        if (i.popup)
            if (Item* found = i.popup->Find(item, flags)) return found;
    }
    return nullptr;
}

bool TMenu::EnableMenuItem(uint32_t item, uint32_t flags) {
    Item* i = Find(item, flags);
    if (!i) return false;
    i->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return true;
}

bool TMenu::CheckMenuItem(uint32_t item, uint32_t flags) {
    Item* i = Find(item, flags);
    if (!i) return false;
    i->checked = (flags & MF_CHECKED) != 0;
    return true;
}

bool TMenu::IsGrayed(uint32_t id) {
    const Item* i = Find(id, MF_BYCOMMAND);
    return i && i->grayed;
}

#pragma once

#include <cstdint>

#include "platform/core/geometry.h"

class TFrameWindow;
class TMenu;
class TWindow;

enum : uint64_t { MSGF_MENU = 2 };  // WM_ENTERIDLE wParam while a menu is open

// Opens `menu` as a popup with its top-left at `screenPt`. The owner is asked
// for WM_INITMENUPOPUP and the item enablers first; a chosen item is posted to
// it as WM_COMMAND (WM_SYSCOMMAND for a system menu). Menus are not modal: the
// popups hold the mouse and the keyboard until an item is chosen or they close.
// `bar` is the frame whose menu bar opened the popup, so that moving along the
// bar switches popups.
void TrackPopupMenu(TMenu& menu, TWindow& owner, TPoint screenPt, bool sysMenu,
                    TFrameWindow* bar = nullptr, int barIndex = -1);
void CloseMenus();
bool MenuTracking();
int TrackedBarIndex();  // the bar popup open now, or -1
// A key for the open menus (the owner passes keys posted to it on): arrows, Enter, Esc, and the
// letter or digit of an item's mnemonic.
void MenuKey(uint32_t vk);
// The item whose mnemonic is that key, or -1.
int MnemonicItem(const TMenu& menu, uint32_t vk);

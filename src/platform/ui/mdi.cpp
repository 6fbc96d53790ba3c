/*
 * Sets the styles of the MDI windows and picks the active document frame by its place in the child
 * list.
 */
#include "platform/ui/mdi.h"

TMDIClient::TMDIClient() : TWindow(nullptr) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    BkgndColor = TColor(128, 128, 128);
}

TWindow* TMDIClient::GetActiveMDIChild() const {
    // The list is walked from its end, so the last child that has a window and is shown wins;
    // hidden and uncreated ones are passed over.
    const auto& kids = GetChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->IsChild() && (*it)->IsWindow() && (*it)->IsShown()) return *it;
    return nullptr;
}

TMDIChild::TMDIChild(TMDIClient& parent, const std::string& title, TWindow* client,
                     bool shrinkToClient)
    : TFrameWindow(&parent, title, client, shrinkToClient) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

TDecoratedMDIFrame::TDecoratedMDIFrame(const std::string& title, TMDIClient& client)
    : TFrameWindow(nullptr, title, &client) {}

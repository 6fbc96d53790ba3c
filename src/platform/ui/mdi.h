#pragma once

#include <string>

#include "platform/ui/frame_window.h"

// The area of a main frame that holds the MDI children.
class TMDIClient : public TWindow {
  public:
    TMDIClient();
    // The topmost shown child frame, or null.
    TWindow* GetActiveMDIChild() const;
};

// A document frame inside the MDI client: caption, system menu, sizing border.
class TMDIChild : public TFrameWindow {
  public:
    TMDIChild(TMDIClient& parent, const std::string& title, TWindow* client = nullptr,
              bool shrinkToClient = false);
};

// The main frame: caption, menu bar, icon, and an MDI client as its client window.
class TDecoratedMDIFrame : public TFrameWindow {
  public:
    TDecoratedMDIFrame(const std::string& title, TMDIClient& client);
    TMDIClient* GetMDIClient() const { return static_cast<TMDIClient*>(GetClientWindow()); }
};

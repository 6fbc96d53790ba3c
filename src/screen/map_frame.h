#pragma once

#include <string>

#include "platform/ui/mdi.h"

// The window of a map picture: an MDI child without maximise box that the player cannot close
// (the Close entry is greyed and the command swallowed) and that grows no larger than the frame
// around a client of the picture's size.
class McMapFrame : public TMDIChild {
  public:
    McMapFrame(TMDIClient& parent, const std::string& title, TWindow* client,
               const TSize& pictureSize);

    // The frame's size around a client of `clientSize`.
    TSize FrameAround(TSize clientSize) const;

    bool Create() override;
    void EvSysCommand(uint32_t cmdType, TPoint p) override;
    void EvGetMinMaxInfo(MINMAXINFO& info) override;

  private:
    const TSize& pictureSize;
};

#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/application.h"

class TCursor;
class TZmMDIClient;

// The application object: builds the hidden main frame around the MDI
// client, handles the help key and the help command, follows activation
// for the music.
class TZmApp : public TApplication {
  public:
    TZmApp();
    ~TZmApp() override;

    void InitMainWindow() override;
    bool ProcessAppMsg(Message& msg) override;
    bool CanClose() override;
    void EvActivateApp(bool active) override;
    void CmHelp();
    // Ends the program on a fatal road: the frame goes without asking anyone.
    void EndWithoutAsking();

    uint8_t helpUsed = 0;
    uint8_t helpMode = 0;
    std::unique_ptr<TCursor> helpCursor;
    TZmMDIClient* client = nullptr;

  private:
    void EnterHelpMode();
    void LeaveHelpMode();
    void OpenHelpContents();
};

// The help command of the help menu.
enum : uint32_t { CM_HELP = 55541 };

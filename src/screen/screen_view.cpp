#include "screen/screen_view.h"

#include "rules/game_view.h"
#include "screen/message_line.h"
#include "turn/pause.h"

namespace {
class ScreenView : public GameView {
  public:
    void ShowMessage(const std::string& text) override { ::ShowMessage(text); }
    void ShowMessageFrom(const std::string& label, const std::string& text) override {
        ::ShowMessageFrom(label, text);
    }
    void ShowErrorMessage(const std::string& text) override { ::ShowErrorMessage(text); }
    void ClearMessage() override { ::ClearMessage(); }
    const std::string& MessageText() const override { return ::MessageText; }
    void ShowPause(int32_t ticks) override { ::ShowPause(ticks); }
};
}  // namespace

void InstallScreenView() {
    static ScreenView view;
    InstallView(&view);
}

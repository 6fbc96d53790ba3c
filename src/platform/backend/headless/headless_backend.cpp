#include "platform/backend/headless/headless_backend.h"

void HeadlessBackend::Poll(std::vector<InputEvent>& out) {
    if (passHook) passHook();
    while (!injected.empty()) {
        out.push_back(injected.front());
        injected.pop_front();
    }
}

void HeadlessBackend::Wait(uint64_t ms) {
    uint64_t until = clock.Now() + ms;
    if (waitLimit && until > waitLimit) until = waitLimit;
    clock.AdvanceTo(until);
}

int HeadlessBackend::ShowMessageBox(const MessageBoxRequest& box) {
    const int answer = nextAnswer;
    nextAnswer = 0;
    for (int b : box.buttons)
        if (b == answer) return answer;
    return box.buttons.empty() ? 0 : box.buttons[box.defaultButton];
}

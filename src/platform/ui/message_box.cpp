/*
 * Answers a message box from the headless backend or from a modal window and logs the result in
 * both cases; beeps are only counted.
 */
#include "platform/ui/message_box.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/ui/message_box_window.h"

std::vector<MessageBoxRecord>& MessageBoxLog() {
    static std::vector<MessageBoxRecord> log;
    return log;
}

int MessageBox(TWindow* owner, const std::string& text, const std::string& caption, unsigned type) {
    int result = 0;
    // Without a display the box is answered as the script says; otherwise the player answers ours.
    if (auto* headless = dynamic_cast<HeadlessBackend*>(&Platform::Get().GetBackend())) {
        MessageBoxRequest box;
        box.caption = caption;
        box.text = text;
        box.buttons = MessageBoxButtons(type);
        result = headless->ShowMessageBox(box);
    } else {
        TMessageBoxWindow w(owner, text, caption, type);
        result = w.Execute();
    }
    // Logged once the answer is known, so a box opened and answered while this one waits comes
    // earlier in the log.
    MessageBoxLog().push_back({caption, text, type, result});
    return result;
}

int& BeepCount() {
    static int count = 0;
    return count;
}

void MessageBeep(unsigned) {
    ++BeepCount();
}

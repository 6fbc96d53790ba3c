#include "platform/ui/message_box.h"

#include "platform/core/platform.h"

std::vector<MessageBoxRecord>& MessageBoxLog() {
    static std::vector<MessageBoxRecord> log;
    return log;
}

int MessageBox(TWindow*, const std::string& text, const std::string& caption, unsigned type) {
    MessageBoxRequest box;
    box.caption = caption;
    box.text = text;
    switch (type & 0xF) {
        case MB_OKCANCEL:
            box.buttons = {IDOK, IDCANCEL};
            break;
        case MB_YESNOCANCEL:
            box.buttons = {IDYES, IDNO, IDCANCEL};
            break;
        case MB_YESNO:
            box.buttons = {IDYES, IDNO};
            break;
        default:
            box.buttons = {IDOK};
            break;
    }
    const int result = Platform::Get().GetBackend().ShowMessageBox(box);
    MessageBoxLog().push_back({caption, text, type, result});
    return result;
}

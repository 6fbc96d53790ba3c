#pragma once

#include <string>
#include <vector>

class TWindow;

// Box kinds and results, with the Windows values.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONINFORMATION = 0x40,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONSTOP = 0x10,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Every box shown, in order, for scripts and tests.
struct MessageBoxRecord {
    std::string caption;  // CP932
    std::string text;     // CP932
    unsigned type = 0;
    int result = 0;
};
std::vector<MessageBoxRecord>& MessageBoxLog();

// Shows a modal box (text and caption are CP932) and returns the button chosen.
int MessageBox(TWindow* owner, const std::string& text, const std::string& caption,
               unsigned type = MB_OK);

// The system beep. The desktop has no speaker of its own: beeps are counted.
void MessageBeep(unsigned type = MB_OK);
int& BeepCount();

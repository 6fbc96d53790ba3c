// OP.EXE: the opening program the game runs before it starts; it shows the title and ends.

#include <cstdio>

#include "platform/text/cp932.h"

int main() {
    std::puts(Cp932ToUtf8("Orvanti ～Zemlora～").c_str());
    return 0;
}

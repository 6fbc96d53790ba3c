/*
 * Relative paths, each ending in a backslash so a file name can follow.
 */
#include "data/slot_directory.h"

const char* const GameDirectories[kGameDirectoryCount] = {
    ".\\D0\\",  ".\\D1\\",  ".\\D2\\",  ".\\D3\\", ".\\D4\\", ".\\D5\\", ".\\D6\\", ".\\D7\\",
    ".\\DP2\\", ".\\DP3\\", ".\\DP4\\", ".\\DA\\", ".\\DB\\", ".\\DC\\", ".\\DD\\",
};

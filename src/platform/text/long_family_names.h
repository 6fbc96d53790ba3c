#pragma once

// Two houses' family names have four characters, one more than a record's
// 6-byte family name holds. The records keep private three-character codes
// for them (CP932 bytes no font has), and display widens the codes to the
// 8-byte names.
extern const char kLongFamilyCode[2][7];
extern const char kLongFamilyName[2][9];

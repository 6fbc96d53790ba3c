/*
 * Codes and names share an index; each entry is zero-terminated.
 */
#include "platform/text/long_family_names.h"

const char kLongFamilyCode[2][7] = {"\xEB\x9F\xEB\xA0\xEB\xA1", "\xEB\xA2\xEB\xA0\xEB\xA1"};
const char kLongFamilyName[2][9] = {"大河内原", "高千穂野"};

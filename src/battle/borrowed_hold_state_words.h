#pragma once

// The word of each hold-or-retreat state: hold, retreat, no corps.
extern const char* const HoldStateWords[3];

/*
 * Supplies the words that the hold-or-retreat states 0-2 index directly.
 */
#include "battle/borrowed_hold_state_words.h"

const char* const HoldStateWords[3] = {"篭城", "退却", "－－"};

#include "rules/house_thinking.h"

// The computer houses take no decisions yet: their turns pass unused.
void ThinkMilitary(uint8_t) {}
void ThinkPolitics(uint8_t) {}
void ThinkOperations(uint8_t) {}

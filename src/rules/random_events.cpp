#include "rules/random_events.h"

// The chance events come with their own rules.
void RunRandomEvents() {}

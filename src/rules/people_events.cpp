#include "rules/people_events.h"

// The life cycle of the generals comes with the people events.
void RunPeopleEvents() {}

// Succession comes with the people events.
void ResolveSuccession() {}

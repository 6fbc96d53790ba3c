#include "rules/ending_check.h"

// No ending can come about until the houses act.
void CheckEndingConditions(TZmMDIClient*) {}

#pragma once

// New heads for the houses that lost theirs, and the end of houses left with nobody and nothing.
void ResolveSuccession();

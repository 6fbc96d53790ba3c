#pragma once

// Ageing, deaths, renames, new generals and castle rebuilds of the season.
void RunPeopleEvents();
// New heads for houses that lost theirs, and the houses that end.
void ResolveSuccession();

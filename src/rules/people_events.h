#pragma once

// Ageing, deaths, renames, new generals and castle rebuilds of the season.
void RunPeopleEvents();
void AgeGenerals();
void KillGeneralsByIllness();
void RenameGenerals();
void RebuildCastles();

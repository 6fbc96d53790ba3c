#pragma once

// The reason codes (ReasonCode) of the current phase's commands for the player's house and the
// province selected on the map, written into Game.CommandAvailability; 0 means the command may
// be chosen now. The military and operations evaluations also rewrite the CP digit of the
// labels of commands 13 and 48.
void EvaluateMilitaryCommands();
void EvaluatePoliticalCommands();
void EvaluateOperationCommands();

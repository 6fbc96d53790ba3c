#pragma once

class ScriptRunner;

// The runner's commands that look into the game: step, expect-step, fail-step, and
// click-province P [left|right], which clicks the land of a province on the national map.
void AddGameScriptCommands(ScriptRunner& runner);

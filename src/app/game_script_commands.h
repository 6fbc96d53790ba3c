#pragma once

class ScriptRunner;

// The runner's commands that look into the game: step, expect-step, fail-step.
void AddGameScriptCommands(ScriptRunner& runner);

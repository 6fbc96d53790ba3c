#pragma once

class ScriptRunner;

// The runner's commands that look into the game: step, expect-step, fail-step, and
// click-province P [left|right], which clicks the land of a province on the national map, and
// click-castle N, which clicks a castle's icon on the castle map; wait-turn waits until the
// player may act.
void AddGameScriptCommands(ScriptRunner& runner);

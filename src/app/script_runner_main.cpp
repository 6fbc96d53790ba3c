/*
 * Starts the game through the script runner, with the game's own script commands added.
 */
#include <cstdio>

#include "app/game_script_commands.h"
#include "app/owl_main.h"
#include "platform/script/script_main.h"

int main(int argc, char** argv) {
    return RunScriptMain(argc, argv, AddGameScriptCommands, OwlMain);
}

/*
 * Holds the command function table, its entries null until bound.
 */
#include "screen/command_list_functions.h"

CommandListFunctions CommandListTable[kCommandCount];

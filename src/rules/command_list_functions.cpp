/*
 * Defines the one table of list-window callbacks, indexed by command number.
 */
#include "rules/command_list_functions.h"

CommandListFunctions CommandListTable[kCommandCount];

#pragma once

#include <cstdint>

// The independents' choice of the castles they attack, alone or jointly.

// actionFlag marks around castle A: 0 its group (mode 0: same owner and independentId;
// mode 1: same owner), 3 the castles of its province next to the group, 1 the province's
// other castles, 2 all the rest.
enum ConnectionMark : uint8_t {
    ConnectedGroup = 0,
    ConnectedProvince = 1,
    ConnectedElsewhere = 2,
    ConnectedAttackable = 3,
};
void MarkConnectedCastles(uint16_t castle, int mode);

// A single corps chooses a target next to its group and moves to the castle it starts from.
void ChooseIndependentTarget(uint16_t corps);
// The independents of the corps' group in its province attack together, three corps at a time.
void RunJointOperation(uint16_t corps);

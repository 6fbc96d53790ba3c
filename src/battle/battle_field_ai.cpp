/*
 * Plays a computer side: it picks and lays out the formation, then runs the side's turns. Strength
 * is judged by one rating per unit, summed over a side to compare the two. A turn clears the
 * marks, brings reserves into empty lanes, lets the lane units act, handles the detached unit and
 * finally restores morale to units that stayed idle. The acted flag ties these stages together, as
 * reserve picks, lane actions and the recovery pass over a unit that has it set. An attacker's
 * formation must be chosen after the defender's, whose placement it answers.
 */
#include "battle/battle_field_ai.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_field_rounds.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/random.h"

namespace {

// The formation answering each defender formation.
constexpr uint8_t kFormationCounter[kFormationCount] = {0, 2, 1, 4, 3};
// Lanes the defender fills from its strongest unit down.
constexpr uint8_t kFormationLaneOrder[kFormationCount][5] = {
    {1, 3, 2, 0, 4}, {1, 3, 0, 4, 2}, {1, 3, 2, 0, 4}, {3, 1, 4, 2, 0}, {1, 3, 0, 2, 4},
};
// The order in which EnterReserves fills empty lanes: beside the middle first, then the middle,
// then the outer lanes.
constexpr uint8_t kLaneOrder[5] = {1, 3, 2, 0, 4};

// Reserves and the detached unit count too, not just the units in the lanes.
uint32_t SideTotal(int side) {
    uint32_t total = 0;
    for (int s = 0; s < kUnitSlots; ++s) total += RateBattleUnit(side, s);
    return total;
}

// The lane unit of side s in lane l and its surroundings.
struct Lane {
    int side, enemy, lane, row, column;
    BattleUnit* u;
    BattleUnit* e;  // the enemy unit in the same lane

    // Either pointer may be null when the lane is empty. ActLane checks u before it calls a
    // method, and methods that use e test it themselves or leave that to their caller.
    Lane(int s, int l) : side(s), enemy(1 - s), lane(l), u(UnitAt(s, l)), e(UnitAt(1 - s, l)) {
        row = PositionRow(s, l);
        column = PositionColumn(s, l);
    }
    int Ahead() const { return AheadStep(side); }
    bool OnEdge() const { return column == 0 || column == 7; }
    // Enemy positions in the rows around the unit (lanes only), at the column offset.
    template <class F>
    void ForEnemyAround(int columnFrom, int columnTo, F f) const {
        // Lanes 0 to 4 stand in rows 1 to 5. Clipping to these rows leaves out rows 0 and 6, where
        // the detached units move. The callback receives a lane number whose unit is known to
        // exist.
        for (int r = std::max(1, row - 1); r <= std::min(5, row + 1); ++r)
            for (int c = columnFrom; c <= columnTo; ++c) {
                if (c < 0 || c > 7) continue;
                const uint8_t code = Battle.board[r][c];
                if (code != kNoUnitCode && CodeSide(code) == enemy &&
                    UnitAt(enemy, CodePosition(code)))
                    f(CodePosition(code));
            }
    }
    // Gives the highest morale, not a lane number, and 0 when nobody is adjacent.
    int StrongestAdjacentEnemy() const {
        int best = 0;
        ForEnemyAround(column - 1, column + 1,
                       [&](int q) { best = std::max<int>(best, UnitAt(enemy, q)->morale); });
        return best;
    }
    // Lowest morale of the enemy around or ahead; -1 none.
    int WeakestEnemy(int columnFrom, int columnTo) const {
        int weakest = -1;
        ForEnemyAround(columnFrom, columnTo, [&](int q) {
            if (weakest < 0 || UnitAt(enemy, q)->morale < UnitAt(enemy, weakest)->morale)
                weakest = q;
        });
        return weakest;
    }
    int WeakestAdjacentEnemy() const { return WeakestEnemy(column - 1, column + 1); }
    int WeakestEnemyAhead() const { return WeakestEnemy(column + Ahead(), column + Ahead()); }
    // The highest rating among enemies two columns ahead, in the unit's own row or a neighbouring
    // one. Side 0 moves towards column 0 and side 1 towards column 7, so a side 0 unit in column 5
    // looks at column 3. Zero means no threat there.
    uint32_t ThreatTwoAhead() const {
        if (side == 0 ? column <= 1 : column >= 6) return 0;
        uint32_t best = 0;
        const int c = column + 2 * Ahead();
        ForEnemyAround(c, c, [&](int q) {
            best = std::max(best, RateBattleUnit(enemy, Battle.positions[enemy][q][0]));
        });
        return best;
    }
    bool EnemyOutOfGunRange() const {
        if (!e) return true;
        // Range grows by one column per 15 guns: 30 guns reach 4 columns, and from 60 guns on the
        // limit of 6 applies.
        const int range = std::min(6, u->guns / 15 + 2);
        return std::abs(column - PositionColumn(enemy, lane)) > range;
    }
    // Looks at the unit's own lane and its neighbours, at whatever column the enemy stands.
    bool EnemyNearLane() const {
        for (int q = lane - 1; q <= lane + 1; ++q)
            if (q >= 0 && q < 5 && UnitAt(enemy, q)) return true;
        return false;
    }
};

// The fittest reserve unit not yet acted, the first on ties; -1 none.
int PickReserveUnit(int side) {
    int best = -1;
    for (int s = 0; s < kUnitSlots; ++s) {
        const BattleUnit& u = Battle.units[side][s];
        // Fitness here is morale alone, and a unit with none left is never sent in.
        if (u.general == -1 || u.position != kUnitReserve || u.acted || u.morale <= 0) continue;
        if (best < 0 || u.morale > Battle.units[side][best].morale) best = s;
    }
    return best;
}

// True means no swap. The candidate is the reserve with the highest rating, but the decision
// compares morale: a unit at 30 stays for a reserve at 39 and leaves for one at 40. With no
// reserve rated above 0 it stays.
bool ShouldKeepUnit(const Lane& l) {
    if (l.OnEdge()) return true;
    int best = -1;
    uint32_t bestRating = 0;
    for (int s = 0; s < kUnitSlots; ++s) {
        const BattleUnit& u = Battle.units[l.side][s];
        if (u.general == -1 || u.position != kUnitReserve) continue;
        const uint32_t r = RateBattleUnit(l.side, s);
        if (r > bestRating) best = s, bestRating = r;
    }
    return best < 0 || Battle.units[l.side][best].morale < l.u->morale + 10;
}

// The target is an enemy position; -1 goes with orders that need none.
struct Choice {
    int order = OrderNone;
    int target = -1;
};

// Swap when worth it, else fall back, else `last`.
Choice Withdraw(const Lane& l, Choice last) {
    if (!ShouldKeepUnit(l)) return {OrderSwap, -1};
    if (!l.OnEdge()) return {OrderPullBack, -1};
    return last;
}

// A unit below 40 morale still fires if the enemy facing it has fewer guns or lower morale. Only
// when it is behind or level in both does it try to leave, and on the edge, where it cannot, it
// fires after all.
Choice FireOrWithdraw(const Lane& l) {
    const Choice fire{OrderGunfire, l.lane};
    if (l.u->morale >= 40 || !l.e) return fire;
    if (l.e->guns < l.u->guns || l.e->morale < l.u->morale) return fire;
    return Withdraw(l, fire);
}

// Picks the victim first and the kind of attack second. The victim is the weakest enemy one column
// ahead, in the own row or a neighbouring one; without one there is no attack.
Choice ChooseAttackKind(const Lane& l) {
    if (l.WeakestAdjacentEnemy() < 0) return {};
    int target = l.WeakestEnemyAhead();
    if (target < 0) return {};
    // When even the weakest has more than 40 morale, the enemy standing face to face in the unit's
    // own lane is preferred. Side 0 stands on the higher column, hence the + 1.
    if (UnitAt(l.enemy, target)->morale > 40 && l.e &&
        PositionColumn(0, l.lane) == PositionColumn(1, l.lane) + 1)
        target = l.lane;
    Choice best{OrderNone, target};
    int bestLoss = -1;
    // Never gunfire in rain, not even on the tie of three empty tries.
    const int last = Battle.weatherClass == 1 ? OrderCharge : OrderGunfire;
    for (int kind = OrderAttack; kind <= last; ++kind) {
        const int loss = ComputeAttackLosses(kind, l.side, l.lane, l.enemy, target).targetMorale;
        // The kind costing the target the most morale wins, and a tie goes to the later one:
        // losses of 12, 12 and 9 give a charge.
        if (loss >= bestLoss) best.order = kind, bestLoss = loss;
    }
    return best;
}

// Decides in three stages: a unit in contact fights or withdraws, then defender and attacker
// follow separate rules. The defender tends to hold and shoot, while the attacker presses forward,
// above all from round 5 on or when moving second. ActLane may still overrule the result.
Choice ChooseOrder(const Lane& l) {
    const BattleUnit& u = *l.u;
    const bool rain = Battle.weatherClass == 1;
    const bool canFire = l.e && u.guns > 0 && !rain;
    const bool late = Battle.round >= 5, second = Battle.mover == 1;
    const Choice advance{OrderAdvance, -1}, none{};
    const int r = l.StrongestAdjacentEnemy() & 0xFF;
    if (r > 0) {
        // A tired unit leaves only when the strongest neighbour is more than 5 ahead: at 38 it
        // stands against 43 and withdraws from 44. Status 1 counts as tired below 50, others below
        // 40.
        if ((u.morale < 50 && Busyo[u.general].status == 1) || u.morale < 40) {
            if (u.morale + 5 < r) {
                // The target -2 is a private mark. It comes back only if the unit is on the edge
                // and can neither swap nor pull back, and then it attacks instead.
                const Choice w = Withdraw(l, {OrderNone, -2});
                return w.target == -2 ? ChooseAttackKind(l) : w;
            }
        }
        return ChooseAttackKind(l);
    }
    if (l.side == Battle.defenderSide) {
        if (l.OnEdge()) {
            if (l.ThreatTwoAhead() == 0) return advance;
            if (u.morale < 50 && canFire) return FireOrWithdraw(l);
            if (second) return advance;
            return canFire ? FireOrWithdraw(l) : none;
        }
        if (!canFire) {
            if (u.morale < 50) return Withdraw(l, none);
            // Without usable guns the defender leaves its place only if nobody stands two columns
            // ahead and its whole side is rated higher.
            if (l.ThreatTwoAhead() == 0 && CompareSideTotals(l.side, l.enemy) == 0) return advance;
            return none;
        }
        return FireOrWithdraw(l);
    }
    if (u.morale < 40) return Withdraw(l, none);
    if (canFire) {
        // Before round 5 the attacker closes in until the enemy in its lane is within gun range,
        // then shoots.
        if (!late) return l.EnemyOutOfGunRange() ? advance : Choice{OrderGunfire, l.lane};
        return l.ThreatTwoAhead() == 0 || second ? advance : Choice{OrderGunfire, l.lane};
    }
    if (l.ThreatTwoAhead() == 0 || second) return advance;
    // If the facing enemy cannot shoot, waiting costs little before round 5, so the unit goes on
    // only when the threat is under half its own rating, such as 499 against 1000. Facing guns, or
    // late in the battle, it advances regardless.
    if ((rain || !l.e || l.e->guns == 0) && !late) {
        const int slot = Battle.positions[l.side][l.lane][0];
        return l.ThreatTwoAhead() < RateBattleUnit(l.side, slot) / 2 ? advance : none;
    }
    return advance;
}

void ShowUnitMessage(BattleClient* window, int side, int slot, const char* format) {
    if (Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, format, FormatUnitName(side, slot).c_str());
    ShowBattleSideMessage(window, side, text);
}

// Puts fresh units on the side's home column, the one with the highest morale first.
void EnterReserves(BattleClient* window, int side) {
    const int enemy = 1 - side;
    for (int lane : kLaneOrder) {
        if (Battle.positions[side][lane][0] != 0xFF) continue;
        bool deep = false;
        for (int q = lane - 1; q <= lane + 1; ++q)
            if (q >= 0 && q < 5 && UnitAt(enemy, q)) {
                const int c = PositionColumn(enemy, q);
                // An enemy within the two columns next to the home edge, in this lane or a
                // neighbouring one, keeps the lane closed to reserves.
                if (side == 0 ? c > 5 : c < 2) deep = true;
            }
        const int slot = deep ? -1 : PickReserveUnit(side);
        if (slot < 0) continue;
        const int column = side == 0 ? 7 : 0;
        if (Battle.board[lane + 1][column] != kNoUnitCode) continue;
        PlaceUnit(side, lane, slot, lane + 1, column);
        // Entering uses up the unit's turn, so ActLane skips it although it now holds a lane.
        Battle.units[side][slot].acted = 1;
        UpdateUnitPanel(window, side, lane);
        RedrawBattleBoard(window, false);
    }
}

// Lanes whose facing enemy is close come first, the weakest such enemy first.
void TreatmentOrder(int side, int (&order)[5], int& count) {
    int keys[5];
    count = 0;
    for (int p = 0; p < 5; ++p) {
        if (!UnitAt(side, p)) continue;
        const BattleUnit* e = UnitAt(1 - side, p);
        const bool close = e && std::abs(PositionColumn(side, p) - PositionColumn(1 - side, p)) < 2;
        // 0x100 lies above any masked morale, so lanes without a close enemy come last. Keys 256,
        // 30, 256 and 80 for lanes 0 to 3 give the order 1, 3, 0, 2; equal keys keep their lane
        // order.
        keys[count] = close ? (e->morale & 0xFF) : 0x100;
        order[count++] = p;
    }
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
            std::swap(keys[j], keys[j - 1]);
            std::swap(order[j], order[j - 1]);
        }
}

// Chooses one order, corrects it, carries it out and then books the morale it earns.
void ActLane(BattleClient* window, int side, int lane) {
    const Lane l(side, lane);
    if (!l.u || l.u->acted) return;
    BattleUnit& u = *l.u;
    Choice c = ChooseOrder(l);
    // With no enemy in this lane or beside it, waiting or retreating is pointless, so the unit
    // moves up.
    if ((c.order == OrderNone || c.order == OrderPullBack || c.order == OrderSwap) &&
        !l.EnemyNearLane())
        c = {OrderAdvance, -1};
    // An attack without a living target turns into no order. This test and the text table below
    // need attack, charge and gunfire to be the orders 0, 1 and 2, with the others numbered above
    // them.
    if (c.order <= OrderGunfire && (c.target < 0 || !UnitAt(l.enemy, c.target))) c = {};
    if (c.order <= OrderGunfire && Battle.watchMode != WatchNone) {
        static const char* const kTexts[3] = {"%12sの攻撃", "%12sの突撃", "%12sの鉄砲攻撃"};
        ShowUnitMessage(window, side, Battle.positions[side][lane][0], kTexts[c.order]);
        InvalidateUnitPanel(window, UnitCode(side, lane));
        InvalidateUnitPanel(window, UnitCode(l.enemy, c.target));
        ShowBattlePause(window);
        InvalidateUnitPanel(window, UnitCode(side, lane));
        InvalidateUnitPanel(window, UnitCode(l.enemy, c.target));
    }
    ResolveAttack(window, side, lane, l.enemy, c.target, c.order);
    // The reference u still names the slot that held the lane at the start, so after a swap the
    // mark and any morale go to that slot and not to the newcomer.
    u.acted = 1;
    if (c.order == OrderAdvance) u.morale = int16_t(u.morale + Busyo[u.general].military / 20);
    if (c.order == OrderPullBack || c.order == OrderNone) {
        // Falling back restores more than standing still: with a draw of 50 and a moraleGain of 10
        // it is 1000 / 200 + 1 = 6 against 1000 / 300 + 1 = 4.
        const int divisor = c.order == OrderPullBack ? 200 : 300;
        u.morale = int16_t(u.morale + (50 + RandomUpTo(100)) * u.moraleGain / divisor + 1);
    }
    u.morale = std::min(u.morale, u.maxMorale);
    UpdateUnitPanel(window, side, lane);
    RedrawBattleBoard(window, false);
}

// A negative column means any column. Detached enemies are not considered, and ties go to the
// lowest lane.
int WeakestFrontEnemy(int enemy, int column) {
    int weakest = -1;
    for (int q = 0; q < 5; ++q) {
        const BattleUnit* e = UnitAt(enemy, q);
        if (!e || (column >= 0 && PositionColumn(enemy, q) != column)) continue;
        if (weakest < 0 || e->morale < UnitAt(enemy, weakest)->morale) weakest = q;
    }
    return weakest;
}

// Either sends out a detached unit or uses the one already out, never both in one turn. The unit
// travels along the outer row beside the lanes until it is level with its target, then charges
// once and goes home.
void ActDetached(BattleClient* window, int side) {
    const int enemy = 1 - side;
    if (Battle.positions[side][kDetached][0] == 0xFF) {
        int slot = PickReserveUnit(side);
        // Unless the side is clearly weaker, its fittest reserve is held back. Marking it as acted
        // makes the second pick return the next one.
        if (slot >= 0 && CompareBattleSides(side, enemy) != 2) {
            Battle.units[side][slot].acted = 1;
            slot = PickReserveUnit(side);
        }
        if (slot < 0 || Battle.weatherClass == 2) return;
        const int row = side == 0 ? 0 : 6, column = side == 0 ? 7 : 0;
        if (Battle.board[row][column] != kNoUnitCode) return;
        PlaceUnit(side, kDetached, slot, row, column);
        RedrawBattleBoard(window, false);
        return;
    }
    BattleUnit* d = UnitAt(side, kDetached);
    if (!d) return;
    const int column = PositionColumn(side, kDetached);
    int target = WeakestFrontEnemy(enemy, column);
    // A target in the unit's own column is taken only at 40 morale or less; otherwise the weakest
    // enemy anywhere is sought, even if that takes several turns of walking.
    if (target < 0 || UnitAt(enemy, target)->morale > 40) target = WeakestFrontEnemy(enemy, -1);
    if (target < 0) return;
    const int targetColumn = PositionColumn(enemy, target);
    if (targetColumn != column) {
        // One column per turn, and ShiftUnit leaves the unit where it is if the next cell is
        // taken.
        ShiftUnit(side, kDetached, targetColumn < column ? -1 : 1);
        return;
    }
    ShowUnitMessage(window, side, Battle.positions[side][kDetached][0], "%12sの突撃");
    InvalidateUnitPanel(window, UnitCode(enemy, target));
    ShowBattlePause(window);
    InvalidateUnitPanel(window, UnitCode(enemy, target));
    ResolveAttack(window, side, kDetached, enemy, target, OrderCharge);
    d->acted = 1;
    ReturnDetachedUnit(window, side);
    RedrawBattleBoard(window, true);
}

}  // namespace

// For military 120, 200 soldiers, 50 guns and morale 60 this gives 12 x 250 x 60 = 180000. The
// division comes first, so military below 10 rates 0.
uint32_t RateBattleUnit(int side, int slot) {
    const BattleUnit& u = Battle.units[side][slot];
    if (u.general == -1) return 0;
    return uint32_t(Busyo[u.general].military / 10) * uint32_t(u.soldiers + u.guns) *
           uint32_t(u.morale);
}

// The limits are multiplied out to avoid fractions: 900 against 600 gives 0, 700 against 900 gives
// 1, and 600 against 900 gives 2. Two totals of zero give 0.
int CompareBattleSides(int a, int b) {
    const uint32_t A = SideTotal(a), B = SideTotal(b);
    if (2 * A >= 3 * B) return 0;
    return 2 * B < 3 * A ? 1 : 2;
}

int CompareSideTotals(int a, int b) {
    const uint32_t A = SideTotal(a), B = SideTotal(b);
    return A > B ? 0 : A < B ? 2 : 1;
}

// Ranks the units, picks a formation from how even they are, reserves its cells and then assigns
// units to lanes. Units that get no lane are left as they were.
void ChooseFormation(BattleClient* window, int side) {
    int slots[kUnitSlots];
    uint32_t ratings[kUnitSlots];
    for (int s = 0; s < kUnitSlots; ++s) {
        slots[s] = Battle.units[side][s].general == -1 ? -1 : s;
        ratings[s] = RateBattleUnit(side, s);
    }
    // Sorts by falling rating with empty slots at the end. Both arrays are swapped together so
    // that a rating stays with its slot.
    for (int i = 0; i < kUnitSlots; ++i)
        for (int j = i + 1; j < kUnitSlots; ++j)
            if (slots[j] >= 0 && (slots[i] < 0 || ratings[i] < ratings[j])) {
                std::swap(slots[i], slots[j]);
                std::swap(ratings[i], ratings[j]);
            }
    uint32_t weakest = 0;
    bool any = false;
    for (int i = 1; i < 5; ++i)
        if (slots[i] >= 0 && (!any || ratings[i] < weakest)) weakest = ratings[i], any = true;
    const bool attacker = side == Battle.attackerSide;
    const int defender = Battle.defenderSide;
    int formation;
    // Compares the strongest unit with the weakest of ranks two to five. At 1000 and 600 the line
    // is even (1000 < 1200) and a low formation number is drawn; an uneven side, or one with a
    // single unit, takes the other branches.
    if (ratings[0] < 2 * weakest)
        formation = RandomUpTo(2);
    else if (attacker && CompareBattleSides(side, defender) == 2)
        formation = kFormationCounter[Battle.sides[defender].formation % kFormationCount];
    else
        formation = 3 + RandomUpTo(1);
    Battle.sides[side].formation = uint8_t(formation);
    if (Battle.watchMode != WatchNone) {
        char text[160];
        std::snprintf(text, sizeof text, "%6sは[%8s]を敷きました", Battle.sides[side].name,
                      FormationNames[formation]);
        ShowBattleSideMessage(window, side, text);
    }
    LayoutFormationSlots(formation, Battle.sides[side].unitCount);
    bool hasCell[5] = {};
    for (int lane = 0; lane < 5; ++lane)
        for (int depth = 0; depth < 3; ++depth) {
            if (Battle.formationSlots[lane * 3 + depth] != 1) continue;
            hasCell[lane] = true;
            uint8_t* record = Battle.positions[side][lane];
            record[1] = uint8_t(lane + 1);
            // Depth 0 is the front: column 2 for side 1 and column 5 for side 0, with deeper cells
            // nearer the home edge.
            record[2] = uint8_t(side == 1 ? 2 - depth : 5 + depth);
            Battle.board[lane + 1][record[2]] = UnitCode(side, lane);
        }
    // The link is kept both ways, since UnitAt goes from position to slot while the reserve search
    // reads the unit's own position.
    auto take = [&](int lane, int slot) {
        Battle.positions[side][lane][0] = uint8_t(slot);
        Battle.units[side][slot].position = uint8_t(lane);
    };
    if (!attacker) {
        int next = 0;
        for (int lane : kFormationLaneOrder[formation]) {
            // The lane table is written from side 0's view and mirrored for side 1, so lane 1
            // becomes lane 3.
            if (side == 1) lane = 4 - lane;
            if (!hasCell[lane] || next >= kUnitSlots || slots[next] < 0) continue;
            take(lane, slots[next++]);
        }
    } else {
        // Byte 3 of a position record marks a lane as already matched; old marks would hide lanes
        // from the search below.
        for (int p = 0; p < 5; ++p) Battle.positions[0][p][3] = Battle.positions[1][p][3] = 0;
        const bool weaker = CompareBattleSides(side, defender) == 2;
        for (int i = 0; i < 5; ++i) {
            if (slots[i] < 0) continue;
            int lane = -1;
            uint32_t rating = 0;
            for (int q = 0; q < 5; ++q) {
                const uint8_t* record = Battle.positions[defender][q];
                if (record[3] || !UnitAt(defender, q) || !hasCell[q]) continue;
                const uint32_t r = RateBattleUnit(defender, record[0]);
                // A weaker attacker sends its best units against the weakest defenders, otherwise
                // strong meets strong. Defenders rated 300, 900 and 500 in lanes 0 to 2 are
                // matched in the order 1, 2, 0, or 0, 2, 1 for a weaker attacker.
                if (lane < 0 || (weaker ? r < rating : r > rating)) lane = q, rating = r;
            }
            // With no defender left to match, the unit takes the first free lane of the formation.
            if (lane < 0)
                for (int q = 0; q < 5 && lane < 0; ++q)
                    if (!Battle.positions[side][q][3] && hasCell[q]) lane = q;
            if (lane < 0) continue;
            take(lane, slots[i]);
            Battle.positions[side][lane][3] = 1;
            Battle.positions[defender][lane][3] = 1;
        }
    }
    // The board was marked before units were assigned, so lanes that got none must be wiped again.
    for (int lane = 0; lane < 5; ++lane)
        if (hasCell[lane] && !UnitAt(side, lane)) ClearPosition(side, lane);
    RedrawBattleBoard(window, true);
}

// The order of the stages matters: marks are cleared before anyone can be marked, and the lanes
// are sorted after the reserves have come in.
void RunAiBattleTurn(BattleClient* window, int side) {
    if (Battle.watchMode != WatchNone) {
        char text[160];
        std::snprintf(text, sizeof text, "%6sの攻撃", Battle.sides[side].name);
        ShowBattleSideMessage(window, side, text);
    }
    ClearTurnMarks();
    DrawBoardUnits(window);
    UpdateFrontPanels(window);
    EnterReserves(window, side);
    int order[5], count;
    TreatmentOrder(side, order, count);
    for (int i = 0; i < count; ++i) ActLane(window, side, order[i]);
    ActDetached(window, side);
    // Whoever did not act rests, at the full rate of divisor 100. That includes waiting reserves,
    // but a unit whose morale is used up does not recover.
    for (BattleUnit& u : Battle.units[side])
        if (u.general != -1 && u.morale > 0 && !u.acted) RecoverUnitMorale(u, 100);
    CheckFieldBattleEnd(window);
}

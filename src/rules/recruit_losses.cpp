#include "rules/recruit_losses.h"

#include "data/game_records.h"
#include "data/random.h"

void TakeRecruitsFromProvince(uint8_t province, int pool) {
    KuniData& k = Kuni[province];
    const int rate = RandomUpTo(20) + 20;
    // A province without kokudaka has no sentiment to lose over its recruits.
    const int loss = k.kokudaka == 0 ? 0 : rate * pool / 10 * k.sentiment / (k.kokudaka * 10);
    k.sentiment = loss >= k.sentiment ? 1 : uint8_t(k.sentiment - loss);
    const int taken = pool / 10;
    k.kokudaka = taken >= k.kokudaka ? 0 : uint16_t(k.kokudaka - taken);
}

/*
 * Works out how many recruits a province yields and what raising them costs it.
 */
#include "rules/recruit_losses.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/random.h"

void TakeRecruitsFromProvince(uint8_t province, int pool) {
    KuniData& k = Kuni[province];
    // A rate of 20 to 40: at 30, a pool of 100 with sentiment 60 and kokudaka 50 loses 300 * 60 /
    // 500 = 36 sentiment.
    const int rate = RandomUpTo(20) + 20;
    // A province without kokudaka has no sentiment to lose over its recruits.
    const int loss = k.kokudaka == 0 ? 0 : rate * pool / 10 * k.sentiment / (k.kokudaka * 10);
    k.sentiment = loss >= k.sentiment ? 1 : uint8_t(k.sentiment - loss);
    const int taken = pool / 10;
    k.kokudaka = taken >= k.kokudaka ? 0 : uint16_t(k.kokudaka - taken);
}

int16_t DrawRecruitPool(const KuniData& kuni, int share) {
    // Share 100, kokudaka 100, a factor of 75 and sentiment 60 give 45 units.
    const uint64_t pool =
        uint64_t(share) * kuni.kokudaka * uint64_t(50 + RandomUpTo(50)) * kuni.sentiment / 1000000u;
    return int16_t(std::min<uint64_t>(pool, INT16_MAX));
}

#include "platform/core/game_seed.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

uint16_t NewGameSeed() {
    if (const char* env = std::getenv("ORVANTI_SEED"); env && *env) {
        char* end = nullptr;
        const unsigned long n = std::strtoul(env, &end, 10);
        if (*end == 0 && *env >= '0' && *env <= '9' && n <= 0xFFFF) return uint16_t(n);
        // A seed that cannot be used must not pass for a replay.
        std::fprintf(stderr, "ORVANTI_SEED=%s is not a number from 0 to 65535\n", env);
        std::exit(2);
    }
    return uint16_t(std::time(nullptr));
}

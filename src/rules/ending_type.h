#pragma once

// The endings the ending window plays.
enum EndingType : int {
    EndingKampaku = 0,
    EndingUnification = 1,
    EndingDestruction = 2,
    EndingTimeLimit = 3,
    EndingChronicle = 4,
};

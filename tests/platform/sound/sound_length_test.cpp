/*
 * Checks the playing time worked out from the bytes of a wave or MIDI file, and that a mismatched
 * kind or a truncated file is refused.
 */
#include "platform/sound/sound_length.h"

#include <gtest/gtest.h>

#include "sound_fixtures.h"

TEST(SoundLength, WaveAndMidi) {
    uint64_t ms = 0;
    ASSERT_TRUE(SoundLengthMs(MakeWave(250), SoundKind::Wave, ms));
    EXPECT_EQ(ms, 250u);
    ASSERT_TRUE(SoundLengthMs(MakeMidi(), SoundKind::Sequencer, ms));
    EXPECT_EQ(ms, 1250u);

    std::vector<uint8_t> smpte = MakeMidi();
    // 25 x 40 is 1000 ticks per second, so each tick lasts 1 ms and the tempo change has no
    // effect.
    smpte[12] = uint8_t(-25);  // 25 frames per second, 40 ticks per frame: 1440 ticks
    smpte[13] = 40;
    ASSERT_TRUE(SoundLengthMs(smpte, SoundKind::Sequencer, ms));
    EXPECT_EQ(ms, 1440u);

    EXPECT_FALSE(SoundLengthMs(MakeMidi(), SoundKind::Wave, ms));
    EXPECT_FALSE(SoundLengthMs(MakeWave(10), SoundKind::Sequencer, ms));
    EXPECT_FALSE(SoundLengthMs({'R', 'I', 'F', 'F'}, SoundKind::Wave, ms));
}

#include "media/sound_cues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_screen_fixture.h"
#include "app/program_dir.h"
#include "data/game_records.h"
#include "platform/sound/mci.h"
#include "platform/sound/sound_fixtures.h"

namespace {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every cue's file in SOUND\ of a fresh program directory, and the MDI client that takes the
// completion notices. The log keeps "op file" with the file's own name only.
class SoundCuesTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        std::filesystem::create_directories("SOUND");
        for (const char* cue : MusicCues)
            if (*cue) WriteFile(FileName(cue, true), MakeMidi());  // 1250 ms each
        for (const char* cue : EffectCues) WriteFile(FileName(cue, true), MakeWave(400));
        InitProgramDir();
        SoundState = SoundChannels{};
        SysDat.soundOn = 1;
        Settings.AppActive = 1;
        Log().clear();
    }
    void TearDown() override {
        StopAllSound();
        SoundState = SoundChannels{};
        SysDat.soundOn = 0;
        GameScreenTest::TearDown();
    }
    static std::string FileName(const std::string& cue, bool asPath = false) {
        const std::string name = cue.substr(cue.find('\\') + 1);
        return asPath ? "SOUND/" + name : name;
    }
    std::vector<SoundLogEntry>& Log() { return backend->Sound().Log(); }
    // The opens, plays and closes since the last call, as "op NAME" (the output's own stops
    // around them are its business).
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const SoundLogEntry& e : Log()) {
            if (e.op == "stop") continue;
            const size_t slash = e.file.find_last_of("/\\");
            out.push_back(e.op + " " + e.file.substr(slash + 1));
        }
        Log().clear();
        return out;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(SoundCuesTest, MusicFollowsActivationAndTheSoundOption) {
    PlayMusicTrack(-1);
    EXPECT_EQ(SoundState.MusicRequested, 0);
    EXPECT_EQ(SoundState.CurrentMusicCue, -1);

    Settings.AppActive = 0;
    PlayMusicTrack(MusicCampaign);
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(SoundState.CurrentMusicCue, MusicCampaign);

    // Back with the option off: still nothing; with it on, the remembered cue from its start.
    Settings.AppActive = 1;
    SysDat.soundOn = 0;
    ReplayMusicTrack();
    EXPECT_EQ(Heard(), Lines{});
    SysDat.soundOn = 1;
    ReplayMusicTrack();
    EXPECT_EQ(Heard(), (Lines{"open KASSEN.MID", "play KASSEN.MID"}));

    // Going inactive closes it and keeps the cue; StopMusic forgets it.
    StopMusicIfPlaying();
    EXPECT_EQ(Heard(), Lines{"close KASSEN.MID"});
    EXPECT_EQ(SoundState.CurrentMusicCue, MusicCampaign);
    StopMusic();
    ReplayMusicTrack();
    EXPECT_EQ(Heard(), Lines{});

    // Cues 2 and 3 share a file; asking again restarts it.
    PlayMusicTrack(MusicHouseLevel0);
    PlayMusicTrack(MusicHouseLevel0 + 1);
    EXPECT_EQ(Heard(), (Lines{"open GOUZOKU.MID", "play GOUZOKU.MID", "close GOUZOKU.MID",
                              "open GOUZOKU.MID", "play GOUZOKU.MID"}));
}

TEST_F(SoundCuesTest, EffectsIgnoreTheOptionAndCutEachOther) {
    SysDat.soundOn = 0;
    PlaySoundEffect(kEffectError);
    PlaySoundEffect(12);
    EXPECT_EQ(Heard(), (Lines{"open ERROR.WAV", "play ERROR.WAV", "close ERROR.WAV",
                              "open KOUSHIN.WAV", "play KOUSHIN.WAV"}));
    Settings.AppActive = 0;
    PlaySoundEffect(kEffectError);
    EXPECT_EQ(Heard(), Lines{});
}

// A successful end restarts the music, so it loops; an aborted notice does not. An effect that
// ends closes its channel.
TEST_F(SoundCuesTest, CompletionNoticesLoopTheMusic) {
    PlayMusicTrack(MusicSeasonUpdate);
    PlaySoundEffect(3);
    Heard();
    RunUntil(Now() + 1300);
    EXPECT_EQ(Heard(), (Lines{"close KOUGEKI.WAV", "close KOUSHIN.MID", "open KOUSHIN.MID",
                              "play KOUSHIN.MID"}));
    EXPECT_EQ(SoundState.EffectOpen, 0);
    EXPECT_EQ(SoundState.MusicOpen, 1);

    client->PostMessage(MM_MCINOTIFY, MCI_NOTIFY_ABORTED, SoundState.MusicDevice);
    Settle();
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(SoundState.MusicOpen, 1);
}

// Empty cues name the program directory and fail without a word; cues outside the tables (a
// corrupt house level) are not looked up at all.
TEST_F(SoundCuesTest, EmptyAndOutOfRangeCuesStaySilent) {
    for (int32_t cue : {0, 14}) {
        PlayMusicTrack(cue);
        EXPECT_EQ(SoundState.MusicOpen, 0) << cue;
        EXPECT_EQ(SoundState.CurrentMusicCue, cue);
    }
    for (int32_t cue : {15, MusicHouseLevel0 + 250, -2}) {
        PlayMusicTrack(cue);
        EXPECT_EQ(SoundState.CurrentMusicCue, 14) << cue;
    }
    for (int32_t cue : {14, -1, 1000}) PlaySoundEffect(cue);
    EXPECT_EQ(SoundState.EffectOpen, 0);
    EXPECT_EQ(MessageBoxLog().size(), 0u);
    EXPECT_EQ(Heard(), Lines{});
}

}  // namespace

// The cues through SDL's mixer with its file-writing driver: what the game plays must reach
// the output as sound, not silence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/program_dir.h"
#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/sound_cues.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/core/platform.h"
#include "platform/sound/sound_fixtures.h"
#include "support/program_dir.h"

namespace {

// No display, but the real mixer for the sound.
class MixerBackend : public HeadlessBackend {
  public:
    AudioOutput& Audio() override { return mixer; }

  private:
    SdlAudio mixer{GetClock()};
};

// A mono 16-bit wave of a 440 Hz tone, `ms` long at 22050 samples per second.
std::vector<uint8_t> MakeTone(int ms) {
    const uint32_t n = uint32_t(ms) * 22050 / 1000;
    std::vector<uint8_t> v;
    auto put = [&](uint32_t x, int bytes) {
        for (int i = 0; i < bytes; ++i) v.push_back(uint8_t(x >> (8 * i)));
    };
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    put(36 + 2 * n, 4);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    put(2 * n, 4);
    for (uint32_t i = 0; i < n; ++i)
        put(uint32_t(int32_t(12000 * std::sin(2 * M_PI * 440 * i / 22050.0))) & 0xFFFF, 2);
    return v;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Root mean square of the signed 16-bit samples of a raw output file.
double Level(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> raw{std::istreambuf_iterator<char>(in), {}};
    const size_t n = raw.size() / 2;
    if (n == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const int16_t s = int16_t(uint8_t(raw[2 * i]) | uint8_t(raw[2 * i + 1]) << 8);
        sum += double(s) * s;
    }
    return std::sqrt(sum / double(n));
}

// Plays `play` on the mixer for about `audioMs` of output and returns the output's level.
double Render(const std::string& out, void (*play)()) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "10", 1);  // faster than real time
    Platform::Start(std::make_unique<MixerBackend>());
    play();
    ::usleep(400 * 1000);
    StopAllSound();
    Platform::Stop();
    ::unsetenv("SDL_AUDIODRIVER");
    return Level(out);
}

TEST(SoundOutput, MusicAndEffectsAreHeard) {
    ScopedProgramDir dir("sound_output");
    std::filesystem::create_directories("SOUND");
    WriteFile("SOUND/KOUSHIN.MID", MakeMidi());
    WriteFile("SOUND/ERROR.WAV", MakeTone(1000));
    InitProgramDir();
    Settings.AppActive = 1;
    SysDat.soundOn = 1;
    SoundState = SoundChannels{};

    const double silence = Render("silence.raw", [] {});
    const double music = Render("music.raw", [] { PlayMusicTrack(MusicSeasonUpdate); });
    SoundState = SoundChannels{};
    const double effect = Render("effect.raw", [] { PlaySoundEffect(kEffectError); });
    SoundState = SoundChannels{};
    SysDat.soundOn = 0;

    EXPECT_LT(silence, 1.0);
    EXPECT_GT(music, 100.0) << "silence " << silence;
    EXPECT_GT(effect, 100.0) << "silence " << silence;
    RecordProperty("music_rms", int(music));
    RecordProperty("effect_rms", int(effect));
}

}  // namespace

/*
 * Synthesises the game's sound effects from a table of voices and stores them as WAV files. Render
 * mixes an effect's voices into one buffer of doubles, Wav turns that buffer into bytes, and
 * WriteEffects passes them to WriteFile under SOUND/. Noise comes from a Hash chain restarted for
 * each effect, so reordering effects leaves their sound unchanged, while reordering noise voices
 * inside one does not.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"

namespace {

// Samples per second. Wav also writes it as the byte rate, which holds only while a sample is one
// byte.
constexpr int Rate = 22050;

enum class Wave { Sine, Square, Saw, Noise };

// One voice of an effect: a tone gliding from `from` to `to` Hz (noise: a low-pass cutoff),
// with a linear attack and an exponential decay (seconds to fall to a tenth).
struct Voice {
    Wave wave;
    // `start` and `length` are in seconds from the beginning of the effect, `volume` is a plain
    // factor, and `vibrato` is the pitch swing in percent. Noise ignores vibrato.
    double start, length, from, to, attack, decay, volume, vibrato;
};

struct Effect {
    const char* file;
    std::vector<Voice> voices;
};

// Voices are filled in by position, in the order of the fields of Voice. FAIL.WAV is a saw from 0
// s lasting 0.5 s, gliding from 330 to 160 Hz, with attack 0.01, decay 0.5, volume 0.3 and a 4
// percent vibrato.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"ERROR.WAV",
         {{Wave::Square, 0, 0.12, 180, 170, 0.005, 1, 0.35, 0},
          {Wave::Square, 0.14, 0.16, 150, 140, 0.005, 1, 0.35, 0}}},
        {"HIKINUKI.WAV",
         {{Wave::Sine, 0, 0.5, 880, 880, 0.005, 0.3, 0.4, 0},
          {Wave::Sine, 0.12, 0.6, 1320, 1320, 0.005, 0.35, 0.35, 0}}},
        {"FAIL.WAV", {{Wave::Saw, 0, 0.5, 330, 160, 0.01, 0.5, 0.3, 4}}},
        {"KOUGEKI.WAV",
         {{Wave::Noise, 0, 0.25, 6000, 2000, 0.002, 0.08, 0.6, 0},
          {Wave::Sine, 0, 0.4, 2400, 2300, 0.002, 0.15, 0.25, 0},
          {Wave::Noise, 0.15, 0.2, 5000, 1500, 0.002, 0.06, 0.5, 0}}},
        {"TOTSU.WAV",
         {{Wave::Saw, 0, 0.8, 220, 300, 0.08, 1.2, 0.3, 7},
          {Wave::Saw, 0.03, 0.75, 260, 340, 0.08, 1.2, 0.25, 6},
          {Wave::Noise, 0, 0.8, 1500, 1500, 0.1, 1.0, 0.2, 0}}},
        {"TEPPOU.WAV",
         {{Wave::Noise, 0, 0.35, 8000, 600, 0.001, 0.12, 0.9, 0},
          {Wave::Noise, 0.12, 0.3, 7000, 500, 0.001, 0.1, 0.7, 0},
          {Wave::Noise, 0.26, 0.3, 7500, 500, 0.001, 0.1, 0.6, 0}}},
        {"ZENSHIN.WAV",
         {{Wave::Sine, 0, 0.2, 90, 60, 0.003, 0.1, 0.8, 0},
          {Wave::Sine, 0.25, 0.2, 90, 60, 0.003, 0.1, 0.6, 0},
          {Wave::Sine, 0.5, 0.2, 90, 60, 0.003, 0.1, 0.8, 0},
          {Wave::Sine, 0.75, 0.2, 90, 60, 0.003, 0.1, 0.6, 0},
          {Wave::Noise, 0, 1.0, 300, 300, 0.05, 2, 0.12, 0}}},
        {"KOUTAI.WAV",
         {{Wave::Sine, 0, 0.2, 110, 70, 0.003, 0.1, 0.7, 0},
          {Wave::Sine, 0.2, 0.2, 130, 80, 0.003, 0.1, 0.7, 0},
          {Wave::Noise, 0, 0.5, 2500, 800, 0.2, 0.4, 0.2, 0}}},
        {"KYOUSHU.WAV",
         {{Wave::Noise, 0, 1.0, 900, 500, 0.05, 1.2, 0.5, 0},
          {Wave::Sine, 0, 0.3, 80, 50, 0.003, 0.15, 0.7, 0},
          {Wave::Sine, 0.35, 0.3, 80, 50, 0.003, 0.15, 0.7, 0},
          {Wave::Sine, 0.7, 0.3, 80, 50, 0.003, 0.15, 0.7, 0}}},
        {"HOUI.WAV",
         {{Wave::Saw, 0, 1.2, 196, 200, 0.15, 3, 0.35, 3},
          {Wave::Sine, 0, 1.2, 392, 400, 0.15, 3, 0.2, 3}}},
        {"SEIKOU.WAV",
         {{Wave::Sine, 0, 0.6, 1046, 1046, 0.004, 0.4, 0.35, 0},
          {Wave::Sine, 0.1, 0.6, 1318, 1318, 0.004, 0.4, 0.3, 0},
          {Wave::Sine, 0.2, 0.6, 1568, 1568, 0.004, 0.5, 0.3, 0}}},
        {"SHIPPAI.WAV",
         {{Wave::Square, 0, 0.3, 220, 200, 0.005, 0.3, 0.25, 0},
          {Wave::Square, 0.3, 0.35, 185, 150, 0.005, 0.3, 0.25, 0}}},
        {"KOUSHIN.WAV",
         {{Wave::Sine, 0, 1.5, 196, 195, 0.003, 1.2, 0.45, 0},
          {Wave::Sine, 0, 1.5, 277, 276, 0.003, 0.9, 0.25, 0},
          {Wave::Sine, 0, 1.5, 415, 414, 0.003, 0.6, 0.18, 0},
          {Wave::Noise, 0, 0.05, 3000, 3000, 0.001, 0.03, 0.3, 0}}},
        {"TAIKOU.WAV",
         {{Wave::Saw, 0, 0.25, 392, 392, 0.01, 1, 0.25, 0},
          {Wave::Saw, 0.25, 0.25, 523, 523, 0.01, 1, 0.25, 0},
          {Wave::Saw, 0.5, 0.6, 659, 659, 0.01, 0.8, 0.28, 4},
          {Wave::Sine, 0.5, 0.6, 1318, 1318, 0.01, 0.5, 0.15, 0}}},
    };
    return effects;
}

std::vector<double> Render(const Effect& e) {
    double end = 0;
    for (const Voice& v : e.voices) end = std::max(end, v.start + v.length);
    // The extra sample keeps the buffer from being empty; an effect 1.5 s long gets 33075 + 1
    // samples.
    std::vector<double> s(size_t(end * Rate) + 1, 0.0);
    uint32_t noise = 1;
    for (const Voice& v : e.voices) {
        const size_t first = size_t(v.start * Rate), n = size_t(v.length * Rate);
        double phase = 0, low = 0;
        for (size_t i = 0; i < n && first + i < s.size(); ++i) {
            const double t = double(i) / Rate, k = t / v.length;
            const double f = v.from + (v.to - v.from) * k;
            const double vib = v.vibrato ? 1 + 0.01 * v.vibrato * std::sin(2 * M_PI * 5.5 * t) : 1;
            // Phase is accumulated in turns, because computing it as f * t would make a glide run
            // twice as far as `to`. The wrap to 0..1 on the next line is what the square and saw
            // shapes rely on.
            phase += f * vib / Rate;
            phase -= std::floor(phase);
            double x = 0;
            switch (v.wave) {
                case Wave::Sine:
                    x = std::sin(2 * M_PI * phase);
                    break;
                case Wave::Square:
                    x = phase < 0.5 ? 1 : -1;
                    break;
                case Wave::Saw:
                    x = 2 * phase - 1;
                    break;
                case Wave::Noise: {
                    noise = Hash(noise, uint32_t(i));
                    const double white = (noise & 0xFFFF) / 32767.5 - 1;
                    // One-pole low-pass step. At 300 Hz it is about 0.085 and the noise turns
                    // dull; above roughly 3500 Hz it is capped at 1 and the noise passes
                    // unfiltered.
                    const double a = std::min(1.0, 2 * M_PI * f / Rate);
                    low += a * (white - low);
                    x = low * 2;
                    break;
                }
            }
            // The floor on attack avoids dividing by zero. With decay 0.5 the level is a tenth
            // after half a second.
            const double env =
                std::min(1.0, t / std::max(v.attack, 1e-4)) * std::pow(0.1, t / v.decay);
            // Fade the last 5 ms so that voices end without a click.
            const double tail = std::min(1.0, (v.length - t) * 200);
            s[first + i] += x * env * tail * v.volume;
        }
    }
    return s;
}

// Builds the header by hand, least significant byte first, and appends the samples.
std::vector<uint8_t> Wav(const std::vector<double>& s) {
    const uint32_t n = uint32_t(s.size());
    std::vector<uint8_t> f;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        f.push_back(uint8_t(v));
        f.push_back(uint8_t(v >> 8));
    };
    f.insert(f.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes but counts the pad byte: 22051 samples give 36 +
    // 22051 + 1 = 22088.
    u32(36 + n + (n & 1));
    f.insert(f.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(Rate);
    u32(Rate);
    u16(1);
    u16(8);
    f.insert(f.end(), {'d', 'a', 't', 'a'});
    u32(n);
    // 8-bit WAV samples are unsigned with silence at 128, so -1, 0 and 1 become 1, 128 and 255.
    // The clamp matters because summed voices can pass 1.
    for (double v : s) f.push_back(uint8_t(std::lround(128 + 127 * std::clamp(v, -1.0, 1.0))));
    // RIFF chunks are padded to an even length, and the data size written above does not include
    // the pad.
    if (n & 1) f.push_back(128);
    return f;
}

}  // namespace

void WriteEffects(const std::string& dir) {
    for (const Effect& e : Effects())
        WriteFile(dir, std::string("SOUND/") + e.file, Wav(Render(e)));
}

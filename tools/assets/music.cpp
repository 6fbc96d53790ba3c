/*
 * Composes a short piece for each line of a tunes file and writes it as a MIDI file. Composer
 * draws two phrases from the tune's seed, then walks the bars adding melody, pad, bass and drums
 * on channels 0 to 3 of one Track. Track collects events in any order, and Encode sorts them and
 * turns absolute ticks into the delta times the format needs. All variation comes from one running
 * state, so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include "music.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "canvas.h"

namespace {

struct Tune {
    std::string file, mode, style;
    int tempo = 0, root = 0, bars = 0, seed = 0;
    int lead = 0, pad = 0, bass = 0, drum = 0;
};

std::vector<Tune> ReadTunes(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Tune> tunes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        Tune t;
        // All eleven fields are required, in this order, which differs from the struct's. Anything
        // after the style is ignored.
        if (!(f >> t.file >> t.tempo >> t.mode >> t.root >> t.bars >> t.seed >> t.lead >> t.pad >>
              t.bass >> t.drum >> t.style))
            throw std::runtime_error("bad tune line: " + line);
        tunes.push_back(t);
    }
    return tunes;
}

// The reference points into a static map, so Composer can keep it for its whole life.
const std::vector<int>& Scale(const std::string& mode) {
    static const std::map<std::string, std::vector<int>> modes = {{"yo", {0, 2, 5, 7, 9}},
                                                                  {"in", {0, 1, 5, 7, 8}},
                                                                  {"ritsu", {0, 2, 5, 7, 10}},
                                                                  {"min", {0, 3, 5, 7, 10}}};
    const auto it = modes.find(mode);
    if (it == modes.end()) throw std::runtime_error("unknown mode " + mode);
    return it->second;
}

constexpr int Ticks = 480;  // per quarter note

struct Event {
    uint32_t tick;
    // Setup events use -1, so programs and controllers at tick 0 precede the first notes.
    int order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

class Track {
  public:
    void Note(int channel, uint32_t at, uint32_t length, int note, int velocity) {
        events.push_back({at, 1, {uint8_t(0x90 | channel), uint8_t(note), uint8_t(velocity)}});
        // With offs sorted first, a repeated pitch that starts exactly where the previous one ends
        // is not cut off by the old note's off event.
        events.push_back({at + length, 0, {uint8_t(0x80 | channel), uint8_t(note), 0}});
    }
    void Program(int channel, int program) {
        // The tunes file counts programs from 1; the MIDI byte counts from 0.
        events.push_back({0, -1, {uint8_t(0xC0 | channel), uint8_t(program - 1)}});
    }
    void Controller(int channel, int number, int value) {
        events.push_back({0, -1, {uint8_t(0xB0 | channel), uint8_t(number), uint8_t(value)}});
    }
    std::vector<uint8_t> Encode(int tempo, uint32_t end) {
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> out;
        // The tempo event stores microseconds per quarter note in three bytes, high byte first.
        // 120 beats a minute gives 500000, or 07 A1 20. A tempo of at least 4 is needed for the
        // value to fit.
        const uint32_t micros = uint32_t(60000000 / tempo);
        out.insert(out.end(), {0x00, 0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8),
                               uint8_t(micros)});
        uint32_t now = 0;
        for (const Event& e : events) {
            Delta(out, e.tick - now);
            now = e.tick;
            out.insert(out.end(), e.bytes.begin(), e.bytes.end());
        }
        // The end of the last bar, so that a restart keeps the beat.
        Delta(out, end > now ? end - now : 0);
        out.insert(out.end(), {0xFF, 0x2F, 0x00});
        return out;
    }

  private:
    // MIDI variable-length number: seven bits a byte, high group first, with the top bit set on
    // all but the last. The groups are collected low first and written out backwards, so 480
    // becomes 83 60. Five bytes hold any 32-bit value.
    static void Delta(std::vector<uint8_t>& out, uint32_t v) {
        uint8_t buf[5];
        int n = 0;
        buf[n++] = uint8_t(v & 0x7F);
        while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7F));
        while (n) out.push_back(buf[--n]);
    }
    std::vector<Event> events;
};

class Composer {
  public:
    // Keeps a reference to the tune, which must outlive the composer.
    explicit Composer(const Tune& t) : tune(t), scale(Scale(t.mode)), state(uint32_t(t.seed)) {}

    std::vector<uint8_t> Compose() {
        Track tr;
        tr.Program(0, tune.lead);
        tr.Program(1, tune.pad);
        tr.Program(2, tune.bass);
        tr.Program(3, tune.drum);
        tr.Controller(0, 91, 60);
        tr.Controller(1, 7, 80);
        const uint32_t bar = 4 * Ticks;
        // Two four-bar phrases, A and B, laid out A A' B A' (or as many bars as asked).
        const std::vector<int> a = Phrase(), b = Phrase();
        const bool fast = tune.style == "battle" || tune.style == "march";
        // Must agree with Phrase: four bars of 8 or 4 steps use up its 32 or 16 degrees exactly.
        const int steps = fast ? 8 : 4;  // melody notes per bar
        for (int barNo = 0; barNo < tune.bars; ++barNo) {
            // Sections of four bars. Only the third uses phrase B, and a tune longer than 16 bars
            // starts the cycle again.
            const int section = (barNo / 4) % 4;
            const std::vector<int>& phrase = section == 2 ? b : a;
            const uint32_t t0 = uint32_t(barNo) * bar;
            const int inPhrase = barNo % 4;
            for (int s = 0; s < steps; ++s) {
                const size_t idx = size_t(inPhrase * steps + s) % phrase.size();
                int degree = phrase[idx];
                if (section == 3 && inPhrase == 3) degree = s == steps - 1 ? 0 : degree;  // cadence
                if (degree == Rest) continue;
                const uint32_t len = bar / uint32_t(steps);
                // Calm and lament tunes hold some notes across two steps.
                const bool hold = !fast && s % 2 == 0 && Next() % 3 == 0;
                tr.Note(0, t0 + uint32_t(s) * len, (hold ? 2 * len : len) * 9 / 10,
                        Pitch(degree, 12), Velocity(s));
                // Skips the step the held note covers, whatever degree or rest the phrase has
                // there.
                if (hold) ++s;
            }
            // Pad: the chord of the phrase's first degree, held through the bar.
            const int chordRoot = (section == 2 ? 3 : inPhrase % 2 == 0 ? 0 : 4);
            for (int k : {0, 2}) tr.Note(1, t0, bar - 10, Pitch(chordRoot + k, 0), 52);
            // Bass / koto ostinato.
            const int pulses = tune.style == "lament" ? 2 : 4;
            // Odd pulses move up two scale degrees, and each note stops 20 ticks before the next
            // begins.
            for (int p = 0; p < pulses; ++p)
                tr.Note(2, t0 + uint32_t(p) * bar / uint32_t(pulses), bar / uint32_t(pulses) - 20,
                        Pitch(chordRoot + (p % 2 ? 2 : 0), -12), 70);
            Drums(tr, t0, bar);
        }
        return File(tr.Encode(tune.tempo, uint32_t(tune.bars) * bar));
    }

  private:
    static constexpr int Rest = 1000;

    uint32_t Next() { return state = Hash(state, 0x51ED); }

    // Sixteen (or thirty-two) scale degrees: a bounded random walk that returns home.
    std::vector<int> Phrase() {
        const bool fast = tune.style == "battle" || tune.style == "march";
        const int n = fast ? 32 : 16;
        const int leap = tune.style == "fanfare" ? 3 : 1;
        std::vector<int> p;
        int d = 0;
        for (int i = 0; i < n; ++i) {
            // The draw comes before the position test, so it is spent on every step after the
            // first, though only the last step of each group of four can become a rest. A rest
            // leaves the walk where it was.
            if (i > 0 && Next() % 7 == 0 && i % 4 == 3) {
                p.push_back(Rest);
                continue;
            }
            // A uniform step from -leap to leap. Two times in three a lament replaces it with -1
            // or 0, which pulls the line downward.
            int step = int(Next() % uint32_t(2 * leap + 1)) - leap;
            if (tune.style == "lament" && Next() % 3) step = -1 + int(Next() % 2);
            d = std::clamp(d + step, -3, 7);
            p.push_back(d);
        }
        // Ends on the root even if the last step was a rest.
        p.back() = 0;
        return p;
    }

    int Pitch(int degree, int octaveShift) const {
        const int n = int(scale.size());
        // Division rounded down, so degrees below the root land in the octave beneath. With five
        // notes, degree -1 gives octave -1 and index 4; in "yo" that is -12 + 9, three semitones
        // under the root.
        const int o = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
        const int idx = degree - o * n;
        return std::clamp(tune.root + octaveShift + 12 * o + scale[size_t(idx)], 24, 108);
    }

    int Velocity(int step) const {
        const int base = tune.style == "battle"                           ? 100
                         : tune.style == "lament" || tune.style == "calm" ? 72
                                                                          : 88;
        // The accent on every fourth step peaks at 112, within MIDI's limit of 127.
        return base + (step % 4 == 0 ? 12 : 0);
    }

    void Drums(Track& tr, uint32_t t0, uint32_t bar) {
        if (tune.style == "calm" || tune.style == "lament") {
            tr.Note(3, t0, Ticks, 36, 60);  // one soft stroke a bar
            return;
        }
        const int hits = tune.style == "battle" ? 8 : 4;
        for (int h = 0; h < hits; ++h) {
            // The first hit is loudest; after it, odd hits are softer and use the other drum note.
            const int vel = h == 0 ? 110 : h % 2 ? 70 : 90;
            tr.Note(3, t0 + uint32_t(h) * bar / uint32_t(hits), Ticks / 4, h % 2 ? 43 : 38, vel);
        }
    }

    static std::vector<uint8_t> File(const std::vector<uint8_t>& track) {
        // Header for format 0 with one track and 480 ticks a quarter note. Numbers are high byte
        // first, and the track length is known only once the track is encoded.
        std::vector<uint8_t> f = {
            'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(Ticks >> 8), uint8_t(Ticks & 0xFF),
            'M', 'T', 'r', 'k'};
        const uint32_t n = uint32_t(track.size());
        f.insert(f.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        f.insert(f.end(), track.begin(), track.end());
        return f;
    }

    const Tune& tune;
    const std::vector<int>& scale;
    uint32_t state;
};

}  // namespace

void WriteMusic(const std::string& tunesFile, const std::string& dir) {
    for (const Tune& t : ReadTunes(tunesFile))
        WriteFile(dir, "SOUND/" + t.file, Composer(t).Compose());
}

/*
 * Works out a sound's playing time from the bytes of the file, without playing it. A wave's time
 * is its data size over its byte rate; a MIDI file's is the tick of its longest track, turned into
 * time through the tempo changes gathered from the tracks. Both parsers walk length-prefixed
 * chunks and check positions against the file size, so a truncated file can still give a length
 * for the part that is there.
 */
#include "platform/sound/sound_length.h"

#include <algorithm>
#include <map>

namespace {

uint32_t Le32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
uint16_t Be16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

bool WaveLength(const std::vector<uint8_t>& f, uint64_t& ms) {
    if (f.size() < 12 || std::string(f.begin(), f.begin() + 4) != "RIFF" ||
        std::string(f.begin() + 8, f.begin() + 12) != "WAVE")
        return false;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= f.size();) {
        const std::string id(f.begin() + long(at), f.begin() + long(at) + 4);
        const uint32_t size = Le32(&f[at + 4]);
        // The byte rate lies 8 bytes into the chunk body, hence 16 from the chunk's start. It has
        // to be known before "data" is reached, or the file is refused.
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= f.size()) byteRate = Le32(&f[at + 16]);
        if (id == "data") {
            if (!byteRate) return false;
            // A data size larger than the file is cut to the bytes present. With 352800 bytes at
            // 176400 bytes a second the result is 2000 ms.
            const uint64_t bytes = std::min<uint64_t>(size, f.size() - at - 8);
            ms = bytes * 1000 / byteRate;
            return true;
        }
        // Chunks are padded to an even length: a 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + uint64_t(size) + (size & 1);
    }
    return false;
}

// A MIDI variable-length number; false past the end.
bool ReadVarLen(const std::vector<uint8_t>& f, size_t& at, size_t end, uint32_t& v) {
    // Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. A
    // fourth byte that still has the high bit set is an error.
    v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return false;
        const uint8_t b = f[at++];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    return false;
}

bool MidiLength(const std::vector<uint8_t>& f, uint64_t& ms) {
    if (f.size() < 14 || std::string(f.begin(), f.begin() + 4) != "MThd") return false;
    const uint32_t headerLen = Be32(&f[4]);
    const uint16_t tracks = Be16(&f[10]);
    const uint16_t division = Be16(&f[12]);
    if (division == 0) return false;
    std::map<uint64_t, uint32_t> tempos;  // tick -> microseconds per quarter note
    uint64_t lastTick = 0;
    size_t at = 8 + size_t(headerLen);
    for (int t = 0; t < tracks && at + 8 <= f.size(); ++t) {
        const uint32_t len = Be32(&f[at + 4]);
        const bool isTrack = std::string(f.begin() + long(at), f.begin() + long(at) + 4) == "MTrk";
        size_t p = at + 8;
        const size_t end = std::min(f.size(), p + len);
        // Moved on before the events are read, so the next chunk is found even when this one's
        // parsing breaks off early.
        at = p + len;
        if (!isTrack) {
            // Cancels the loop's ++t, since a foreign chunk does not count towards the header's
            // number of tracks.
            --t;
            continue;
        }
        uint64_t tick = 0;
        uint8_t status = 0;
        while (p < end) {
            uint32_t delta;
            if (!ReadVarLen(f, p, end, delta) || p >= end) break;
            tick += delta;
            uint8_t b = f[p];
            // With the high bit clear this is already a data byte: the previous status applies
            // again (running status) and p must stay where it is.
            if (b & 0x80) {
                status = b;
                ++p;
            }
            if (status == 0xFF) {
                if (p >= end) break;
                const uint8_t type = f[p++];
                uint32_t n;
                if (!ReadVarLen(f, p, end, n) || p + n > end) break;
                if (type == 0x51 && n == 3) tempos[tick] = f[p] << 16 | f[p + 1] << 8 | f[p + 2];
                p += n;
                if (type == 0x2F) break;
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t n;
                if (!ReadVarLen(f, p, end, n)) break;
                p += n;
            } else if (status >= 0x80) {
                const uint8_t kind = status & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            } else {
                break;  // data without a status
            }
        }
        lastTick = std::max(lastTick, tick);
    }
    if (division & 0x8000) {
        // SMPTE: frames per second times ticks per frame.
        const int fps = -int8_t(division >> 8);
        const int perFrame = division & 0xFF;
        if (fps <= 0 || perFrame <= 0) return false;
        ms = lastTick * 1000 / (uint64_t(fps) * perFrame);
        return true;
    }
    uint64_t micros = 0, tick = 0;
    // 120 quarter notes a minute until a tempo event says otherwise. At 480 ticks a quarter, 960
    // ticks last 1 s; if the tempo then becomes 1000000, another 960 take 2 s, 3000 ms together.
    uint32_t tempo = 500000;
    for (const auto& [at, value] : tempos) {
        if (at >= lastTick) break;
        micros += (at - tick) * tempo / division;
        tick = at;
        tempo = value;
    }
    micros += (lastTick - tick) * tempo / division;
    ms = micros / 1000;
    return true;
}

}  // namespace

bool SoundLengthMs(const std::vector<uint8_t>& file, SoundKind kind, uint64_t& ms) {
    return kind == SoundKind::Wave ? WaveLength(file, ms) : MidiLength(file, ms);
}

// The four committed sound files (written by tools/make_sounds.py) are well-formed and clean:
// the chimes are 16-bit PCM WAV files that sound, stay clear of full scale and start and end
// at silence; the music is a Standard MIDI File whose tracks play notes and end properly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, not an error, so the failure shows up in the
// caller: parseWav leaves format at 0 and the music test stops at its 14-byte minimum.
Bytes readFile(const std::string& name) {
    std::ifstream in(std::string(ENKAN_SOUND_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian, as WAV stores numbers: the loop begins at the last byte, the most significant
// one, so 44 AC becomes 0xAC and then 0xAC44, which is 44100. Reading past the end throws from
// at().
std::uint32_t le(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// Big-endian, as MIDI files store numbers: 01 E0 becomes 1 and then 0x1E0, which is 480.
std::uint32_t be(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// With fewer than four bytes left the result is empty and so equals no chunk name, which spares
// callers a bounds check of their own.
std::string tag(const Bytes& b, std::size_t at) {
    return at + 4 <= b.size() ? std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                                            b.begin() + static_cast<std::ptrdiff_t>(at + 4))
                              : std::string();
}

// The zeros stay when parseWav finds no usable header, and the test's first assertion on the
// format then fails.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples; // interleaved
};

Wav parseWav(const Bytes& b) {
    Wav w;
    if (tag(b, 0) != "RIFF" || tag(b, 8) != "WAVE")
        return w;
    // Walks the chunks in whatever order they come, skipping unknown ones, since the samples need
    // not follow directly after the format.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = tag(b, at);
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than the file holds ends the walk, and whatever was read
        // before it is kept.
        if (body + size > b.size())
            break;
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<int>(le(b, body, 2));
            w.channels = static_cast<int>(le(b, body + 2, 2));
            w.rate = static_cast<int>(le(b, body + 4, 4));
            w.bits = static_cast<int>(le(b, body + 14, 2));
        } else if (id == "data") {
            // Samples are decoded as 16-bit values whatever the bits field says, so they mean
            // something only once the test has checked that field. An odd last byte is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk at 12 with
        // size 5 has its body at 20 and its successor at 26, not 25.
        at = body + size + (size & 1);
    }
    return w;
}

struct ChimeCase {
    const char* file;
    double minSeconds, maxSeconds;
};

// GoogleTest finds this overload by argument lookup and prints the file name for a parameter
// instead of the raw bytes of the struct.
void PrintTo(const ChimeCase& c, std::ostream* os) {
    *os << c.file;
}

class SoundFileChime : public testing::TestWithParam<ChimeCase> {};

TEST_P(SoundFileChime, IsCleanSixteenBitPcm) {
    const ChimeCase c = GetParam();
    const Wav w = parseWav(readFile(c.file));
    ASSERT_EQ(w.format, 1) << "PCM";
    ASSERT_EQ(w.bits, 16);
    // Fatal, because the channel count is a divisor and an index step below, and zero would divide
    // by zero.
    ASSERT_TRUE(w.channels == 1 || w.channels == 2);
    EXPECT_EQ(w.rate, 44100);
    ASSERT_FALSE(w.samples.empty());

    const auto ch = static_cast<std::size_t>(w.channels);
    // Samples are interleaved, so the length counts frames: 66150 stereo samples are 33075 frames,
    // or 0.75 s at 44100.
    const double seconds = static_cast<double>(w.samples.size() / ch) / w.rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    double peak = 0, sumSquares = 0;
    for (std::int16_t s : w.samples) {
        // Dividing by 32768.0 maps the lowest sample, -32768, to exactly 1 in magnitude. The 0.9
        // limit below therefore allows values up to 29491.
        peak = std::max(peak, std::abs(s / 32768.0));
        sumSquares += (s / 32768.0) * (s / 32768.0);
    }
    const double rms = std::sqrt(sumSquares / static_cast<double>(w.samples.size()));
    EXPECT_LT(peak, 0.9) << "clear of full scale";
    EXPECT_GT(peak, 0.1) << "audible";
    EXPECT_GT(rms, 0.01) << "not silent";

    // No click: the first and last frame of every channel are (near) zero.
    for (std::size_t k = 0; k < ch; ++k) {
        EXPECT_LE(std::abs(w.samples[k]), 64) << "first sample, channel " << k;
        // The last frame begins ch samples before the end: with 10 stereo samples, k picks 8 and
        // 9.
        EXPECT_LE(std::abs(w.samples[w.samples.size() - ch + k]), 64)
            << "last sample, channel " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cues, SoundFileChime,
                         testing::Values(ChimeCase{"pinpon.wav", 0.6, 0.9},
                                         ChimeCase{"endpinpon.wav", 1.2, 1.8},
                                         ChimeCase{"logoff.wav", 0.6, 1.0}),
                         [](const testing::TestParamInfo<ChimeCase>& param) {
                             // Test names may not contain a dot, so the extension is cut off:
                             // pinpon.wav becomes pinpon.
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

// Reads a variable-length quantity; false when it runs past the end.
bool readVlq(const Bytes& b, std::size_t& at, std::size_t end, std::uint32_t& value) {
    // Each byte adds seven bits and its top bit announces another: 81 48 gives 1, then 1 * 128 +
    // 72 = 200. A fourth byte that still announces another also returns false.
    value = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const std::uint8_t byte = b[at++];
        value = (value << 7) | (byte & 0x7Fu);
        if (!(byte & 0x80u))
            return true;
    }
    return false;
}

TEST(SoundFileMusic, IsStandardMidiFileWithNotesAndEnds) {
    const Bytes b = readFile("passport.mid");
    ASSERT_GE(b.size(), 14u);
    ASSERT_EQ(tag(b, 0), "MThd");
    // The header length must be 6, because the walk below takes the first track to start at byte
    // 14.
    ASSERT_EQ(be(b, 4, 4), 6u);
    const std::uint32_t format = be(b, 8, 2);
    const std::uint32_t tracks = be(b, 10, 2);
    const std::uint32_t division = be(b, 12, 2);
    EXPECT_TRUE(format == 0 || format == 1);
    ASSERT_GE(tracks, 1u);
    EXPECT_GT(division, 0u);
    EXPECT_EQ(division & 0x8000u, 0u) << "ticks per quarter note, not SMPTE";

    int noteOns = 0;
    std::size_t at = 14;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        SCOPED_TRACE("track " + std::to_string(t));
        ASSERT_EQ(tag(b, at), "MTrk");
        const std::size_t end = at + 8 + be(b, at + 4, 4);
        ASSERT_LE(end, b.size());
        at += 8;
        // Counts rather than flags, so a key struck twice needs two releases to get back to zero.
        std::map<int, int> sounding; // channel * 128 + key -> open note-ons
        std::uint8_t status = 0;
        bool ended = false;
        while (at < end && !ended) {
            std::uint32_t delta = 0;
            ASSERT_TRUE(readVlq(b, at, end, delta));
            ASSERT_LT(at, end);
            // A byte without the top bit is already data: the event reuses the previous status,
            // and the position stays put. Status restarts at 0 for each track, so a track cannot
            // borrow one from the track before.
            if (b[at] & 0x80u)
                status = b[at++];
            ASSERT_NE(status, 0) << "running status without a status byte";
            if (status == 0xFF) {
                ASSERT_LT(at, end);
                const std::uint8_t kind = b[at++];
                std::uint32_t len = 0;
                ASSERT_TRUE(readVlq(b, at, end, len));
                ended = kind == 0x2F;
                at += len;
            } else if (status == 0xF0 || status == 0xF7) {
                std::uint32_t len = 0;
                ASSERT_TRUE(readVlq(b, at, end, len));
                at += len;
            } else {
                const int type = status & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two. A wrong count here would put every later event out of step.
                const int data = (type == 0xC0 || type == 0xD0) ? 1 : 2;
                ASSERT_LE(at + static_cast<std::size_t>(data), end);
                const int key = (status & 0x0F) * 128 + b[at];
                // A note-on with velocity 0 counts as a release, so it falls through to the branch
                // below.
                if (type == 0x90 && b[at + 1] > 0) {
                    ++noteOns;
                    ++sounding[key];
                } else if (type == 0x80 || type == 0x90) {
                    --sounding[key];
                }
                at += static_cast<std::size_t>(data);
            }
        }
        EXPECT_TRUE(ended) << "end-of-track";
        // Fails both when bytes follow the end event and when an event's length runs past the
        // track.
        EXPECT_EQ(at, end) << "end-of-track is the last event";
        for (const auto& [key, open] : sounding)
            EXPECT_EQ(open, 0) << "note " << key % 128 << " on channel " << key / 128;
        at = end;
    }
    EXPECT_GT(noteOns, 0);
}

} // namespace

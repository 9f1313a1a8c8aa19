// Writes the reminder chime: a two-stroke bell of decaying sine partials,
// 16-bit PCM mono, about one second long.
//
//   alertwav <target>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 1.1;
constexpr double kPi = 3.14159265358979323846;

struct Partial
{
    double ratio;
    double level;
    double decay; // per second
};

// A soft bell: the fundamental, its octave and a quiet twelfth that dies first.
constexpr Partial kPartials[] = { { 1.0, 1.0, 3.0 }, { 2.0, 0.4, 5.0 }, { 3.0, 0.15, 8.0 } };

struct Stroke
{
    double start;
    double frequency;
    double level;
};

// A rising major third, E5 then G#5.
constexpr Stroke kStrokes[] = { { 0.0, 659.26, 0.55 }, { 0.28, 830.61, 0.45 } };

double sampleAt(double t)
{
    double value = 0;
    for (const Stroke& stroke : kStrokes) {
        const double s = t - stroke.start;
        if (s < 0)
            continue;
        // A 4 ms attack keeps the stroke from clicking.
        const double attack = std::fmin(1.0, s / 0.004);
        for (const Partial& p : kPartials)
            value += stroke.level * p.level * attack * std::exp(-p.decay * s)
                * std::sin(2 * kPi * stroke.frequency * p.ratio * s);
    }
    // The last 50 ms fade to silence.
    const double tail = kSeconds - t;
    if (tail < 0.05)
        value *= tail / 0.05;
    return value;
}

void put16(std::vector<char>& out, std::uint16_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

void putTag(std::vector<char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: alertwav <target>\n", stderr);
        return 1;
    }
    const std::uint32_t samples = std::uint32_t(kRate * kSeconds);
    const std::uint32_t dataBytes = samples * 2;

    std::vector<char> wav;
    putTag(wav, "RIFF");
    put32(wav, 36 + dataBytes);
    putTag(wav, "WAVE");
    putTag(wav, "fmt ");
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    putTag(wav, "data");
    put32(wav, dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = std::fmax(-1.0, std::fmin(1.0, sampleAt(double(i) / kRate)));
        put16(wav, std::uint16_t(std::int16_t(std::lround(v * 32000))));
    }

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(wav.data(), std::streamsize(wav.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "alertwav: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

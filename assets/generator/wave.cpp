// wave.cpp -- the click: three knocks (at 0, 40 and 125 ms) of a noise burst ringing through damped resonators.
#include "bytes.h"
#include "pi.h"
#include "pictures.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace qvart {
namespace {

constexpr int kRate = 48000;
constexpr int kFrames = 12796;

struct Resonator {
    double freq, tau, gain;
};

// One knock into `out`, starting at frame `at`; each channel gets its own noise so the click has some width.
void Knock(std::vector<double>& out, int channel, int at, double level, uint32_t seed) {
    // A hollow wooden knock: a low body, a bright crack, two overtones.
    const Resonator bank[] = {{210, 0.014, 0.55}, {1150, 0.009, 1.0}, {2480, 0.005, 0.6}, {4100, 0.0025, 0.35}};
    Lcg rng(seed);
    const int burst = kRate * 2 / 1000;  // 2 ms of excitation
    std::vector<double> excite(static_cast<size_t>(burst));
    for (int n = 0; n < burst; ++n) excite[static_cast<size_t>(n)] = rng.Range(-1, 1) * std::exp(-n / (kRate * 0.0004));
    for (const Resonator& r : bank) {
        double pole = std::exp(-1.0 / (r.tau * kRate));
        double w = 2 * kPi * r.freq / kRate;
        double a1 = 2 * pole * std::cos(w), a2 = -pole * pole;
        double y1 = 0, y2 = 0;
        for (int n = 0; at + n < kFrames; ++n) {
            double x = n < burst ? excite[static_cast<size_t>(n)] : 0;
            double y = a1 * y1 + a2 * y2 + x * r.gain * std::sin(w);
            y2 = y1;
            y1 = y;
            out[static_cast<size_t>(at + n) * 2 + static_cast<size_t>(channel)] += y * level;
            if (n > burst && std::fabs(y) < 1e-9 && std::fabs(y2) < 1e-9) break;
        }
    }
    // The crack itself: the raw burst, very short.
    for (int n = 0; n < burst && at + n < kFrames; ++n)
        out[static_cast<size_t>(at + n) * 2 + static_cast<size_t>(channel)] +=
            excite[static_cast<size_t>(n)] * 0.25 * level;
}

}  // namespace

std::vector<uint8_t> ClickWave() {
    std::vector<double> mix(static_cast<size_t>(kFrames) * 2, 0.0);
    const struct {
        double ms, level;
    } knocks[] = {{0, 1.0}, {40, 0.75}, {125, 0.9}};
    uint32_t seed = 7;
    for (const auto& k : knocks) {
        int at = static_cast<int>(k.ms * kRate / 1000);
        Knock(mix, 0, at, k.level, seed++);
        Knock(mix, 1, at, k.level * 0.92, seed++);
    }
    // The last 30 ms fade to exact silence.
    int fade = kRate * 30 / 1000;
    for (int n = kFrames - fade; n < kFrames; ++n) {
        double g = static_cast<double>(kFrames - 1 - n) / fade;
        mix[static_cast<size_t>(n) * 2] *= g * g;
        mix[static_cast<size_t>(n) * 2 + 1] *= g * g;
    }
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::fabs(v));
    double scale = peak > 0 ? 0.8 * 32767 / peak : 0;

    const uint32_t dataBytes = kFrames * 4;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 4 + 8 + 16 + 8 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 2);  // stereo
    Put32(b, kRate);
    Put32(b, kRate * 4);  // bytes per second
    Put16(b, 4);          // block align
    Put16(b, 16);         // bits per sample
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (double v : mix) {
        long s = std::lround(v * scale);
        s = std::clamp(s, -32768L, 32767L);
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    return b;
}

}  // namespace qvart

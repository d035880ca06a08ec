// figure_table.h -- timing of one figure against its floor in the same run, and the table row it prints.
// Op and floor take turns in rounds of batches, so that a noisy neighbour slows both alike; each is the
// median per call over the rounds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace figures {

inline double NowSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Calls per batch so that a batch of fn takes about `seconds`.
inline long BatchSize(const std::function<void()>& fn, double seconds) {
    long n = 1;
    for (;;) {
        const double t0 = NowSeconds();
        for (long i = 0; i < n; ++i) fn();
        const double t = NowSeconds() - t0;
        if (t >= seconds || n >= (1L << 30)) return std::max(1L, static_cast<long>(n * seconds / std::max(t, 1e-9)));
        n *= 4;
    }
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Timing {
    double op = 0;     // seconds per call
    double floor = 0;  // seconds per call of the floor (0 when there is none)
};

// The test suite's short pass: every figure runs once and prints its row, its figures meaning nothing.
inline bool& ShortPass() {
    static bool once = false;
    return once;
}

// Median seconds per call of op and of floor (may be empty), taking turns for `rounds` rounds.
inline Timing Measure(const std::function<void()>& op, const std::function<void()>& floor, int rounds = 15,
                      double batchSeconds = 0.01) {
    if (ShortPass()) rounds = 1;
    for (int i = 0; i < 3; ++i) op();  // warm caches and lazily built state
    const long nOp = ShortPass() ? 1 : BatchSize(op, batchSeconds);
    const long nFloor = !floor ? 0 : ShortPass() ? 1 : BatchSize(floor, batchSeconds);
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        double t0 = NowSeconds();
        for (long i = 0; i < nOp; ++i) op();
        a.push_back((NowSeconds() - t0) / nOp);
        if (floor) {
            t0 = NowSeconds();
            for (long i = 0; i < nFloor; ++i) floor();
            b.push_back((NowSeconds() - t0) / nFloor);
        }
    }
    Timing t;
    t.op = Median(a);
    if (floor) t.floor = Median(b);
    return t;
}

inline std::string Time(double seconds) {
    char buf[32];
    if (seconds <= 0) return "—";
    if (seconds < 1e-6) {
        std::snprintf(buf, sizeof buf, "%.1f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        std::snprintf(buf, sizeof buf, "%.1f µs", seconds * 1e6);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1e3);
    }
    return buf;
}

inline void Header() {
    std::printf("| figure | time | floor or peer | ratio | target | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    std::fflush(stdout);
}

// A row whose target is a ratio to the floor.
inline void RatioRow(const char* name, const Timing& t, const char* floorName, double target) {
    const double ratio = t.op / t.floor;
    std::printf("| %s | %s | %s: %s | %.2f× | ≤ %.2f× | %s |\n", name, Time(t.op).c_str(), floorName,
                Time(t.floor).c_str(), ratio, target, ratio <= target ? "yes" : "no");
    std::fflush(stdout);
}

// A row whose target is an absolute time.
inline void TimeRow(const char* name, double seconds, double targetSeconds) {
    std::printf("| %s | %s | — | — | ≤ %s | %s |\n", name, Time(seconds).c_str(), Time(targetSeconds).c_str(),
                seconds > 0 && seconds <= targetSeconds ? "yes" : "no");
    std::fflush(stdout);
}

// A row that only reports.
inline void InfoRow(const char* name, const std::string& value, const std::string& against = "—",
                    const std::string& ratio = "—") {
    std::printf("| %s | %s | %s | %s | — | — |\n", name, value.c_str(), against.c_str(), ratio.c_str());
    std::fflush(stdout);
}

}  // namespace figures

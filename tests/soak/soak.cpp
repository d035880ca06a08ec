// soak.cpp -- the real game on the headless backend for a long stretch of seeded random play, every frame drawn:
// keys, clicks on and beside the start button, Escape and Enter, window sizes from 0 x 0 to 3840 x 2160, focus
// changes and stalls. After every frame the live GDI objects are the scene's own count; at exit there are none;
// the memory in use, sampled in the same calm state every half minute, does not trend upward.
// Usage: qv_soak [--minutes N] [--seed S]   (virtual minutes; the same seed plays the same evening)
#include <windows.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "game.h"
#include "game_run.h"
#include "headless.h"
#include "headless_audio.h"
#include "pictures.h"
#include "memory_dc.h"

#ifdef __SANITIZE_ADDRESS__
#define QV_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_SOAK_ASAN 1
#endif
#endif
#ifdef QV_SOAK_ASAN
// The sanitizer runtime's own count (its header does not ship with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr uint32_t kPassCost = 10;           // virtual ms per loop pass: a frame drawn every 10 ms
constexpr uint32_t kSampleEvery = 30000;     // a calm moment, and a memory sample, every half minute
constexpr uint32_t kCalmBefore = 9000;       // ... prepared this long before it
constexpr double kMaxSlopePerMinute = 8192;  // bytes: a leak of one small block per frame is ~100 times this

// Bytes the program has allocated and not freed.
size_t MemoryInUse() {
#ifdef QV_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

struct Size {
    int w;
    int h;
};
const Size kSizes[] = {{0, 0},     {1, 1},     {1, 480},    {640, 1},    {320, 240},   {639, 479},   {640, 480},
                       {641, 481}, {800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
constexpr Size kCalmSize = {640, 480};

// What the script holds, for the report.
struct Planned {
    int keys = 0, clicksOn = 0, clicksBeside = 0, escapes = 0, enters = 0, resizes = 0, largest = 0;
    int focusChanges = 0, stalls = 0;
};

// Writes the seeded random evening into a script; sizes are tracked so clicks land in logical coordinates.
class Planner {
public:
    Planner(uint32_t seed, uint32_t minutes) : rng_(seed), end_(minutes * 60000u) {}

    HeadlessScript Build(Planned* planned) {
        HeadlessScript s;
        s.passCost = kPassCost;
        s.timeLimit = end_ + 60000;
        // Warm-up: the largest and the smallest window and a visit to the stage, before the first sample, so
        // buffers that keep their largest capacity have reached it.
        Resize(s, 500, {3840, 2160});
        Resize(s, 900, {0, 0});
        Resize(s, 1100, kCalmSize);
        ClickOnButton(s, 1500);
        s.Key(4000, VK_RIGHT, 1500);
        s.Key(7000, VK_ESCAPE, 150);
        uint32_t t = 8000;
        for (uint32_t calm = kSampleEvery; calm <= end_; calm += kSampleEvery) {
            while (t + 3000 < calm - kCalmBefore) t = RandomStep(s, t);
            Calm(s, calm);
            t = calm + 200;
        }
        s.Close(end_ + 1000);
        *planned = planned_;
        return s;
    }

private:
    uint32_t Pick(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    uint32_t Between(uint32_t lo, uint32_t hi) { return lo + Pick(hi - lo + 1); }

    void Resize(HeadlessScript& s, uint32_t t, Size z) {
        s.Resize(t, z.w, z.h);
        size_ = z;
        ++planned_.resizes;
        if (z.w >= 2560) ++planned_.largest;
    }
    // A logical point as client coordinates of the current window.
    void ClickAt(HeadlessScript& s, uint32_t t, int x, int y) { s.Click(t, x * size_.w / 640, y * size_.h / 480); }
    void ClickOnButton(HeadlessScript& s, uint32_t t) {
        ClickAt(s, t, static_cast<int>(Between(300, 495)), static_cast<int>(Between(300, 394)));
        ++planned_.clicksOn;
    }

    // Every kind of step, then a pause; returns when the next may start.
    uint32_t RandomStep(HeadlessScript& s, uint32_t t) {
        const uint32_t kind = Pick(100);
        if (kind < 30) {
            const int vks[] = {VK_LEFT, VK_RIGHT, VK_UP};
            s.Key(t, vks[Pick(3)], Between(150, 1500));  // held long enough for several polls
            ++planned_.keys;
        } else if (kind < 42) {
            ClickOnButton(s, t);
        } else if (kind < 50) {
            // Just outside one edge of the button, or anywhere on the screen.
            const int beside[][2] = {{299, 350}, {496, 350}, {400, 299}, {400, 395}};
            const int* p = beside[Pick(4)];
            if (Pick(2)) {
                ClickAt(s, t, p[0], p[1]);
            } else {
                ClickAt(s, t, static_cast<int>(Pick(640)), static_cast<int>(Pick(480)));
            }
            ++planned_.clicksBeside;
        } else if (kind < 57) {
            s.Key(t, VK_ESCAPE, 150);
            ++planned_.escapes;
        } else if (kind < 63) {
            s.Key(t, VK_RETURN, 150);
            ++planned_.enters;
        } else if (kind < 75) {
            const Size z = kSizes[Pick(sizeof kSizes / sizeof kSizes[0])];
            Resize(s, t, z);
            // The largest windows cost the most per frame; they stay briefly.
            if (z.w >= 2560) {
                t += Between(200, 800);
                Resize(s, t, kSizes[Pick(8)]);
            }
        } else if (kind < 83) {
            s.FocusLost(t);
            t += Between(50, 3000);
            s.FocusGained(t);
            planned_.focusChanges += 2;
        } else if (kind < 90) {
            s.Stall(t, Between(20, 3000));
            ++planned_.stalls;
        } else {
            s.MouseMove(t, static_cast<int>(Pick(static_cast<uint32_t>(size_.w) + 1)),
                        static_cast<int>(Pick(static_cast<uint32_t>(size_.h) + 1)));
        }
        return t + Between(30, 600);
    }

    // Back to the title in the calm size, from wherever the play has got to: Escape leaves a run, Enter a
    // finished one; at the title both do nothing. Then one short visit to the stage: leaving it retires more
    // pictures than the layer keeps for reuse, so what it keeps is the same at every calm moment.
    void Calm(HeadlessScript& s, uint32_t at) {
        const uint32_t from = at - kCalmBefore;
        s.FocusGained(from);
        Resize(s, from, kCalmSize);
        for (uint32_t i = 0; i < 6; ++i) s.Key(from + 200 + 900 * i, i % 2 ? VK_RETURN : VK_ESCAPE, 150);
        ClickOnButton(s, from + 5400);
        s.Key(from + 6600, VK_ESCAPE, 150);
    }

    std::mt19937 rng_;
    uint32_t end_;
    Size size_ = {640, 480};
    Planned planned_;
};

// Watches every frame as it is presented.
struct Monitor {
    DWORD sceneObjects[3] = {0, 0, 0};  // per scene, as seen on its first frame
    bool sceneSeen[3] = {false, false, false};
    int lastScene = -1;
    uint64_t frames = 0;
    uint64_t switches = 0;
    uint64_t gdiMismatches = 0;
    uint32_t nextSample = kSampleEvery;
    std::vector<std::pair<uint32_t, size_t>> samples;  // virtual ms, bytes in use
    int missedSamples = 0;
    size_t sounds = 0;
    int largestW = 0, largestH = 0;

    void OnFrame() {
        ++frames;
        const HeadlessFrame& f = headless::LastFrame();
        if (f.width * f.height > largestW * largestH) {
            largestW = f.width;
            largestH = f.height;
        }
        const int scene = procSelecter;
        if (scene != lastScene) {
            if (lastScene != -1) ++switches;
            lastScene = scene;
        }
        if (scene < 1 || scene > 2) return;
        const DWORD live = qvtest::GdiObjects();
        if (!sceneSeen[scene]) {
            sceneSeen[scene] = true;
            sceneObjects[scene] = live;
        } else if (live != sceneObjects[scene]) {
            if (gdiMismatches++ < 5)
                std::fprintf(stderr, "soak: at %u ms scene %d has %lu GDI objects, %lu on its first frame\n",
                             headless::Now(), scene, static_cast<unsigned long>(live),
                             static_cast<unsigned long>(sceneObjects[scene]));
        }
        const uint32_t now = headless::Now();
        if (now < nextSample) return;
        if (scene == 1 && f.width == kCalmSize.w && f.height == kCalmSize.h) {
            // The recorder keeps every sound it was given; what the game holds is what is measured.
            sounds += headless::audio::Played().size();
            headless::audio::Clear();
            samples.emplace_back(now, MemoryInUse());
        } else if (now < nextSample + 1000) {
            return;  // give the calm moment a second to arrive
        } else {
            ++missedSamples;
        }
        nextSample += kSampleEvery;
    }
};

Monitor g_monitor;

// Least-squares slope of the samples, in bytes per virtual minute.
double SlopePerMinute(const std::vector<std::pair<uint32_t, size_t>>& v) {
    double mx = 0, my = 0;
    for (const auto& p : v) {
        mx += p.first / 60000.0;
        my += static_cast<double>(p.second);
    }
    mx /= v.size();
    my /= v.size();
    double sxy = 0, sxx = 0;
    for (const auto& p : v) {
        const double dx = p.first / 60000.0 - mx;
        sxy += dx * (static_cast<double>(p.second) - my);
        sxx += dx * dx;
    }
    return sxx > 0 ? sxy / sxx : 0;
}

// A working folder of its own with a cursor picture, which the title reads on every entry.
std::string MakeFolder() {
    char pattern[] = "/tmp/qv-soak-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return std::string();
    const std::string dir = pattern;
    bmptest::Dib d;
    d.width = 16;
    d.height = 16;
    d.bpp = 24;
    d.bits = bmptest::PackRows(16, 16, 24, std::vector<uint32_t>(256, 0x00C800));
    const bmptest::Bytes b = bmptest::BuildFile(d);
    FILE* f = std::fopen((dir + "/test.bmp").c_str(), "wb");
    if (f == nullptr) return std::string();
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t minutes = 5;
    uint32_t seed = 1;
    bool usable = argc % 2 == 1;
    for (int i = 1; usable && i + 1 < argc; i += 2) {
        const uint32_t value = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        if (std::strcmp(argv[i], "--minutes") == 0) {
            minutes = value;
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = value;
        } else {
            usable = false;
        }
    }
    if (!usable || minutes < 1 || minutes > 24 * 60) {
        std::fprintf(stderr, "usage: %s [--minutes 1..1440] [--seed S]\n", argv[0]);
        return 2;
    }
    const std::string dir = MakeFolder();
    if (dir.empty() || chdir(dir.c_str()) != 0) {
        std::perror("soak: working folder");
        return 2;
    }

    Planned planned;
    HeadlessScript script = Planner(seed, minutes).Build(&planned);
    script.onFrame = [] { g_monitor.OnFrame(); };
    const DWORD gdiBefore = qvtest::GdiObjects();
    const int exitCode = qvtest::RunGame(script);
    const DWORD gdiAfter = qvtest::GdiObjects();
    std::remove("test.bmp");
    rmdir(dir.c_str());

    const Monitor& m = g_monitor;
    std::printf("soak: seed %u, %u virtual minutes, %llu frames, %llu scene switches\n", seed, minutes,
                static_cast<unsigned long long>(m.frames), static_cast<unsigned long long>(m.switches));
    std::printf(
        "soak: %d key holds, %d clicks on the button and %d beside it (%zu click sounds), %d Escape, %d Enter\n",
        planned.keys, planned.clicksOn, planned.clicksBeside, m.sounds, planned.escapes, planned.enters);
    std::printf("soak: %d resizes (%d to 2560 x 1440 or more, largest frame %d x %d), %d focus changes, %d stalls\n",
                planned.resizes, planned.largest, m.largestW, m.largestH, planned.focusChanges, planned.stalls);
    std::printf("soak: GDI objects: title %lu, play %lu on every frame (%llu frames differed); %lu at exit\n",
                static_cast<unsigned long>(m.sceneObjects[1]), static_cast<unsigned long>(m.sceneObjects[2]),
                static_cast<unsigned long long>(m.gdiMismatches), static_cast<unsigned long>(gdiAfter - gdiBefore));
    bool ok = true;
    auto fail = [&ok](const char* why) {
        std::printf("soak: FAILED: %s\n", why);
        ok = false;
    };
    if (exitCode != 0) fail("WinMain did not return 0");
    if (gdiBefore != 0 || gdiAfter != 0) fail("GDI objects live at exit");
    if (m.gdiMismatches != 0) fail("a frame left GDI objects other than its scene's own");
    if (!m.sceneSeen[1] || !m.sceneSeen[2] || m.switches < 2 * minutes) fail("the play did not go between the scenes");
    if (m.samples.size() < 2 || m.missedSamples * 4 > static_cast<int>(m.samples.size()))
        fail("too few calm moments to sample the memory in");
    if (m.samples.size() >= 2) {
        const double slope = SlopePerMinute(m.samples);
        std::printf("soak: memory in use: %zu samples, %.1f to %.1f MiB, slope %+.0f bytes per minute (at most %.0f)\n",
                    m.samples.size(), m.samples.front().second / 1048576.0, m.samples.back().second / 1048576.0, slope,
                    kMaxSlopePerMinute);
        if (slope > kMaxSlopePerMinute) fail("the memory in use grows");
    }
    std::printf("soak: %s\n", ok ? "passed" : "failed");
    return ok ? 0 : 1;
}

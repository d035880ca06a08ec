// fuzz_wave.cpp -- libFuzzer entry: the wave reader on any bytes, held to what wave.h promises.
#include "winmm/wave.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer hands over a buffer of exactly size bytes, so AddressSanitizer catches any read outside it.
    PcmSound pcm;
    pcm.channels = 7;  // leftovers of an earlier sound must not survive a failure
    pcm.samples.assign(3, 1);
    const WaveStatus status = wave::Read(data, size, &pcm);
    const char* text = WaveStatusText(status);
    Check(text != nullptr && std::strcmp(text, "unknown") != 0);
    if (status != WaveStatus::Ok) {
        Check(pcm.samples.empty() && pcm.channels == 0 && pcm.rate == 0);
        return 0;
    }
    Check(pcm.channels == 1 || pcm.channels == 2);
    Check(pcm.rate >= 1000 && pcm.rate <= 384000);
    Check(!pcm.samples.empty() && pcm.samples.size() % static_cast<size_t>(pcm.channels) == 0);
    Check(pcm.Frames() * static_cast<size_t>(pcm.channels) == pcm.samples.size());
    // Every sample comes from at least one byte of the input: at most twice size is allocated.
    Check(pcm.samples.size() <= size);
    // The same bytes always give the same sound.
    PcmSound again;
    Check(wave::Read(data, size, &again) == WaveStatus::Ok && again.samples == pcm.samples &&
          again.channels == pcm.channels && again.rate == pcm.rate);
    return 0;
}

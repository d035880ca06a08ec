// fuzz_recording.cpp -- libFuzzer entry: the recording reader on any bytes, held to what recording.h promises:
// a refusal says why, and what it reads is ticks that the writer writes back to a file read as the same ticks.
#include "recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::Recording r;
    r.ticks.resize(3);  // leftovers of an earlier recording must not survive
    std::string why;
    if (!core::ParseRecording(data, size, &r, &why)) {
        Check(!why.empty() && r.ticks.empty());
        return 0;
    }
    Check(why.empty() && r.format == core::kRecordingFormat);
    Check(r.gameVersion.size() <= core::kMaxGameVersionChars);

    std::string again = core::RecordingWriter::Header(r.gameVersion);
    core::RecordingWriter w;
    for (const core::TickInput& t : r.ticks) {
        Check(t.buttons < 64);
        w.Add(t);
        if (w.Full()) again += w.TakeBlock();
    }
    if (r.end == core::RecordingEnd::Closed) w.AddClosingMark();
    again += w.TakeBlock();
    core::Recording back;
    Check(core::ParseRecording(reinterpret_cast<const uint8_t*>(again.data()), again.size(), &back, &why));
    Check(back.ticks == r.ticks && back.end == r.end && back.gameVersion == r.gameVersion);
    return 0;
}

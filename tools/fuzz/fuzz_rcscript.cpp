// fuzz_rcscript.cpp -- libFuzzer entry: the resource-script parser on any text, held to what rcscript.h
// promises: a list of resources it can build, or a ScriptError, and nothing else.
#include "rcscript.h"
#include "scratch_dir.h"

#include <sys/stat.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

namespace {

std::string g_dir;

void Check(bool promise) {
    if (!promise) std::abort();
}

void Write(const std::string& name, const std::string& bytes) {
    FILE* f = std::fopen((g_dir + "/" + name).c_str(), "wb");
    if (f == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

long long FileSize(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
}

void CheckScript(const rc2table::Script& s) {
    std::set<std::tuple<bool, std::string, unsigned, unsigned>> seen;
    for (const rc2table::Resource& r : s.resources) {
        Check(r.id <= 0xFFFF);
        Check(seen.insert(std::make_tuple(r.typeIsString, r.typeName, r.typeId, r.id)).second);
        if (r.typeIsString) {
            Check(!r.typeName.empty());
            for (char c : r.typeName) Check(!std::islower(static_cast<unsigned char>(c)));
        } else {
            Check(r.typeId >= 1 && r.typeId <= 0xFFFF && r.typeName.empty());
        }
        if (r.file.empty()) {
            // Compiled from the script: a version block, whose first word is its own length.
            Check(!r.typeIsString && r.typeId == 16);
            Check(r.size == r.data.size() && r.size >= 2 && r.size <= 0xFFFF);
            Check((r.data[0] | r.data[1] << 8) == static_cast<int>(r.size));
        } else {
            // A slice of a file that exists, ending at the file's end.
            Check(r.data.empty());
            Check(FileSize(r.file) == static_cast<long long>(r.fileOffset + r.size));
        }
    }
    for (const std::string& d : s.dependencies) Check(FileSize(d) >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A folder of its own with a header and two data files for the scripts to include and name.
    g_dir = fuzz::ScratchDir();
    Write("ids.h", "#ifndef IDS_H\n#define IDS_H\n#define IDB_PIC 5\n#define IDW_CLICK (100 + 1)\n#endif\n");
    std::string bmp = "BM" + std::string(12, '\0') + std::string(40, '\1') + "\x10\x20\x30";
    bmp += '\0';
    Write("pic.bmp", bmp);
    Write("click.wav", "RIFF\x04\0\0\0WAVE");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rc2table::ParseOptions options;
    try {
        CheckScript(rc2table::ParseScriptText(text, g_dir + "/fuzz.rc", options));
    } catch (const rc2table::ScriptError& e) {
        Check(e.what() != nullptr && e.what()[0] != '\0');
    }
    // Anything else thrown escapes to libFuzzer, which reports it as a crash.
    return 0;
}

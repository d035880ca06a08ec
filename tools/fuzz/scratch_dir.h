// scratch_dir.h -- a folder of the fuzz target's own for the files it must write, under TMPDIR (run.sh points
// that at its own work folder, which it removes, so even a worker killed at a deadline leaves nothing behind),
// and removed with what it holds when the process exits normally.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/qv-fuzz-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) std::abort();
        static std::string made;
        made = name;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return name;
    }();
    return dir;
}

}  // namespace fuzz

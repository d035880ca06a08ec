// rcscript.h -- the subset of the resource-script language that the game's script uses, parsed into a list.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rc2table {

// A script problem, with the place it was found ("file:line").
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Resource {
    bool typeIsString = false;  // a named type such as "WAVE" (stored upper-case, as resource compilers do)
    std::string typeName;
    unsigned typeId = 0;  // the integer type (2 bitmap, 16 version) when typeIsString is false
    unsigned id = 0;
    uint16_t language = 0x0409;  // from the LANGUAGE statement before it; US English without one, as rc does
    std::string file;            // resolved path of the data file; empty for resources compiled from the script
    size_t fileOffset = 0;       // bytes of the file to skip (14 for a bitmap's file header)
    size_t size = 0;             // bytes of data
    std::vector<uint8_t> data;   // compiled data (version blocks); empty for file resources
};

struct Script {
    std::vector<Resource> resources;
    std::vector<std::string> dependencies;  // every file read: included headers and data files
};

struct ParseOptions {
    std::vector<std::string> includeDirs;  // searched after the script's own folder
};

// Parses the script at path. Throws ScriptError for anything outside the supported subset.
Script ParseScript(const std::string& path, const ParseOptions& options);

// Parses script text as if read from path (includes and data files resolve relative to its folder).
Script ParseScriptText(const std::string& text, const std::string& path, const ParseOptions& options);

}  // namespace rc2table

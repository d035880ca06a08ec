// utf8_wide.h -- UTF-8 and the system's UTF-16, both ways: the shell keeps text in UTF-8, as platform/core does,
// and hands the system wide strings, which name every file and show every character.
#pragma once

#include <cstdio>
#include <string>

std::string Utf8(const std::wstring& w);
std::wstring Wide(const std::string& s);
// fopen for a UTF-8 path, through _wfopen: fopen reads its path in the ANSI code page.
std::FILE* OpenUtf8Path(const std::string& path, const char* mode);

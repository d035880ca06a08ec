// cp949.h -- the game's texts are CP949 bytes, as on a Korean Windows; the test sources are UTF-8.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

namespace qvtest {

// The CP949 bytes of a UTF-8 text. Throws when the text has no CP949 form, which fails the test that asked.
inline std::string Cp949(const std::string& utf8) {
    iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP949 converter");
    std::string in = utf8;
    std::string out(in.size() * 2 + 4, '\0');
    char* ip = &in[0];
    char* op = &out[0];
    size_t il = in.size();
    size_t ol = out.size();
    const size_t done = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) throw std::runtime_error("not convertible to CP949: " + utf8);
    out.resize(out.size() - ol);
    return out;
}

}  // namespace qvtest

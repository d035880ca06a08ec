// case_name.h -- names the cases of a parameterised suite after their own `name`, so that a test's name is the
// same on every build and can be copied into ctest -R (gtest would otherwise print a case's bytes).
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace qvtest {

// A case's words as a test name: runs of anything but letters and digits become one underscore.
inline std::string Identifier(const std::string& words) {
    std::string id;
    for (char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            id += c;
        else if (!id.empty() && id.back() != '_')
            id += '_';
    }
    if (!id.empty() && id.back() == '_') id.pop_back();
    return id;
}

// The generator for INSTANTIATE_TEST_SUITE_P: a case is named by its `name` member.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return Identifier(info.param.name);
    }
};

}  // namespace qvtest

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tools/drive/Session.h"

namespace test {

/// One row of a table of cases, each played on the game of a veteran who has just logged in.
struct VeteranCase {
    const char* name;
    std::function<void(drive::Session&)> play;
};

/// class MyCases : public test::VeteranCases {};
/// TEST_P(MyCases, Hold) { play(); }
/// INSTANTIATE_TEST_SUITE_P(Cases, MyCases, testing::ValuesIn(kCases), test::caseName);
class VeteranCases : public testing::TestWithParam<VeteranCase> {
protected:
    void play() {
        drive::Session game({.veteran = true});
        game.login();
        GetParam().play(game);
    }
};

inline void PrintTo(const VeteranCase& row, std::ostream* out) {
    *out << row.name;
}

inline std::string caseName(const testing::TestParamInfo<VeteranCase>& info) {
    return info.param.name;
}

}  // namespace test

// SPDX-License-Identifier: MIT
// The numbers of the JSON and CSV output: seven significant digits, never
// an exponent, the same text in both.
#include "run_command.h"

#include "cli/machine_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace vistrane::cli {
namespace {

struct Written {
    double value;
    const char* text;
};

void PrintTo(const Written& w, std::ostream* os) { *os << w.text; }

class MachineNumber : public ::testing::TestWithParam<Written> {};

TEST_P(MachineNumber, IsWrittenAsThePageSays) { EXPECT_EQ(machineNumber(GetParam().value), GetParam().text); }

// Each worked by hand: the seventh significant digit rounded to the nearest.
INSTANTIATE_TEST_SUITE_P(Table, MachineNumber,
                         ::testing::Values(Written{100000.0, "100000"},       // 1e+05 as the shortest text
                                           Written{100004.984, "100005"},     // 100004.9|84
                                           Written{826.09019, "826.0902"},    // 826.0901|9
                                           Written{674.99998994, "675"},      // 675.0000 without its zeros
                                           Written{2.5, "2.5"},               //
                                           Written{40.0, "40"},               //
                                           Written{0.0003125, "0.0003125"},   // no exponent below 1 either
                                           Written{12345678.0, "12345680"},   // 1234567|8: the eighth digit is 0
                                           Written{9999999.6, "10000000"},    // the carry adds a digit
                                           Written{0.99999996, "1"},          //
                                           Written{-11.5369591, "-11.53696"}, //
                                           Written{-0.0, "0"},                // a tilt typed as -0
                                           Written{-1e-50, "0"},              // too small for a single
                                           Written{1e20, "100000000000000000000"}),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

// Against the C library's own rounding to seven digits: the same value,
// read back, across many magnitudes and both signs.
TEST(MachineNumber, ReadsBackAsTheCLibraryRoundsToSevenDigits) {
    double value = 1.0e-6;
    for (int i = 0; i < 2000; ++i, value *= 1.0137) {
        for (const double v : {value, -value}) {
            const std::string text = machineNumber(v);
            std::array<char, 64> c;
            std::snprintf(c.data(), c.size(), "%.6e", v);
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(c.data(), nullptr)) << text << " " << c.data();
            EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
            if (text.find('.') != std::string::npos) {
                EXPECT_NE(text.back(), '0') << text;
            }
            EXPECT_NE(text.back(), '.') << text;
        }
    }
}

// The CSV cell and the JSON number of a value are one text.
TEST(MachineNumber, CsvAndJsonWriteTheSameDigits) {
    const testing::Run csv = testing::run({"-d", "100000", "-t", "car", "-f", "csv"});
    const testing::Run json = testing::run({"-d", "100000", "-t", "car", "-f", "json"});
    EXPECT_TRUE(testing::lines(csv.out).at(1).starts_with("3.6,1280,100000,900,")) << csv.out;
    EXPECT_NE(json.out.find(R"("target_size":1280,"distance_m":100000,"zoom":900,)"), std::string::npos) << json.out;
}

} // namespace
} // namespace vistrane::cli

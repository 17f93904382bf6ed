// SPDX-License-Identifier: MIT
// How the numbers of the JSON and CSV output are written: the same text in
// both, for a program to read back.
#pragma once

#include <string>

namespace vistrane::cli {

// Seven significant digits, the precision of the inputs, rounded to the
// nearest; with a decimal point and never an exponent; without trailing
// zeros, or a point with nothing after it: 100000, 826.0901, 0.0003125,
// 12345680. A zero is 0 whatever its sign, and so is a figure too small
// for the single precision the figures are worked out in.
void appendMachineNumber(std::string& out, double value);
std::string machineNumber(double value);

} // namespace vistrane::cli

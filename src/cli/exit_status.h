// SPDX-License-Identifier: MIT
// How vistrane-calc ends.
#pragma once

namespace vistrane::cli {

// Everything was computed and written.
inline constexpr int kStatusSuccess = 0;
// Batch rows were rejected, a scene could not be computed, or standard input
// or output failed.
inline constexpr int kStatusRejected = 1;
// Bad arguments, or a batch header that names no scene.
inline constexpr int kStatusUsage = 2;
// --report: the design sheets could not be written (the sheet command is
// missing or failed).
inline constexpr int kStatusNoReport = 3;

} // namespace vistrane::cli

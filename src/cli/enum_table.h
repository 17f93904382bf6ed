// SPDX-License-Identifier: MIT
// Tables indexed by an enum: each row names its own key, and the check that
// row i holds key i runs at compile time, so a row left out or out of place
// stops the build instead of leaving an empty row.
#pragma once

#include <array>
#include <cstddef>

namespace vistrane::cli {

template <class Row, std::size_t N, class Key>
constexpr bool coversInOrder(const std::array<Row, N>& rows, Key Row::*key) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*key) != i) return false;
    return true;
}

} // namespace vistrane::cli

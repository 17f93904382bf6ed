// SPDX-License-Identifier: MIT
#include "help/page_preparation.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Small limits, so that the fuzzer reaches the flattening and the cut.
    vistrane::PageLimits limits;
    limits.maxTableDepth = 2;
    limits.maxBlockDepth = 3;
    limits.maxElementDepth = 6;
    limits.maxLength = 4096;
    limits.maxWordLength = 8;
    const vistrane::PreparedPage prepared = vistrane::preparePage(page, QStringLiteral("cut"), limits);
    volatile qsizetype length = prepared.html.size();
    (void)length;
    return 0;
}

// SPDX-License-Identifier: MIT
#include "help/sitemap.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<vistrane::SitemapEntry> entries = vistrane::parseSitemap(input);
    // Walk the result so that a broken tree shows up under the sanitizers.
    volatile qsizetype total = vistrane::countEntries(entries);
    (void)total;
    return 0;
}

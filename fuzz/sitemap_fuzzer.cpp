// SPDX-License-Identifier: MIT
#include "help/sitemap.h"

#include <cstddef>
#include <cstdint>

namespace {

// Walks the whole tree so that a broken one shows up under the sanitizers.
qsizetype count(const QList<vistrane::SitemapEntry>& entries) {
    qsizetype n = entries.size();
    for (const vistrane::SitemapEntry& e : entries)
        n += e.name.size() + e.locals.size() + count(e.children);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Small limits, so that the fuzzer reaches the cut-off paths too.
    const vistrane::Sitemap sitemap = vistrane::parseSitemap(input, {50, 4});
    volatile qsizetype total = count(sitemap.entries);
    (void)total;
    return 0;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vistrane {

// One entry of a contents (.hhc) or index (.hhk) sitemap: its text, the
// topics it leads to (an index keyword may lead to several) and the entries
// nested under it.
struct SitemapEntry {
    QString name;
    QStringList locals;
    QList<SitemapEntry> children;
};

struct Sitemap {
    QList<SitemapEntry> entries;
    // More entries were written than were kept.
    bool truncated = false;
};

struct SitemapLimits {
    // A contents of this many entries is far beyond any real help file and
    // still fills the viewer in a blink; 200,000 entries took seconds and
    // half a gigabyte.
    qsizetype maxEntries = 10000;
    // Entries nested deeper are kept at this depth, as siblings: deeper
    // trees only cost stack in every recursive walk over them.
    int maxLevels = 32;
};

// Reads a sitemap as the help compilers write it: loose HTML with unclosed
// <LI>, nested <UL> and <OBJECT type="text/sitemap"> holding <PARAM>s. Any
// input is accepted; what cannot be understood is left out.
Sitemap parseSitemap(const QByteArray& html, const SitemapLimits& limits = {});

} // namespace vistrane

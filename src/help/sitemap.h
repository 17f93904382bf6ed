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

// Reads a sitemap as the help compilers write it: loose HTML with unclosed
// <LI>, nested <UL> and <OBJECT type="text/sitemap"> holding <PARAM>s. Any
// input is accepted; what cannot be understood is left out.
QList<SitemapEntry> parseSitemap(const QByteArray& html);

// Number of entries at every depth, for callers that only need to know
// whether a sitemap holds anything.
qsizetype countEntries(const QList<SitemapEntry>& entries);

} // namespace vistrane

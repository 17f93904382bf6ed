// SPDX-License-Identifier: MIT
#include "help/sitemap.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>

namespace vistrane {

namespace {

// Deeper nesting than this is no real help file; it only costs stack.
constexpr int maxDepth = 64;

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

bool nameIs(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && node->name
           && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

QString attribute(xmlNode* node, const char* name) {
    // libxml2 lower-cases HTML attribute names, but be lenient anyway.
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (a->name && xmlStrcasecmp(a->name, reinterpret_cast<const xmlChar*>(name)) == 0) {
            xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
            const QString text = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
            xmlFree(value);
            return text;
        }
    }
    return {};
}

// An <OBJECT type="text/sitemap">: the first Name is the entry's text, every
// Local a topic. Returns false for other objects (site properties, merges).
bool readObject(xmlNode* object, SitemapEntry* entry) {
    if (attribute(object, "type").trimmed().compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) != 0)
        return false;
    // Recovery may nest a PARAM inside another PARAM or other elements, so
    // look through the whole subtree in document order.
    struct Walker {
        SitemapEntry* entry;
        void walk(xmlNode* node, int depth) {
            for (xmlNode* n = node; n && depth < maxDepth; n = n->next) {
                if (nameIs(n, "param")) {
                    const QString key = attribute(n, "name").trimmed();
                    const QString value = attribute(n, "value");
                    if (key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && entry->name.isEmpty())
                        entry->name = value.trimmed();
                    else if (key.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0
                             && !value.trimmed().isEmpty())
                        entry->locals.append(value.trimmed());
                }
                if (n->type == XML_ELEMENT_NODE && !nameIs(n, "object")) walk(n->children, depth + 1);
            }
        }
    };
    Walker{entry}.walk(object->children, 0);
    return !entry->name.isEmpty() || !entry->locals.isEmpty();
}

class Builder {
public:
    QList<SitemapEntry> result;

    void walk(xmlNode* node, int listDepth, int depth) {
        for (xmlNode* n = node; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            if (nameIs(n, "object")) {
                SitemapEntry entry;
                if (readObject(n, &entry)) add(std::move(entry), listDepth);
                continue;
            }
            if (depth >= maxDepth) continue;
            const bool list = nameIs(n, "ul") || nameIs(n, "ol");
            walk(n->children, listDepth + (list ? 1 : 0), depth + 1);
        }
    }

private:
    // `path` holds, for each list depth seen so far, where the last entry of
    // that depth lives, so a new entry can find its parent.
    QList<SitemapEntry*> path;

    void add(SitemapEntry&& entry, int listDepth) {
        const int level = qMax(0, listDepth - 1);
        QList<SitemapEntry>* siblings = &result;
        int parentLevel = qMin<int>(level, path.size()) - 1;
        if (parentLevel >= 0) siblings = &path[parentLevel]->children;
        siblings->append(std::move(entry));
        path.resize(parentLevel + 1);
        path.append(&siblings->last());
    }
};

} // namespace

QList<SitemapEntry> parseSitemap(const QByteArray& html) {
    if (html.isEmpty()) return {};
    const int size = int(qMin<qsizetype>(html.size(), INT_MAX));
    const int options =
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOBLANKS;
    static const bool initialised = (xmlInitParser(), true);
    Q_UNUSED(initialised);
    std::unique_ptr<xmlDoc, DocFree> doc(htmlReadMemory(html.constData(), size, "sitemap.hhc", nullptr, options));
    if (!doc) return {};
    Builder builder;
    builder.walk(xmlDocGetRootElement(doc.get()), 0, 0);
    return builder.result;
}

qsizetype countEntries(const QList<SitemapEntry>& entries) {
    qsizetype n = entries.size();
    for (const SitemapEntry& e : entries)
        n += countEntries(e.children);
    return n;
}

} // namespace vistrane

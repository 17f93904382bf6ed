// SPDX-License-Identifier: MIT
#include "help/sitemap.h"

#include "help/html_events.h"

#include <strings.h>

namespace vistrane {

namespace {

bool is(const char* name, const char* wanted) { return strcasecmp(name, wanted) == 0; }

QString utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

class SitemapReader : public HtmlEvents {
public:
    explicit SitemapReader(const SitemapLimits& limits) : limits_(limits) {}

    Sitemap result;

    void startElement(const char* name, const char* const* attributes) override {
        if (objectDepth_ > 0) {
            // A <PARAM> belongs to the object around it, wherever recovery
            // put it, but not to an object nested inside.
            const bool object = is(name, "object");
            if (object)
                ++objectDepth_;
            else if (objectDepth_ == 1 && inSitemapObject_ && is(name, "param"))
                readParam(attributes);
            open_.append(object ? Kind::Object : Kind::Other);
            return;
        }
        if (is(name, "object")) {
            objectDepth_ = 1;
            const QString type = utf8(htmlAttribute(attributes, "type")).trimmed();
            inSitemapObject_ = type.compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
            entry_ = SitemapEntry();
            open_.append(Kind::Object);
            return;
        }
        const bool list = is(name, "ul") || is(name, "ol");
        if (list) ++listDepth_;
        open_.append(list ? Kind::List : Kind::Other);
    }

    void endElement(const char*) override {
        if (open_.isEmpty()) return;
        const Kind kind = open_.takeLast();
        if (kind == Kind::Object && --objectDepth_ == 0) finishObject();
        if (kind == Kind::List) --listDepth_;
    }

    void text(const char*, int, bool) override {}

private:
    enum class Kind { List, Object, Other };

    void readParam(const char* const* attributes) {
        const QString key = utf8(htmlAttribute(attributes, "name")).trimmed();
        const QString value = utf8(htmlAttribute(attributes, "value"));
        if (key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && entry_.name.isEmpty())
            entry_.name = value.trimmed();
        else if (key.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 && !value.trimmed().isEmpty())
            entry_.locals.append(value.trimmed());
    }

    void finishObject() {
        if (!inSitemapObject_ || (entry_.name.isEmpty() && entry_.locals.isEmpty())) return;
        if (count_ >= limits_.maxEntries) {
            result.truncated = true;
            stop();
            return;
        }
        ++count_;
        add(std::move(entry_), listDepth_);
    }

    // `path_` holds, for each level seen so far, where the last entry of
    // that level lives, so a new entry can find its parent.
    void add(SitemapEntry&& entry, int listDepth) {
        const int level = qBound(0, listDepth - 1, limits_.maxLevels - 1);
        QList<SitemapEntry>* siblings = &result.entries;
        const int parentLevel = qMin<int>(level, path_.size()) - 1;
        if (parentLevel >= 0) siblings = &path_[parentLevel]->children;
        siblings->append(std::move(entry));
        path_.resize(parentLevel + 1);
        path_.append(&siblings->last());
    }

    const SitemapLimits& limits_;
    QList<Kind> open_;
    int listDepth_ = 0;
    int objectDepth_ = 0;
    bool inSitemapObject_ = false;
    SitemapEntry entry_;
    qsizetype count_ = 0;
    QList<SitemapEntry*> path_;
};

} // namespace

Sitemap parseSitemap(const QByteArray& html, const SitemapLimits& limits) {
    SitemapReader reader(limits);
    readHtml(html, HtmlEncoding::Declared, reader);
    return std::move(reader.result);
}

} // namespace vistrane

// SPDX-License-Identifier: MIT
#include "help/page_preparation.h"

#include "help/html_events.h"

#include <QByteArray>
#include <QList>

#include <strings.h>

#include <cstring>
#include <initializer_list>

namespace vistrane {

namespace {

bool oneOf(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (strcasecmp(name, n) == 0) return true;
    return false;
}

// Gone with everything inside: nothing of them can be shown.
bool droppedWithContent(const char* name) {
    return oneOf(name, {"script", "object", "applet", "embed", "iframe", "frame", "frameset", "audio", "video",
                        "canvas", "template", "svg", "math"});
}

bool tablePart(const char* name) {
    return oneOf(name, {"tr", "td", "th", "thead", "tbody", "tfoot", "caption", "colgroup", "col"});
}

bool block(const char* name) {
    return oneOf(name, {"ul",      "ol",         "dl",  "dir",    "menu",   "li",       "dd",
                        "dt",      "blockquote", "div", "center", "form",   "fieldset", "section",
                        "article", "aside",      "nav", "header", "footer", "main",     "figure"});
}

bool voidElement(const char* name) {
    return oneOf(name, {"br", "img", "hr", "col", "area", "input", "meta", "link", "base", "wbr", "param", "source",
                        "track", "basefont"});
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// U+200B ZERO WIDTH SPACE: a break opportunity that shows nothing.
constexpr char breakOpportunity[] = "\xe2\x80\x8b";

// Qt lays out a line in about the time of this many characters of text.
constexpr int lineCost = 48;

// A picture or table wider than this is no help page; Qt would allocate and
// lay out what it is told.
constexpr long maxPixelSize = 4096;

class PagePreparer : public HtmlEvents {
public:
    PagePreparer(const PageLimits& limits) : limits_(limits) {}

    QByteArray out;
    bool truncated = false;

    void startElement(const char* name, const char* const* attributes) override {
        const qsizetype before = out.size();
        Open open{QByteArray(name)};
        const Open* parent = open_.isEmpty() ? nullptr : &open_.last();
        open.table = parent ? parent->table : TableState::None;
        if (dropping_ > 0 || droppedWithContent(name)) {
            open.drop = true;
            ++dropping_;
        } else if (oneOf(name, {"meta", "base"}) || (strcasecmp(name, "link") == 0 && !isStyleSheet(attributes))) {
            // <base> would move every relative link; <meta> could name a
            // charset the text no longer has.
        } else if (strcasecmp(name, "table") == 0) {
            open.emitted = tables_ < limits_.maxTableDepth && depth_ < limits_.maxElementDepth;
            open.table = open.emitted ? TableState::Emitted : TableState::Flattened;
            if (open.emitted)
                ++tables_;
            else
                lineBreak();
        } else if (tablePart(name)) {
            // Rows and cells follow their table: shown with it, or, in a
            // flattened table, cells side by side and rows on lines.
            open.emitted = open.table == TableState::Emitted || open.table == TableState::None;
            if (!open.emitted && oneOf(name, {"td", "th"})) write(" ");
        } else if (block(name)) {
            open.emitted = blocks_ < limits_.maxBlockDepth && depth_ < limits_.maxElementDepth;
            if (open.emitted)
                ++blocks_;
            else
                lineBreak();
        } else {
            open.emitted = depth_ < limits_.maxElementDepth;
        }
        if (open.emitted) {
            ++depth_;
            open.isVoid = voidElement(name);
            open.raw = strcasecmp(name, "style") == 0;
            writeStartTag(name, attributes);
            if (block(name)
                || oneOf(name,
                         {"br", "p", "table", "tr", "td", "th", "pre", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "li"}))
                startLine();
        } else if (!open.drop && strcasecmp(name, "style") == 0) {
            open.drop = true;
            ++dropping_;
        }
        open.isBlock = block(name);
        open.isTable = strcasecmp(name, "table") == 0;
        open_.append(open);
        charge(out.size() - before);
    }

    void endElement(const char*) override {
        if (open_.isEmpty()) return;
        const qsizetype before = out.size();
        const Open open = open_.takeLast();
        if (open.drop) {
            --dropping_;
            return;
        }
        if (open.emitted) {
            close(open);
        } else if (open.table == TableState::Flattened && oneOf(open.name.constData(), {"tr", "table"})) {
            lineBreak();
        } else if (open.isBlock) {
            lineBreak();
        }
        charge(out.size() - before);
    }

    void text(const char* data, int length, bool raw) override {
        if (dropping_ > 0) return;
        const qsizetype before = out.size();
        if (raw || (!open_.isEmpty() && open_.last().raw)) {
            // Style sheets pass as they are, but cannot end their element.
            QByteArray css(data, length);
            css.replace("</", "<\\/");
            out += css;
        } else {
            writeText(data, length);
        }
        charge(out.size() - before);
    }

    // Closes what is open, with the note before the end of the body when
    // the page was cut.
    void finish(const QString& note) {
        const QByteArray noteHtml = "<hr><p><b>" + note.toHtmlEscaped().toUtf8() + "</b></p>";
        qsizetype body = -1;
        for (qsizetype i = 0; i < open_.size(); ++i)
            if (open_[i].emitted && open_[i].name.compare("body", Qt::CaseInsensitive) == 0) body = i;
        for (qsizetype i = open_.size() - 1; i >= 0; --i) {
            if (i == body && truncated) out += noteHtml;
            if (open_[i].emitted) close(open_[i]);
        }
        if (body < 0 && truncated) out += noteHtml;
        open_.clear();
    }

private:
    enum class TableState { None, Emitted, Flattened };
    struct Open {
        QByteArray name;
        bool emitted = false;
        bool drop = false;
        bool isVoid = false;
        bool raw = false;
        bool isBlock = false;
        bool isTable = false;
        TableState table = TableState::None; // of the nearest table around
    };

    static bool isStyleSheet(const char* const* attributes) {
        const char* rel = htmlAttribute(attributes, "rel");
        return rel && strcasecmp(rel, "stylesheet") == 0;
    }

    void close(const Open& open) {
        --depth_;
        if (open.isBlock) --blocks_;
        if (open.isTable) --tables_;
        if (!open.isVoid) out += "</" + open.name + '>';
    }

    void write(const char* s) {
        out += s;
        atLineStart_ = false;
    }

    void lineBreak() {
        if (!atLineStart_) out += "<br>";
        startLine();
    }

    void startLine() {
        if (!atLineStart_) charge(lineCost);
        atLineStart_ = true;
        wordLength_ = 0;
    }

    void writeStartTag(const char* name, const char* const* attributes) {
        out += '<';
        out += name;
        for (const char* const* a = attributes; a && a[0]; a += 2) {
            // Event handlers do nothing here; leave them out all the same.
            if (strncasecmp(a[0], "on", 2) == 0) continue;
            out += ' ';
            out += a[0];
            if (!a[1]) continue;
            QByteArray value(a[1]);
            if (oneOf(a[0], {"width", "height"})) {
                bool number = false;
                const long pixels = value.trimmed().toLong(&number);
                if (number && pixels > maxPixelSize) value = QByteArray::number(maxPixelSize);
            }
            out += "=\"";
            appendEscaped(value.constData(), value.size(), true);
            out += '"';
        }
        out += '>';
    }

    void appendEscaped(const char* data, qsizetype length, bool attribute) {
        for (qsizetype i = 0; i < length; ++i) {
            const char c = data[i];
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                if (attribute) {
                    out += "&quot;";
                    break;
                }
                out += c;
                break;
            default: out += c;
            }
        }
    }

    void writeText(const char* data, int length) {
        qsizetype from = 0;
        for (int i = 0; i < length; ++i) {
            const char c = data[i];
            if (space(c)) {
                wordLength_ = 0;
                continue;
            }
            atLineStart_ = false;
            // Count characters, not bytes: UTF-8 continuation bytes go with
            // the character they belong to, and a break never splits one.
            if ((quint8(c) & 0xc0) == 0x80) continue;
            if (wordLength_ >= limits_.maxWordLength) {
                appendEscaped(data + from, i - from, false);
                out += breakOpportunity;
                from = i;
                wordLength_ = 0;
            }
            ++wordLength_;
        }
        appendEscaped(data + from, length - from, false);
    }

    // What the layout will cost, in characters of plain text: each level of
    // table doubles the cost of what it holds, and a new line costs about
    // as much as a line of text.
    void charge(qsizetype characters) {
        cost_ += qint64(characters) << tables_;
        if (cost_ > limits_.maxLength && !truncated) {
            truncated = true;
            stop();
        }
    }

    const PageLimits& limits_;
    QList<Open> open_;
    int dropping_ = 0;
    int depth_ = 0;
    int tables_ = 0;
    int blocks_ = 0;
    int wordLength_ = 0;
    bool atLineStart_ = true;
    qint64 cost_ = 0;
};

} // namespace

PreparedPage preparePage(const QString& html, const QString& truncationNote, const PageLimits& limits) {
    // Only the start of a very long page can be shown: read no more of it
    // than can fill the limit, even if every byte of it were text.
    const bool cut = html.size() > limits.maxLength;
    const QByteArray input = (cut ? html.left(limits.maxLength) : html).toUtf8();
    PagePreparer preparer(limits);
    readHtml(input, HtmlEncoding::Utf8, preparer);
    preparer.truncated = preparer.truncated || cut;
    preparer.finish(truncationNote);
    return {QString::fromUtf8(preparer.out), preparer.truncated};
}

} // namespace vistrane

// SPDX-License-Identifier: MIT
#include "help/page_preparation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using vistrane::PageLimits;
using vistrane::PreparedPage;

namespace {

const QString note = QStringLiteral("Cut here.");

QString page(const QString& body) { return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"); }

auto nested(const char* open, const char* close, int levels) {
    return
        [=] { return page(QString::fromLatin1(open).repeated(levels) + QString::fromLatin1(close).repeated(levels)); };
}

auto text(const QString& html) {
    return [=] { return html; };
}

qsizetype count(const QString& html, const char* what) { return html.count(QLatin1String(what), Qt::CaseInsensitive); }

qsizetype longestWord(const QString& html) {
    qsizetype longest = 0;
    for (const QString& word : html.split(QRegularExpression(QStringLiteral("[\\s\\x{200b}<>]")), Qt::SkipEmptyParts))
        longest = qMax(longest, word.size());
    return longest;
}

void expectCutWithNote(const PreparedPage& p) {
    EXPECT_TRUE(p.truncated);
    EXPECT_TRUE(p.html.contains(note));
    EXPECT_TRUE(p.html.endsWith(QLatin1String("</p></body></html>"))) << p.html.right(80).toStdString();
    // Room for the tags that close the cut page, nothing more.
    EXPECT_LT(p.html.size(), PageLimits().maxLength + 4096);
}

} // namespace

struct PageCase {
    const char* name;
    // Made when the case runs: some inputs are megabytes.
    std::function<QString()> input;
    std::function<void(const PreparedPage&)> check;
};

class Page : public testing::TestWithParam<PageCase> {};

TEST_P(Page, IsPreparedForTheLayout) { GetParam().check(vistrane::preparePage(GetParam().input(), note)); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, Page,
    testing::Values(
        // Deeper tables are flattened into the cell that holds them, their
        // cells side by side and their rows on lines; no text is lost.
        PageCase{"tables_25_deep", nested("<table border=1><tr><td>x", "</td></tr></table>", 25),
                 [](const PreparedPage& p) {
                     EXPECT_EQ(count(p.html, "<table"), PageLimits().maxTableDepth);
                     EXPECT_EQ(count(p.html, "x"), 25);
                     EXPECT_FALSE(p.truncated);
                 }},
        // What the innermost table holds costs the layout twice per level:
        // the page is cut long before its end.
        PageCase{"tables_3000_deep", nested("<table><tr><td>x", "</td></tr></table>", 3000),
                 [](const PreparedPage& p) {
                     EXPECT_EQ(count(p.html, "<table"), PageLimits().maxTableDepth);
                     expectCutWithNote(p);
                 }},
        PageCase{"lists_20000_deep", nested("<ul><li>x", "</li></ul>", 20000),
                 [](const PreparedPage& p) {
                     EXPECT_LE(count(p.html, "<ul") + count(p.html, "<li"), PageLimits().maxBlockDepth);
                     expectCutWithNote(p);
                 }},
        PageCase{"bold_20000_deep", nested("<b>x", "</b>", 20000),
                 [](const PreparedPage& p) { EXPECT_LE(count(p.html, "<b>"), PageLimits().maxElementDepth); }},
        PageCase{"word_of_5_MB", [] { return page(QString(5 * 1024 * 1024, QLatin1Char('w'))); },
                 [](const PreparedPage& p) {
                     EXPECT_LE(longestWord(p.html), PageLimits().maxWordLength);
                     expectCutWithNote(p);
                 }},
        PageCase{
            "page_of_20_MB",
            [] { return page(QStringLiteral("<p>Some words in a paragraph of a large page.</p>\n").repeated(400000)); },
            expectCutWithNote},
        PageCase{"not_for_this_viewer",
                 text(QStringLiteral("<html><head><base href=\"file:///etc/\"><meta charset=\"windows-1252\">"
                                     "<script>alert(1)</script></head><body><object data=\"a.swf\">fallback</object>"
                                     "<iframe src=\"b.htm\"></iframe><img src=\"c.png\" onerror=\"alert(2)\">"
                                     "<p onclick=\"alert(3)\">Text</p></body></html>")),
                 [](const PreparedPage& p) {
                     for (const char* gone :
                          {"base", "meta", "script", "alert", "object", "fallback", "iframe", "onerror", "onclick"})
                         EXPECT_FALSE(p.html.contains(QLatin1String(gone))) << gone << ": " << p.html.toStdString();
                     EXPECT_TRUE(p.html.contains(QLatin1String("<img src=\"c.png\">")));
                     EXPECT_TRUE(p.html.contains(QLatin1String("<p>Text</p>")));
                 }},
        PageCase{"text_style_sheet_and_entities",
                 text(QStringLiteral("<html><head><title>T &amp; U</title><style>p > b { color: red }</style></head>"
                                     "<body><p>caf\u00e9 &lt;&amp;&gt; \u00fc</p></body></html>")),
                 [](const PreparedPage& p) {
                     EXPECT_TRUE(p.html.contains(QLatin1String("<title>T &amp; U</title>")));
                     EXPECT_TRUE(p.html.contains(QLatin1String("<style>p > b { color: red }</style>")));
                     EXPECT_TRUE(p.html.contains(QStringLiteral("<p>caf\u00e9 &lt;&amp;&gt; \u00fc</p>")));
                     EXPECT_FALSE(p.truncated);
                 }},
        PageCase{"picture_of_absurd_size",
                 text(page(QStringLiteral("<img src=\"a.png\" width=\"100000\" height=\"60%\">"))),
                 [](const PreparedPage& p) {
                     EXPECT_TRUE(p.html.contains(QLatin1String("<img src=\"a.png\" width=\"4096\" height=\"60%\">")))
                         << p.html.toStdString();
                 }},
        PageCase{"empty", text(QString()), [](const PreparedPage& p) { EXPECT_FALSE(p.truncated); }}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// SPDX-License-Identifier: MIT
#include "help/sitemap.h"

#include <gtest/gtest.h>

using vistrane::parseSitemap;

namespace {

// The entries as "name>local" lines, indented by depth: one string shows
// the whole shape of a tree in a failure message.
QString shape(const QList<vistrane::SitemapEntry>& entries, int depth = 0) {
    QString out;
    for (const auto& e : entries) {
        out += QString(depth * 2, QLatin1Char(' ')) + e.name + QLatin1Char('>') + e.locals.join(QLatin1Char('|'))
               + QLatin1Char('\n');
        out += shape(e.children, depth + 1);
    }
    return out;
}

QByteArray item(const char* name, const char* local) {
    return QByteArray("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"") + name
           + "\"><param name=\"Local\" value=\"" + local + "\"></OBJECT>\n";
}

} // namespace

struct SitemapCase {
    const char* name;
    QByteArray input;
    const char* expected;
};

class Sitemap : public testing::TestWithParam<SitemapCase> {};

TEST_P(Sitemap, GivesTheTreeAsWritten) {
    const vistrane::Sitemap sitemap = parseSitemap(GetParam().input);
    EXPECT_EQ(shape(sitemap.entries).toStdString(), std::string(GetParam().expected));
    EXPECT_FALSE(sitemap.truncated);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Sitemap,
    testing::Values(
        SitemapCase{
            "unclosed_li_nested_ul",
            "<HTML><BODY><OBJECT type=\"text/site properties\"><param name=\"Window Styles\" value=\"1\"></OBJECT><UL>"
                + item("A", "a.htm") + "<UL>" + item("A1", "a1.htm") + item("A2", "a2.htm") + "</UL>"
                + item("B", "b.htm") + "</UL></BODY></HTML>",
            "A>a.htm\n  A1>a1.htm\n  A2>a2.htm\nB>b.htm\n"},
        SitemapCase{
            "lower_case_and_unquoted",
            "<ul><li><object type=text/sitemap><param name=name value=X><param name=local value=x.htm></object></ul>",
            "X>x.htm\n"},
        SitemapCase{"index_keyword_with_two_topics",
                    "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Zoom\"><param name=\"Name\" "
                    "value=\"Zoom bar\">"
                    "<param name=\"Local\" value=\"z.htm\"><param name=\"Name\" value=\"Presets\"><param "
                    "name=\"Local\" value=\"p.htm\"></OBJECT></UL>",
                    "Zoom>z.htm|p.htm\n"},
        SitemapCase{"entities_and_charset",
                    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                    "charset=windows-1252\"></head><body><ul>"
                        + item("Caf\xe9 &amp; 1/2&quot;", "c.htm") + "</ul></body></html>",
                    "Caf\xc3\xa9 & 1/2\">c.htm\n"},
        SitemapCase{"deeper_list_without_parent",
                    "<UL><UL><UL>" + item("Deep", "d.htm") + "</UL></UL>" + item("Top", "t.htm") + "</UL>",
                    "Deep>d.htm\nTop>t.htm\n"},
        SitemapCase{"heading_without_local", "<UL>" + item("Head", "") + "<UL>" + item("Leaf", "l.htm") + "</UL></UL>",
                    "Head>\n  Leaf>l.htm\n"},
        SitemapCase{"unterminated", "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Cut", "Cut>\n"},
        SitemapCase{"empty", "", ""}, SitemapCase{"not_html", QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), ""},
        SitemapCase{"nul_inside",
                    QByteArray("<UL>") + item("A", "a.htm") + QByteArray("\0\0<<>", 5) + item("B", "b.htm") + "</UL>",
                    "A>a.htm\nB>b.htm\n"}),
    [](const testing::TestParamInfo<SitemapCase>& info) { return std::string(info.param.name); });

namespace {

int depth(const QList<vistrane::SitemapEntry>& entries) {
    int deepest = 0;
    for (const auto& e : entries)
        deepest = qMax(deepest, 1 + depth(e.children));
    return deepest;
}

qsizetype count(const QList<vistrane::SitemapEntry>& entries) {
    qsizetype n = entries.size();
    for (const auto& e : entries)
        n += count(e.children);
    return n;
}

} // namespace

// Nesting far deeper than any help file must not overflow the stack, here
// or in whatever walks the tree: every entry is kept, the deepest ones side
// by side at the deepest level.
TEST(SitemapLimits, ThousandsOfOpenListsAreKeptAtTheDeepestLevel) {
    QByteArray input;
    for (int i = 0; i < 5000; ++i)
        input += "<UL>" + item("E", "e.htm");
    const vistrane::Sitemap sitemap = parseSitemap(input);
    EXPECT_EQ(count(sitemap.entries), 5000);
    EXPECT_EQ(depth(sitemap.entries), vistrane::SitemapLimits().maxLevels);
    EXPECT_FALSE(sitemap.truncated);
}

// 200,000 entries took the viewer seconds and half a gigabyte: the first
// ones are kept and the cut is reported.
TEST(SitemapLimits, AHugeContentsIsCut) {
    QByteArray input = "<UL>";
    for (int i = 0; i < 200000; ++i)
        input += item(QByteArray::number(i).constData(), "e.htm");
    input += "</UL>";
    const vistrane::Sitemap sitemap = parseSitemap(input);
    ASSERT_EQ(sitemap.entries.size(), vistrane::SitemapLimits().maxEntries);
    EXPECT_EQ(sitemap.entries.last().name, QString::number(vistrane::SitemapLimits().maxEntries - 1));
    EXPECT_TRUE(sitemap.truncated);
    EXPECT_FALSE(parseSitemap(input, {200000, 32}).truncated);
}

// SPDX-License-Identifier: MIT
#include "help/chm_file.h"
#include "help/sitemap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

using vistrane::ChmFile;
using vistrane::SitemapEntry;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void collectLocals(const QList<SitemapEntry>& entries, QStringList* out) {
    for (const SitemapEntry& e : entries) {
        *out += e.locals;
        collectLocals(e.children, out);
    }
}

const SitemapEntry* findEntry(const QList<SitemapEntry>& entries, const QString& name) {
    for (const SitemapEntry& e : entries) {
        if (e.name == name) return &e;
        if (const SitemapEntry* inner = findEntry(e.children, name)) return inner;
    }
    return nullptr;
}

} // namespace

TEST(BuiltHelp, NamesItsContentsIndexStartPageAndTitle) {
    QString error;
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM), &error);
    ASSERT_TRUE(chm) << error.toStdString();
    const ChmFile::SystemInfo& info = chm->systemInfo();
    EXPECT_EQ(info.title, QStringLiteral("Vistrane Help"));
    EXPECT_TRUE(chm->contains(info.contentsFile));
    EXPECT_TRUE(chm->contains(info.indexFile));
    EXPECT_TRUE(chm->contains(info.defaultTopic));
}

TEST(BuiltHelp, ContentsAndIndexCoverTheTopics) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM));
    ASSERT_TRUE(chm);
    const auto toc = vistrane::parseSitemap(chm->read(chm->systemInfo().contentsFile));
    ASSERT_EQ(toc.size(), 1);
    EXPECT_EQ(toc[0].name, QStringLiteral("Vistrane"));
    EXPECT_GE(toc[0].children.size(), 9);
    const auto index = vistrane::parseSitemap(chm->read(chm->systemInfo().indexFile));
    for (const char* keyword : {"Extended Range", "Out of Range", "Identification", "Print Screen", "Reset", "Zoom"}) {
        const SitemapEntry* e = findEntry(index, QString::fromLatin1(keyword));
        ASSERT_NE(e, nullptr) << keyword;
        EXPECT_FALSE(e->locals.isEmpty()) << keyword;
    }
}

// Every topic of the contents and the index, and every link and picture of
// every page, must be inside the file: the viewer follows nothing else.
TEST(BuiltHelp, EveryTopicLinkAndPictureIsInTheFile) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM));
    ASSERT_TRUE(chm);
    QStringList targets;
    collectLocals(vistrane::parseSitemap(chm->read(chm->systemInfo().contentsFile)), &targets);
    collectLocals(vistrane::parseSitemap(chm->read(chm->systemInfo().indexFile)), &targets);
    const QRegularExpression reference(QStringLiteral(R"re((?:href|src)="([^"]+)")re"));
    for (const QString& name : chm->fileNames()) {
        if (!name.endsWith(QLatin1String(".htm"))) continue;
        const QString page = QString::fromUtf8(chm->read(name));
        for (const auto& m : reference.globalMatch(page)) {
            const QUrl url(m.captured(1));
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")
                || url.scheme() == QLatin1String("mailto"))
                continue;
            targets << QUrl(QStringLiteral("chm://") + name).resolved(url).path();
        }
    }
    EXPECT_GT(targets.size(), 40);
    for (const QString& t : targets)
        EXPECT_TRUE(chm->contains(t)) << t.toStdString();
}

TEST(BuiltHelp, MainWindowPictureIsAnImage) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM));
    ASSERT_TRUE(chm);
    EXPECT_TRUE(QString::fromUtf8(chm->read(QStringLiteral("index.htm"))).contains(QLatin1String("images/main.png")));
    const QImage picture = QImage::fromData(chm->read(QStringLiteral("/images/main.png")));
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 100);
}

TEST(FixtureHelp, ReadsNestedContentsIndexAndPagesWhateverTheCaseAndFragment) {
    const auto chm = ChmFile::open(QStringLiteral(FIXTURE_CHM));
    ASSERT_TRUE(chm);
    EXPECT_EQ(chm->systemInfo().title, QStringLiteral("Fixture Help"));
    EXPECT_EQ(chm->systemInfo().defaultTopic, QStringLiteral("first.htm"));
    const auto toc = vistrane::parseSitemap(chm->read(chm->systemInfo().contentsFile));
    ASSERT_EQ(toc.size(), 1);
    ASSERT_EQ(toc[0].children.size(), 1);
    EXPECT_EQ(toc[0].children[0].locals, QStringList{QStringLiteral("sub/second.htm")});
    const auto index = vistrane::parseSitemap(chm->read(chm->systemInfo().indexFile));
    ASSERT_EQ(index.size(), 2);
    EXPECT_EQ(index[1].locals, QStringList{QStringLiteral("sub/second.htm#top")});

    EXPECT_TRUE(chm->read(QStringLiteral("SUB/Second.HTM#top")).contains("Second page"));
    EXPECT_EQ(chm->read(QStringLiteral("sub/second.htm")),
              chm->read(QStringLiteral("mk:@MSITStore:fixture.chm::/sub/second.htm")));
    EXPECT_TRUE(QString::fromUtf8(chm->read(QStringLiteral("/first.htm"))).contains(QStringLiteral("Ünïcode")));
    EXPECT_FALSE(QImage::fromData(chm->read(QStringLiteral("/images/magenta.png"))).isNull());
    EXPECT_TRUE(chm->read(QStringLiteral("/missing.htm")).isNull());
}

struct DamagedCase {
    const char* name;
    // Writes the damaged file into `path`; leaves it absent for "missing".
    std::function<void(const QString& path, const QByteArray& good)> make;
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

// A file that is not a sound CHM is reported with a reason naming it, and
// nothing of it is used: a file cut by one byte still reads "whole" pages
// from chmlib, but garbage.
TEST_P(DamagedFile, IsReportedWithoutCrashOrHang) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Help.chm"));
    const QByteArray good = fileBytes(QStringLiteral(FIXTURE_CHM));
    ASSERT_FALSE(good.isEmpty());
    GetParam().make(path, good);

    QString error;
    const auto chm = ChmFile::open(path, &error);
    EXPECT_FALSE(chm);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

auto truncatedAt(qsizetype at) {
    return [at](const QString& path, const QByteArray& good) {
        writeBytes(path, good.left(at < 0 ? good.size() + at : at));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedFile,
    testing::Values(
        DamagedCase{"missing", [](const QString&, const QByteArray&) {}},
        DamagedCase{"empty", [](const QString& p, const QByteArray&) { writeBytes(p, {}); }},
        DamagedCase{"directory", [](const QString& p, const QByteArray&) { QDir().mkpath(p); }},
        DamagedCase{"random_bytes",
                    [](const QString& p, const QByteArray&) {
                        QByteArray junk(8192, Qt::Uninitialized);
                        QRandomGenerator rng(7);
                        for (char& c : junk)
                            c = char(rng.bounded(256));
                        writeBytes(p, junk);
                    }},
        DamagedCase{"header_then_random_bytes",
                    [](const QString& p, const QByteArray& good) {
                        QByteArray bytes = good;
                        QRandomGenerator rng(11);
                        for (qsizetype i = 0x60; i < bytes.size(); ++i)
                            bytes[i] = char(rng.bounded(256));
                        writeBytes(p, bytes);
                    }},
        // Damage that made chmlib divide by zero and write through a null
        // pointer: the compression window and the reset table.
        DamagedCase{"zero_lzx_window",
                    [](const QString& p, const QByteArray& good) {
                        QByteArray bytes = good;
                        const qsizetype at = bytes.indexOf("LZXC");
                        if (at >= 0) bytes.replace(at + 12, 8, QByteArray(8, '\0'));
                        writeBytes(p, bytes);
                    }},
        DamagedCase{"truncated_in_header", truncatedAt(0x20)}, DamagedCase{"truncated_after_header", truncatedAt(0x60)},
        DamagedCase{"truncated_in_directory", truncatedAt(0x1200)},
        DamagedCase{"truncated_at_half",
                    [](const QString& p, const QByteArray& good) { writeBytes(p, good.left(good.size() / 2)); }},
        DamagedCase{"truncated_by_100_bytes", truncatedAt(-100)}, DamagedCase{"truncated_by_1_byte", truncatedAt(-1)}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(ChmPath, NormalisesLinksToStoredNames) {
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("index.htm#top")), QStringLiteral("/index.htm"));
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("ms-its:Help.chm::/sub/a.htm")), QStringLiteral("/sub/a.htm"));
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("sub\\a.htm")), QStringLiteral("/sub/a.htm"));
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("/#SYSTEM")), QStringLiteral("/#SYSTEM"));
}

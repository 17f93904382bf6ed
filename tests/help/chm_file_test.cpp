// SPDX-License-Identifier: MIT
#include "chm_writer.h"
#include "help/chm_file.h"
#include "help/page_preparation.h"
#include "help/sitemap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <stop_token>

#include <sys/stat.h>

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
    const auto opened = ChmFile::open(QStringLiteral(BUILT_HELP_CHM));
    ASSERT_EQ(opened.failure, ChmFile::Failure::None);
    const auto& chm = opened.file;
    const ChmFile::SystemInfo& info = chm->systemInfo();
    EXPECT_EQ(info.title, QStringLiteral("Vistrane Help"));
    EXPECT_TRUE(chm->contains(info.contentsFile));
    EXPECT_TRUE(chm->contains(info.indexFile));
    EXPECT_TRUE(chm->contains(info.defaultTopic));
}

TEST(BuiltHelp, ContentsAndIndexCoverTheTopics) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM)).file;
    ASSERT_TRUE(chm);
    const auto toc = vistrane::parseSitemap(chm->read(chm->systemInfo().contentsFile)).entries;
    ASSERT_EQ(toc.size(), 1);
    EXPECT_EQ(toc[0].name, QStringLiteral("Vistrane"));
    EXPECT_GE(toc[0].children.size(), 9);
    const auto index = vistrane::parseSitemap(chm->read(chm->systemInfo().indexFile)).entries;
    for (const char* keyword : {"Extended Range", "Out of Range", "Identification", "Print Screen", "Reset", "Zoom"}) {
        const SitemapEntry* e = findEntry(index, QString::fromLatin1(keyword));
        ASSERT_NE(e, nullptr) << keyword;
        EXPECT_FALSE(e->locals.isEmpty()) << keyword;
    }
}

// Every topic of the contents and the index, and every link and picture of
// every page, must be inside the file: the viewer follows nothing else.
TEST(BuiltHelp, EveryTopicLinkAndPictureIsInTheFile) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM)).file;
    ASSERT_TRUE(chm);
    QStringList targets;
    collectLocals(vistrane::parseSitemap(chm->read(chm->systemInfo().contentsFile)).entries, &targets);
    collectLocals(vistrane::parseSitemap(chm->read(chm->systemInfo().indexFile)).entries, &targets);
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

// The limits that keep hostile pages quick leave the program's own pages as
// they are: nothing cut, no table flattened.
TEST(BuiltHelp, EveryPageIsShownWhole) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM)).file;
    ASSERT_TRUE(chm);
    int pages = 0;
    for (const QString& name : chm->fileNames()) {
        if (!name.endsWith(QLatin1String(".htm"))) continue;
        ++pages;
        const QString page = QString::fromUtf8(chm->read(name));
        const vistrane::PreparedPage prepared = vistrane::preparePage(page, QStringLiteral("cut"));
        EXPECT_FALSE(prepared.truncated) << name.toStdString();
        EXPECT_EQ(prepared.html.count(QLatin1String("<table"), Qt::CaseInsensitive),
                  page.count(QLatin1String("<table"), Qt::CaseInsensitive))
            << name.toStdString();
    }
    EXPECT_GT(pages, 5);
}

TEST(BuiltHelp, MainWindowPictureIsAnImage) {
    const auto chm = ChmFile::open(QStringLiteral(BUILT_HELP_CHM)).file;
    ASSERT_TRUE(chm);
    EXPECT_TRUE(QString::fromUtf8(chm->read(QStringLiteral("index.htm"))).contains(QLatin1String("images/main.png")));
    const QImage picture = QImage::fromData(chm->read(QStringLiteral("/images/main.png")));
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 100);
}

TEST(FixtureHelp, ReadsNestedContentsIndexAndPagesWhateverTheCaseAndFragment) {
    const auto chm = ChmFile::open(QStringLiteral(FIXTURE_CHM)).file;
    ASSERT_TRUE(chm);
    EXPECT_EQ(chm->systemInfo().title, QStringLiteral("Fixture Help"));
    EXPECT_EQ(chm->systemInfo().defaultTopic, QStringLiteral("first.htm"));
    const auto toc = vistrane::parseSitemap(chm->read(chm->systemInfo().contentsFile)).entries;
    ASSERT_EQ(toc.size(), 1);
    ASSERT_EQ(toc[0].children.size(), 1);
    EXPECT_EQ(toc[0].children[0].locals, QStringList{QStringLiteral("sub/second.htm")});
    const auto index = vistrane::parseSitemap(chm->read(chm->systemInfo().indexFile)).entries;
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
    ChmFile::Failure expected = ChmFile::Failure::Damaged;
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

// A file that is not a sound CHM is reported with its reason, and nothing of
// it is used: a file cut by one byte still reads "whole" pages from chmlib,
// but garbage.
TEST_P(DamagedFile, IsReportedWithoutCrashOrHang) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Help.chm"));
    const QByteArray good = fileBytes(QStringLiteral(FIXTURE_CHM));
    ASSERT_FALSE(good.isEmpty());
    GetParam().make(path, good);

    const auto opened = ChmFile::open(path);
    EXPECT_FALSE(opened.file);
    EXPECT_EQ(opened.failure, GetParam().expected);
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
        DamagedCase{"missing", [](const QString&, const QByteArray&) {}, ChmFile::Failure::Missing},
        DamagedCase{"empty", [](const QString& p, const QByteArray&) { writeBytes(p, {}); }, ChmFile::Failure::Empty},
        DamagedCase{"directory", [](const QString& p, const QByteArray&) { QDir().mkpath(p); },
                    ChmFile::Failure::NotAFile},
        // Opening a FIFO for reading would wait for a writer for ever.
        DamagedCase{"fifo", [](const QString& p, const QByteArray&) { ::mkfifo(QFile::encodeName(p), 0600); },
                    ChmFile::Failure::NotAFile},
        DamagedCase{"random_bytes",
                    [](const QString& p, const QByteArray&) {
                        QByteArray junk(8192, Qt::Uninitialized);
                        QRandomGenerator rng(7);
                        for (char& c : junk)
                            c = char(rng.bounded(256));
                        writeBytes(p, junk);
                    },
                    ChmFile::Failure::NotHelpFile},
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
        DamagedCase{"truncated_in_header", truncatedAt(0x20), ChmFile::Failure::NotHelpFile},
        DamagedCase{"truncated_after_header", truncatedAt(0x60)},
        DamagedCase{"truncated_in_directory", truncatedAt(0x1200)},
        DamagedCase{"truncated_at_half",
                    [](const QString& p, const QByteArray& good) { writeBytes(p, good.left(good.size() / 2)); }},
        DamagedCase{"truncated_by_100_bytes", truncatedAt(-100)}, DamagedCase{"truncated_by_1_byte", truncatedAt(-1)}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

constexpr qint64 MiB = 1024 * 1024;

ChmContents pageWith(QList<ChmObject> more) {
    ChmContents c;
    c.defaultTopic = QStringLiteral("page.htm");
    c.objects = {{QStringLiteral("/page.htm"), "<html><body>A page</body></html>"}};
    c.objects += more;
    return c;
}

struct SizeCase {
    const char* name;
    ChmContents contents;
    ChmFile::Failure expected;
};

class LargeFile : public testing::TestWithParam<SizeCase> {};

// A sound file is never called damaged for its size: an object too large to
// show is listed but not loaded, and a file with more content than the
// viewer loads is too large. Neither decompresses what it will not use.
TEST_P(LargeFile, IsOpenedOrCalledTooLarge) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.chm"));
    ASSERT_TRUE(writeChm(path, GetParam().contents));
    const auto opened = ChmFile::open(path);
    ASSERT_EQ(opened.failure, GetParam().expected);
    if (GetParam().expected != ChmFile::Failure::None) return;
    EXPECT_TRUE(opened.file->read(QStringLiteral("/page.htm")).contains("A page"));
    for (const ChmObject& o : GetParam().contents.objects)
        EXPECT_EQ(opened.file->tooLargeToLoad(o.path), o.zeros > ChmFile::Limits().maxObjectSize)
            << o.path.toStdString();
}

QList<ChmObject> zeroObjects(int count, qint64 size) {
    QList<ChmObject> objects;
    for (int i = 0; i < count; ++i)
        objects.append({QStringLiteral("/part%1.bin").arg(i), {}, size});
    return objects;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LargeFile,
    testing::Values(SizeCase{"sound_of_80_MB", pageWith({{QStringLiteral("/sound.wav"), {}, 80 * MiB}}),
                             ChmFile::Failure::None},
                    SizeCase{"content_of_96_MB", pageWith(zeroObjects(3, 32 * MiB)), ChmFile::Failure::None},
                    SizeCase{"content_of_300_MB", pageWith(zeroObjects(30, 10 * MiB)), ChmFile::Failure::TooLarge}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(ChmReading, TooManyObjectsIsTooLarge) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.chm"));
    ASSERT_TRUE(writeChm(path, pageWith(zeroObjects(20, 1))));
    ChmFile::Options options;
    options.limits.maxObjects = 10;
    EXPECT_EQ(ChmFile::open(path, options).failure, ChmFile::Failure::TooLarge);
}

TEST(ChmReading, ReportsProgressUpToTheWholeContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.chm"));
    ASSERT_TRUE(writeChm(path, pageWith(zeroObjects(4, 4 * MiB))));
    QList<qint64> seen;
    qint64 total = 0;
    ChmFile::Options options;
    options.progress = [&](qint64 done, qint64 all) {
        seen.append(done);
        total = all;
    };
    ASSERT_EQ(ChmFile::open(path, options).failure, ChmFile::Failure::None);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(total, 16 * MiB);
    EXPECT_EQ(seen.last(), total);
}

TEST(ChmReading, StopsWhenCancelledOrOutOfTime) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slow.chm"));
    ASSERT_TRUE(writeChm(path, pageWith(zeroObjects(3, 30 * MiB))));

    std::stop_source cancel;
    cancel.request_stop();
    ChmFile::Options cancelled;
    cancelled.stop = cancel.get_token();
    EXPECT_EQ(ChmFile::open(path, cancelled).failure, ChmFile::Failure::Cancelled);

    ChmFile::Options hurried;
    hurried.limits.baseTime = std::chrono::milliseconds(0);
    hurried.limits.bytesPerSecond = std::numeric_limits<qint64>::max();
    EXPECT_EQ(ChmFile::open(path, hurried).failure, ChmFile::Failure::TimedOut);
}

TEST(ChmPath, NormalisesLinksToStoredNames) {
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("index.htm#top")), QStringLiteral("/index.htm"));
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("ms-its:Help.chm::/sub/a.htm")), QStringLiteral("/sub/a.htm"));
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("sub\\a.htm")), QStringLiteral("/sub/a.htm"));
    EXPECT_EQ(ChmFile::normalisePath(QStringLiteral("/#SYSTEM")), QStringLiteral("/#SYSTEM"));
}

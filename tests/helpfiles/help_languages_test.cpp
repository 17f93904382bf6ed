// SPDX-License-Identifier: MIT
// The six compiled help files, as the program finds them beside itself.
#include "core/calc/controls.h"
#include "core/calc/result_texts.h"
#include "core/texts/caption_catalogue.h"
#include "core/texts/density_texts.h"
#include "core/texts/mounting_texts.h"
#include "core/texts/preview_texts.h"
#include "core/texts/sheet_texts.h"
#include "help/chm_file.h"
#include "help/help_viewer_texts.h"
#include "help/sitemap.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <map>
#include <memory>

// Test names and failures name a language by its help file.
namespace vistrane {
void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.helpFile; }
} // namespace vistrane

using vistrane::ChmFile;
using vistrane::Language;
using vistrane::LanguageRow;
using vistrane::SitemapEntry;

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A caption as the window shows it: without its access-key mark and blanks.
QString shown(std::string_view caption) { return fromUtf8(caption).remove(QLatin1Char('&')).simplified(); }

// Each file is read once: opening one runs chmlib in a child process.
const ChmFile* helpFile(std::string_view file) {
    static std::map<std::string, std::unique_ptr<ChmFile>> opened;
    auto& chm = opened[std::string(file)];
    if (!chm) chm = ChmFile::open(QStringLiteral(HELP_DIR "/") + fromUtf8(file)).file;
    return chm.get();
}

QSet<QString> pages(const ChmFile& chm) {
    QSet<QString> names;
    for (const QString& name : chm.fileNames())
        if (name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) names.insert(name.toLower());
    return names;
}

void collectLocals(const QList<SitemapEntry>& entries, QStringList* out) {
    for (const SitemapEntry& e : entries) {
        *out += e.locals;
        collectLocals(e.children, out);
    }
}

QStringList sitemapLocals(const ChmFile& chm, const QString& sitemap) {
    QStringList locals;
    collectLocals(vistrane::parseSitemap(chm.read(sitemap)).entries, &locals);
    return locals;
}

// Why `target` (a stored path with an optional #fragment) leads nowhere, or
// an empty text when it leads to an object of the file and, for a fragment,
// to an element of that page with this id.
QString deadEnd(const ChmFile& chm, const QString& target) {
    if (!chm.contains(target)) return QStringLiteral("no object ") + target;
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    if (hash < 0) return {};
    const QString fragment = target.mid(hash + 1);
    const QString page = QString::fromUtf8(chm.read(target));
    const QRegularExpression anchor(
        QStringLiteral(R"re((?:id|name)="%1")re").arg(QRegularExpression::escape(fragment)));
    return anchor.match(page).hasMatch() ? QString() : QStringLiteral("no anchor ") + target;
}

QString decodeText(QString text) {
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

// Every caption the window shows in this language: the catalogue's, those
// that stay the same in every language, and the Language menu's own names.
QSet<QString> windowCaptions(const LanguageRow& lang) {
    QSet<QString> captions;
    for (int t = 0; t < vistrane::kCaptionCount; ++t) {
        const QString caption = shown(vistrane::caption(lang.language, static_cast<vistrane::Caption>(t)));
        if (!caption.isEmpty()) captions.insert(caption);
    }
    for (const vistrane::SensorFormat& format : vistrane::kSensorFormats)
        captions.insert(fromUtf8(format.name));
    for (const LanguageRow& item : vistrane::kLanguages)
        captions.insert(shown(item.menuCaption));
    for (const char* fixed : {"CCD Format", "x1", "x5", "x10", "H°", "V°", "+", "-", "Language"})
        captions.insert(QString::fromUtf8(fixed));
    captions.insert(fromUtf8(vistrane::kOutOfRangeText));
    captions.insert(shown(vistrane::densityText(lang.language, vistrane::DensityText::MenuItem)));
    captions.insert(shown(vistrane::previewText(lang.language, vistrane::PreviewText::Title)));
    for (const vistrane::SheetText text : {vistrane::SheetText::Export, vistrane::SheetText::Print})
        captions.insert(shown(vistrane::sheetText(lang.language, text)));
    for (const vistrane::SubjectRow& row : vistrane::kSubjects)
        captions.insert(shown(vistrane::subjectName(lang.language, row.subject)));
    // The mounting's labels without their colons, its lists and rows, its points.
    for (int t = 0; t < vistrane::kMountingTextCount; ++t) {
        QString text = shown(vistrane::mountingText(lang.language, static_cast<vistrane::MountingText>(t)));
        if (text.endsWith(QLatin1Char(':'))) text = text.chopped(1).trimmed();
        captions.insert(text);
    }
    for (const auto point : {vistrane::PointKind::Face, vistrane::PointKind::NumberPlate, vistrane::PointKind::Other})
        captions.insert(shown(vistrane::pointName(lang.language, point)));
    return captions;
}

// The #SYSTEM record 4 starts with the file's language code.
quint32 languageCode(const ChmFile& chm) {
    const QByteArray system = chm.read(QStringLiteral("/#SYSTEM"));
    for (qsizetype at = 4; at + 4 <= system.size();) {
        const auto byte = [&](qsizetype i) { return quint32(quint8(system[i])); };
        const quint32 code = byte(at) | byte(at + 1) << 8;
        const qsizetype length = qsizetype(byte(at + 2) | byte(at + 3) << 8);
        at += 4;
        if (code == 4 && length >= 4 && at + 4 <= system.size())
            return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
        at += length;
    }
    return 0;
}

class HelpFile : public testing::TestWithParam<LanguageRow> {
protected:
    void SetUp() override {
        chm_ = helpFile(GetParam().helpFile);
        ASSERT_NE(chm_, nullptr) << GetParam().helpFile << " does not open";
    }
    const ChmFile* chm_ = nullptr;
};

TEST_P(HelpFile, NamesItsLanguageTitleAndParts) {
    const ChmFile::SystemInfo& info = chm_->systemInfo();
    EXPECT_EQ(info.title,
              fromUtf8(vistrane::helpViewerText(GetParam().language, vistrane::HelpViewerText::WindowTitle)));
    EXPECT_EQ(languageCode(*chm_), GetParam().lcid);
    EXPECT_TRUE(chm_->contains(info.contentsFile)) << info.contentsFile.toStdString();
    EXPECT_TRUE(chm_->contains(info.indexFile)) << info.indexFile.toStdString();
    EXPECT_TRUE(chm_->contains(info.defaultTopic)) << info.defaultTopic.toStdString();
}

// The viewer offers only what the contents and the index lead to: each of
// them on its own must reach every page, and lead nowhere else.
TEST_P(HelpFile, ContentsAndIndexEachReachEveryPage) {
    const QSet<QString> all = pages(*chm_);
    ASSERT_FALSE(all.isEmpty());
    for (const QString& sitemap : {chm_->systemInfo().contentsFile, chm_->systemInfo().indexFile}) {
        const QStringList locals = sitemapLocals(*chm_, sitemap);
        QSet<QString> reached;
        for (const QString& local : locals) {
            const QString dead = deadEnd(*chm_, local);
            EXPECT_TRUE(dead.isEmpty()) << sitemap.toStdString() << ": " << dead.toStdString();
            reached.insert(ChmFile::normalisePath(local).toLower());
        }
        for (const QString& page : all)
            EXPECT_TRUE(reached.contains(page)) << sitemap.toStdString() << " misses " << page.toStdString();
    }
}

TEST_P(HelpFile, EveryLinkAndPictureOfEveryPageResolves) {
    const QRegularExpression reference(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : pages(*chm_)) {
        const QString page = QString::fromUtf8(chm_->read(name));
        int followed = 0;
        for (const auto& m : reference.globalMatch(page)) {
            const QUrl url(m.captured(1));
            const QString scheme = url.scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                || scheme == QLatin1String("mailto"))
                continue;
            const QUrl target = QUrl(QStringLiteral("chm://") + name).resolved(url);
            const QString path =
                target.path() + (target.hasFragment() ? QLatin1Char('#') + target.fragment() : QString());
            const QString dead = deadEnd(*chm_, path);
            EXPECT_TRUE(dead.isEmpty()) << name.toStdString() << ": " << m.captured(1).toStdString() << ": "
                                        << dead.toStdString();
            ++followed;
        }
        // At least the style sheet: a page without one looks out of place.
        EXPECT_GT(followed, 0) << name.toStdString();
    }
}

TEST_P(HelpFile, HoldsTheSamePagesAsTheEnglishHelp) {
    const ChmFile* english = helpFile("Help.chm");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(pages(*chm_), pages(*english));
}

TEST_P(HelpFile, ShowsTheMainWindowInItsLanguage) {
    QFile screenshot(QStringLiteral(SCREENSHOT_DIR "/main-") + fromUtf8(GetParam().code) + QStringLiteral(".png"));
    if (!screenshot.exists()) screenshot.setFileName(QStringLiteral(STANDIN_PICTURE));
    ASSERT_TRUE(screenshot.open(QIODevice::ReadOnly)) << screenshot.fileName().toStdString();
    const QByteArray picture = chm_->read(QStringLiteral("/images/main.png"));
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_TRUE(picture == screenshot.readAll()) << "images/main.png is not " << screenshot.fileName().toStdString();
}

// Bold text in the pages is kept for the window's own captions, quoted as
// the window shows them in that language.
TEST_P(HelpFile, QuotesOnlyCaptionsTheWindowShows) {
    const QSet<QString> captions = windowCaptions(GetParam());
    const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    int quoted = 0;
    for (const QString& name : pages(*chm_)) {
        const QString page = QString::fromUtf8(chm_->read(name));
        for (const auto& m : bold.globalMatch(page)) {
            const QString text = decodeText(m.captured(1));
            EXPECT_TRUE(captions.contains(text)) << name.toStdString() << " quotes \"" << text.toStdString() << "\"";
            ++quoted;
        }
    }
    EXPECT_GT(quoted, 50);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpFile, testing::ValuesIn(vistrane::kLanguages),
                         [](const testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.code); });

} // namespace

// SPDX-License-Identifier: MIT
// Writes PNG renderings of the pictures through the program's own loader:
//   vistrane_render_pictures icons <dir> <size>...   vistrane-<size>.png of the window icon
//   vistrane_render_pictures docs <dir>               the pictures shown in the documentation
#include "pictures/pictures.h"
#include "pictures/subject_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

using vistrane::pictures::Picture;
namespace pictures = vistrane::pictures;

namespace {

bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    // On failure the full path is reported and false is returned, which stops writeDocs.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Rendered at pixel ratio 1, so the image has exactly `size` pixels.
QImage render(Picture p, QSize size) { return pictures::pixmap(p, size).toImage(); }

// Light and dark squares behind the transparent pictures show where they are clear.
void drawChecker(QPainter& painter, const QRect& area) {
    constexpr int kCell = 8;
    // Cells alternate by the parity of their column plus row counted from the area's corner. Edge
    // cells are clipped to the area.
    for (int y = area.top(); y < area.bottom(); y += kCell)
        for (int x = area.left(); x < area.right(); x += kCell)
            painter.fillRect(QRect(x, y, kCell, kCell).intersected(area),
                             ((x - area.left()) / kCell + (y - area.top()) / kCell) % 2 ? QColor(204, 204, 204)
                                                                                        : QColor(255, 255, 255));
}

QImage iconSheet() {
    // Six icons in columns 140 wide, each shown at 16, 32, 64 and 128 pixels down the column. The
    // sheet is 12 + 6 * 140 = 852 wide and 12 + 240 + 48 = 300 high.
    const Picture icons[] = {Picture::MainIcon, Picture::AboutIcon,  Picture::TargetIcon,
                             Picture::Camera,   Picture::HandCursor, Picture::UpArrow};
    const int sizes[] = {16, 32, 64, 128};
    constexpr int kGap = 12;
    const int cellW = 128 + kGap;
    QImage sheet(kGap + int(std::size(icons)) * cellW, kGap + (16 + 32 + 64 + 128) + 4 * kGap,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int x = kGap;
    for (Picture p : icons) {
        int y = kGap;
        for (int s : sizes) {
            // Each size is centred in the 128-wide column: 16 sits (128 - 16) / 2 = 56 in.
            const QRect r(x + (128 - s) / 2, y, s, s);
            drawChecker(painter, r);
            painter.drawPixmap(r.topLeft(), pictures::pixmap(p, {s, s}));
            y += s + kGap;
        }
        x += cellW;
    }
    return sheet;
}

QImage bannerSheet() {
    constexpr int kGap = 12;
    const QSize b = pictures::naturalSize(Picture::BannerInactive);
    // Three 243-wide spans side by side (the natural banner and the double one) with three gaps
    // give 765. Two rows of double height plus three gaps give 268.
    QImage sheet(kGap * 3 + b.width() * 3, kGap * 3 + b.height() * 2 + b.height() * 2,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int y = kGap;
    for (Picture p : {Picture::BannerInactive, Picture::BannerActive}) {
        const QRect small(QPoint(kGap, y), b);
        painter.drawPixmap(small.topLeft(), pictures::pixmap(p, b));
        const QRect large(QPoint(kGap * 2 + b.width(), y), b * 2);
        drawChecker(painter, large);
        // Drawn through paint() onto a raster image at twice the natural size, so the cached sharp
        // path is exercised.
        pictures::paint(p, painter, large);
        y += b.height() * 2 + kGap;
    }
    return sheet;
}

// The targets at the sizes the monitor view shows them, from filling the
// monitor down to a speck.
QImage smallTargetsSheet() {
    // All six sizes are 4:3, falling from 213x160. Each row is 160 high, and shorter sizes are
    // centred vertically by (160 - height) / 2.
    const QSize sizes[] = {{213, 160}, {107, 80}, {53, 40}, {21, 16}, {8, 6}, {4, 3}};
    constexpr int kGap = 10;
    int width = kGap;
    for (QSize s : sizes)
        width += s.width() + kGap;
    // Width 10 + (406 + 6 * 10) = 476, height 10 + 3 * 170 = 520.
    QImage sheet(width, kGap + 3 * (160 + kGap), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int y = kGap;
    for (Picture p : {Picture::Man, Picture::Car, Picture::Building}) {
        int x = kGap;
        for (QSize s : sizes) {
            painter.drawPixmap(x, y + (160 - s.height()) / 2, pictures::pixmap(p, s));
            x += s.width() + kGap;
        }
        y += 160 + kGap;
    }
    return sheet;
}

// Each subject as cameras of rising density record it, from 20 px/m to 500,
// every preview enlarged to the same size without smoothing.
QImage subjectsSheet() {
    const vistrane::Subject subjects[] = {vistrane::Subject::Face, vistrane::Subject::NumberPlate,
                                          vistrane::Subject::TestChart, vistrane::Subject::Man};
    const double densities[] = {20, 40, 80, 125, 250, 500};
    constexpr int kCell = 150;
    constexpr int kGap = 10;
    QImage sheet(kGap + int(std::size(densities)) * (kCell + kGap), kGap + int(std::size(subjects)) * (kCell + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int y = kGap;
    for (vistrane::Subject s : subjects) {
        const vistrane::SubjectSize size = vistrane::subjectSize(s);
        // Fits the subject's proportions into the 150-pixel cell. A box twice as high as wide is
        // scaled by its height and shown 75x150.
        const double scale = std::min(kCell / size.width, kCell / size.height);
        const QSize shown(int(std::lround(size.width * scale)), int(std::lround(size.height * scale)));
        int x = kGap;
        for (double d : densities) {
            // Equal densities both ways give square pixels. A side over the maximum gives a null
            // image, which draws nothing.
            const QImage image = pictures::cameraImage(s, d, d);
            const QImage blocks =
                image.width() > shown.width() ? pictures::subjectImage(s, shown) : pictures::enlarged(image, shown);
            painter.drawImage(x + (kCell - shown.width()) / 2, y + (kCell - shown.height()) / 2, blocks);
            x += kCell + kGap;
        }
        y += kCell + kGap;
    }
    return sheet;
}

int writeIcons(const QDir& dir, const QStringList& sizes) {
    for (const QString& text : sizes) {
        bool ok = false;
        const int size = text.toInt(&ok);
        // The first size that is not a positive whole number ends the run with 2. Icons already
        // written for earlier sizes stay.
        if (!ok || size <= 0) {
            std::fprintf(stderr, "not an icon size: %s\n", qPrintable(text));
            return 2;
        }
        // A write failure ends the run with 1.
        if (!save(render(Picture::MainIcon, {size, size}), dir, QStringLiteral("vistrane-%1.png").arg(size))) return 1;
    }
    return 0;
}

int writeDocs(const QDir& dir) {
    // The && chain stops at the first failed save, so later files are not written.
    const bool ok = save(render(Picture::Man, {800, 600}), dir, QStringLiteral("man.png"))
                    && save(render(Picture::Car, {800, 600}), dir, QStringLiteral("car.png"))
                    && save(render(Picture::Building, {800, 600}), dir, QStringLiteral("building.png"))
                    && save(smallTargetsSheet(), dir, QStringLiteral("targets-small.png"))
                    && save(iconSheet(), dir, QStringLiteral("icons.png"))
                    && save(bannerSheet(), dir, QStringLiteral("banners.png"))
                    && save(render(Picture::Face, {320, 400}), dir, QStringLiteral("face.png"))
                    && save(render(Picture::NumberPlate, {780, 165}), dir, QStringLiteral("number-plate.png"))
                    && save(render(Picture::TestChart, {500, 500}), dir, QStringLiteral("test-chart.png"))
                    && save(subjectsSheet(), dir, QStringLiteral("subjects-at-densities.png"));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Needed before any QPixmap is made, since pixmap() and the sheets render through pixmaps.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The directory is created first. If that fails, the run falls through to the usage message
    // and exits with 2. With no sizes given, nothing is written and the result is 0.
    if (args.size() >= 2 && args[0] == QLatin1String("icons") && QDir().mkpath(args[1]))
        return writeIcons(QDir(args[1]), args.mid(2));
    // docs takes exactly one directory and nothing more.
    if (args.size() == 2 && args[0] == QLatin1String("docs") && QDir().mkpath(args[1])) return writeDocs(QDir(args[1]));
    std::fprintf(stderr, "usage: vistrane_render_pictures icons <dir> <size>... | docs <dir>\n");
    return 2;
}

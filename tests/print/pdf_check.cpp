// SPDX-License-Identifier: MIT
#include "pdf_check.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdfcheck {

int pageCount(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
    const auto m = QRegularExpression(QStringLiteral(R"(^Pages:\s+(\d+))"), QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QImage renderPage(const QString& pdf, int page) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, prefix});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".png"));
}

bool contains(const QImage& image, const QColor& colour) {
    // Several neighbouring pixels, so that anti-aliased edges do not count.
    auto near = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
               && qAbs(c.blue() - colour.blue()) < 40;
    };
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            if (near(x, y) && near(x + 1, y) && near(x, y + 1) && near(x - 1, y) && near(x, y - 1)) return true;
    return false;
}

} // namespace pdfcheck

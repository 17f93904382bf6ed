// SPDX-License-Identifier: MIT
#include "print/design_sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace vistrane {
namespace {

// Points.
constexpr double kMargin = 40;
constexpr double kGap = 18;      // between columns and sections
constexpr double kLineGap = 1.5; // between lines of a section

const QColor kInk(0x1A, 0x1A, 0x1A);
const QColor kRule(0x90, 0x90, 0x90);
const QColor kMetFill(0xE3, 0xEE, 0xDA);
const QColor kHeaderFill(0xEC, 0xEC, 0xEC);

// Fonts are sized in the painter's units, so the sheet looks the same on
// every device and at every resolution.
QFont sheetFont(int points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

QString q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

class SheetPainter {
public:
    SheetPainter(QPainter& p, QSizeF page) : p_(p), page_(page) {}

    double width() const { return page_.width() - 2 * kMargin; }
    double left() const { return kMargin; }
    double bottom() const { return page_.height() - kMargin; }

    // The title and the date on one line, a rule under them.
    double heading(double y, const DesignSheet& sheet) {
        const QFont title = sheetFont(16, true);
        const QFont date = sheetFont(10);
        const double h = QFontMetricsF(title).height();
        p_.setPen(kInk);
        p_.setFont(title);
        p_.drawText(QRectF(left(), y, width(), h), Qt::AlignLeft | Qt::AlignVCenter, q(sheet.title));
        p_.setFont(date);
        p_.drawText(QRectF(left(), y, width(), h), Qt::AlignRight | Qt::AlignVCenter, q(sheet.date));
        y += h + 4;
        rule(y);
        return y + 8;
    }

    void rule(double y) {
        p_.setPen(QPen(kRule, 0.75));
        p_.drawLine(QPointF(left(), y), QPointF(left() + width(), y));
        p_.setPen(kInk);
    }

    double sectionTitle(double x, double y, double w, const std::string& title) {
        const QFont font = sheetFont(10, true);
        const double h = QFontMetricsF(font).height();
        p_.setFont(font);
        p_.setPen(kInk);
        p_.drawText(QRectF(x, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, q(title));
        return y + h + 2;
    }

    // Label and value lines, the values lined up after the longest label;
    // a value too long for its place wraps. Returns where it ends.
    double lines(double x, double y, double w, const std::vector<SheetLine>& lines, bool draw = true) {
        const QFont label = sheetFont(8);
        const QFont value = sheetFont(8, true);
        const QFontMetricsF lm(label);
        double labelWidth = 0;
        for (const SheetLine& line : lines)
            labelWidth = std::max(labelWidth, lm.horizontalAdvance(q(line.label)));
        labelWidth = std::min(labelWidth + (labelWidth > 0 ? 6 : 0), w * 0.6);
        const QFontMetricsF vm(value);
        for (const SheetLine& line : lines) {
            const QRectF valueArea(x + labelWidth, y, w - labelWidth, 1e4);
            const QRectF valueBox = vm.boundingRect(valueArea, Qt::TextWordWrap, q(line.value));
            const QRectF labelBox = lm.boundingRect(QRectF(x, y, labelWidth, 1e4), Qt::TextWordWrap, q(line.label));
            const double h = std::max({valueBox.height(), labelBox.height(), lm.height()});
            if (draw) {
                p_.setFont(label);
                p_.drawText(QRectF(x, y, labelWidth, h), Qt::TextWordWrap, q(line.label));
                // A line without a label is a sentence, not a figure.
                p_.setFont(line.label.empty() ? label : value);
                p_.drawText(QRectF(x + labelWidth, y, w - labelWidth, h), Qt::TextWordWrap, q(line.value));
            }
            y += h + kLineGap;
        }
        return y;
    }

    // A section in one column, or its lines spread over two.
    double section(double x, double y, double w, const SheetSection& s, int columns) {
        y = sectionTitle(x, y, w, s.title);
        if (columns == 1) return lines(x, y, w, s.lines);
        const auto half = static_cast<std::ptrdiff_t>((s.lines.size() + 1) / 2);
        const std::vector<SheetLine> first(s.lines.begin(), s.lines.begin() + half);
        const std::vector<SheetLine> second(s.lines.begin() + half, s.lines.end());
        const double cw = (w - kGap) / 2;
        return std::max(lines(x, y, cw, first), lines(x + cw + kGap, y, cw, second));
    }

    double levels(double y, const DesignSheet& sheet) {
        y = sectionTitle(left(), y, width(), sheet.levelsTitle);
        const QFont header = sheetFont(8, true);
        const QFont cell = sheetFont(8);
        const QFont metCell = sheetFont(8, true);
        const double rowHeight = QFontMetricsF(cell).height() + 3;
        // Level, density, lens, greatest distance, and the mark of a met level.
        const std::array<double, 5> share = {0.30, 0.15, 0.22, 0.23, 0.10};
        const auto row = [&](double top, const std::array<QString, 5>& texts, const QFont& font, const QColor* fill) {
            if (fill) p_.fillRect(QRectF(left(), top, width(), rowHeight), *fill);
            p_.setFont(font);
            p_.setPen(kInk);
            double x = left() + 3;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const double w = width() * share[i];
                p_.drawText(QRectF(x, top, w - 6, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
                x += w;
            }
        };
        std::array<QString, 5> titles;
        for (std::size_t i = 0; i < 4 && i < sheet.levelColumns.size(); ++i)
            titles[i] = q(sheet.levelColumns[i]);
        row(y, titles, header, &kHeaderFill);
        y += rowHeight;
        for (const SheetLevelRow& level : sheet.levels) {
            row(y,
                {q(level.name), q(level.density), q(level.lens), q(level.greatestDistance),
                 level.met ? q(sheet.metText) : QString()},
                level.met ? metCell : cell, level.met ? &kMetFill : nullptr);
            y += rowHeight;
        }
        p_.setPen(QPen(kRule, 0.5));
        p_.drawRect(QRectF(left(), y - rowHeight * double(sheet.levels.size() + 1), width(),
                           rowHeight * double(sheet.levels.size() + 1)));
        p_.setPen(kInk);
        return y;
    }

    double assumptionsHeight(const DesignSheet& sheet) {
        return QFontMetricsF(sheetFont(10, true)).height() + 2
               + lines(left(), 0, width(), sheet.assumptions.lines, false);
    }

    double block(double y, double height, const std::string& title, const SheetBlock& block) {
        y = sectionTitle(left(), y, width(), title);
        const QRectF area(left(), y, width(), height);
        p_.save();
        p_.setClipRect(area);
        block.paint(p_, area);
        p_.restore();
        return y + height;
    }

private:
    QPainter& p_;
    QSizeF page_;
};

} // namespace

QPageSize sheetPageSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

QSizeF pagePoints(const QPageSize& pageSize) { return pageSize.size(QPageSize::Point); }

void paintDesignSheet(QPainter& painter, QSizeF page, const DesignSheet& sheet, const SheetBlocks& blocks) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SheetPainter s(painter, page);
    double y = s.heading(kMargin, sheet);

    const double column = (s.width() - kGap) * 0.5;
    const double inputsEnd = s.section(s.left(), y, column + 40, sheet.inputs, 1);
    const double resultsEnd = sheet.mainResults.lines.empty()
                                  ? y
                                  : s.section(s.left() + column + 40 + kGap, y, column - 40, sheet.mainResults, 1);
    y = std::max(inputsEnd, resultsEnd) + kGap / 2;
    y = s.section(s.left(), y, s.width(), sheet.density, 2) + kGap / 2;
    y = s.levels(y, sheet) + kGap;

    // The drawings share what the texts leave, above the assumptions.
    const double titleHeight = QFontMetricsF(sheetFont(10, true)).height() + 2;
    const double assumptionsTop = s.bottom() - s.assumptionsHeight(sheet);
    double room = assumptionsTop - y - kGap;
    const bool views = bool(blocks.views.paint) && blocks.views.height > 0;
    const bool previews = bool(blocks.previews.paint) && blocks.previews.height > 0;
    const double previewsHeight = previews ? std::min(blocks.previews.height, room / 2 - titleHeight) : 0;
    if (previews) room -= previewsHeight + titleHeight + kGap;
    if (views && room > titleHeight + 40)
        y = s.block(y, std::min(blocks.views.height, room - titleHeight), sheet.viewsTitle, blocks.views) + kGap;
    if (previews && previewsHeight > 20) s.block(y, previewsHeight, sheet.previewsTitle, blocks.previews);

    s.rule(assumptionsTop - 6);
    s.section(s.left(), assumptionsTop, s.width(), sheet.assumptions, 1);
    painter.restore();
}

} // namespace vistrane

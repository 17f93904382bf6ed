// SPDX-License-Identifier: MIT
#include "sheet/design_sheet_painter.h"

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

// Where a text wraps at `width` and how high it then is.
QRectF wrapped(const QFontMetricsF& fm, double width, const QString& text) {
    width = std::max(width, 1.0);
    return {0, 0, width, fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text).height()};
}

// The same, its lines as even as they can be: as narrow as the text goes
// without taking another line, so that no word is left alone on the last.
QRectF balanced(const QFontMetricsF& fm, double width, const QString& text) {
    const QRectF full = wrapped(fm, width, text);
    if (full.height() <= fm.height() * 1.5) return full;
    double low = 0;
    double high = width;
    for (int i = 0; i < 12; ++i) {
        const double middle = (low + high) / 2;
        (wrapped(fm, middle, text).height() > full.height() ? low : high) = middle;
    }
    return wrapped(fm, high, text);
}

class SheetPainter {
public:
    SheetPainter(QPainter& p, QSizeF page) : p_(p), page_(page) {}

    double width() const { return page_.width() - 2 * kMargin; }
    double left() const { return kMargin; }
    double bottom() const { return page_.height() - kMargin; }
    // Text measured as the page sets it.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, p_.device()); }

    // The title and the date on one line, a rule under them; the title
    // wraps where it would run into the date.
    double heading(double y, const DesignSheet& sheet) {
        const QFont title = sheetFont(16, true);
        const QFont date = sheetFont(10);
        const QFontMetricsF tm = metrics(title);
        const double dateWidth = metrics(date).horizontalAdvance(q(sheet.date)) + 1;
        const QRectF titleBox = wrapped(tm, width() - dateWidth - kGap, q(sheet.title)).translated(left(), y);
        p_.setPen(kInk);
        p_.setFont(title);
        p_.drawText(titleBox, Qt::AlignLeft | Qt::TextWordWrap, q(sheet.title));
        p_.setFont(date);
        p_.drawText(QRectF(left() + width() - dateWidth, y, dateWidth, tm.height()), Qt::AlignRight | Qt::AlignVCenter,
                    q(sheet.date));
        y += std::max(titleBox.height(), tm.height()) + 4;
        rule(y);
        return y + 8;
    }

    void rule(double y) {
        p_.setPen(QPen(kRule, 0.75));
        p_.drawLine(QPointF(left(), y), QPointF(left() + width(), y));
        p_.setPen(kInk);
    }

    double sectionTitle(double x, double y, double w, const std::string& title, bool draw = true) {
        const QFont font = sheetFont(10, true);
        const QRectF box = wrapped(metrics(font), w, q(title)).translated(x, y);
        if (draw) {
            p_.setFont(font);
            p_.setPen(kInk);
            p_.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, q(title));
        }
        return y + box.height() + 2;
    }

    // Label and value lines, the values lined up after the longest label.
    // The labels take what the longest value leaves; a label or value too
    // long for its column wraps. Returns where it ends.
    double lines(double x, double y, double w, const std::vector<SheetLine>& lines, bool draw = true) {
        const QFont label = sheetFont(8);
        const QFont value = sheetFont(8, true);
        const QFontMetricsF lm = metrics(label);
        const QFontMetricsF vm = metrics(value);
        double labelWidth = 0;
        double valueWidth = 0;
        for (const SheetLine& line : lines) {
            if (line.label.empty()) continue;
            labelWidth = std::max(labelWidth, lm.horizontalAdvance(q(line.label)) + 1);
            valueWidth = std::max(valueWidth, vm.horizontalAdvance(q(line.value)) + 1);
        }
        const double gap = labelWidth > 0 ? 6 : 0;
        labelWidth = std::min(labelWidth, std::max(w - gap - valueWidth, w * 0.45));
        const double valueLeft = labelWidth > 0 ? labelWidth + gap : 0;
        for (const SheetLine& line : lines) {
            // A line without a label is a sentence, not a figure.
            const QFontMetricsF& fm = line.label.empty() ? lm : vm;
            const QRectF valueBox = wrapped(fm, w - valueLeft, q(line.value)).translated(x + valueLeft, y);
            const QRectF labelBox = balanced(lm, labelWidth, q(line.label)).translated(x, y);
            const double h = std::max({valueBox.height(), labelBox.height(), lm.height()});
            if (draw) {
                p_.setFont(label);
                p_.drawText(labelBox, Qt::AlignLeft | Qt::TextWordWrap, q(line.label));
                p_.setFont(line.label.empty() ? label : value);
                p_.drawText(valueBox, Qt::AlignLeft | Qt::TextWordWrap, q(line.value));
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

    // One row of the levels table, each text wrapped in its column; returns
    // the row's height.
    double tableRow(double top, const std::array<QString, 5>& texts, const QFont& font, const QColor* fill,
                    bool draw = true) {
        // Level, density, lens, greatest distance, and the mark of a met level.
        static constexpr std::array<double, 5> kShare = {0.27, 0.14, 0.24, 0.25, 0.10};
        const QFontMetricsF fm = metrics(font);
        double height = fm.height() + 3;
        for (std::size_t i = 0; i < texts.size(); ++i)
            height = std::max(height, wrapped(fm, width() * kShare[i] - 6, texts[i]).height() + 3);
        if (!draw) return height;
        if (fill) p_.fillRect(QRectF(left(), top, width(), height), *fill);
        p_.setFont(font);
        p_.setPen(kInk);
        double x = left() + 3;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const double w = width() * kShare[i] - 6;
            const QRectF box = wrapped(fm, w, texts[i]);
            p_.drawText(QRectF(x, top + (height - box.height()) / 2, w, box.height()), Qt::AlignLeft | Qt::TextWordWrap,
                        texts[i]);
            x += width() * kShare[i];
        }
        return height;
    }

    double levels(double y, const DesignSheet& sheet) {
        y = sectionTitle(left(), y, width(), sheet.levelsTitle);
        const double top = y;
        std::array<QString, 5> titles;
        for (std::size_t i = 0; i < 4 && i < sheet.levelColumns.size(); ++i)
            titles[i] = q(sheet.levelColumns[i]);
        y += tableRow(y, titles, sheetFont(8, true), &kHeaderFill);
        for (const SheetLevelRow& level : sheet.levels)
            y += tableRow(y,
                          {q(level.name), q(level.density), q(level.lens), q(level.greatestDistance),
                           level.met ? q(sheet.metText) : QString()},
                          sheetFont(8, level.met), level.met ? &kMetFill : nullptr);
        p_.setPen(QPen(kRule, 0.5));
        p_.drawRect(QRectF(left(), top, width(), y - top));
        p_.setPen(kInk);
        return y;
    }

    // The drawings share the room from `y` to `end`: the previews up to
    // half of it, the views at least as high as they need to be whole,
    // else the previews give way, and then the views.
    void drawings(double y, double end, const DesignSheet& sheet, const SheetBlocks& blocks) {
        const double room = end - y;
        const auto least = [this](const SheetBlock& b) { return b.least ? b.least(width()) : 0.0; };
        const auto wanted = [](const SheetBlock& b) { return b.paint && b.height > 0; };
        const double viewsTitle = sectionTitle(0, 0, width(), sheet.viewsTitle, false);
        const double previewsTitle = sectionTitle(0, 0, width(), sheet.previewsTitle, false);
        const double viewsLeast = std::max(least(blocks.views), 40.0);
        const bool views = wanted(blocks.views) && room >= viewsTitle + viewsLeast;
        double previewsHeight = 0;
        if (wanted(blocks.previews)) {
            const double left = views ? room - viewsTitle - viewsLeast - kGap : room;
            previewsHeight = std::min({blocks.previews.height, room / 2 - previewsTitle, left - previewsTitle});
            if (previewsHeight < std::max(least(blocks.previews), 20.0)) previewsHeight = 0;
        }
        if (views) {
            const double rest = room - (previewsHeight > 0 ? previewsHeight + previewsTitle + kGap : 0) - viewsTitle;
            const double height = std::min(std::max(blocks.views.height, viewsLeast), rest);
            y = block(y, height, sheet.viewsTitle, blocks.views) + kGap;
        }
        if (previewsHeight > 0) block(y, previewsHeight, sheet.previewsTitle, blocks.previews);
    }

    double assumptionsHeight(const DesignSheet& sheet) {
        return sectionTitle(left(), 0, width(), sheet.assumptions.title, false)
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

    const double assumptionsTop = s.bottom() - s.assumptionsHeight(sheet);
    s.drawings(y, assumptionsTop - kGap, sheet, blocks);

    s.rule(assumptionsTop - 6);
    s.section(s.left(), assumptionsTop, s.width(), sheet.assumptions, 1);
    painter.restore();
}

} // namespace vistrane

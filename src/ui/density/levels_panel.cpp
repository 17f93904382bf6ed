// SPDX-License-Identifier: MIT
#include "ui/density/levels_panel.h"

#include "core/texts/density_texts.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/utf8.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vistrane::ui {

LevelsPanel::LevelsPanel(DensityStandard standard) {
    setObjectName(QStringLiteral("Levels"));
    standard_ = new QComboBox;
    standard_->setObjectName(QStringLiteral("Standard"));
    for (const DensityStandardRow& row : kDensityStandards)
        standard_->addItem(fromUtf8(row.name), int(row.standard));
    standard_->setCurrentIndex(standard_->findData(int(standard)));
    standardLabel_ = new QLabel;
    standardLabel_->setBuddy(standard_);

    table_ = new QTreeWidget;
    table_->setObjectName(QStringLiteral("LevelTable"));
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setAlternatingRowColors(true);
    keepRowsLegible(table_);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->header()->setStretchLastSection(false);
    table_->setMinimumHeight(table_->fontMetrics().height() * 11);
    setHeader(false);

    auto* form = new QFormLayout;
    form->addRow(standardLabel_, standard_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_, 1);

    // Passed on: the window's handler answers it.
    connect(standard_, &QComboBox::currentIndexChanged, this, &LevelsPanel::changed);
}

DensityStandard LevelsPanel::standard() const { return DensityStandard(standard_->currentData().toInt()); }

void LevelsPanel::setHeader(bool twoEnds) {
    const auto text = [this](DensityText which) { return fromUtf8(densityText(language_, which)); };
    QStringList header{text(DensityText::ColumnLevel), text(DensityText::ColumnDensity),
                       text(DensityText::ColumnFocalLength)};
    if (twoEnds)
        header << text(DensityText::ColumnGreatestDistanceWide) << text(DensityText::ColumnGreatestDistanceTele);
    else
        header << text(DensityText::ColumnGreatestDistance);
    table_->setColumnCount(int(header.size()));
    table_->setHeaderLabels(header);
}

void LevelsPanel::applyLanguage(Language l) {
    language_ = l;
    setTitle(fromUtf8(densityText(l, DensityText::LevelsTable)));
    standardLabel_->setText(fromUtf8(densityText(l, DensityText::Standard)));
    standard_->setAccessibleName(labelName(standardLabel_->text()));
    table_->setAccessibleName(fromUtf8(densityText(l, DensityText::LevelsTable)));
    setHeader(table_->columnCount() == 5);
}

void LevelsPanel::showResults(const CameraResults& r, const CameraTexts& t) {
    const bool twoEnds = r.viewCount == 2;
    if (twoEnds != (table_->columnCount() == 5)) setHeader(twoEnds);
    const auto text = [this](DensityText which) { return fromUtf8(densityText(language_, which)); };
    const int wide = r.views[0].levelMet;
    const int tele = twoEnds ? r.views[1].levelMet : wide;
    const int set = r.inUse.levelMet;

    table_->setUpdatesEnabled(false);
    while (table_->topLevelItemCount() > r.levelCount)
        delete table_->takeTopLevelItem(table_->topLevelItemCount() - 1);
    for (int i = 0; i < r.levelCount; ++i) {
        QTreeWidgetItem* item = table_->topLevelItem(i);
        if (!item) item = new QTreeWidgetItem(table_);
        const QString name = fromUtf8(levelName(language_, r.standard, i));
        // The level met is marked in type and in words, for the eye and the
        // ear; with a varifocal lens, the level met at each end and at its
        // setting.
        const bool marked = i == wide || i == tele || i == set;
        QString said = name;
        if (marked && !twoEnds) said += QStringLiteral(", ") + text(DensityText::Met);
        if (twoEnds && i == set) said += QStringLiteral(", ") + text(DensityText::MetAtSetting);
        if (twoEnds && (i == wide || i == tele)) {
            const DensityText how = wide == tele ? DensityText::MetAtBothEnds
                                    : i == wide  ? DensityText::MetAtWideEnd
                                                 : DensityText::MetAtTeleEnd;
            said += QStringLiteral(", ") + text(how);
        }
        item->setText(0, marked ? QStringLiteral("✓ ") + name : name);
        item->setData(0, Qt::AccessibleTextRole, said);
        item->setText(1, fromUtf8(t.levelDensity[size_t(i)]));
        item->setText(2, fromUtf8(t.levelLens[size_t(i)]));
        for (int end = 0; end < r.viewCount; ++end)
            item->setText(3 + end, fromUtf8(t.views[size_t(end)].greatestDistance[size_t(i)]));
        for (int column = 0; column < table_->columnCount(); ++column) {
            QFont f = item->font(column);
            f.setBold(marked);
            item->setFont(column, f);
            if (column > 0) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    table_->setUpdatesEnabled(true);
    // Room for every column, so no figure hides behind a scroll bar.
    const int needed =
        table_->header()->length() + 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    if (table_->minimumWidth() < needed) table_->setMinimumWidth(needed);
}

} // namespace vistrane::ui

// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QStringList>

namespace vistrane::ui {
namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kMicrosoftSansSerif = QStringLiteral("Microsoft Sans Serif");

} // namespace

void installFontSubstitutes() {
    // Liberation Sans shares Arial's metrics, which are close to these two;
    // DejaVu Sans is wider and only a last resort.
    const QStringList substitutes{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(kMsSansSerif, substitutes);
    QFont::insertSubstitutions(kMicrosoftSansSerif, substitutes);
}

QFont msSansSerif(qreal pointSize, bool bold, bool underline) {
    QFont f(kMsSansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont microsoftSansSerif(qreal pointSize) {
    QFont f(kMicrosoftSansSerif);
    f.setPointSizeF(pointSize);
    return f;
}

} // namespace vistrane::ui

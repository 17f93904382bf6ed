// SPDX-License-Identifier: MIT
#include "ui/widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace vistrane::ui {
namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kMicrosoftSansSerif = QStringLiteral("Microsoft Sans Serif");

// Liberation Sans shares Arial's metrics, which are close to the two fonts
// the windows name; DejaVu Sans is wider and only a last resort.
const QStringList& substitutes() {
    static const QStringList list{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                  QStringLiteral("DejaVu Sans")};
    return list;
}

// The named family where it is installed, else the first substitute that
// is. Asking for a missing family by name costs a font-matching round for
// every font made from it, so it is settled once.
QString installedFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return family;
    for (const QString& substitute : substitutes())
        if (QFontDatabase::hasFamily(substitute)) return substitute;
    return family;
}

} // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(kMsSansSerif, substitutes());
    QFont::insertSubstitutions(kMicrosoftSansSerif, substitutes());
}

QFont msSansSerif(qreal pointSize, bool bold, bool underline) {
    static const QString family = installedFamily(kMsSansSerif);
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont microsoftSansSerif(qreal pointSize) {
    static const QString family = installedFamily(kMicrosoftSansSerif);
    QFont f(family);
    f.setPointSizeF(pointSize);
    return f;
}

} // namespace vistrane::ui

// SPDX-License-Identifier: MIT
#include "frm_about.h"

#include "core/texts/about_texts.h"
#include "core/texts/accessible_names.h"
#include "core/texts/vendor.h"
#include "help/html_help.h"
#include "pictures/pictures.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/hyperlink_label.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/utf8.h"
#include "vistrane/version.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace vistrane::ui {
namespace {

// The client area, twips.
constexpr int kAboutClientWidth = 5640;
constexpr int kAboutClientHeight = 1995;

constexpr std::string_view W = "window";
constexpr std::array kAboutWindow = {
    ControlLayout{"OKButton", W, 4200, 360, 1215, 375, 0, "OK"},
    ControlLayout{"Label1", W, 600, 240, 3375, 615, 1, ""},
    ControlLayout{"URLLblFeedback", W, 2760, 1440, 1020, 195, 2, about::kContactLink},
    ControlLayout{"URLWebsite", W, 600, 1440, 1860, 195, 3, ""},
};

template <class T>
T* place(T* widget, std::string_view name) {
    widget->setObjectName(fromUtf8(name));
    widget->setGeometry(pixelRect(controlLayout(kAboutWindow, name)));
    return widget;
}

} // namespace

FrmAbout::FrmAbout()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(fromUtf8(about::kWindowTitle));
    setWindowIcon(pictures::icon(pictures::Picture::AboutIcon));
    setFont(msSansSerif(kDefaultPointSize));
    setFixedSize(pixels(kAboutClientWidth), pixels(kAboutClientHeight));
    setModal(false);

    ok_ = place(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connectHandler(ok_, &QPushButton::clicked, this, &FrmAbout::OKButton_Click);

    label1_ = place(new QLabel(this), "Label1");
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setFont(msSansSerif(12, true));
    label1_->setWordWrap(true);

    feedback_ = place(new HyperlinkLabel(this), "URLLblFeedback");
    feedback_->setText(fromUtf8(about::kContactLink));
    feedback_->setUrl(QUrl(QStringLiteral("mailto:") + fromUtf8(vendor::kSupportEmail)));
    feedback_->setFont(msSansSerif(kDefaultPointSize, false, true));

    website_ = place(new HyperlinkLabel(this), "URLWebsite");
    website_->setText(fromUtf8(vendor::kWebsiteText));
    website_->setUrl(QUrl(fromUtf8(vendor::kWebsite)));
    website_->setFont(msSansSerif(kDefaultPointSize, false, true));

    setTabOrder(ok_, feedback_);
    setTabOrder(feedback_, website_);

    // F1: the help's first page, in the language the window is given.
    new QShortcut(QKeySequence(Qt::Key_F1), this);
}

void FrmAbout::applyLanguage(Language language) {
    setAccessibleName(fromUtf8(vistrane::accessibleName(language, AccessibleName::AboutWindow)));
    feedback_->setAccessibleName(fromUtf8(vistrane::accessibleName(language, AccessibleName::ContactEmail)));
    auto* help = findChild<QShortcut*>();
    QObject::disconnect(help, &QShortcut::activated, this, nullptr);
    connectHandler(help, &QShortcut::activated, this,
                   [language](FrmAbout*) { HTMLHelp::ShowHelpTopic(1, language, QStringLiteral("index.htm")); });
}

void FrmAbout::Form_Load() {
    label1_->setText(fromUtf8(about::kVersionLabel) + fromUtf8(kVersion));
    emit opened();
}

void FrmAbout::OKButton_Click() { accept(); }

void FrmAbout::done(int result) {
    // Escape, the close button and Alt+F4 end here too: the owner must never
    // stay without input once this window is gone.
    QDialog::done(result);
    emit closed(result == QDialog::Accepted);
}

void FrmAbout::present(const QScreen* screen) {
    if (!isVisible()) {
        Form_Load();
        if (screen) move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    ok_->setFocus();
}

} // namespace vistrane::ui

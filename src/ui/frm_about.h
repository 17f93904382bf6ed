// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vistrane::ui {

class FrmMain;
class HyperlinkLabel;

// The About window: the program's name and version and two links to its
// maker. While it is open the main window takes no input; every way of
// closing it gives the main window back.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(FrmMain& main);

    // Shows the window, modeless and unowned; its load runs on every showing.
    void showAbout();

    void Form_Load();
    void OKButton_Click();

    QPushButton* okButton() const { return ok_; }
    QLabel* label1() const { return label1_; }
    HyperlinkLabel* feedbackLink() const { return feedback_; }
    HyperlinkLabel* websiteLink() const { return website_; }

    void done(int result) override;

private:
    FrmMain& main_;
    QPushButton* ok_;
    QLabel* label1_;
    HyperlinkLabel* feedback_;
    HyperlinkLabel* website_;
};

} // namespace vistrane::ui

// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace vistrane::ui {

class FrmMain;
class HyperlinkLabel;

// The About window itself: the program's name and version and two links to
// its maker. While it is open the main window takes no input; every way of
// closing it gives the main window back.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(FrmMain& main);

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

// The one About window of the run. It exists from the start, but its window
// and controls are only made when it is first shown.
class FrmAbout {
public:
    explicit FrmAbout(FrmMain& main);
    ~FrmAbout();

    // Shows the window, modeless and unowned; its load runs on every showing.
    void show();

    // The window, once it has been shown; null before.
    AboutDialog* window() const { return dialog_.get(); }

private:
    FrmMain& main_;
    std::unique_ptr<AboutDialog> dialog_;
};

} // namespace vistrane::ui

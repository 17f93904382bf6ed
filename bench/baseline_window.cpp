// SPDX-License-Identifier: MIT
// The start-up baseline: a minimal Qt Widgets window of Vistrane's size, with
// a menu bar and as many plain controls, that quits once it has painted.
#include "app/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(534, 423);
    window.setCentralWidget(client);
    for (const char* menu : {"Settings", "Presets", "Print Screen", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    for (int i = 0; i < 45; ++i) {
        const QRect place(10 + (i % 5) * 100, 10 + (i / 5) * 45, 90, 20);
        QWidget* w = i % 3 == 0   ? static_cast<QWidget*>(new QLabel(QStringLiteral("Label"), client))
                     : i % 3 == 1 ? static_cast<QWidget*>(new QLineEdit(QStringLiteral("40.0M"), client))
                                  : static_cast<QWidget*>(new QPushButton(QStringLiteral("Button"), client));
        w->setGeometry(place);
    }
    window.setWindowTitle(QStringLiteral("Baseline"));
    vistrane::bench::quitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: MIT
// Prints through a real CUPS queue (tests/print_queue.sh sets it up) to
// cups-pdf, and reads back what the queue wrote.
#include "pdf_check.h"
#include "print/print_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString queue = QStringLiteral("VistraneTest");

class QueueDialog : public vistrane::PrinterDialog {
public:
    int copies = 2;
    QString title;
    bool exec(QPrinter& printer, QWidget*) override {
        printer.setPrinterName(queue);
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setDocName(title);
        printer.setCopyCount(copies);
        return true;
    }
};

class Area : public QWidget {
public:
    Area() { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 160, 0)); }
};

// Where cups-pdf puts its files: its "Out" directory (for the user the job
// runs as) and the directory for anonymous jobs.
QStringList outputDirectories() {
    QString out = QStringLiteral("${HOME}/PDF");
    QString anon = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'))) {
            const QString l = line.trimmed();
            if (l.startsWith(QLatin1String("Out ")))
                out = l.mid(4).trimmed();
            else if (l.startsWith(QLatin1String("AnonDirName ")))
                anon = l.mid(12).trimmed();
        }
    }
    const QString user = qEnvironmentVariable("USER", QStringLiteral("root"));
    QStringList dirs{anon};
    for (const QString& home : {QDir::homePath(), QStringLiteral("/root")}) {
        QString d = out;
        d.replace(QLatin1String("${HOME}"), home).replace(QLatin1String("${USER}"), user);
        dirs << d;
    }
    dirs.removeDuplicates();
    return dirs;
}

QString findOutput(const QString& title) {
    for (const QString& d : outputDirectories()) {
        const QFileInfoList files = QDir(d).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QFileInfo& f : files)
            if (f.fileName().contains(title)) return f.absoluteFilePath();
    }
    return {};
}

} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT
private slots:
    void twoCopiesReachTheQueueAsTwoPrintouts();
};

void PrintQueueTest::twoCopiesReachTheQueueAsTwoPrintouts() {
    if (QPrinterInfo::printerInfo(queue).isNull())
        QSKIP("No CUPS queue VistraneTest: CUPS could not be started here (see tests/print_queue.sh).");

    Area area;
    QueueDialog dialog;
    dialog.title = QStringLiteral("vistrane-queue-test-%1").arg(QCoreApplication::applicationPid());
    vistrane::PrintScreen(area, &dialog);

    // cups-pdf writes its file after the job has gone through the queue.
    QString pdf;
    QElapsedTimer waited;
    waited.start();
    int pages = -1;
    while (waited.elapsed() < 30000) {
        pdf = findOutput(dialog.title);
        if (!pdf.isEmpty() && (pages = pdfcheck::pageCount(pdf)) > 0) break;
        QTest::qWait(200);
    }
    QVERIFY2(!pdf.isEmpty(),
             qPrintable(QStringLiteral("no PDF from cups-pdf in %1").arg(outputDirectories().join(QLatin1Char(' ')))));
    QCOMPARE(pages, 2);
    for (int page = 1; page <= 2; ++page)
        QVERIFY(pdfcheck::contains(pdfcheck::renderPage(pdf, page), QColor(0, 160, 0)));
    QFile::remove(pdf);
}

QTEST_MAIN(PrintQueueTest)
#include "print_queue_test.moc"

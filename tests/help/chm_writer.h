// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes a compiled HTML Help file with every object stored uncompressed, as
// chmlib reads it. The help compiler needs a minute for a file of 80 MB;
// this needs a fraction of a second, so tests can make large and hostile
// help files on the spot.
struct ChmObject {
    QString path; // as stored: "/page.htm"
    QByteArray data;
    // Instead of `data`: this many zero bytes, left as a hole in the file,
    // so that an object of hundreds of megabytes costs neither time nor disk.
    qint64 zeros = 0;
};

struct ChmContents {
    QString title = QStringLiteral("Test Help");
    QString defaultTopic; // as the help compiler writes it: "page.htm"
    QString contentsFile; // "toc.hhc", empty for none
    QString indexFile;    // "keys.hhk", empty for none
    QList<ChmObject> objects;
};

// False when the file cannot be written.
bool writeChm(const QString& fileName, const ChmContents& contents);

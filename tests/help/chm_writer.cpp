// SPDX-License-Identifier: MIT
#include "chm_writer.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr quint32 blockLength = 4096;
constexpr quint32 itsfLength = 0x60;
constexpr quint32 headerSectionLength = 0x18;
constexpr quint32 itspLength = 0x54;
constexpr quint32 pmglLength = 0x14;

void putLe(QByteArray& out, quint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// The directory's variable-length numbers: 7 bits a byte, most significant
// first, the high bit set on every byte but the last.
void putEncInt(QByteArray& out, quint64 value) {
    char bytes[10];
    int n = 0;
    bytes[n++] = char(value & 0x7f);
    for (value >>= 7; value; value >>= 7)
        bytes[n++] = char(0x80 | (value & 0x7f));
    while (n > 0)
        out.append(bytes[--n]);
}

QByteArray systemObject(const ChmContents& contents) {
    QByteArray out;
    putLe(out, 3, 4);
    auto record = [&out](int code, const QString& text) {
        if (text.isEmpty()) return;
        const QByteArray value = text.toUtf8() + '\0';
        putLe(out, quint64(code), 2);
        putLe(out, quint64(value.size()), 2);
        out += value;
    };
    record(0, contents.contentsFile);
    record(1, contents.indexFile);
    record(2, contents.defaultTopic);
    record(3, contents.title);
    return out;
}

qint64 size(const ChmObject& o) { return o.zeros > 0 ? o.zeros : o.data.size(); }

} // namespace

bool writeChm(const QString& fileName, const ChmContents& contents) {
    QList<ChmObject> objects = contents.objects;
    objects.append({QStringLiteral("/#SYSTEM"), systemObject(contents)});

    // Directory chunks, each a PMGL header and as many entries as fit.
    QList<QByteArray> chunks;
    QByteArray entries;
    quint64 offset = 0;
    auto closeChunk = [&] {
        QByteArray chunk("PMGL");
        putLe(chunk, blockLength - pmglLength - quint64(entries.size()), 4);
        putLe(chunk, 0, 4);
        putLe(chunk, quint32(chunks.isEmpty() ? -1 : int(chunks.size()) - 1), 4);
        putLe(chunk, 0, 4); // next, set below
        chunk += entries;
        chunk.resize(blockLength, '\0');
        chunks.append(chunk);
        entries.clear();
    };
    for (const ChmObject& o : objects) {
        QByteArray entry;
        const QByteArray name = o.path.toUtf8();
        putEncInt(entry, quint64(name.size()));
        entry += name;
        putEncInt(entry, 0); // the uncompressed section
        putEncInt(entry, offset);
        putEncInt(entry, quint64(size(o)));
        offset += quint64(size(o));
        if (pmglLength + entries.size() + entry.size() > blockLength) closeChunk();
        entries += entry;
    }
    closeChunk();
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const qint32 next = i + 1 < chunks.size() ? qint32(i + 1) : -1;
        QByteArray field;
        putLe(field, quint32(next), 4);
        chunks[i].replace(0x10, 4, field);
    }

    const quint64 directoryOffset = itsfLength + headerSectionLength;
    const quint64 directoryLength = itspLength + quint64(chunks.size()) * blockLength;
    const quint64 dataOffset = directoryOffset + directoryLength;

    QByteArray head("ITSF");
    putLe(head, 3, 4);
    putLe(head, itsfLength, 4);
    putLe(head, 1, 4);
    putLe(head, 0, 4);     // time stamp
    putLe(head, 0x409, 4); // language
    head += QByteArray(32, '\x11');
    putLe(head, itsfLength, 8);
    putLe(head, headerSectionLength, 8);
    putLe(head, directoryOffset, 8);
    putLe(head, directoryLength, 8);
    putLe(head, dataOffset, 8);

    putLe(head, 0x01fe, 4);
    putLe(head, 0, 4);
    putLe(head, dataOffset + offset, 8);
    putLe(head, 0, 8);

    head += "ITSP";
    putLe(head, 1, 4);
    putLe(head, itspLength, 4);
    putLe(head, 0x0a, 4);
    putLe(head, blockLength, 4);
    putLe(head, 2, 4);          // index interval
    putLe(head, 1, 4);          // index depth
    putLe(head, 0xffffffff, 4); // no index chunks: the first listing chunk is the root
    putLe(head, 0, 4);          // first listing chunk
    putLe(head, 0xffffffff, 4);
    putLe(head, quint64(chunks.size()), 4);
    putLe(head, 0xffffffff, 4);
    putLe(head, 0x409, 4);
    head += QByteArray(32, '\x22');

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool ok = file.write(head) == head.size();
    for (const QByteArray& chunk : std::as_const(chunks))
        ok = ok && file.write(chunk) == chunk.size();
    for (const ChmObject& o : std::as_const(objects)) {
        if (o.zeros > 0)
            ok = ok && file.seek(file.pos() + o.zeros);
        else
            ok = ok && file.write(o.data) == o.data.size();
    }
    // A hole at the end is only a hole once the file reaches past it.
    return ok && file.resize(file.pos()) && file.flush();
}

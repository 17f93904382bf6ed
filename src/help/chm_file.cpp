// SPDX-License-Identifier: MIT
#include "chm_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <chm_lib.h>

namespace vistrane {

namespace {

// A damaged directory entry can claim any length; nothing in a help file
// comes near this, and refusing keeps a bad file from exhausting memory.
constexpr LONGUINT64 maxObjectSize = 64 * 1024 * 1024;

// The smallest CHM that chmcmd writes is a few kilobytes; anything below the
// fixed headers cannot be one.
constexpr qint64 minFileSize = 0x60;

quint16 readLe16(const QByteArray& data, qsizetype at)
{
    return quint16(quint8(data[at])) | quint16(quint8(data[at + 1])) << 8;
}

// Files compiled on Windows carry their strings in the author's code page;
// ours are UTF-8. Latin-1 is the closest guess when the bytes are not UTF-8.
QString decodeAnsi(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

std::unique_ptr<ChmFile> ChmFile::open(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<ChmFile>();
    };
    const QFileInfo fileInfo(path);
    if (path.isEmpty())
        return fail(QStringLiteral("No help file is defined."));
    if (!fileInfo.exists())
        return fail(QStringLiteral("The help file %1 does not exist.").arg(path));
    if (!fileInfo.isFile())
        return fail(QStringLiteral("%1 is not a file.").arg(path));
    if (fileInfo.size() == 0)
        return fail(QStringLiteral("The help file %1 is empty.").arg(path));

    // chmlib reads the header without checking much of it; look at the
    // signature ourselves so that other files get a clear answer.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The help file %1 cannot be read.").arg(path));
    const QByteArray head = file.read(minFileSize);
    file.close();
    if (head.size() < minFileSize || !head.startsWith("ITSF"))
        return fail(QStringLiteral("%1 is not a compiled HTML Help file.").arg(path));

    chmFile* handle = chm_open(QFile::encodeName(path).constData());
    if (!handle)
        return fail(QStringLiteral("The help file %1 is damaged.").arg(path));
    std::unique_ptr<ChmFile> chm(new ChmFile(handle));
    chm->readSystemInfo();
    return chm;
}

ChmFile::ChmFile(chmFile* handle) : handle_(handle) {}

ChmFile::~ChmFile()
{
    chm_close(handle_);
}

QString ChmFile::normalisePath(const QString& path)
{
    QString p = path;
    const qsizetype storeSeparator = p.indexOf(QLatin1String("::"));
    if (storeSeparator >= 0)
        p = p.mid(storeSeparator + 2);
    const qsizetype fragment = p.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        p.truncate(fragment);
    const qsizetype query = p.indexOf(QLatin1Char('?'));
    if (query >= 0)
        p.truncate(query);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

bool ChmFile::contains(const QString& path) const
{
    const QByteArray name = normalisePath(path).toUtf8();
    if (name.size() > CHM_MAX_PATHLEN)
        return false;
    chmUnitInfo ui{};
    return chm_resolve_object(handle_, name.constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

QByteArray ChmFile::read(const QString& path) const
{
    const QByteArray name = normalisePath(path).toUtf8();
    if (name.size() > CHM_MAX_PATHLEN)
        return {};
    chmUnitInfo ui{};
    if (chm_resolve_object(handle_, name.constData(), &ui) != CHM_RESOLVE_SUCCESS)
        return {};
    if (ui.length > maxObjectSize)
        return {};
    QByteArray data(qsizetype(ui.length), Qt::Uninitialized);
    if (ui.length == 0)
        return QByteArray("");
    const LONGINT64 got = chm_retrieve_object(handle_, &ui,
        reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(ui.length));
    if (got != LONGINT64(ui.length))
        return {};
    return data;
}

QStringList ChmFile::fileNames() const
{
    QStringList names;
    auto collect = [](chmFile*, chmUnitInfo* ui, void* context) -> int {
        static_cast<QStringList*>(context)->append(QString::fromUtf8(ui->path));
        return CHM_ENUMERATOR_CONTINUE;
    };
    chm_enumerate(handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect, &names);
    return names;
}

void ChmFile::readSystemInfo()
{
    // #SYSTEM: a 4-byte version, then records of code, length and data.
    const QByteArray system = read(QStringLiteral("/#SYSTEM"));
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const quint16 code = readLe16(system, at);
        const quint16 length = readLe16(system, at + 2);
        at += 4;
        if (at + length > system.size())
            break;
        QByteArray value = system.mid(at, length);
        at += length;
        const qsizetype nul = value.indexOf('\0');
        if (nul >= 0)
            value.truncate(nul);
        const QString text = decodeAnsi(value);
        switch (code) {
        case 0: info_.contentsFile = text; break;
        case 1: info_.indexFile = text; break;
        case 2: info_.defaultTopic = text; break;
        case 3: info_.title = text; break;
        default: break;
        }
    }
}

} // namespace vistrane

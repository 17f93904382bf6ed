// SPDX-License-Identifier: MIT
#include "help/chm_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <chm_lib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrane {

namespace {

// A damaged directory entry can claim any length; nothing in a help file
// comes near these, and refusing keeps a bad file from exhausting memory.
constexpr LONGUINT64 maxObjectSize = 64 * 1024 * 1024;
constexpr qsizetype maxTotalSize = 256 * 1024 * 1024;
constexpr int maxObjects = 100000;
// Long enough for any real help file, short enough that a damaged file that
// sends chmlib into a loop does not keep the user waiting.
constexpr auto readDeadline = std::chrono::seconds(10);

// The smallest CHM that chmcmd writes is a few kilobytes; anything below the
// fixed headers cannot be one.
constexpr qint64 minFileSize = 0x60;

quint16 readLe16(const QByteArray& data, qsizetype at) {
    return quint16(quint8(data[at])) | quint16(quint8(data[at + 1])) << 8;
}

quint32 readLe32(const QByteArray& data, qsizetype at) {
    return quint32(readLe16(data, at)) | quint32(readLe16(data, at + 2)) << 16;
}

// Files compiled on Windows carry their strings in the author's code page;
// ours are UTF-8. Latin-1 is the closest guess when the bytes are not UTF-8.
QString decodeAnsi(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// chmlib sets up its LZX window from these numbers without checking them.
// A file without compressed content has no control data and needs none.
bool lzxParametersSound(chmFile* handle) {
    chmUnitInfo ui{};
    if (chm_resolve_object(handle, "::DataSpace/Storage/MSCompressed/ControlData", &ui) != CHM_RESOLVE_SUCCESS)
        return true;
    if (ui.space != CHM_UNCOMPRESSED || ui.length < 24 || ui.length > 4096) return false;
    QByteArray data(qsizetype(ui.length), Qt::Uninitialized);
    if (chm_retrieve_object(handle, &ui, reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(ui.length))
        != LONGINT64(ui.length))
        return false;
    if (data.mid(4, 4) != "LZXC") return false;
    const quint32 version = readLe32(data, 8);
    quint64 resetInterval = readLe32(data, 12);
    quint64 windowSize = readLe32(data, 16);
    const quint32 windowsPerReset = readLe32(data, 20);
    if (version == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    } else if (version != 1) {
        return false;
    }
    const bool powerOfTwo = windowSize && (windowSize & (windowSize - 1)) == 0;
    return powerOfTwo && windowSize >= (1u << 15) && windowSize <= (1u << 21) && resetInterval >= windowSize / 2
           && resetInterval % (windowSize / 2) == 0 && windowsPerReset >= 1 && windowsPerReset <= 0x10000;
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// The child's side: every object as (name length, name, flag, data length,
// data), the flag telling whether chmlib could read the object whole.
[[noreturn]] void extractInChild(const char* fileName, int out) {
    chmFile* handle = chm_open(fileName);
    if (!handle) _exit(2);
    if (!lzxParametersSound(handle)) _exit(3);
    struct Context {
        int out;
        bool failed = false;
    } context{out};
    auto send = [](chmFile* h, chmUnitInfo* ui, void* c) -> int {
        auto* ctx = static_cast<Context*>(c);
        const quint32 nameLength = quint32(strnlen(ui->path, CHM_MAX_PATHLEN));
        std::vector<unsigned char> buffer;
        quint8 readable = 0;
        if (ui->length <= maxObjectSize) {
            buffer.resize(size_t(ui->length));
            readable = ui->length == 0
                       || chm_retrieve_object(h, ui, buffer.data(), 0, LONGINT64(ui->length)) == LONGINT64(ui->length);
        }
        if (!readable) buffer.clear();
        const quint64 length = buffer.size();
        if (!writeAll(ctx->out, &nameLength, sizeof nameLength) || !writeAll(ctx->out, ui->path, nameLength)
            || !writeAll(ctx->out, &readable, sizeof readable) || !writeAll(ctx->out, &length, sizeof length)
            || !writeAll(ctx->out, buffer.data(), buffer.size())) {
            ctx->failed = true;
            return CHM_ENUMERATOR_FAILURE;
        }
        return CHM_ENUMERATOR_CONTINUE;
    };
    // chm_enumerate answers 0 when it cannot read a directory chunk, which
    // a file cut short in its directory gives.
    const int listed = chm_enumerate(handle, CHM_ENUMERATE_ALL, send, &context);
    chm_close(handle);
    _exit(context.failed ? 4 : listed ? 0 : 5);
}

// Reads what the child sends until it closes the pipe or the deadline
// passes. Returns false on a timeout or a stream that makes no sense.
bool receive(int in, QByteArray* stream, std::chrono::steady_clock::time_point deadline) {
    char buffer[65536];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd p{in, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (stream->size() + n > maxTotalSize) return false;
        stream->append(buffer, n);
    }
}

} // namespace

std::unique_ptr<ChmFile> ChmFile::open(const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::unique_ptr<ChmFile>();
    };
    const QFileInfo fileInfo(path);
    if (path.isEmpty()) return fail(QStringLiteral("No help file is defined."));
    if (!fileInfo.exists()) return fail(QStringLiteral("The help file %1 does not exist.").arg(path));
    if (!fileInfo.isFile()) return fail(QStringLiteral("%1 is not a file.").arg(path));
    if (fileInfo.size() == 0) return fail(QStringLiteral("The help file %1 is empty.").arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("The help file %1 cannot be read.").arg(path));
    const QByteArray head = file.read(minFileSize);
    file.close();
    if (head.size() < minFileSize || !head.startsWith("ITSF"))
        return fail(QStringLiteral("%1 is not a compiled HTML Help file.").arg(path));

    const QString damaged = QStringLiteral("The help file %1 is damaged.").arg(path);
    const QByteArray fileName = QFile::encodeName(path);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return fail(QStringLiteral("The help file %1 cannot be read.").arg(path));
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return fail(QStringLiteral("The help file %1 cannot be read.").arg(path));
    }
    if (child == 0) {
        ::close(fds[0]);
        extractInChild(fileName.constData(), fds[1]);
    }
    ::close(fds[1]);
    QByteArray stream;
    const bool received = receive(fds[0], &stream, std::chrono::steady_clock::now() + readDeadline);
    ::close(fds[0]);
    if (!received) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail(damaged);

    std::unique_ptr<ChmFile> chm(new ChmFile);
    qsizetype at = 0;
    auto take = [&](void* into, qsizetype size) {
        if (at + size > stream.size()) return false;
        memcpy(into, stream.constData() + at, size_t(size));
        at += size;
        return true;
    };
    while (at < stream.size()) {
        quint32 nameLength = 0;
        quint8 readable = 0;
        quint64 length = 0;
        if (!take(&nameLength, sizeof nameLength) || nameLength > CHM_MAX_PATHLEN || at + nameLength > stream.size())
            return fail(damaged);
        Object object;
        object.name = decodeAnsi(stream.mid(at, nameLength));
        at += nameLength;
        if (!take(&readable, sizeof readable) || !take(&length, sizeof length) || length > quint64(stream.size() - at))
            return fail(damaged);
        // In a sound file every object reads whole. One that does not means
        // the file was cut short or damaged, and chmlib may then hand out
        // garbage for others that seemed to read well.
        if (readable == 0) return fail(damaged);
        object.readable = true;
        object.data = stream.mid(at, qsizetype(length));
        if (object.readable && object.data.isNull()) object.data = QByteArray("");
        at += qsizetype(length);
        if (chm->objects_.size() >= maxObjects) return fail(damaged);
        chm->objects_.insert(object.name.toLower(), std::move(object));
    }
    // Every compiled help file has its #SYSTEM object; without it the
    // directory was lost.
    if (!chm->contains(QStringLiteral("/#SYSTEM"))) return fail(damaged);
    chm->readSystemInfo();
    return chm;
}

QString ChmFile::normalisePath(const QString& path) {
    QString p = path;
    const qsizetype storeSeparator = p.indexOf(QLatin1String("::"));
    if (storeSeparator >= 0) p = p.mid(storeSeparator + 2);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A "#" that starts a name belongs to it (#SYSTEM, #TOPICS) and so does
    // one after "_" (_#_README_#_); elsewhere it starts a fragment.
    qsizetype fragment = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i] == QLatin1Char('#') && i > 0 && p[i - 1] != QLatin1Char('/') && p[i - 1] != QLatin1Char('_')) {
            fragment = i;
            break;
        }
    }
    if (fragment >= 0) p.truncate(fragment);
    const qsizetype query = p.indexOf(QLatin1Char('?'));
    if (query >= 0) p.truncate(query);
    if (!p.startsWith(QLatin1Char('/'))) p.prepend(QLatin1Char('/'));
    return p;
}

bool ChmFile::contains(const QString& path) const { return objects_.contains(normalisePath(path).toLower()); }

QByteArray ChmFile::read(const QString& path) const {
    const auto it = objects_.constFind(normalisePath(path).toLower());
    if (it == objects_.constEnd() || !it->readable) return {};
    return it->data;
}

QStringList ChmFile::fileNames() const {
    // Normal files only: not the directories, nor the "#" and "$" objects of
    // the file's own bookkeeping, nor the "::DataSpace" storage.
    QStringList names;
    for (const Object& o : objects_) {
        if (o.name.startsWith(QLatin1Char('/')) && !o.name.endsWith(QLatin1Char('/'))
            && !o.name.startsWith(QLatin1String("/#")) && !o.name.startsWith(QLatin1String("/$")))
            names.append(o.name);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

void ChmFile::readSystemInfo() {
    // #SYSTEM: a 4-byte version, then records of code, length and data.
    const QByteArray system = read(QStringLiteral("/#SYSTEM"));
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const quint16 code = readLe16(system, at);
        const quint16 length = readLe16(system, at + 2);
        at += 4;
        if (at + length > system.size()) break;
        QByteArray value = system.mid(at, length);
        at += length;
        const qsizetype nul = value.indexOf('\0');
        if (nul >= 0) value.truncate(nul);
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

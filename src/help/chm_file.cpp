// SPDX-License-Identifier: MIT
#include "help/chm_file.h"

#include <QFile>
#include <QStringDecoder>

#include <chm_lib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrane {

namespace {

// The smallest CHM that chmcmd writes is a few kilobytes; anything below the
// fixed headers cannot be one.
constexpr size_t minFileSize = 0x60;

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

// How the child ends; anything but Sound means no file.
enum ChildExit : int {
    Sound = 0,
    CannotOpen = 2,
    CompressionUnsound = 3,
    PipeClosed = 4,
    DirectoryUnreadable = 5,
    TooLarge = 6,
    ObjectUnreadable = 7,
};

constexpr quint32 streamMagic = 0x31434856; // "VHC1"

// What the child sends first: the number of objects and the bytes of
// content that follow, so that the parent can size its time limit.
struct StreamHeader {
    quint32 magic;
    quint32 count;
    quint64 total;
};

// Then for every object: name length, name, full size, whether it is
// loaded, and that many bytes of data if it is.
struct ObjectHeader {
    quint32 nameLength;
    quint8 loaded;
    quint64 size;
};

// Step 1: the file must be a regular file that starts like a CHM. It stays
// open, and the child reads this very file, whatever is renamed meanwhile.
ChmFile::Failure checkFile(const QString& path, int* fd) {
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ChmFile::Failure::Missing : ChmFile::Failure::Unreadable;
    // Opening a FIFO or a device can block or act on the device: stat first.
    if (!S_ISREG(named.st_mode)) return ChmFile::Failure::NotAFile;
    if (named.st_size == 0) return ChmFile::Failure::Empty;
    const int opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0) return ChmFile::Failure::Unreadable;
    struct stat current {};
    if (::fstat(opened, &current) != 0 || !S_ISREG(current.st_mode) || current.st_ino != named.st_ino
        || current.st_dev != named.st_dev) {
        ::close(opened);
        return ChmFile::Failure::Unreadable;
    }
    char head[minFileSize];
    ssize_t n;
    do
        n = ::pread(opened, head, sizeof head, 0);
    while (n < 0 && errno == EINTR);
    if (n != ssize_t(sizeof head) || memcmp(head, "ITSF", 4) != 0) {
        ::close(opened);
        return n < 0 ? ChmFile::Failure::Unreadable : ChmFile::Failure::NotHelpFile;
    }
    *fd = opened;
    return ChmFile::Failure::None;
}

// The child's side: list the directory, refuse a file too large before
// decompressing anything, then send every object.
[[noreturn]] void extractInChild(const char* fileName, int out, const ChmFile::Limits& limits) {
    chmFile* handle = chm_open(fileName);
    if (!handle) _exit(CannotOpen);
    if (!lzxParametersSound(handle)) _exit(CompressionUnsound);
    struct Listing {
        std::vector<chmUnitInfo> units;
        size_t maxObjects;
        bool tooMany = false;
    } listing{{}, size_t(limits.maxObjects)};
    auto collect = [](chmFile*, chmUnitInfo* ui, void* c) -> int {
        auto* l = static_cast<Listing*>(c);
        if (l->units.size() >= l->maxObjects) {
            l->tooMany = true;
            return CHM_ENUMERATOR_FAILURE;
        }
        l->units.push_back(*ui);
        return CHM_ENUMERATOR_CONTINUE;
    };
    // chm_enumerate answers 0 when it cannot read a directory chunk, which
    // a file cut short in its directory gives.
    if (!chm_enumerate(handle, CHM_ENUMERATE_ALL, collect, &listing))
        _exit(listing.tooMany ? TooLarge : DirectoryUnreadable);
    quint64 total = 0;
    for (const chmUnitInfo& ui : listing.units)
        if (ui.length <= LONGUINT64(limits.maxObjectSize)) total += ui.length;
    if (total > quint64(limits.maxTotalSize)) _exit(TooLarge);

    const StreamHeader header{streamMagic, quint32(listing.units.size()), total};
    if (!writeAll(out, &header, sizeof header)) _exit(PipeClosed);
    std::vector<unsigned char> buffer;
    for (chmUnitInfo& ui : listing.units) {
        const quint32 nameLength = quint32(strnlen(ui.path, CHM_MAX_PATHLEN));
        const bool loaded = ui.length <= LONGUINT64(limits.maxObjectSize);
        buffer.clear();
        if (loaded) {
            buffer.resize(size_t(ui.length));
            // In a sound file every object reads whole. One that does not
            // means the file was cut short or damaged, and chmlib may then
            // hand out garbage for others that seemed to read well.
            if (ui.length > 0
                && chm_retrieve_object(handle, &ui, buffer.data(), 0, LONGINT64(ui.length)) != LONGINT64(ui.length))
                _exit(ObjectUnreadable);
        }
        const ObjectHeader object{nameLength, quint8(loaded), quint64(ui.length)};
        if (!writeAll(out, &object, sizeof object) || !writeAll(out, ui.path, nameLength)
            || !writeAll(out, buffer.data(), buffer.size()))
            _exit(PipeClosed);
    }
    chm_close(handle);
    _exit(Sound);
}

// Step 2: the child that reads the file, and the pipe it writes into.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

bool startChild(const QString& path, int fd, const ChmFile::Limits& limits, Child* child) {
    // The child opens the checked file through its descriptor; the name is
    // the fallback where /proc is not mounted.
    QByteArray fileName = "/proc/self/fd/" + QByteArray::number(fd);
    if (::access(fileName.constData(), R_OK) != 0) fileName = QFile::encodeName(path);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        extractInChild(fileName.constData(), fds[1], limits);
    }
    ::close(fds[1]);
    child->pid = pid;
    child->out = fds[0];
    return true;
}

// Reaps the child, killing it first when it may still be running; gives its
// exit code, or -1 when a signal ended it.
int finishChild(pid_t pid, bool kill) {
    if (kill) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChmFile::Failure failureOfExit(int code) {
    switch (code) {
    case TooLarge: return ChmFile::Failure::TooLarge;
    default: return ChmFile::Failure::Damaged;
    }
}

// Reads exactly the bytes asked for from the pipe, giving up at the
// deadline or when the caller is told to stop.
class PipeReader {
public:
    enum class Status { Done, End, TimedOut, Cancelled, Failed };

    PipeReader(int fd, const ChmFile::Options& options) : fd_(fd), options_(options) {}

    void setDeadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
    void setTotal(qint64 total) { total_ = total; }

    Status read(void* into, qint64 size) {
        char* p = static_cast<char*>(into);
        while (size > 0) {
            if (options_.stop.stop_requested()) return Status::Cancelled;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) return Status::TimedOut;
            // Wake up now and then to notice a cancel.
            pollfd pfd{fd_, POLLIN, 0};
            const int ready = ::poll(&pfd, 1, int(qMin<qint64>(left, 100)));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) return Status::Failed;
            if (ready == 0) continue;
            const ssize_t n = ::read(fd_, p, size_t(qMin<qint64>(size, 1 << 20)));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return Status::Failed;
            if (n == 0) return Status::End;
            p += n;
            size -= n;
            done_ += n;
            if (options_.progress && total_ > 0) options_.progress(qMin(done_, total_), total_);
        }
        return Status::Done;
    }

private:
    int fd_;
    const ChmFile::Options& options_;
    std::chrono::steady_clock::time_point deadline_;
    qint64 total_ = 0;
    qint64 done_ = 0;
};

} // namespace

// Step 3: the objects as the child sends them.
ChmFile::Failure ChmFile::receiveObjects(int in, const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    PipeReader reader(in, options);
    reader.setDeadline(start + options.limits.baseTime);
    auto failureOf = [](PipeReader::Status status) {
        switch (status) {
        case PipeReader::Status::TimedOut: return Failure::TimedOut;
        case PipeReader::Status::Cancelled: return Failure::Cancelled;
        default: return Failure::Damaged;
        }
    };

    StreamHeader header{};
    if (const auto s = reader.read(&header, sizeof header); s != PipeReader::Status::Done) return failureOf(s);
    if (header.magic != streamMagic || header.count > quint32(options.limits.maxObjects)
        || header.total > quint64(options.limits.maxTotalSize))
        return Failure::Damaged;
    const qint64 total = qint64(header.total);
    reader.setTotal(total);
    reader.setDeadline(start + options.limits.baseTime
                       + std::chrono::milliseconds(total * 1000 / qMax<qint64>(1, options.limits.bytesPerSecond)));

    qint64 received = 0;
    QByteArray name;
    for (quint32 i = 0; i < header.count; ++i) {
        ObjectHeader object{};
        if (const auto s = reader.read(&object, sizeof object); s != PipeReader::Status::Done) return failureOf(s);
        if (object.nameLength > CHM_MAX_PATHLEN || object.loaded > 1) return Failure::Damaged;
        name.resize(object.nameLength);
        if (const auto s = reader.read(name.data(), object.nameLength); s != PipeReader::Status::Done)
            return failureOf(s);
        Object o;
        o.name = decodeAnsi(name);
        if (object.loaded) {
            if (object.size > quint64(total - received)) return Failure::Damaged;
            o.data = QByteArray(qsizetype(object.size), Qt::Uninitialized);
            if (o.data.isNull()) o.data = QByteArray("");
            if (const auto s = reader.read(o.data.data(), qint64(object.size)); s != PipeReader::Status::Done)
                return failureOf(s);
            received += qint64(object.size);
        }
        objects_.insert(o.name.toLower(), std::move(o));
    }
    char extra;
    return reader.read(&extra, 1) == PipeReader::Status::End ? Failure::None : Failure::Damaged;
}

ChmFile::Reading::Reading(Reading&& other) noexcept
    : failure_(other.failure_), pid_(std::exchange(other.pid_, -1)), out_(std::exchange(other.out_, -1)) {}

ChmFile::Reading& ChmFile::Reading::operator=(Reading&& other) noexcept {
    if (this != &other) {
        end(true);
        failure_ = other.failure_;
        pid_ = std::exchange(other.pid_, -1);
        out_ = std::exchange(other.out_, -1);
    }
    return *this;
}

ChmFile::Reading::~Reading() { end(true); }

void ChmFile::Reading::end(bool kill) {
    if (out_ >= 0) ::close(out_);
    out_ = -1;
    if (pid_ > 0) {
        const int exitCode = finishChild(pid_, kill);
        if (!kill && exitCode != Sound) failure_ = failureOfExit(exitCode);
    }
    pid_ = -1;
}

ChmFile::Reading ChmFile::beginReading(const QString& path, const Limits& limits) {
    Reading reading;
    if (path.isEmpty()) {
        reading.failure_ = Failure::NoFile;
        return reading;
    }
    int fd = -1;
    reading.failure_ = checkFile(path, &fd);
    if (reading.failure_ != Failure::None) return reading;
    Child child;
    if (startChild(path, fd, limits, &child)) {
        reading.pid_ = child.pid;
        reading.out_ = child.out;
    } else {
        reading.failure_ = Failure::Unreadable;
    }
    ::close(fd);
    return reading;
}

ChmFile::Opened ChmFile::finishReading(Reading&& reading, const Options& options) {
    if (reading.failure_ != Failure::None) return {nullptr, reading.failure_};
    std::unique_ptr<ChmFile> chm(new ChmFile);
    const Failure received = chm->receiveObjects(reading.out_, options);
    // A child that stopped sending on its own has ended or is ending; its
    // exit code says why. Any other child is killed.
    const bool childDone = received == Failure::None || received == Failure::Damaged;
    reading.failure_ = received;
    reading.end(!childDone);
    if (reading.failure_ != Failure::None) return {nullptr, reading.failure_};
    // Every compiled help file has its #SYSTEM object; without it the
    // directory was lost.
    if (!chm->contains(QStringLiteral("/#SYSTEM"))) return {nullptr, Failure::Damaged};
    chm->readSystemInfo();
    return {std::move(chm), Failure::None};
}

ChmFile::Opened ChmFile::open(const QString& path, const Options& options) {
    return finishReading(beginReading(path, options.limits), options);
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
    return it == objects_.constEnd() ? QByteArray() : it->data;
}

bool ChmFile::tooLargeToLoad(const QString& path) const {
    const auto it = objects_.constFind(normalisePath(path).toLower());
    return it != objects_.constEnd() && it->data.isNull();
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

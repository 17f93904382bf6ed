// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace vistrane {

// Read-only access to a compiled HTML Help file. Paths inside the file start
// with "/" and are matched without regard to case.
//
// chmlib checks little of what it reads: some damaged files make it divide by
// zero, write through a null pointer or past a buffer. So the file is read
// by chmlib in a child process and handed over through a pipe; nothing a
// damaged file does can harm or hang the program.
class ChmFile {
public:
    // What the file's #SYSTEM object says about itself; empty where it says nothing.
    struct SystemInfo {
        QString contentsFile;
        QString indexFile;
        QString defaultTopic;
        QString title;
    };

    enum class Failure {
        None,
        NoFile, // no path given
        Missing,
        NotAFile,
        Empty,
        Unreadable,
        NotHelpFile,
        Damaged,
        TooLarge,
        TimedOut,
        Cancelled,
    };

    struct Limits {
        // A larger object is listed but not loaded: a page or picture of
        // that size cannot be shown anyway, and a sound or film is never
        // asked for.
        qint64 maxObjectSize = 32 * 1024 * 1024;
        // More content than this to load, or more objects, and the file is
        // too large.
        qint64 maxTotalSize = 128 * 1024 * 1024;
        int maxObjects = 100000;
        // The time allowed is `baseTime` plus the content at
        // `bytesPerSecond`, a fraction of the speed of chmlib here, so that
        // only a damaged file that sends chmlib into a loop runs out of time.
        std::chrono::milliseconds baseTime{10000};
        qint64 bytesPerSecond = 4 * 1024 * 1024;
    };

    struct Options {
        Limits limits;
        // Ends the reading with Failure::Cancelled.
        std::stop_token stop;
        // Called on the reading thread as content arrives: bytes so far, bytes in all.
        std::function<void(qint64 done, qint64 total)> progress;
    };

    struct Opened {
        std::unique_ptr<ChmFile> file; // null unless failure is None
        Failure failure = Failure::None;
    };

    // A reading begun: the file checked, and the child that reads it
    // started. Destroyed unfinished, it ends the child.
    class Reading {
    public:
        Reading() = default;
        Reading(Reading&& other) noexcept;
        Reading& operator=(Reading&& other) noexcept;
        ~Reading();

    private:
        friend class ChmFile;
        void end(bool kill);

        Failure failure_ = Failure::None;
        int pid_ = -1;
        int out_ = -1;
    };

    static Opened open(const QString& path, const Options& options);
    static Opened open(const QString& path) { return open(path, Options()); }
    // open() in two halves. The first forks: call it where no other thread
    // may be inside the memory allocator, on the window's thread, for the
    // child would wait for ever for a lock that the sanitizers' allocators
    // keep across fork. The second may run on any thread.
    static Reading beginReading(const QString& path, const Limits& limits);
    static Opened finishReading(Reading&& reading, const Options& options);
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    const SystemInfo& systemInfo() const { return info_; }
    bool contains(const QString& path) const;
    // Null when the object is missing or was too large to load.
    QByteArray read(const QString& path) const;
    // The object exists but was not loaded, being larger than Limits::maxObjectSize.
    bool tooLargeToLoad(const QString& path) const;
    // Every stored name of a normal file, for diagnostics and tests.
    QStringList fileNames() const;

    // "index.htm#x", "/index.htm" and "mk:@MSITStore:a.chm::/index.htm" all
    // become "/index.htm"; the fragment never reaches chmlib.
    static QString normalisePath(const QString& path);

private:
    struct Object {
        QString name;
        QByteArray data; // null when not loaded
    };
    ChmFile() = default;
    Failure receiveObjects(int in, const Options& options);
    void readSystemInfo();

    QHash<QString, Object> objects_; // keyed by the lower-case path
    SystemInfo info_;
};

} // namespace vistrane

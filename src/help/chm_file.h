// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace vistrane {

// Read-only access to a compiled HTML Help file. Paths inside the file start
// with "/" and are matched without regard to case.
//
// chmlib checks little of what it reads: some damaged files make it divide by
// zero, write through a null pointer or past a buffer. So the file is read
// whole by chmlib in a child process and handed over through a pipe; nothing
// a damaged file does can harm or hang the program. Help files are small.
class ChmFile {
public:
    // What the file's #SYSTEM object says about itself; empty where it says nothing.
    struct SystemInfo {
        QString contentsFile;
        QString indexFile;
        QString defaultTopic;
        QString title;
    };

    // Null with a reason in `error` when the file is missing, empty or not a CHM.
    static std::unique_ptr<ChmFile> open(const QString& path, QString* error = nullptr);
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    const SystemInfo& systemInfo() const { return info_; }
    bool contains(const QString& path) const;
    // Null when the object is missing or cannot be read whole.
    QByteArray read(const QString& path) const;
    // Every stored name of a normal file, for diagnostics and tests.
    QStringList fileNames() const;

    // "index.htm#x", "/index.htm" and "mk:@MSITStore:a.chm::/index.htm" all
    // become "/index.htm"; the fragment never reaches chmlib.
    static QString normalisePath(const QString& path);

private:
    struct Object {
        QString name;
        QByteArray data;
        bool readable = false;
    };
    ChmFile() = default;
    void readSystemInfo();

    QHash<QString, Object> objects_; // keyed by the lower-case path
    SystemInfo info_;
};

} // namespace vistrane

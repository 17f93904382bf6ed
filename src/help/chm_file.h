// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct chmFile;

namespace vistrane {

// Read-only access to a compiled HTML Help file. Paths inside the file start
// with "/" and are matched without regard to case.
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
    ~ChmFile();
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
    explicit ChmFile(chmFile* handle);
    void readSystemInfo();

    chmFile* handle_;
    SystemInfo info_;
};

} // namespace vistrane

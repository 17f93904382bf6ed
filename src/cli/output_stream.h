// SPDX-License-Identifier: MIT
// Output gathered in a large buffer and written to a file descriptor in
// large pieces, or collected in a string.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vistrane::cli {

class OutputStream {
public:
    explicit OutputStream(int fd);
    explicit OutputStream(std::string& collected);
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    ~OutputStream();

    // Where the output is appended.
    std::string& buffer() { return buffer_; }
    // Marks the end of a whole row (a CSV or JSON line, a scene's text) at
    // `offset` in the buffer, or at its end. Once rows are marked, a write
    // that fails part of the way (a full disk, a file size limit) leaves a
    // regular file cut back to the end of its last whole row.
    void endRowAt(std::size_t offset) { rowEnds_.push_back(offset); }
    void endRow() { endRowAt(buffer_.size()); }
    void flushIfFull() {
        if (buffer_.size() >= kFlushSize) flush();
    }
    // Writes out the buffer; false once a write has failed, after which
    // nothing more is written.
    bool flush();
    bool failed() const { return error_ != 0; }
    // The errno of the failed write.
    int error() const { return error_; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    void cutBack(std::size_t bytes);

    std::string buffer_;
    std::vector<std::size_t> rowEnds_; // in the buffer, in order
    bool rows_ = false;                // rows have been marked
    std::size_t sinceRowEnd_ = 0;      // bytes written after the last whole row
    int fd_ = -1;
    std::string* collected_ = nullptr;
    int error_ = 0;
};

} // namespace vistrane::cli

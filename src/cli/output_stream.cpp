// SPDX-License-Identifier: MIT
#include "output_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vistrane::cli {

OutputStream::OutputStream(int fd) : fd_(fd) { buffer_.reserve(2 * kFlushSize); }

OutputStream::OutputStream(std::string& collected) : collected_(&collected) {}

OutputStream::~OutputStream() { flush(); }

bool OutputStream::flush() {
    rows_ = rows_ || !rowEnds_.empty();
    if (collected_) {
        *collected_ += buffer_;
    } else if (!failed()) {
        std::size_t written = 0;
        while (written < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write of nothing where something was offered: the file takes no more.
                error_ = n < 0 ? errno : EIO;
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        const auto whole = std::upper_bound(rowEnds_.begin(), rowEnds_.end(), written);
        const std::size_t partial = whole == rowEnds_.begin() ? sinceRowEnd_ + written : written - *std::prev(whole);
        if (failed() && rows_)
            cutBack(partial);
        else
            sinceRowEnd_ = partial;
    }
    buffer_.clear();
    rowEnds_.clear();
    return !failed();
}

// Takes the last `bytes` written back out of a regular file. A pipe or a
// terminal has passed them on: nothing can be taken back there.
void OutputStream::cutBack(std::size_t bytes) {
    struct stat status {};
    if (bytes == 0 || fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return;
    const off_t end = lseek(fd_, 0, SEEK_CUR);
    if (end < 0 || static_cast<std::size_t>(end) < bytes) return;
    const off_t cut = end - static_cast<off_t>(bytes);
    if (ftruncate(fd_, cut) == 0) lseek(fd_, cut, SEEK_SET);
}

} // namespace vistrane::cli

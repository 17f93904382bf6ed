// SPDX-License-Identifier: MIT
#include "csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vistrane::cli {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

CsvReader::CsvReader(int fd) : fd_(fd), buffer_(kBlockSize, '\0'), in_(buffer_.data(), 0) {}

CsvReader::CsvReader(std::string_view text) : in_(text), eof_(true) {}

bool CsvReader::refill() {
    if (eof_) return false;
    // Keep the unread part at the front, and make room for at least a block.
    const std::size_t rest = in_.size();
    std::memmove(buffer_.data(), in_.data(), rest);
    if (buffer_.size() - rest < kBlockSize) buffer_.resize(rest + kBlockSize);
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.data() + rest, buffer_.size() - rest);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        eof_ = true;
        if (n < 0) readError_ = errno;
    }
    in_ = std::string_view(buffer_.data(), rest + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    return true;
}

CsvReader::Status CsvReader::next() {
    for (;;) {
        if (readFailed()) return Status::End;
        if (atStart_) {
            if (in_.size() < kByteOrderMark.size() && !eof_) {
                refill();
                continue;
            }
            if (in_.starts_with(kByteOrderMark)) in_.remove_prefix(kByteOrderMark.size());
            atStart_ = false;
        }
        if (in_.empty() || (in_.size() == 1 && in_[0] == '\r')) {
            if (refill()) continue;
            if (in_.empty() || in_ == "\r") return Status::End;
        }
        if (in_.starts_with('\n') || in_.starts_with("\r\n")) {
            in_.remove_prefix(in_[0] == '\n' ? 1 : 2);
            ++line_;
            continue;
        }
        const Parse parsed = parseRecord();
        if (parsed == Parse::NeedMore) {
            // Unfinished, the record holds at least all but a last '\r' of
            // what is read; one byte more tells whether it is too long.
            if (in_.size() <= kMaxRecordSize + 1) {
                refill();
                continue;
            }
            recordLine_ = line_;
            skipRecord();
            error_ = "the row is longer than 1 MiB";
            return Status::Error;
        }
        // The record's own bytes, without the line end after it.
        std::size_t size = consumed_;
        if (size > 0 && in_[size - 1] == '\n') --size;
        if (size > 0 && in_[size - 1] == '\r' && size < consumed_) --size;
        recordLine_ = line_;
        line_ += lines_;
        if (size > kMaxRecordSize) error_ = "the row is longer than 1 MiB";
        if (parsed == Parse::Malformed || size > kMaxRecordSize) {
            in_.remove_prefix(consumed_);
            return Status::Error;
        }
        fields_.resize(refCount_);
        for (std::size_t i = 0; i < refCount_; ++i) {
            const FieldRef& r = refs_[i];
            fields_[i] = std::string_view((r.unquoted ? unquoted_.data() : in_.data()) + r.offset, r.size);
        }
        in_.remove_prefix(consumed_);
        return Status::Record;
    }
}

// Drops the record at the front of the input, reading on as far as it
// takes: to the line end that ends it, past those inside quotes.
void CsvReader::skipRecord() {
    enum class At { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuote, RestOfLine };
    At at = At::FieldStart;
    for (;;) {
        for (std::size_t i = 0; i < in_.size(); ++i) {
            const char c = in_[i];
            if (c == '\n') ++line_;
            switch (at) {
            case At::FieldStart:
                if (c == '"')
                    at = At::Quoted;
                else if (c != ',' && !isBlank(c))
                    at = c == '\n' ? at : At::Unquoted;
                break;
            case At::Unquoted:
                if (c == ',') at = At::FieldStart;
                break;
            case At::Quoted:
                if (c == '"') at = At::QuoteInQuoted;
                continue; // a line end in quotes ends nothing
            case At::QuoteInQuoted:
                if (c == '"')
                    at = At::Quoted; // a doubled quote
                else if (c == ',')
                    at = At::FieldStart;
                else if (isBlank(c) || c == '\r')
                    at = At::AfterQuote;
                else if (c != '\n')
                    at = At::RestOfLine;
                break;
            case At::AfterQuote:
                if (c == ',')
                    at = At::FieldStart;
                else if (!isBlank(c) && c != '\r' && c != '\n')
                    at = At::RestOfLine;
                break;
            case At::RestOfLine: break;
            }
            if (c == '\n') {
                in_.remove_prefix(i + 1);
                return;
            }
        }
        in_ = std::string_view(buffer_.data(), 0);
        if (!refill() || in_.empty()) return;
    }
}

// One record from the front of in_: its fields in refs_, its length with the
// line end in consumed_, the line ends it holds in lines_.
CsvReader::Parse CsvReader::parseRecord() {
    refCount_ = 0;
    unquoted_.clear();
    lines_ = 0;
    const char* const begin = in_.data();
    const char* const end = begin + in_.size();
    // After the last field: the record ends at a line end or the end of input.
    auto finish = [&](const char* p) {
        if (p == end) {
            consumed_ = in_.size();
        } else {
            consumed_ = static_cast<std::size_t>(p + 1 - begin);
            ++lines_;
        }
        return Parse::Done;
    };
    // A malformed record is skipped to the end of its line.
    auto malformed = [&](const char* p, std::string_view why) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!eol && !eof_) return Parse::NeedMore;
        error_ = why;
        consumed_ = eol ? static_cast<std::size_t>(eol + 1 - begin) : in_.size();
        if (eol) ++lines_;
        return Parse::Malformed;
    };

    const char* p = begin;
    for (;;) {
        const char* q = p;
        while (q != end && isBlank(*q))
            ++q;
        if (q != end && *q == '"') {
            ++q;
            const std::size_t start = unquoted_.size();
            for (;;) {
                const char* quote = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(end - q)));
                if (!quote) {
                    if (!eof_) return Parse::NeedMore;
                    lines_ += std::count(q, end, '\n');
                    error_ = "a quoted field is not closed";
                    consumed_ = in_.size();
                    return Parse::Malformed;
                }
                lines_ += std::count(q, quote, '\n');
                unquoted_.append(q, quote);
                if (quote + 1 == end && !eof_) return Parse::NeedMore; // a doubled quote may follow
                if (quote + 1 != end && quote[1] == '"') {
                    unquoted_ += '"';
                    q = quote + 2;
                    continue;
                }
                q = quote + 1;
                break;
            }
            addField({start, unquoted_.size() - start, true});
            while (q != end && isBlank(*q))
                ++q;
            if (q == end) {
                if (!eof_) return Parse::NeedMore;
                return finish(q);
            }
            if (*q == ',') {
                p = q + 1;
                continue;
            }
            if (*q == '\r' && q + 1 == end && !eof_) return Parse::NeedMore;
            if (*q == '\r' && (q + 1 == end || q[1] == '\n')) ++q;
            if (q == end || *q == '\n') return finish(q);
            return malformed(q, "text follows a closing quote");
        }
        // Unquoted: to the next comma or line end; a quote inside is kept.
        q = p;
        while (q != end && *q != ',' && *q != '\n')
            ++q;
        if (q == end && !eof_) return Parse::NeedMore;
        const char* fieldEnd = q;
        if ((q == end || *q == '\n') && fieldEnd != p && fieldEnd[-1] == '\r') --fieldEnd;
        addField({static_cast<std::size_t>(p - begin), static_cast<std::size_t>(fieldEnd - p), false});
        if (q != end && *q == ',') {
            p = q + 1;
            continue;
        }
        return finish(q);
    }
}

void appendQuotedCsvField(std::string& out, std::string_view field) {
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

} // namespace vistrane::cli

// SPDX-License-Identifier: MIT
// CSV as RFC 4180 writes it: fields separated by commas, records by line
// ends (LF or CR LF), a field in double quotes may hold commas, line ends and
// doubled quotes. Read in large blocks and without an allocation per record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vistrane::cli {

class CsvReader {
public:
    enum class Status {
        Record, // fields() holds the next record
        Error,  // the record at line() is malformed: error() says how; reading goes on after it
        End,    // no more input, or the input failed (readFailed())
    };

    // Reads the file descriptor to its end; the descriptor stays open.
    explicit CsvReader(int fd);
    // Reads a text held in memory.
    explicit CsvReader(std::string_view text);

    // Empty lines are skipped, as are a UTF-8 byte order mark before the first
    // record. A record longer than kMaxRecordSize is one error, skipped to
    // its end: the line end after it, not one inside its quotes.
    Status next();

    // The longest record, in bytes from its first to its last, line ends in
    // quotes included and the line end after it not.
    static constexpr std::size_t kMaxRecordSize = std::size_t{1} << 20;

    // The line where the current record starts, from 1.
    long line() const { return recordLine_; }
    // The fields of the current record, without their quotes; valid until the next call.
    const std::vector<std::string_view>& fields() const { return fields_; }
    std::string_view error() const { return error_; }
    // The descriptor could not be read; readError() is the errno of the
    // failed read.
    bool readFailed() const { return readError_ != 0; }
    int readError() const { return readError_; }

private:
    enum class Parse { Done, NeedMore, Malformed };
    Parse parseRecord();
    bool refill();
    void skipRecord();

    int fd_ = -1;
    std::string buffer_;  // input from fd_
    std::string_view in_; // the unread input
    bool eof_ = false;
    int readError_ = 0;
    bool atStart_ = true;
    long line_ = 1;        // the line of the next unread byte
    long recordLine_ = 0;  // the line of the current record
    std::string unquoted_; // quoted fields, without their quotes
    struct FieldRef {
        std::size_t offset;
        std::size_t size;
        bool unquoted; // in unquoted_, else in the input
    };
    std::vector<FieldRef> refs_; // the first refCount_ are the record's
    std::size_t refCount_ = 0;
    void addField(const FieldRef& r) {
        if (refCount_ == refs_.size()) refs_.resize(refs_.empty() ? 16 : 2 * refs_.size());
        refs_[refCount_++] = r;
    }
    std::vector<std::string_view> fields_;
    std::size_t consumed_ = 0; // bytes of in_ the parsed record takes
    long lines_ = 0;           // line ends inside the parsed record
    std::string_view error_;
};

// Whether a field must be written in quotes: it holds a comma, a quote or a
// line end, or begins or ends with a blank.
inline bool needsCsvQuotes(std::string_view field) {
    if (field.empty()) return false;
    if (field.front() == ' ' || field.front() == '\t' || field.back() == ' ' || field.back() == '\t') return true;
    for (char c : field)
        if (c == ',' || c == '"' || c == '\n' || c == '\r') return true;
    return false;
}

void appendQuotedCsvField(std::string& out, std::string_view field);

// Appends a field, in quotes where it needs them.
inline void appendCsvField(std::string& out, std::string_view field) {
    if (needsCsvQuotes(field))
        appendQuotedCsvField(out, field);
    else
        out.append(field);
}

} // namespace vistrane::cli

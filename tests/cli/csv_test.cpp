// SPDX-License-Identifier: MIT
// The CSV reader and writer: RFC 4180 quoting, line ends, line numbers, and
// records that straddle the reader's blocks.
#include "cli/csv.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ostream>
#include <random>
#include <thread>
#include <unistd.h>

namespace vistrane::cli {
namespace {

// Each record as "line:field|field", each error as "line:!message".
std::vector<std::string> readAll(CsvReader& reader) {
    // Reads until End; an Error record is added and reading goes on, since the reader resumes
    // after the bad row.
    std::vector<std::string> records;
    for (;;) {
        const CsvReader::Status s = reader.next();
        if (s == CsvReader::Status::End) break;
        std::string r = std::to_string(reader.line()) + ":";
        if (s == CsvReader::Status::Error) {
            r += "!" + std::string(reader.error());
        } else {
            for (size_t i = 0; i < reader.fields().size(); ++i)
                r += (i ? "|" : "") + std::string(reader.fields()[i]);
        }
        records.push_back(r);
    }
    return records;
}

std::vector<std::string> readText(std::string_view text) {
    // The reader reads the given text in place; the text outlives it here.
    CsvReader reader(text);
    return readAll(reader);
}

struct ReadCase {
    const char* name;
    std::string input;
    std::vector<std::string> records;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, Records) { EXPECT_EQ(readText(GetParam().input), GetParam().records); }

INSTANTIATE_TEST_SUITE_P(
    Table, CsvRead,
    ::testing::Values(ReadCase{"plain", "a,b\nc,d\n", {"1:a|b", "2:c|d"}},
                      ReadCase{"no_final_line_end", "a,b\nc,d", {"1:a|b", "2:c|d"}},
                      ReadCase{"crlf", "a,b\r\nc,d\r\n", {"1:a|b", "2:c|d"}},
                      ReadCase{"empty_fields", ",\n,,x\n", {"1:|", "2:||x"}},
                      ReadCase{"empty_lines_skipped", "\n\r\na\n\n\nb", {"3:a", "6:b"}},
                      ReadCase{"byte_order_mark",
                               "\xEF\xBB\xBF"
                               "a,b\n",
                               {"1:a|b"}},
                      ReadCase{"quoted_comma_and_quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {"1:a,b|say \"hi\""}},
                      ReadCase{"quoted_line_ends", "\"a\nb\",\"c\r\nd\"\nx\n", {"1:a\nb|c\r\nd", "4:x"}},
                      ReadCase{"quoted_empty", "\"\",\"\"\"\"\n", {"1:|\""}},
                      ReadCase{"blanks_around_quotes", " \"a\" , b \n", {"1:a| b "}},
                      ReadCase{"quote_inside_plain_field", "1/3\",a\"b\n", {"1:1/3\"|a\"b"}},
                      ReadCase{"text_after_closing_quote", "\"a\"b,c\nd\n", {"1:!text follows a closing quote", "2:d"}},
                      ReadCase{"unclosed_quote", "a\n\"b\nc\n", {"1:a", "2:!a quoted field is not closed"}},
                      ReadCase{"lone_cr_at_end", "a\r", {"1:a"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A few thousand records of every kind, long enough to fill several blocks.
std::string mixedCsv() {
    // A fixed seed gives the same text every run; the cells include a quoted comma, a doubled
    // quote, a quoted line break, blanks, an empty cell and a two-byte UTF-8 letter, and the rows
    // mix LF, CRLF and extra empty lines.
    std::mt19937 random(7);
    const std::vector<std::string> cells = {"1/3", "", "\"a,b\"", "\"x\"\"y\"", "\"two\nlines\"", "40m", "  ", "é"};
    std::string text;
    for (int r = 0; r < 20000; ++r) {
        const int n = 1 + static_cast<int>(random() % 6);
        for (int c = 0; c < n; ++c)
            text += (c ? "," : "") + cells[random() % cells.size()];
        text += random() % 3 == 0 ? "\r\n" : "\n";
        if (random() % 50 == 0) text += "\n";
    }
    // The last record has no line end, so the end of input must close it.
    return text + "\"last\"";
}

TEST(CsvBlocks, AFileReadsAsTheSameText) {
    const std::string text = mixedCsv();
    // More than 192 KiB, so the file reads cross several blocks at points that fall inside
    // records.
    ASSERT_GT(text.size(), 3u << 16);
    char path[] = "/tmp/csv_test_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Unlinked at once: the file stays readable through fd and is gone once fd is closed, whether
    // or not the checks pass.
    unlink(path);
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // The write left the offset at the end, so the reader must start again from byte 0.
    lseek(fd, 0, SEEK_SET);
    CsvReader reader(fd);
    // Reading the whole text from memory is the reference that file reads must match record for
    // record.
    EXPECT_EQ(readAll(reader), readText(text));
    EXPECT_FALSE(reader.readFailed());
    close(fd);
}

TEST(CsvBlocks, APipeThatDeliversOddPiecesReadsAsTheSameText) {
    const std::string text = mixedCsv();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The writer sends pieces of 1 to 97 bytes, so each read returns a short count that ends at an
    // arbitrary point inside a record; closing the write end gives the reader its end of input.
    std::thread writer([&] {
        std::mt19937 random(11);
        for (size_t at = 0; at < text.size();) {
            const size_t n = std::min<size_t>(1 + random() % 97, text.size() - at);
            at += static_cast<size_t>(write(fds[1], text.data() + at, n));
        }
        close(fds[1]);
    });
    CsvReader reader(fds[0]);
    const auto records = readAll(reader);
    // Joined after reading: the writer can block on a full pipe until the reader drains it.
    writer.join();
    close(fds[0]);
    EXPECT_EQ(records, readText(text));
}

// The text as a pipe delivers it, in pieces of 4 KiB.
std::vector<std::string> readThroughPipe(const std::string& text) {
    int fds[2];
    // Returns a record no case expects, so a failed pipe fails the comparison instead of passing.
    if (pipe(fds) != 0) return {"no pipe"};
    std::thread writer([&] {
        for (size_t at = 0; at < text.size();)
            at += static_cast<size_t>(write(fds[1], text.data() + at, std::min<size_t>(4096, text.size() - at)));
        close(fds[1]);
    });
    CsvReader reader(fds[0]);
    auto records = readAll(reader);
    writer.join();
    close(fds[0]);
    return records;
}

constexpr size_t kMiB = size_t{1} << 20;
// The message a row over the limit gives, with the "!" that readAll puts before errors.
const std::string kTooLong = "!the row is longer than 1 MiB";

struct LimitCase {
    const char* name;
    std::string row;                  // between "a,b\n" and the rows after it
    std::vector<std::string> records; // "-" stands for the long row, read whole
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class RowLimit : public ::testing::TestWithParam<LimitCase> {};

// A row of up to 1 MiB is read, one byte more is one rejected row: wherever
// the blocks of the input end, whatever line ends its quotes hold, and
// without losing a row after it.
TEST_P(RowLimit, IsExactAndSkipsTheWholeRow) {
    const LimitCase& c = GetParam();
    const std::string text = "a,b\n" + c.row + "c,d\ne,f\n";
    std::vector<std::string> expected;
    for (const std::string& r : c.records)
        expected.push_back(r == "-" ? "2:" + c.row.substr(0, c.row.find_last_not_of("\r\n") + 1) : r);
    EXPECT_EQ(readText(text), expected) << "from memory";
    EXPECT_EQ(readThroughPipe(text), expected) << "through a pipe";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RowLimit,
    ::testing::Values(
        LimitCase{"one_mib", std::string(kMiB, 'x') + "\n", {"1:a|b", "-", "3:c|d", "4:e|f"}},
        LimitCase{"one_mib_crlf", std::string(kMiB, 'x') + "\r\n", {"1:a|b", "-", "3:c|d", "4:e|f"}},
        LimitCase{"one_byte_more", std::string(kMiB + 1, 'x') + "\n", {"1:a|b", "2:" + kTooLong, "3:c|d", "4:e|f"}},
        LimitCase{
            "one_byte_more_crlf", std::string(kMiB + 1, 'x') + "\r\n", {"1:a|b", "2:" + kTooLong, "3:c|d", "4:e|f"}},
        LimitCase{"64_kib_more", std::string(kMiB + 65536, 'x') + "\n", {"1:a|b", "2:" + kTooLong, "3:c|d", "4:e|f"}},
        LimitCase{"quote_inside_a_plain_field",
                  std::string(3 * kMiB / 2, 'x') + "\"" + std::string(3 * kMiB / 2, 'y') + "\n",
                  {"1:a|b", "2:" + kTooLong, "3:c|d", "4:e|f"}},
        LimitCase{"line_breaks_in_quotes",
                  [] {
                      std::string cell = "1/3,\"";
                      for (int i = 0; i < 600000; ++i)
                          cell += "a\"\"\n";
                      return cell + "\",40\n";
                  }(),
                  {"1:a|b", "2:" + kTooLong, "600003:c|d", "600004:e|f"}},
        LimitCase{"line_breaks_in_quotes_then_text_after_the_quote",
                  "\"" + std::string(kMiB, '\n') + "\"x\n",
                  {"1:a|b", "2:" + kTooLong, std::to_string(kMiB + 3) + ":c|d", std::to_string(kMiB + 4) + ":e|f"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvWrite, QuotesOnlyWhatNeedsIt) {
    std::string out;
    // Only fields holding a comma, a quote, a CR or LF, or starting with a blank are quoted, with
    // inner quotes doubled; "90mm" and the empty field are written bare.
    for (std::string_view field : {"90mm", "", "a,b", "say \"hi\"", "two\nlines", " blank", "cr\r"}) {
        appendCsvField(out, field);
        out += ';';
    }
    EXPECT_EQ(out, "90mm;;\"a,b\";\"say \"\"hi\"\"\";\"two\nlines\";\" blank\";\"cr\r\";");
    // What is written reads back the same.
    std::string row;
    // The same rules make a row that the reader splits back into the original four fields.
    for (std::string_view field : {"a,b", "say \"hi\"", "two\nlines", " blank"}) {
        if (!row.empty()) row += ',';
        appendCsvField(row, field);
    }
    EXPECT_EQ(readText(row), (std::vector<std::string>{"1:a,b|say \"hi\"|two\nlines| blank"}));
}

} // namespace
} // namespace vistrane::cli

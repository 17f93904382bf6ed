// SPDX-License-Identifier: MIT
#include "batch.h"

#include "exit_status.h"
#include "messages.h"
#include "scene_results.h"

#include "core/calc/ascii_text.h"
#include "core/calc/runtime_error.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vistrane::cli {
namespace {

// Rows copied out of the reader in blocks, so that one block is worked on
// while the next is read: each cell's text is kept once, in one string.
struct Block {
    struct Record {
        long line;
        std::uint32_t firstCell;
        std::uint32_t cellCount;
        std::string error; // a record the reader found malformed
    };
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> cells; // offset and size in text
    std::vector<Record> records;

    void clear() {
        text.clear();
        cells.clear();
        records.clear();
    }
    std::string_view cell(const Record& r, std::size_t c) const {
        const auto& [offset, size] = cells[r.firstCell + c];
        return std::string_view(text).substr(offset, size);
    }
};

// What one part of a block gave, in the order of its rows.
struct Done {
    std::string out;
    std::vector<std::size_t> rowEnds; // in out
    std::string messages;
    long rejected = 0;
    long written = 0;
};

// Rows in a block: enough that starting the work is nothing against doing
// it, few enough that memory stays small.
constexpr std::size_t kBlockRows = 4096;

class Batch {
public:
    Batch(CsvReader& in, const Options& options, OutputStream& out, OutputStream& err)
        : in_(in), options_(options), format_(options.format.value_or(Format::Csv)), out_(out), err_(err),
          parts_(std::max(1u, std::thread::hardware_concurrency())),
          mounting_(options.scene.cameraHeight || options.mountingField.has_value()),
          solve_(!options.scene.solveName.empty()) {}

    int run() {
        if (const auto status = readHeader()) return *status;
        // Rows are worked on in parallel, a block at a time, while the next
        // block is read; results and messages come out in the rows' order.
        std::array<Block, 2> blocks;
        std::vector<std::future<Done>> working;
        for (std::size_t current = 0;; current ^= 1) {
            Block& block = blocks[current];
            const bool more = readBlock(block);
            for (auto& part : working)
                deliver(part.get());
            working.clear();
            // Output that failed ends the run: nothing more could be written.
            if (block.records.empty() || out_.failed()) break;
            const std::size_t rows = block.records.size();
            const std::size_t parts = std::min<std::size_t>(parts_, (rows + 255) / 256);
            for (std::size_t p = 0; p < parts; ++p)
                working.push_back(
                    std::async(std::launch::async, [this, &block, from = rows * p / parts,
                                                    to = rows * (p + 1) / parts] { return work(block, from, to); }));
            if (!more) {
                for (auto& part : working)
                    deliver(part.get());
                break;
            }
        }
        int status = kStatusSuccess;
        if (in_.readFailed()) {
            message(readFailure(in_));
            status = kStatusRejected;
        }
        if (!out_.flush()) {
            sendWriteFailure(err_, out_);
            return kStatusRejected;
        }
        if (rejected_ > 0) {
            message(std::to_string(rejected_) + " of " + std::to_string(rows_) + " rows rejected");
            status = kStatusRejected;
        }
        return status;
    }

private:
    void message(const std::string& text) { sendMessage(err_, text); }

    static void lineMessage(std::string& messages, long line, const std::string& text) {
        messages += "vistrane-calc: line " + std::to_string(line) + ": " + text + "\n";
    }

    // Nothing when the header is good, else the status to end with.
    std::optional<int> readHeader() {
        const CsvReader::Status s = in_.next();
        if (s == CsvReader::Status::End) {
            if (!in_.readFailed()) return kStatusSuccess; // no input, no output
            message(readFailure(in_));
            return kStatusRejected;
        }
        if (s == CsvReader::Status::Error) {
            message("line " + std::to_string(in_.line()) + ": " + std::string(in_.error()));
            return kStatusUsage;
        }
        std::array<bool, kFieldCount> seen{};
        for (std::string_view cell : in_.fields()) {
            const std::string_view name = trimBlanks(cell);
            const auto field = fieldFromName(name);
            const std::string at = "line " + std::to_string(in_.line()) + ": ";
            if (!field) {
                message(at + "unknown column " + shown(name) + ": the columns are " + fieldList());
                return kStatusUsage;
            }
            if (seen[static_cast<size_t>(*field)]) {
                message(at + "column " + shown(name) + " appears twice");
                return kStatusUsage;
            }
            seen[static_cast<size_t>(*field)] = true;
            columns_.push_back(*field);
            if (isMountingField(*field)) mounting_ = true;
            if (*field == Field::Solve) {
                // The sheets show the camera as it is.
                if (format_ == Format::SceneLines) {
                    message(at + "column " + shown(name)
                            + " cannot be used with '--report': the design sheet shows the camera as it is");
                    return kStatusUsage;
                }
                solve_ = true;
            }
        }
        if (!seen[static_cast<size_t>(Field::Distance)] && !options_.scene.distance) {
            message("line " + std::to_string(in_.line()) + ": no distance column, and no --distance for the rows");
            return kStatusUsage;
        }
        if (format_ == Format::Csv) {
            appendCsvHeader(out_.buffer(), mounting_, solve_);
            out_.endRow();
        }
        return std::nullopt;
    }

    // Up to kBlockRows records; false once the input has ended.
    bool readBlock(Block& block) {
        block.clear();
        while (block.records.size() < kBlockRows) {
            const CsvReader::Status s = in_.next();
            if (s == CsvReader::Status::End) return false;
            ++rows_;
            Block::Record record{in_.line(), static_cast<std::uint32_t>(block.cells.size()), 0, {}};
            if (s == CsvReader::Status::Error) {
                record.error = in_.error();
            } else {
                for (std::string_view cell : in_.fields()) {
                    block.cells.emplace_back(block.text.size(), cell.size());
                    block.text += cell;
                }
                record.cellCount = static_cast<std::uint32_t>(in_.fields().size());
            }
            block.records.push_back(std::move(record));
        }
        return true;
    }

    Done work(const Block& block, std::size_t from, std::size_t to) const {
        Done done;
        SceneResults results;
        for (std::size_t i = from; i < to; ++i)
            row(block, block.records[i], results, done);
        return done;
    }

    void deliver(Done&& done) {
        std::string& out = out_.buffer();
        // Text results stand apart by an empty line; each part begins with one.
        const std::size_t dropped = format_ == Format::Text && written_ == 0 && !done.out.empty() ? 1 : 0;
        const std::size_t base = out.size();
        out.append(done.out, dropped);
        for (const std::size_t end : done.rowEnds)
            out_.endRowAt(base + end - dropped);
        out_.flushIfFull();
        if (!done.messages.empty()) {
            err_.buffer() += done.messages;
            err_.flush();
        }
        rejected_ += done.rejected;
        written_ += done.written;
    }

    void row(const Block& block, const Block::Record& record, SceneResults& results, Done& done) const {
        const auto reject = [&](const std::string& text) {
            lineMessage(done.messages, record.line, text);
            ++done.rejected;
        };
        if (!record.error.empty()) {
            reject(record.error);
            return;
        }
        if (record.cellCount != columns_.size()) {
            reject(std::to_string(record.cellCount) + (record.cellCount == 1 ? " field" : " fields")
                   + " where the header names " + std::to_string(columns_.size()));
            return;
        }
        Scene scene = options_.scene;
        bool bad = false;
        std::optional<Field> mountingField;                   // the first cell about the mounting other than its height
        std::array<std::string, kFieldGroupCount> groupCells; // the fields of each group the row gives
        for (std::size_t c = 0; c < record.cellCount; ++c) {
            const std::string_view cell = trimBlanks(block.cell(record, c));
            if (cell.empty()) continue;
            const Field field = columns_[c];
            if (isMountingField(field) && field != Field::Height && !mountingField) mountingField = field;
            if (const auto group = fieldGroup(field)) {
                std::string& cells = groupCells[static_cast<size_t>(*group)];
                cells += (cells.empty() ? "" : ", ") + std::string(fieldName(field));
            }
            if (!setField(scene, field, cell)) {
                lineMessage(done.messages, record.line,
                            std::string(fieldName(field)) + ": invalid value " + shown(cell) + ": expected "
                                + fieldExpectation(field));
                bad = true;
            }
        }
        for (int g = 0; g < kFieldGroupCount; ++g)
            if (groupCells[static_cast<size_t>(g)].find(',') != std::string::npos) {
                lineMessage(done.messages, record.line,
                            groupCells[static_cast<size_t>(g)] + ": give only one of " + groupFieldList(FieldGroup(g)));
                bad = true;
            }
        SceneCheck check;
        if (!bad) {
            const SceneSource source{
                "column", [](Field field) { return shown(fieldName(field)); },
                [](Field field) { return "a " + std::string(fieldName(field)) + " cell or " + longOption(field); },
                mountingField};
            check = checkScene(scene, source);
            if (!check.problem.empty()) {
                lineMessage(done.messages, record.line, check.problem);
                bad = true;
            }
        }
        if (bad) {
            ++done.rejected;
            return;
        }
        try {
            computeScene(scene, check.level, results);
        } catch (const RuntimeError& e) {
            reject(e.what());
            return;
        }
        std::optional<FieldProblem> fault = mountingFault(scene, results);
        if (!fault && check.solveLevel >= 0) fault = solveScene(scene, check.solveLevel, results);
        if (fault) {
            reject(std::string(fieldName(fault->field)) + ": " + fault->problem);
            return;
        }
        if (format_ == Format::Text) done.out += '\n';
        appendResults(done.out, format_, results, mounting_, solve_);
        done.rowEnds.push_back(done.out.size());
        ++done.written;
    }

    CsvReader& in_;
    const Options& options_;
    Format format_;
    OutputStream& out_;
    OutputStream& err_;
    const unsigned parts_;
    std::vector<Field> columns_;
    // The run places cameras on walls: its output has the mounting's columns.
    bool mounting_ = false;
    // A level to solve for, by option or column: the output has the solve's columns.
    bool solve_ = false;
    long rows_ = 0;
    long rejected_ = 0;
    long written_ = 0;
};

} // namespace

int runBatch(CsvReader& input, const Options& options, OutputStream& out, OutputStream& err) {
    return Batch(input, options, out, err).run();
}

} // namespace vistrane::cli

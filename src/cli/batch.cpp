// SPDX-License-Identifier: MIT
#include "batch.h"

#include "scene_results.h"

#include "core/ascii_text.h"
#include "core/runtime_error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace vistrane::cli {
namespace {

// A value as the messages show it: on one line, whatever the cell held.
std::string shown(std::string_view value) {
    std::string s = "'";
    for (char c : value)
        s += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return s + "'";
}

std::string allColumns() {
    std::string list;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) list += ", ";
        list += fieldName(static_cast<Field>(i));
    }
    return list;
}

bool isSizeField(Field f) { return f == Field::Zoom || f == Field::Share || f == Field::Level; }

class Batch {
public:
    Batch(CsvReader& in, const Options& options, OutputStream& out, OutputStream& err)
        : in_(in), options_(options), format_(options.format.value_or(Format::Csv)), out_(out), err_(err) {}

    int run() {
        if (const int status = readHeader(); status >= 0) return status;
        for (;;) {
            const CsvReader::Status s = in_.next();
            if (s == CsvReader::Status::End) break;
            ++rows_;
            if (s == CsvReader::Status::Error) {
                reject(std::string(in_.error()));
                continue;
            }
            row();
        }
        int status = 0;
        if (in_.readFailed()) {
            message("cannot read standard input: " + std::string(std::strerror(errno)));
            status = 1;
        }
        if (!out_.flush()) {
            message("cannot write standard output: " + std::string(std::strerror(errno)));
            return 1;
        }
        if (rejected_ > 0) {
            message(std::to_string(rejected_) + " of " + std::to_string(rows_) + " rows rejected");
            status = 1;
        }
        return status;
    }

private:
    void message(const std::string& text) {
        err_.buffer() += "vistrane-calc: " + text + "\n";
        err_.flush();
    }

    void lineMessage(const std::string& text) { message("line " + std::to_string(in_.line()) + ": " + text); }

    void reject(const std::string& text) {
        lineMessage(text);
        ++rejected_;
    }

    // -1 when the header is good, else the status to end with.
    int readHeader() {
        const CsvReader::Status s = in_.next();
        if (s == CsvReader::Status::End) {
            if (!in_.readFailed()) return 0; // no input, no output
            message("cannot read standard input: " + std::string(std::strerror(errno)));
            return 1;
        }
        if (s == CsvReader::Status::Error) {
            lineMessage(std::string(in_.error()));
            return 2;
        }
        std::array<bool, kFieldCount> seen{};
        for (std::string_view cell : in_.fields()) {
            const std::string_view name = trimBlanks(cell);
            const auto field = fieldFromName(name);
            if (!field) {
                lineMessage("unknown column " + shown(name) + ": the columns are " + allColumns());
                return 2;
            }
            if (seen[static_cast<size_t>(*field)]) {
                lineMessage("column " + shown(name) + " appears twice");
                return 2;
            }
            seen[static_cast<size_t>(*field)] = true;
            columns_.push_back(*field);
        }
        if (!seen[static_cast<size_t>(Field::Distance)] && !options_.scene.distance) {
            lineMessage("no distance column, and no --distance for the rows");
            return 2;
        }
        if (format_ == Format::Csv) appendCsvHeader(out_.buffer());
        return -1;
    }

    void row() {
        const auto& cells = in_.fields();
        if (cells.size() != columns_.size()) {
            reject(std::to_string(cells.size()) + (cells.size() == 1 ? " field" : " fields")
                   + " where the header names " + std::to_string(columns_.size()));
            return;
        }
        Scene scene = options_.scene;
        bool bad = false;
        std::string sizeCells;
        for (size_t c = 0; c < cells.size(); ++c) {
            const std::string_view cell = trimBlanks(cells[c]);
            if (cell.empty()) continue;
            const Field field = columns_[c];
            if (isSizeField(field)) sizeCells += (sizeCells.empty() ? "" : ", ") + std::string(fieldName(field));
            if (!setField(scene, field, cell)) {
                const std::string expected =
                    field == Field::Level ? "the name of a level of detail" : std::string(fieldExpectation(field));
                lineMessage(std::string(fieldName(field)) + ": invalid value " + shown(cell) + ": expected "
                            + expected);
                bad = true;
            }
        }
        if (sizeCells.find(',') != std::string::npos) {
            lineMessage(sizeCells + ": give only one of zoom, share and level");
            bad = true;
        }
        if (!bad && !scene.distance) {
            lineMessage("distance: missing, and no --distance given");
            bad = true;
        }
        int level = -1;
        if (!bad && scene.sizeKind == SizeKind::Level) {
            if (const auto found = resolveLevel(scene)) {
                level = *found;
            } else {
                lineMessage("level: invalid value " + shown(scene.levelName) + ": expected " + levelExpectation(scene));
                bad = true;
            }
        }
        if (bad) {
            ++rejected_;
            return;
        }
        try {
            computeScene(scene, level, results_);
        } catch (const RuntimeError& e) {
            reject(e.what());
            return;
        }
        std::string& out = out_.buffer();
        if (format_ == Format::Text && written_ > 0) out += '\n';
        appendResults(out, format_, results_);
        ++written_;
        out_.flushIfFull();
    }

    CsvReader& in_;
    const Options& options_;
    Format format_;
    OutputStream& out_;
    OutputStream& err_;
    std::vector<Field> columns_;
    SceneResults results_;
    long rows_ = 0;
    long rejected_ = 0;
    long written_ = 0;
};

} // namespace

int runBatch(CsvReader& input, const Options& options, OutputStream& out, OutputStream& err) {
    return Batch(input, options, out, err).run();
}

} // namespace vistrane::cli

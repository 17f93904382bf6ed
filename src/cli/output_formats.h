// SPDX-License-Identifier: MIT
// The three ways a scene's results are written: lines for a reader, one JSON
// object on one line, or a CSV row under a fixed header; CSV and JSON hold
// the same columns, from one table. Each appends to a string that the caller
// writes out in large pieces.
#pragma once

#include "scene_results.h"

#include "core/calc/scene_line.h"

#include <string>

namespace vistrane::cli {

// SceneLines is no --format: it hands the scenes themselves to the design
// sheets of --report.
enum class Format { Text, Json, Csv, SceneLines };

void appendText(std::string& out, const SceneResults& r);
void appendJson(std::string& out, const SceneResults& r);
void appendCsvHeader(std::string& out);
void appendCsvRow(std::string& out, const SceneResults& r);
// The CSV columns for a reader: "sensor_mm, target_size, ... for N = 1 to 7
// (empty past the standard's last level)."
std::string csvColumnsText();

inline void appendResults(std::string& out, Format format, const SceneResults& r) {
    switch (format) {
    case Format::Text: appendText(out, r); break;
    case Format::Json: appendJson(out, r); break;
    case Format::Csv: appendCsvRow(out, r); break;
    case Format::SceneLines:
        out += sceneLine(r.cameraInputs);
        out += '\n';
        break;
    }
}

} // namespace vistrane::cli

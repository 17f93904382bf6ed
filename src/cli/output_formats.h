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

// `mounting`: the run places cameras on walls, so JSON has a "mounting"
// (null for a scene without a camera height) and CSV its columns after the
// others (empty for such a scene). Without it the outputs are those of a
// run that knows no mounting. Text gives a scene's mounting when it has one.
void appendText(std::string& out, const SceneResults& r);
// `solve`: the run solves for a level, so JSON has a "solve" (null for a
// scene without one) and CSV its columns at the end (empty for such a
// scene). Text gives a scene's solve when it has one.
void appendJson(std::string& out, const SceneResults& r, bool mounting = false, bool solve = false);
void appendCsvHeader(std::string& out, bool mounting = false, bool solve = false);
void appendCsvRow(std::string& out, const SceneResults& r, bool mounting = false, bool solve = false);
// The CSV columns for a reader: "sensor_mm, target_size, ... for N = 1 to 7
// (empty past the standard's last level)."
std::string csvColumnsText();
// The mounting's CSV columns for a reader.
std::string csvMountingColumnsText();
// The solve's CSV columns for a reader.
std::string csvSolveColumnsText();

inline void appendResults(std::string& out, Format format, const SceneResults& r, bool mounting = false,
                          bool solve = false) {
    switch (format) {
    case Format::Text: appendText(out, r); break;
    case Format::Json: appendJson(out, r, mounting, solve); break;
    case Format::Csv: appendCsvRow(out, r, mounting, solve); break;
    case Format::SceneLines:
        out += sceneLine(r.cameraInputs, r.place.value_or(MountingPlace{}));
        out += '\n';
        break;
    }
}

} // namespace vistrane::cli

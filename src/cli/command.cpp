// SPDX-License-Identifier: MIT
#include "command.h"

#include "arguments.h"
#include "batch.h"
#include "messages.h"
#include "scene_results.h"
#include "sheet_command.h"

#include "core/calc/runtime_error.h"

#include <string>

namespace vistrane::cli {
namespace {

// A refused argument: the message, and where to read about the arguments.
void sendUsageError(OutputStream& err, const std::string& message) {
    sendMessage(err, message + "\nTry 'vistrane-calc --help' for more information.");
}

int finish(OutputStream& out, OutputStream& err) {
    if (out.flush()) return kStatusSuccess;
    sendWriteFailure(err, out);
    return kStatusRejected;
}

// One scene, from the arguments.
int runScene(const Options& o, OutputStream& out, OutputStream& err) {
    SceneResults r;
    try {
        // The arguments have found the level, and its standard.
        const int level = o.scene.sizeKind == SizeKind::Level ? *findLevel(o.scene.standard, o.scene.levelName) : -1;
        computeScene(o.scene, level, r);
    } catch (const RuntimeError& e) {
        sendMessage(err, e.what());
        return kStatusRejected;
    }
    std::optional<FieldProblem> fault = mountingFault(o.scene, r);
    const bool solve = !o.scene.solveName.empty();
    // The arguments have found the level to solve for too.
    if (!fault && solve) fault = solveScene(o.scene, *findLevel(o.scene.standard, o.scene.solveName), r);
    if (fault) {
        sendUsageError(err, "option " + shown(optionOf(o, fault->field)) + ": " + fault->problem);
        return kStatusUsage;
    }
    const Format format = o.format.value_or(Format::Text);
    const bool mounting = o.scene.cameraHeight.has_value();
    if (format == Format::Csv) {
        appendCsvHeader(out.buffer(), mounting, solve);
        out.endRow();
    }
    appendResults(out.buffer(), format, r, mounting, solve);
    out.endRow();
    return finish(out, err);
}

// The scenes go to the sheet command as lines, after every message about a
// bad row: the sheets of the good ones are written all the same.
int runReport(const Options& o, CsvReader& input, OutputStream& err) {
    // Refused before a row is read: a long batch need not be computed to
    // learn that its report cannot be written.
    if (const std::optional<std::string> refused = reportRefused(o.report)) {
        sendMessage(err, *refused);
        return kStatusNoReport;
    }
    std::string lines;
    int status = kStatusSuccess;
    {
        OutputStream scenes(lines);
        Options asLines = o;
        asLines.format = Format::SceneLines;
        status = o.batch ? runBatch(input, asLines, scenes, err) : runScene(asLines, scenes, err);
        scenes.flush();
    }
    if (status == kStatusUsage) return status;
    if (lines.empty()) {
        // Every row rejected has been named; an input with no row at all
        // has not.
        if (status == kStatusSuccess)
            sendMessage(err, "nothing to draw: the input holds no scene, so no report is written");
        return kStatusRejected;
    }
    if (!writeSheets(sheetCommandPath(), o.report, lines, err)) return kStatusNoReport;
    return status;
}

} // namespace

int runCommand(std::span<const char* const> args, CsvReader& input, OutputStream& out, OutputStream& err) {
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.options) {
        sendUsageError(err, parsed.error);
        return kStatusUsage;
    }
    const Options& o = *parsed.options;
    if (o.help) {
        out.buffer() += helpText();
        return finish(out, err);
    }
    if (o.version) {
        out.buffer() += versionText();
        return finish(out, err);
    }
    if (!o.report.empty()) return runReport(o, input, err);
    if (o.batch) return runBatch(input, o, out, err);
    return runScene(o, out, err);
}

} // namespace vistrane::cli

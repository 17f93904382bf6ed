// SPDX-License-Identifier: MIT
// The command line of vistrane-calc: GNU-style short and long options, each
// value checked as it is read.
#pragma once

#include "output_formats.h"
#include "scene_fields.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace vistrane::cli {

struct Options {
    Scene scene; // the one scene, or what empty batch cells take
    // For each group of fields, the one given and the option as typed ("-z",
    // "--share"); none where none was.
    struct Given {
        Field field;
        std::string option;
    };
    std::array<std::optional<Given>, kFieldGroupCount> given;
    // Each field's option as last typed ("-d", "--distance"); empty where
    // none was given.
    std::array<std::string, kFieldCount> typed;
    // The first field about the mounting other than its height that an
    // option gave.
    std::optional<Field> mountingField;
    std::optional<Format> format;
    std::string report; // --report: the PDF of design sheets to write
    bool batch = false;
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    std::optional<Options> options;
    std::string error; // when there are no options: names the argument at fault
};

// The option that gave the field, as typed; its long option where none did.
std::string optionOf(const Options& options, Field field);

// The options that give a field: "-d or --distance", "--height".
std::string giveWith(Field field);
// A field's long option: "--ground-distance".
std::string longOption(Field field);

// The arguments after the program's name. The options keep views into them.
ParsedArguments parseArguments(std::span<const char* const> args);

std::string helpText();
std::string versionText();

} // namespace vistrane::cli

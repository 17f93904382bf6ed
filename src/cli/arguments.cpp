// SPDX-License-Identifier: MIT
#include "arguments.h"

#include "enum_table.h"
#include "messages.h"

#include "core/calc/ascii_text.h"

#include "vistrane/version.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace vistrane::cli {
namespace {

enum class Action { SetField, SetFormat, Report, Batch, ExtendedRange, Help, Version };

struct CommandOption {
    char shortName; // 0: long only
    std::string longName;
    Action action;
    Field field = Field::Sensor;
    bool takesValue() const {
        return action == Action::SetField || action == Action::SetFormat || action == Action::Report;
    }
};

// The short option of each field, 0 for none. Its long option is the
// field's name, the batch column's, with "-" for "_".
struct FieldOption {
    Field field;
    char shortName;
};
constexpr std::array<FieldOption, kFieldCount> kFieldOptions = {{
    {Field::Sensor, 's'},
    {Field::Target, 't'},
    {Field::Distance, 'd'},
    {Field::Zoom, 'z'},
    {Field::Share, 'p'},
    {Field::Level, 'l'},
    {Field::Resolution, 'r'},
    {Field::Standard, 0},
    {Field::Units, 'u'},
    {Field::PixelPitch, 0},
    {Field::FocalLength, 0},
    {Field::Hfov, 0},
    {Field::Height, 0},
    {Field::TargetHeight, 0},
    {Field::Point, 0},
    {Field::Tilt, 0},
    {Field::GroundDistance, 0},
    {Field::Solve, 0},
}};
static_assert(coversInOrder(kFieldOptions, &FieldOption::field), "one row per field, in the fields' order");

// The fields' options, then the others.
const std::vector<CommandOption>& commandOptions() {
    static const std::vector<CommandOption> options = [] {
        std::vector<CommandOption> all;
        for (const FieldOption& f : kFieldOptions) {
            std::string name(fieldName(f.field));
            std::replace(name.begin(), name.end(), '_', '-');
            all.push_back({f.shortName, std::move(name), Action::SetField, f.field});
        }
        all.insert(all.end(), {
                                  {'x', "extended-range", Action::ExtendedRange},
                                  {'f', "format", Action::SetFormat},
                                  {0, "report", Action::Report},
                                  {'b', "batch", Action::Batch},
                                  {'h', "help", Action::Help},
                                  {'V', "version", Action::Version},
                              });
        return all;
    }();
    return options;
}

const CommandOption* findLong(std::string_view name) {
    for (const CommandOption& o : commandOptions())
        if (o.longName == name) return &o;
    return nullptr;
}

const CommandOption* findShort(char name) {
    for (const CommandOption& o : commandOptions())
        if (o.shortName != 0 && o.shortName == name) return &o;
    return nullptr;
}

const CommandOption& optionFor(Field field) { return commandOptions()[static_cast<size_t>(field)]; }

// `text` after `first`, its words in lines of at most 78 characters, every
// line after the first indented as far as `first` is long.
std::string wrapped(std::string_view first, std::string_view text) {
    constexpr std::size_t kWidth = 78;
    std::string out;
    std::string line(first);
    bool empty = true;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = text.find_first_not_of(' ', end);
        if (at == std::string_view::npos) at = text.size();
        if (word.empty()) continue;
        if (!empty && line.size() + 1 + word.size() > kWidth) {
            out += line + "\n";
            line.assign(first.size(), ' ');
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
    }
    return out + line + "\n";
}

std::string invalidValue(std::string_view typed, std::string_view value, std::string_view expected) {
    return "invalid value " + shown(value) + " for option " + shown(typed) + ": expected " + std::string(expected);
}

std::optional<Format> formatFromName(std::string_view name) {
    if (equalsIgnoringCase(name, "text")) return Format::Text;
    if (equalsIgnoringCase(name, "json")) return Format::Json;
    if (equalsIgnoringCase(name, "csv")) return Format::Csv;
    return std::nullopt;
}

class Parser {
public:
    // An error message, or empty when the option is taken.
    std::string apply(const CommandOption& o, std::string_view typed, std::string_view value) {
        switch (o.action) {
        case Action::SetField:
            if (const auto group = fieldGroup(o.field)) {
                auto& given = options.given[static_cast<size_t>(*group)];
                if (given && given->field != o.field)
                    return "options " + shown(given->option) + " and " + shown(typed)
                           + " cannot be used together: give one of " + groupFieldList(*group);
                given = Options::Given{o.field, std::string(typed)};
            }
            options.typed[static_cast<size_t>(o.field)] = typed;
            if (isMountingField(o.field) && o.field != Field::Height && !options.mountingField)
                options.mountingField = o.field;
            if (!setField(options.scene, o.field, value)) return invalidValue(typed, value, fieldExpectation(o.field));
            return {};
        case Action::SetFormat:
            options.format = formatFromName(value);
            if (!options.format) return invalidValue(typed, value, "text, json or csv");
            return {};
        case Action::Report:
            if (value.empty()) return invalidValue(typed, value, "the name of the PDF file to write");
            options.report = value;
            return {};
        case Action::Batch: options.batch = true; return {};
        case Action::ExtendedRange: options.scene.extendedRange = true; return {};
        case Action::Help: options.help = true; return {};
        case Action::Version: options.version = true; return {};
        }
        return {};
    }

    Options options;
};

} // namespace

std::string giveWith(Field field) {
    const char shortName = optionFor(field).shortName;
    return shortName != 0 ? std::string{'-', shortName} + " or " + longOption(field) : longOption(field);
}

std::string longOption(Field field) { return "--" + optionFor(field).longName; }

std::string optionOf(const Options& options, Field field) {
    if (const std::string& typed = options.typed[static_cast<size_t>(field)]; !typed.empty()) return typed;
    return longOption(field);
}

ParsedArguments parseArguments(std::span<const char* const> args) {
    Parser p;
    auto fail = [](std::string message) { return ParsedArguments{std::nullopt, std::move(message)}; };
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') return fail("unexpected argument " + shown(arg));
        if (arg[1] == '-') {
            const auto equals = arg.find('=');
            const std::string_view typed = arg.substr(0, equals);
            const CommandOption* o = findLong(typed.substr(2));
            if (!o) return fail("unknown option " + shown(typed));
            std::string_view value;
            if (equals != std::string_view::npos) {
                if (!o->takesValue()) return fail("option " + shown(typed) + " takes no value");
                value = arg.substr(equals + 1);
            } else if (o->takesValue()) {
                if (i + 1 >= args.size()) return fail("option " + shown(typed) + " needs a value");
                value = args[++i];
            }
            if (std::string error = p.apply(*o, typed, value); !error.empty()) return fail(error);
            continue;
        }
        // Short options: flags may be grouped (-xb), a value may follow at once (-d40).
        for (size_t j = 1; j < arg.size(); ++j) {
            const std::string typed{'-', arg[j]};
            const CommandOption* o = findShort(arg[j]);
            if (!o) return fail("unknown option " + shown(typed));
            std::string_view value;
            if (o->takesValue()) {
                if (j + 1 < arg.size()) {
                    value = arg.substr(j + 1);
                } else {
                    if (i + 1 >= args.size()) return fail("option " + shown(typed) + " needs a value");
                    value = args[++i];
                }
                j = arg.size();
            }
            if (std::string error = p.apply(*o, typed, value); !error.empty()) return fail(error);
        }
    }
    Options& o = p.options;
    if (!o.report.empty() && o.format)
        return fail("options '--report' and '--format' cannot be used together: the report is a PDF");
    if (o.help || o.version) return {std::move(o), {}};
    const std::string solveOption = optionOf(o, Field::Solve);
    const bool solve = !o.scene.solveName.empty();
    if (solve && !o.report.empty())
        return fail("options " + shown(solveOption)
                    + " and '--report' cannot be used together: the design sheet shows the camera as it is");
    if (o.batch) {
        // Each row may choose its standard: the name must be a level of one.
        if (solve && !isAnyLevel(o.scene.solveName))
            return fail(invalidValue(solveOption, o.scene.solveName, solveExpectation(Scene{})));
        return {std::move(o), {}};
    }
    // One scene: the options name what is at fault.
    const SceneSource source{"option", [&o](Field field) { return shown(optionOf(o, field)); }, giveWith,
                             o.mountingField};
    if (std::string problem = checkScene(o.scene, source).problem; !problem.empty()) return fail(std::move(problem));
    return {std::move(o), {}};
}

std::string versionText() { return "vistrane-calc (Vistrane) " + std::string(kVersion) + "\n"; }

std::string helpText() {
    std::string text =
        R"(Usage: vistrane-calc -d DISTANCE [-s SENSOR | --pixel-pitch UM] [-t TARGET]
                     [-z ZOOM | -p SHARE | -l LEVEL] [-r WxH]
                     [--focal-length MM | --hfov DEGREES] [--standard STD]
                     [-u UNITS] [-x] [-f FORMAT | --report FILE.pdf]
                     [--height M [--target-height M] [--point POINT]
                      [--tilt DEGREES] [--ground-distance M]] [--solve LEVEL]
       vistrane-calc -b [OPTIONS] < scenes.csv
Computes a CCTV camera's lens as the Vistrane window does, and the pixel
density at the target that a real camera gives, with the levels of detail it
meets.

Scene:
)"
        + wrapped("  -s, --sensor SENSOR      ",
                  "an optical format: " + sensorFormatList(" or ") + " (default "
                      + std::string(withoutInchMark(sensorFormat(Sensor::Third).name))
                      + "); or the sensor height in mm from 0.1 to 100; or the picture's area on the sensor, "
                        "WIDTHxHEIGHT in mm (5.57x3.13)")
        + R"(      --pixel-pitch UM     the pixel pitch in micrometres, 0.1 to 100: the
                           sensor is the pitch times the resolution
)" + R"(  -t, --target TARGET      man (1.6 m), car (1.42 m), building (8 m), or a
                           height in metres from 0.001 to 36.4 (default man)
  -d, --distance DISTANCE  metres (40, 40m) or feet (131ft), 0.1 m to 100 km
  -z, --zoom ZOOM          the window's zoom value from 0.01 to 100000: 900
                           makes the target fill the screen height (default)
  -p, --share PERCENT      the target's share of the screen height, 0.01 to
                           10000 percent (zoom = share x 9)
  -l, --level LEVEL        a level of detail: the smallest zoom at which the
                           density meets it; its name chooses the standard
                           unless --standard is given
  -r, --resolution WxH     the camera's picture in pixels, 1 to 20000 each
                           (default 1920x1080); 720x576, 704x576 and 720x480
                           are shown 4:3
      --focal-length MM    the camera's own lens, 0.1 to 2999 mm, or a
                           varifocal range (2.8-12): results at both ends
      --hfov DEGREES       the data sheet's horizontal angle of view, 1 to 179
                           (default: the focal length worked out as the
                           window does)
      --standard STANDARD  iec2025 (IEC 62676-4:2025, the default) or en2014
                           (EN 62676-4:2014/2015, DORI)
  -u, --units UNITS        metric (the default) or imperial (feet, px/ft)
  -x, --extended-range     distances in whole metres, as with Extended Range
                           (the mounting's and the solve's keep their steps)
Mounting (a camera on a wall over flat ground; lengths in metres, 4 or 4m, or
feet, 13ft):
      --height HEIGHT      the camera's height above the ground, 0 to 1000 m:
                           adds where the camera hangs to the results
      --target-height H    the height of the point of interest, 0 to 1000 m
                           (default: the point's own)
      --point POINT        face (1.6 m), plate (a number plate, 0.5 m) or
                           other (0 m); the default follows the target: the
                           man's face, a car's plate, any other's foot. Only
                           a face is warned about when seen from more than 15
                           degrees above
      --tilt DEGREES       the tilt below horizontal, -89 to 89 (negative:
                           above it), or auto (the default: aimed at the
                           point)
      --ground-distance D  the distance on the ground from the wall to the
                           point, 0 to 100 km; without it the distance (-d) is
                           taken along the line of sight
Solve:
      --solve LEVEL        what to set to meet a level of detail (its name
                           chooses the standard unless --standard or -l does):
                           the focal length, how far the level is then met,
                           and with --height the highest mounting for a face
                           within 15 degrees and the blind zone
Output:
  -f, --format FORMAT      text (the default), json or csv (the default with
                           --batch)
      --report FILE        write the design sheet of each scene into FILE, a
                           PDF of one page per scene, instead of the results
  -b, --batch              read scenes as CSV rows from standard input
  -h, --help               show this help and exit
  -V, --version            show the version and exit

Levels in px/m:
)";
    for (const DensityStandardRow& s : kDensityStandards) {
        std::string line = "  " + std::string(s.key) + ":";
        const size_t indent = line.size();
        for (const DensityLevel& level : s.levels) {
            std::array<char, 16> n;
            const auto end = std::to_chars(n.data(), n.data() + n.size(), level.pixelsPerMetre).ptr;
            const std::string item = " " + std::string(level.name) + " " + std::string(n.data(), end);
            if (line.size() + item.size() + 1 > 78) {
                text += line + "\n";
                line = std::string(indent, ' ');
            }
            line += item + (&level == &s.levels.back() ? "" : ",");
        }
        text += line + "\n";
    }
    text += R"(
Results: under "Main window" the texts of the window (focal length; vertical
and horizontal angle in degrees; field height and width; distance; the man's
share of the screen), or "Out of Range" alone from 3000 mm up. Then under
"Camera" the camera: the picture takes
its own shape on the sensor (a format is its diagonal), its lens is the
window's focal length unless one is given, and it gives the field at the
target, the density across and up (a level is met only where both meet it),
the target's share of the picture, and the lens that frames the target as the
window does; the highest level met, and for each level the focal length that
gives it at this distance and the greatest distance at which the lens in use
still gives it. Numbers are written with a decimal point; the JSON and CSV
numbers carry seven significant digits, as the inputs do, the same in both,
never with an exponent and without trailing zeros (100000, 826.0902).

JSON: one object per scene, on one line, with "inputs", "lens" (the texts,
null where none is shown), "values" (the numbers behind them), "camera",
"tele" (a varifocal lens's tele end; null values otherwise) and "density"
(with its "levels").
)" + wrapped("", "CSV: " + csvColumnsText())
            + R"(
Mounting: with --height the text ends with the line of sight and the angle
down to the point, the tilt, the blind zone under the camera, where the upper
edge of the view meets the ground (or the horizon), the density at the near
edge, the point and the far edge, the warning for a face seen from more than
15 degrees above with the distance or height that gives 15 degrees, and the
zone along the ground where each level is the highest met, one line each.
JSON adds "mounting" with its "zones", one for each level; CSV adds, after
the columns above:
)" + wrapped("", csvMountingColumnsText())
            + R"(
Solve: with --solve the text ends with the focal length to set for the level
at the scene's distance (the line of sight with --ground-distance): the
shortest the window shows that meets it, within a varifocal range (its wide
end where that meets it too), or, where the lens in use cannot meet it, the
lens that would; the farthest distance at which that focal length meets the
level, given as the distance is (rounded down); with --height and a face the
highest mounting that keeps it within 15 degrees at its distance on the
ground (rounded down), and the blind zone at that focal length (rounded up).
A level that no lens up to 2999 mm meets is refused. JSON adds "solve"; CSV
adds at the end:
)" + wrapped("", csvSolveColumnsText())
            + "\n"
            + wrapped(
                "", "Batch: the first row names the columns, any of " + fieldList()
                        + ", in any order. Empty cells take the command line's values or the defaults. One "
                          "result row is written per scene; a row that cannot be read is reported on standard "
                          "error with its line and field, and left out. With a mounting column or option, "
                          "every row has the mounting's fields, empty (null) for a row without a height; with a solve "
                          "column or --solve, the solve's, empty (null) for a row without a level to solve for.")
            + R"(
Exit status: 0 when everything was computed, 1 when batch rows were rejected
or the output could not be written (a file that fills up is cut back to its
last whole row), 2 for bad arguments or a bad header row. A closed pipe
(| head -1) ends the program quietly by SIGPIPE, as it ends other filters.
)";
    return text;
}

} // namespace vistrane::cli

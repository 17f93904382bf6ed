// SPDX-License-Identifier: MIT
// Every example the help pages and the man page show is run, and what they
// say it prints must be what it prints: a page that drifts from the program
// fails here.
//
// The help pages mark their examples: <pre class="command"> is run by the
// shell, each <pre class="output"> after it is a stretch of what it printed
// (on standard output or error, or into a file it wrote), and a
// <pre class="file"> is what the next command reads with "<". The man page's
// examples are its .EX blocks: "$ command" and the output below it; a block
// without "$" holds commands that must succeed. A line "..." stands for any
// lines left out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A folder of this run's own: other runs may be testing at the same time.
fs::path scratch(const std::string& name) {
    return fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
}

bool isElision(std::string_view line) { return line == "..." || line == "\u2026"; }

// Whether `shown` is a stretch of `printed`: its lines one after another,
// a "..." line standing for any number of lines.
bool showsPartOf(const std::vector<std::string>& shown, const std::vector<std::string>& printed) {
    const auto matchFrom = [&](auto& self, std::size_t s, std::size_t p) -> bool {
        if (s == shown.size()) return true;
        if (isElision(shown[s])) {
            for (std::size_t q = p; q <= printed.size(); ++q)
                if (self(self, s + 1, q)) return true;
            return false;
        }
        return p < printed.size() && shown[s] == printed[p] && self(self, s + 1, p + 1);
    };
    for (std::size_t start = 0; start < printed.size(); ++start)
        if (matchFrom(matchFrom, 0, start)) return true;
    return false;
}

struct Example {
    std::string command;            // for the shell
    std::vector<std::string> shown; // each a stretch of the output
    std::string input;              // what the command reads with "<", if anything
    std::string where;              // the page, for the messages
};

struct Ran {
    int status = -1;
    std::vector<std::string> outputs; // standard output, standard error, files written
};

// The command in a fresh folder, with vistrane-calc the one just built.
Ran runShell(const Example& e, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command = e.command;
    if (const auto lt = command.find(" < "); lt != std::string::npos) {
        std::string name = command.substr(lt + 3);
        name = name.substr(0, name.find_first_of(" |"));
        std::ofstream(folder / name, std::ios::binary) << e.input;
    }
    const fs::path program = fs::path(VISTRANE_CALC).parent_path();
    const std::string line = "cd '" + folder.string() + "' && PATH='" + program.string() + "':\"$PATH\" && { " + command
                             + "\n} >.stdout 2>.stderr";
    Ran r;
    const int status = std::system(("sh -c '" +
                                    [&] {
                                        std::string quoted = line;
                                        replaceAll(quoted, "'", "'\\''");
                                        return quoted;
                                    }()
                                    + "'")
                                       .c_str());
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.outputs.push_back(readFile(folder / ".stdout"));
    r.outputs.push_back(readFile(folder / ".stderr"));
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() != '.') r.outputs.push_back(readFile(entry.path()));
    return r;
}

void check(const Example& e, int expectedStatus, const fs::path& folder) {
    SCOPED_TRACE(e.where + ": " + e.command);
    const Ran r = runShell(e, folder);
    fs::remove_all(folder);
    if (expectedStatus >= 0) EXPECT_EQ(r.status, expectedStatus) << r.outputs[1];
    for (const std::string& shown : e.shown) {
        bool found = false;
        for (const std::string& output : r.outputs)
            found = found || showsPartOf(linesOf(shown), linesOf(output));
        EXPECT_TRUE(found) << "shown:\n" << shown << "\nprinted:\n" << r.outputs[0] << r.outputs[1];
    }
}

// ---- the help pages

std::string htmlText(std::string text) {
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", "\u00A0"}, {"&amp;", "&"}})
        replaceAll(text, from, to);
    return text;
}

std::vector<Example> helpExamples(const fs::path& page) {
    const std::string html = readFile(page);
    std::vector<Example> examples;
    std::string file;
    for (std::size_t at = html.find("<pre"); at != std::string::npos; at = html.find("<pre", at + 1)) {
        const std::size_t open = html.find('>', at) + 1;
        const std::string tag = html.substr(at, open - at);
        const std::string text = htmlText(html.substr(open, html.find("</pre>", open) - open));
        if (tag == "<pre class=\"file\">") {
            file = text + "\n";
        } else if (tag == "<pre class=\"command\">") {
            examples.push_back({text, {}, file, page.parent_path().filename().string() + "/calc.htm"});
        } else if (tag == "<pre class=\"output\">" && !examples.empty()) {
            examples.back().shown.push_back(text);
        } else {
            ADD_FAILURE() << page << ": an example that is no command, output or file: " << tag;
        }
    }
    return examples;
}

class HelpPage : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpPage, ExamplesPrintWhatThePageShows) {
    const fs::path page = fs::path(VISTRANE_SOURCE_DIR) / "help" / GetParam() / "calc.htm";
    const std::vector<Example> examples = helpExamples(page);
    ASSERT_GE(examples.size(), 4u);
    for (const Example& e : examples) {
        EXPECT_FALSE(e.shown.empty()) << e.command;
        // A batch with a bad row ends with 1; every other example with 0.
        check(e, e.command.find("--batch") != std::string::npos ? 1 : 0,
              scratch("calc-help-" + std::string(GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPage, ::testing::Values("en", "de", "fr", "es", "it", "pt"),
                         [](const auto& info) { return std::string(info.param); });

// ---- the man page

std::string roffText(std::string line) {
    for (const auto& [from, to] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{{"\\-", "-"},
                                                                              {"\\(aq", "'"},
                                                                              {"\\(dq", "\""},
                                                                              {"\\(de", "\u00B0"},
                                                                              {"\\(en", "\u2013"},
                                                                              {"\\(mu", "\u00D7"},
                                                                              {"\\(*m", "\u00B5"},
                                                                              {"\\[u2026]", "\u2026"},
                                                                              {"\\&", ""},
                                                                              {"\\e", "\\"}})
        replaceAll(line, from, to);
    return line;
}

std::vector<Example> manExamples(const fs::path& page) {
    const std::vector<std::string> lines = linesOf(readFile(page));
    std::vector<Example> examples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != ".EX") continue;
        std::vector<std::string> block;
        for (++i; i < lines.size() && lines[i] != ".EE"; ++i)
            block.push_back(roffText(lines[i]));
        // Messages quoted in the text are no examples to run.
        if (block.empty() || block.front().starts_with("vistrane-calc:")) continue;
        if (block.front().starts_with("$ ")) {
            Example e{block.front().substr(2), {}, {}, "vistrane-calc.1"};
            std::string shown;
            for (std::size_t j = 1; j < block.size(); ++j)
                shown += block[j] + "\n";
            e.shown.push_back(shown);
            examples.push_back(e);
            continue;
        }
        // Commands alone, continued by a backslash or a pipe at the end.
        std::string command;
        for (const std::string& line : block) {
            command += line;
            if (line.ends_with("\\")) {
                command.pop_back();
            } else if (!line.ends_with("|")) {
                examples.push_back({command, {}, {}, "vistrane-calc.1"});
                command.clear();
            }
        }
    }
    return examples;
}

TEST(ManPage, ExamplesPrintWhatThePageShows) {
    const std::vector<Example> examples = manExamples(fs::path(VISTRANE_SOURCE_DIR) / "docs/man/vistrane-calc.1");
    ASSERT_GE(examples.size(), 5u);
    for (Example e : examples) {
        // The report needs the sheet program beside an installed
        // vistrane-calc; its own tests run it.
        if (e.command.find("--report") != std::string::npos) continue;
        if (e.command.find("< scenes.csv") != std::string::npos) e.input = "distance\n40\n";
        check(e, 0, scratch("calc-man"));
    }
}

// "--distance", "--ground-distance" ...: the long options a text names.
std::set<std::string> longOptions(std::string_view text) {
    std::set<std::string> names;
    for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-'))
            ++end;
        if (end > at + 2 && (at == 0 || text[at - 1] != '-')) names.emplace(text.substr(at, end - at));
    }
    return names;
}

// The pages name the options the program takes, and the man page every one.
TEST(Options, ThePagesNameThoseOfTheProgram) {
    Example help{"vistrane-calc --help", {}, {}, "--help"};
    const Ran r = runShell(help, scratch("calc-options"));
    fs::remove_all(scratch("calc-options"));
    ASSERT_EQ(r.status, 0);
    const std::set<std::string> taken = longOptions(r.outputs[0]);
    ASSERT_GE(taken.size(), 20u);
    std::string man = readFile(fs::path(VISTRANE_SOURCE_DIR) / "docs/man/vistrane-calc.1");
    man = roffText(man);
    for (const std::string& option : taken)
        EXPECT_NE(man.find(option), std::string::npos) << option << " is not in the man page";
    std::vector<std::pair<std::string, std::string>> pages = {{"vistrane-calc.1", man}};
    for (const char* language : {"en", "de", "fr", "es", "it", "pt"})
        pages.emplace_back(std::string(language) + "/calc.htm",
                           readFile(fs::path(VISTRANE_SOURCE_DIR) / "help" / language / "calc.htm"));
    for (const auto& [page, text] : pages)
        for (const std::string& option : longOptions(text))
            EXPECT_TRUE(taken.contains(option)) << page << " names " << option << ", which the program does not take";
}

// The comparison itself: a page that drifts by one figure, or shows lines
// in another order, is caught; "..." stands for what is left out.
TEST(ShownOutput, MustBeAStretchOfThePrintedLines) {
    const std::vector<std::string> printed = {
        "Mounting", "Camera height:  4.00M", "Line of sight:  5.55M", "Tilt:  25.6", "Zones:", "Validate:  3.68M"};
    EXPECT_TRUE(showsPartOf({"Camera height:  4.00M", "Line of sight:  5.55M"}, printed));
    EXPECT_TRUE(showsPartOf({"Mounting", "...", "Zones:"}, printed));
    EXPECT_TRUE(showsPartOf({"Mounting", "...", "Line of sight:  5.55M", "...", "Validate:  3.68M"}, printed));
    EXPECT_FALSE(showsPartOf({"Camera height:  4.00M", "Line of sight:  5.54M"}, printed));
    EXPECT_FALSE(showsPartOf({"Line of sight:  5.55M", "Camera height:  4.00M"}, printed));
    EXPECT_FALSE(showsPartOf({"Mounting", "Line of sight:  5.55M"}, printed));
    EXPECT_FALSE(showsPartOf({"Mounting", "...", "Nothing"}, printed));
}

} // namespace

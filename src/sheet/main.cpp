// SPDX-License-Identifier: MIT
// vistrane-sheet: the design sheets of the scenes on standard input, one
// scene line each (as vistrane-calc --report writes them) and a last line
// "end", into one PDF of one page per scene. It draws with the window's own
// code and needs no display.
//   vistrane-sheet --output FILE.pdf [--language KEY] [--parent PID] < scenes
// With --parent it ends as soon as that process ends, by whatever signal,
// and leaves no file behind: a report whose caller is gone is not wanted.
// When it has written the file it says "pages N" on standard output.
#include "sheet/camera_sheet.h"

#include "core/calc/runtime_error.h"
#include "core/calc/scene_line.h"
#include "core/texts/design_sheet.h"
#include "core/texts/file_problems.h"
#include "core/texts/shown_text.h"

#include <QGuiApplication>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The last line of the scenes: without it the input was cut short.
constexpr std::string_view kEndLine = "end";

int usage() {
    std::fputs("usage: vistrane-sheet --output FILE.pdf [--language English|Francais|...] [--parent PID]"
               " < scene lines\n",
               stderr);
    return kUsage;
}

void say(const std::string& text) { std::fprintf(stderr, "vistrane-sheet: %s\n", text.c_str()); }

// The temporary file of the PDF being written, for the signal handler: a
// report ended by a signal leaves nothing behind.
char temporaryFile[4096];

void endBySignal(int signal) {
    if (temporaryFile[0] != '\0') unlink(temporaryFile);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void removeTemporaryOnSignals() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGQUIT}) {
        struct sigaction action {};
        action.sa_handler = endBySignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

void rememberTemporary(const std::string& path) {
    sigset_t all, before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    if (path.size() < sizeof temporaryFile) std::memcpy(temporaryFile, path.c_str(), path.size() + 1);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Qt wants a private runtime directory; under cron, sudo or in a container
// there is often none, or one it will not use. A directory of our own, for
// this run, keeps its warnings off standard error.
class RuntimeDirectory {
public:
    RuntimeDirectory() {
        const char* current = std::getenv("XDG_RUNTIME_DIR");
        struct stat status {};
        if (current && *current && stat(current, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid()
            && (status.st_mode & 0777) == 0700)
            return;
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/vistrane-sheet-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    RuntimeDirectory(const RuntimeDirectory&) = delete;
    RuntimeDirectory& operator=(const RuntimeDirectory&) = delete;
    ~RuntimeDirectory() {
        if (!path_.empty()) rmdir(path_.c_str());
    }

private:
    std::string path_;
};

} // namespace

int main(int argc, char** argv) {
    using namespace vistrane;
    std::string output;
    Language language = Language::English;
    long parent = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--language" && i + 1 < argc) {
            const auto l = languageFromKey(argv[++i]);
            if (!l) return usage();
            language = *l;
        } else if (arg == "--parent" && i + 1 < argc) {
            char* end = nullptr;
            parent = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || parent <= 0) return usage();
        } else {
            return usage();
        }
    }
    if (output.empty()) return usage();

    removeTemporaryOnSignals();
    if (parent != 0) {
        // The caller's end sends SIGTERM; a caller already gone before that
        // was set up is seen by its process id.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != static_cast<pid_t>(parent)) return kFailed;
    }

    std::vector<SceneLine> scenes;
    std::string line;
    bool ended = false;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (line == kEndLine) {
            ended = true;
            break;
        }
        const auto scene = readSceneLine(line);
        if (!scene) {
            say("line " + std::to_string(number) + " is no scene");
            return kFailed;
        }
        scenes.push_back(*scene);
    }
    if (!ended) {
        say("the scenes end without their last line \"end\": the input was cut short");
        return kFailed;
    }
    if (scenes.empty()) {
        say("no scene on standard input");
        return kFailed;
    }

    const RuntimeDirectory runtime;
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString date = sheetDate();
    SheetPdf pdf(QByteArray(output.c_str()),
                 QString::fromStdString(sheetDocumentTitle(scenes.front().camera, language)), sheetPageSize());
    rememberTemporary(pdf.temporaryPath());
    try {
        for (const SceneLine& scene : scenes)
            if (!pdf.addPage(cameraSheet(scene.camera, scene.place, language, date))) break;
    } catch (const RuntimeError&) {
        say("a scene could not be computed");
        return kFailed;
    }
    const bool written = pdf.finish();
    rememberTemporary({});
    if (!written) {
        // The reason alone: the temporary file's name would mean nothing to
        // the user, and the name given is shown escaped.
        say("cannot write " + shownText(output) + ": "
            + fileProblemText(Language::English, pdf.failure()->error, settings::kNotRegularFile));
        return kFailed;
    }
    std::printf("pages %zu\n", scenes.size());
    return std::fflush(stdout) == 0 ? kSuccess : kFailed;
}

// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "vistrane/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <array>
#include <cstdio>
#include <string_view>

namespace vistrane::app {
namespace {

constexpr int kUsageError = 2;

struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The options that Qt takes out of the command line itself: QCoreApplication,
// QGuiApplication, QApplication and the X11 platform plugin. Qt accepts each
// with one dash or two.
constexpr std::array kQtOptions = {
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"qwindowicon", true},
    QtOption{"session", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"reverse", false},
    QtOption{"widgetcount", false},
    QtOption{"testability", false},
    QtOption{"display", true},
    QtOption{"geometry", true},
    QtOption{"title", true},
    QtOption{"icon", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
};
// The Qt options also written as -option=value.
constexpr std::array<std::string_view, 3> kQtAssignedOptions = {"style", "stylesheet", "qmljsdebugger"};

const QtOption* findQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions)
        if (option.name == name) return &option;
    return nullptr;
}

bool isQtAssignedOption(std::string_view name) {
    const auto equals = name.find('=');
    if (equals == std::string_view::npos) return false;
    for (std::string_view option : kQtAssignedOptions)
        if (name.substr(0, equals) == option) return true;
    return false;
}

// The option's name without its dashes; empty for an argument that is no option.
std::string_view optionName(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return {};
    return arg.substr(arg[1] == '-' ? 2 : 1);
}

int usageError(const QString& message) {
    std::fprintf(stderr, "vistrane: %s\nTry 'vistrane --help' for more information.\n",
                 message.toLocal8Bit().constData());
    return kUsageError;
}

// A help or version text that cannot be written (a closed or full output)
// must not end with the status of success.
int print(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("vistrane: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

// The parser names an unknown option without its dashes; the message quotes
// it as the user typed it.
QString asTyped(const QStringList& args, const QString& name) {
    for (const QString& arg : args) {
        const QString option = arg.section(u'=', 0, 0);
        if (option == u'-' + name || option == QStringLiteral("--") + name) return option;
    }
    return name;
}

QString helpText(const QCommandLineParser& parser) {
    // Without an application object the parser cannot know the command's name.
    QString text = parser.helpText().section(u'\n', 1);
    return QStringLiteral("Usage: vistrane [options]\n") + text
           + QStringLiteral("\nQt's own options, such as -platform, -style, -display and -reverse,\n"
                            "are passed on to Qt.\n");
}

} // namespace

std::optional<int> handleCommandLine(int argc, char** argv) {
    QStringList ours{QStringLiteral("vistrane")};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            for (; i < argc; ++i)
                ours << QString::fromLocal8Bit(argv[i]);
            break;
        }
        const std::string_view name = optionName(arg);
        if (isQtAssignedOption(name)) continue;
        if (const QtOption* option = findQtOption(name)) {
            if (!option->takesValue) continue;
            if (i + 1 >= argc)
                return usageError(QStringLiteral("option '%1' needs a value").arg(QString::fromLocal8Bit(argv[i])));
            ++i;
            continue;
        }
        ours << QString::fromLocal8Bit(argv[i]);
    }

    QCommandLineParser parser;
    // -help and -version too, as Qt's own options are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Vistrane plans the lens of a CCTV camera. Without options it "
                                                    "opens its window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(ours)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return usageError(parser.errorText());
        return usageError(QStringLiteral("unknown option '%1'").arg(asTyped(ours, unknown.constFirst())));
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(extra.constFirst()));
    if (parser.isSet(help)) return print(helpText(parser));
    if (parser.isSet(version))
        return print(QStringLiteral("Vistrane %1\n").arg(QString::fromUtf8(kVersion.data(), kVersion.size())));
    return std::nullopt;
}

} // namespace vistrane::app

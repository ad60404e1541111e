/*
 * Turns the command line into Options and applies them to the device. Parse checks everything it
 * can without touching the device, and PrepareDevice then sets up logging and the data folder. Bad
 * input in either ends in Refuse, which throws a runtime_error whose text is meant for the user.
 */
#include "program/Options.h"

#include "core/Log.h"
#include "core/Resources.h"
#include "devtools/harnesses/Harnesses.h"

#include <QCommandLineParser>

namespace program {

namespace {

// The harness list replaces %1 directly before the --version line, so it must end with a line
// break of its own. Another percent sign followed by a digit would be taken for a placeholder too.
constexpr auto Help = R"(Usage: zorvella [options]
Domino, card and dice tables for play chips.

  --data DIR       keep settings and the local service's data in DIR
                   (default: zorvella in the XDG data folder)
  --server URL     play on a zorvella-server, such as http://127.0.0.1:8184,
                   and not on the service inside the app
  --platform NAME  behave as the android (default), web, desktop or editor build
  --verbose        keep the debug log on
  --developer      developer mode: the developer tools, with the debug log on;
                   the service inside the app runs in its development mode.
                   ` (backtick) opens and closes the log console; on the sign-in
                   screen DEV LOGIN, or Alt+Shift+L, opens the developer sign-in;
                   in the menu P shows a made-up purchase, R a made-up reward,
                   A the premium bonus and S writes a leaderboard score
  --harness NAME   with --developer: open a table driven from the keyboard,
                   with made-up players and no server; NAME is one of
%1  --version        print the version
  -h, --help       print this text)";

[[noreturn]] void Refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// Compares exactly, capitals included, with the enum's own names. A new platform is accepted here
// by itself, but the message and the help list the names by hand.
platform::EnumPlatform PlatformNamed(const QString& name) {
    for (const auto kind : core::EnumValues<platform::EnumPlatform>())
        if (core::EnumName(kind) == name)
            return kind;
    Refuse("unknown platform '" + name + "': choose android, web, desktop or editor");
}

} // namespace

Options Options::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringList{"h", "help"}),
                       QCommandLineOption("version"),
                       QCommandLineOption("verbose"),
                       QCommandLineOption("developer"),
                       {"harness", "", "NAME"},
                       {"data", "", "DIR"},
                       {"server", "", "URL"},
                       {"platform", "", "NAME", "android"}});
    // Unlike process(), parse() neither prints nor exits but returns false. It skips the first
    // argument as the program's name, so the list must include that.
    if (!parser.parse(arguments))
        Refuse(parser.errorText() + " See --help.");
    if (!parser.positionalArguments().isEmpty())
        Refuse("unexpected argument '" + parser.positionalArguments().constFirst() + "'. See --help.");

    Options options;
    // Only stores the text to print. The remaining options are still checked, so --help with an
    // unknown platform is refused. With both given, help wins over version.
    if (parser.isSet("help"))
        options.reply = QString(Help).arg(devtools::HarnessHelp());
    else if (parser.isSet("version"))
        options.reply = "zorvella " + core::Version();
    options.dataFolder = parser.isSet("data") ? parser.value("data") : platform::Device::DefaultDataFolder();
    // The parser supplies "android" when the option is absent, so there is always a name to look
    // up.
    options.platform = PlatformNamed(parser.value("platform"));
    options.developer = parser.isSet("developer");
    // Developer mode implies the debug log, even without --verbose.
    options.verbose = parser.isSet("verbose") || options.developer;
    if (parser.isSet("harness")) {
        options.harness = parser.value("harness");
        if (!options.developer)
            Refuse("--harness needs --developer");
        if (!devtools::HarnessNames().contains(options.harness))
            Refuse("unknown harness '" + options.harness + "': choose " +
                   devtools::HarnessNames().join(", "));
    }
    if (parser.isSet("server")) {
        options.server = parser.value("server");
        // Only plain http passes. An address without a scheme, such as localhost:8184, is refused
        // too, because QUrl reads "localhost" as the scheme.
        if (options.server.scheme() != "http" || options.server.host().isEmpty())
            Refuse("--server needs an address such as http://127.0.0.1:8184");
    }
    return options;
}

void PrepareDevice(const Options& options) {
    if (options.verbose)
        core::KeepLogEnabled();
    // Comes before the device is changed, so a folder that cannot be used leaves its kind and data
    // folder as they were.
    if (!platform::Device::PrepareDataFolder(options.dataFolder))
        Refuse("cannot write to the data folder '" + options.dataFolder + "'");
    platform::Device::Current().kind = options.platform;
    platform::Device::Current().dataFolder = options.dataFolder;
}

} // namespace program

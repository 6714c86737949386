/*
 * Turns the arguments into either a Launch that has passed the checks here or a Verdict to print
 * instead of starting. It needs no application object, so it can run before there is a display.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include "platform/device/profile_folders.h"

namespace tavlo {
namespace {

Verdict Refuse(const QString& why) {
    constexpr int usageError = 2;
    return {usageError, "tavlo: " + why + " Try --help."};
}

// The host is checked apart from validity, because QUrl accepts "ws:table" as valid although it
// names no host.
bool IsServerAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "ws" || url.scheme() == "wss") && !url.host().isEmpty();
}

}  // namespace

QString GameVersion() { return TAVLO_VERSION; }

std::variant<Launch, Verdict> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Card and tile games, against robots or at online tables.");
    parser.addOptions({
        {"title", "Zamrok (the default), Whist, Hearts or Dominoes.", "NAME"},
        {"server", "The ws:// or wss:// address of a tavlo-server. Without one, the game is its own server.", "URL"},
        {"profile", "Keeps this player's account and preferences apart from others'.", "NAME", "default"},
        {{"h", "help"}, "Shows this text."},
        {{"v", "version"}, "Shows the version."},
    });
    parser.addPositionalArgument("LINK", "A shared link to a table.", "[LINK]");

    // parse() just reports a bad option, where process() would print and end the program itself.
    if (!parser.parse(arguments)) return Refuse(parser.errorText());
    // The parser learns the program's name only from an application object, and there is none yet.
    if (parser.isSet("help")) return Verdict{0, parser.helpText().replace("<executable_name>", "tavlo").trimmed()};
    // Help and version are answered before the values are checked, so they work even beside a bad
    // address or profile.
    if (parser.isSet("version")) return Verdict{0, "tavlo " + GameVersion()};

    // value(0) gives an empty string when there is no link, so no check of the count is needed
    // first.
    const Launch launch{.title = ProjectSelector(parser.value("title")),
                        .server = QUrl(parser.value("server")),
                        .profile = parser.value("profile"),
                        .link = parser.positionalArguments().value(0)};
    if (parser.positionalArguments().size() > 1) return Refuse("Only one link can be opened.");
    if (launch.title.project() == Project::Zindo) return Refuse("The title Zindo has no game.");
    // isSet tells a missing option from an empty one: without the option the empty address stands
    // for the game's own server, but an empty value given to it is refused.
    if (parser.isSet("server") && !IsServerAddress(launch.server)) {
        return Refuse("A server's address looks like ws://host:port or wss://host.");
    }
    if (!ProfileFolders::IsValidName(launch.profile)) {
        return Refuse(
            "A profile's name is up to 64 letters, digits, blanks, '-', '_' or '.', and starts with a letter or "
            "digit.");
    }
    return launch;
}

}  // namespace tavlo

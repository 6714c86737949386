#pragma once

#include <QStringList>
#include <QUrl>

#include <variant>

#include "platform/base/project.h"

namespace tavlo {

// What the player asked to run.
struct Launch {
    ProjectSelector title{Project::Zamrok};
    // Empty for the back end inside the game.
    QUrl server;
    QString profile;
    QString link;
};

// The game is not to start: the text is printed instead, as an error unless the status is 0.
struct Verdict {
    int status;
    QString text;
};

// The first argument is the program's name.
std::variant<Launch, Verdict> ParseCommandLine(const QStringList& arguments);

QString GameVersion();

}  // namespace tavlo

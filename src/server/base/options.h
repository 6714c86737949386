#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

#include "platform/base/project.h"

namespace tavlo::server {

struct Options {
    Project title = Project::Zamrok;
    // Holds the database, the operator's config.json, analytics.jsonl and the mail outbox.
    QString dataDir;
    // Where players' browsers reach this server; reset links start with it.
    QString publicUrl = "http://127.0.0.1:7410";
    // The program that takes mail. Without one, mail is left in the outbox.
    QString sendmail;
    // For tests: passwords are hashed cheaply, and commits survive a crash of the process but not of the machine.
    bool hasty = false;
    // For tests: makes the draws of tournaments repeat.
    std::optional<std::uint64_t> seed = {};
};

// The data folder cannot be used, or an operator's command is wrong. what() is one clear line for the operator.
class StartError : public std::runtime_error {
public:
    explicit StartError(const QString& line) : std::runtime_error(line.toStdString()) {}
};

}  // namespace tavlo::server

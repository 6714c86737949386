#pragma once

#include <QObject>

#include <vector>

#include "platform/base/value.h"

namespace tavlo {

class Auth;
class Clock;
class Connection;

// Push messages for the signed-in player.
class Messaging : public QObject {
    Q_OBJECT

public:
    Messaging(Connection& connection, const Auth& auth, Clock& clock);

    // What others address this player by; empty without a sign-in.
    QString Token() const;
    // What arrives while the game is paused is handed over on resume.
    void SetPaused(bool isPaused);

signals:
    // Texts under "title", "body", "type" and "content".
    void Received(const ValueMap& data);

private:
    void HandOver();

    const Auth& auth;
    Clock& clock;
    bool paused = false;
    std::vector<ValueMap> waiting;
};

}  // namespace tavlo

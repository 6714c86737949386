#pragma once

#include <QObject>

#include <deque>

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
    // What arrives while the game is paused is handed over on resume: the latest few, each once, so that however many
    // pushes a sender's allowance pays for, a pause keeps only a handful.
    void SetPaused(bool isPaused);

    static constexpr std::size_t waitingAtMost = 8;

signals:
    // Texts under "title", "body", "type" and "content".
    void Received(const ValueMap& data);

private:
    void Wait(const ValueMap& data);
    void HandOver();

    const Auth& auth;
    Clock& clock;
    bool paused = false;
    std::deque<ValueMap> waiting;
};

}  // namespace tavlo

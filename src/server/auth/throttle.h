#pragma once

#include <QString>

#include <map>

#include "platform/base/instant.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

// Lets each account try something a few times in a while, from however many connections.
class Throttle {
public:
    Throttle(const Clock& clock, int tries) : clock(clock), tries(tries) {}

    // Throws a Refusal when the tries are used up.
    void Count(const QString& userId);
    void Forgive(const QString& userId) { windows.erase(userId); }
    // A try that came to nothing.
    void GiveBack(const QString& userId) {
        if (const auto found = windows.find(userId); found != windows.end() && found->second.used > 0)
            --found->second.used;
    }

private:
    struct Window {
        Duration end;
        int used = 0;
    };

    const Clock& clock;
    int tries;
    std::map<QString, Window> windows;
};

// Slows guessing an account's password and never locks its owner out. After a typo or two, each wrong password makes
// the account's next sign-in wait, twice as long as the one before and at most `longestWait`; a sign-in before then is
// refused with the seconds left, unchecked and without making the wait longer, and the right password after the wait
// signs in. Each check takes the account's turn until its answer, so that however many connections guess, the account
// is tried once a wait: twice a minute. An account that nobody has tried for a while starts afresh.
// The wait is that of whoever tries, as Trier names him: a device that proves it has signed in to the account before
// waits only for its own wrong passwords, so that strangers, who all share the account's wait, cannot keep its owner
// out; a reset of the password, which ends the old proofs, starts the account afresh.
class PasswordWaits {
public:
    static constexpr int freeTries = 2;
    static constexpr std::chrono::seconds firstWait{1};
    static constexpr std::chrono::seconds longestWait{30};
    static constexpr std::chrono::minutes memory{15};

    explicit PasswordWaits(const Clock& clock) : clock(clock) {}

    // The account's strangers, or, given the hash of the proof of one of its devices, that device.
    static QString Trier(const QString& userId, const QByteArray& device = {});

    // Throws a Refusal, carrying the wait, while the trier waits or another check of his is under way.
    void StartCheck(const QString& trier);
    // The check's answer. One that could not be made gives the turn back.
    void Wrong(const QString& trier);
    void Right(const QString& trier) { triers.erase(trier); }
    void Unanswered(const QString& trier);

private:
    struct Account {
        int wrong = 0;
        Duration readyAt{};
        bool checking = false;
    };

    const Clock& clock;
    std::map<QString, Account> triers;
};

}  // namespace tavlo::server

#pragma once

#include <QObject>
#include <QSet>

#include <deque>

#include "accounts/accounts_context.h"
#include "core/catalogue.h"
#include "core/texts/text.h"
#include "platform/base/routine.h"

namespace tavlo {

class AccountWriter;

// Grants the title's achievements, one pop-up at a time. Each is recorded and paid as its pop-up shows.
class AchievementsDatabase : public QObject {
    Q_OBJECT

public:
    AchievementsDatabase(const AccountsContext& context, AccountWriter& writer, std::vector<Achievement> achivs);

    const std::vector<Achievement>& GetAchivements() const { return achivs; }

    // Ignores a name that the title does not define, or that is queued or was written in this run; and, unless
    // `dontCheck`, one that the account holds.
    void NewAchievement(const QString& codedName, bool dontCheck = false);
    // Grants the trophies of the ranks below the player's.
    void FixTrophies();
    // Whether the account holds every achievement, leaving the one named out of the test.
    bool AllAchivs(const QString& except = {}) const;
    // How many of the title's achievements the account holds.
    int TrophyCount() const;

    // Pop-ups belong to their scene. Those that have not shown are not recorded, and can be earned again.
    void DropQueue();

signals:
    void Queued(const QString& codedName);
    // The moment for the pop-up and its sound.
    void TrophyDue(const tavlo::Text& description, int trophyType);

private:
    bool Holds(const QString& codedName) const;
    Routine ShowQueue();
    void Record(const Achievement& achievement);

    AccountsContext context;
    AccountWriter& writer;
    const std::vector<Achievement> achivs;
    std::deque<const Achievement*> trophyQueue;  // The first is on screen, or about to be.
    QSet<QString> written;
    Routines routines;
};

}  // namespace tavlo

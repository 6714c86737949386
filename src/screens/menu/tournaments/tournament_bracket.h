#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

#include "core/texts/text.h"

namespace tavlo {

class PlayerProfilePage;
class Tournament;
struct MenuContext;
struct MenuShell;
struct TournamentMatch;

// "TournamentView": the bracket of the selected tournament, a column of tables for each round, from which the player
// enters a table, watches one or sees its replay; and the countdown to the next round.
class TournamentBracket : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tournaments page owns its bracket")
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QVariantList rounds MEMBER rounds NOTIFY changed)
    Q_PROPERTY(bool nextShown READ NextShown NOTIFY changed)
    Q_PROPERTY(bool timeShown MEMBER timeShown NOTIFY changed)
    Q_PROPERTY(tavlo::Text timeText MEMBER timeText NOTIFY changed)

public:
    TournamentBracket(MenuShell& shell, PlayerProfilePage& profiles);

    // None until a card is opened. It stays selected when the player goes back to the list.
    const std::shared_ptr<const Tournament>& selectedTournament() const { return selected; }
    void SetupTournamentView(std::shared_ptr<const Tournament> tournament);
    // Rewrites only the countdown, with its own wording, or hides it once the next round has begun.
    void ShowNextRound();

    Q_INVOKABLE void OpenTable(int round, int table);
    Q_INVOKABLE void OpenSeat(int round, int table, int seat);
    Q_INVOKABLE void JoinNextMatch();

signals:
    void changed();

private:
    bool NextShown() const { return !myNextMatch.isEmpty(); }
    void ShowTime(const Text& wording);
    const TournamentMatch* TableAt(int round, int table) const;
    void Join(const QString& roomId);

    MenuShell& shell;
    const MenuContext& context;
    PlayerProfilePage& profiles;
    std::shared_ptr<const Tournament> selected;
    QString name;
    QVariantList rounds;
    // The player's own table of the current round while it is unplayed.
    QString myNextMatch;
    bool timeShown = false;
    Text timeText;
};

}  // namespace tavlo

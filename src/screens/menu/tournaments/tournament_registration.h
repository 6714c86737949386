#pragma once

#include <QObject>

namespace tavlo {

class Tournament;
struct MenuContext;
struct MenuShell;

// Entering a tournament for its fee. The place is held first and paid for after, so that a refused registration costs
// nothing; a fee that cannot be paid gives the place up again. The rank and the places left are the server's to check.
class TournamentRegistration : public QObject {
public:
    explicit TournamentRegistration(MenuShell& shell);

    // Asks the player to pay first.
    void Register(const Tournament& tournament);

private:
    void PayFee(const QString& id, qint64 checksum, int fee);

    MenuShell& shell;
    const MenuContext& context;
};

}  // namespace tavlo

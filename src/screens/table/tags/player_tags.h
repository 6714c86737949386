#pragma once

#include <set>

#include "rooms/room.h"
#include "screens/table/tags/seat_look.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class Match;

struct TagRow {
    Q_GADGET
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(bool inPlay MEMBER inPlay)
    Q_PROPERTY(tavlo::SeatLook look MEMBER look)
    Q_PROPERTY(bool human MEMBER human)
    Q_PROPERTY(bool crowned MEMBER crowned)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(bool connected MEMBER connected)
    Q_PROPERTY(int ping MEMBER ping)
    Q_PROPERTY(bool onTurn MEMBER onTurn)
    Q_PROPERTY(bool snoozing MEMBER snoozing)
    Q_PROPERTY(bool canSpectate MEMBER canSpectate)

public:
    int position = 0;  // On the screen: 0 bottom, 1 right, 2 top, 3 left.
    bool inPlay = false;
    SeatLook look = {};
    bool human = false;
    bool crowned = false;
    QString rank = {};  // Empty for no badge.
    bool connected = false;
    int ping = 0;
    bool onTurn = false;
    bool snoozing = false;
    bool canSpectate = false;

    bool operator==(const TagRow&) const = default;
};

// The four tags round the table. It also notes who plays the match, for after its end has cleared the seats.
class PlayerTags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::Rows* rows READ GetRows CONSTANT)
    Q_PROPERTY(bool canUnspectate MEMBER canUnspectate NOTIFY Redrawn)
    Q_PROPERTY(bool canUnsit MEMBER canUnsit NOTIFY Redrawn)
    Q_PROPERTY(bool viewerInactive MEMBER viewerInactive NOTIFY inactivityChanged)

public:
    explicit PlayerTags(const ScreenContext& context);

    // Draws them for a state of the match; null stands for the live one. With `force` the room's own seats show even
    // when a finished match has emptied them.
    void SetupTags(const Match* shown = nullptr, bool force = false);
    // For each state that the table shows. A move within a hand mostly changes only whose turn it is, so the tags are
    // said to be redrawn only when it changed a seat's player or look; a deal always redraws them.
    void ShowState(const Match& shown);
    // Only the marks of inactivity.
    void SetupTagsMini();
    void SetupNetworkBars(Seat seat, int level);

    // Whether the viewer may take that seat now.
    bool GetCanSit(Seat seat) const;
    // False while the tags show the players of a finished match in place of the room's seats.
    bool ShowLiveSeats() const { return canSit; }

    // The viewer has tapped the inactivity notice.
    Q_INVOKABLE void WakeUp();

signals:
    void Redrawn();
    void inactivityChanged();

    // What the viewer asks for through the tags.
    void tagTapped(int position);
    // -1 asks for the default view.
    void spectateTapped(int position);
    void unsitTapped();

private:
    // Whether a seat's player or look changed, or what the viewer may do with the seats.
    bool Draw(const Match* shown, bool force);
    Rows* GetRows() { return &rows; }
    TagRow TagOf(Seat seat, const Match* match) const;
    void ShowOccupant(TagRow& tag, const User& user, int ping) const;
    SeatLook LookOfEmpty(Seat seat) const;
    bool CanSpectate(Seat seat) const;
    bool IsSnoozing(Seat seat) const;
    TagRow RowOf(Seat seat) const;
    UserPtr Known(const UserPtr& holder) const;
    void LookUpGone(const UserPtr& holder);

    const ScreenContext& context;
    RowModel<TagRow> rows{&TagRow::position};
    bool canSit = true;
    bool canUnspectate = false;
    bool canUnsit = false;
    bool viewerInactive = false;
    std::set<QString> lookedUp;  // The gone holders whose profiles have been asked for.
};

}  // namespace tavlo

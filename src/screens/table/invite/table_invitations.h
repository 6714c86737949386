#pragma once

#include <QSet>

#include <functional>

#include "core/seat.h"
#include "platform/cloud/callback.h"
#include "screens/shared/players/presence_status.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct ScreenContext;
struct User;

struct InviteRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(tavlo::PresenceStatus presence MEMBER presence)
    Q_PROPERTY(bool sent MEMBER sent)

public:
    bool operator==(const InviteRow&) const = default;

    QString userId;
    QString handle;  // Markup.
    int avatar = 0;
    QString rank;
    PresenceStatus presence;
    bool sent = false;
};

// "Share" at the table: friends are invited to it, or sent the match that is being watched. "QR Panel" shows the
// table's link for a camera.
class TableInvitations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::Rows* friends READ FriendRows CONSTANT)
    Q_PROPERTY(QString searchText MEMBER searchText NOTIFY changed)
    Q_PROPERTY(bool linkOffered READ LinkOffered NOTIFY changed)
    Q_PROPERTY(bool canInviteAll MEMBER canInviteAll NOTIFY changed)
    // What the table's QR code says.
    Q_PROPERTY(QString tableLink MEMBER tableLink NOTIFY qrChanged)

public:
    explicit TableInvitations(const ScreenContext& context);

    // At an online table it invites; while a stored match is shown, it sends that match.
    Q_INVOKABLE void OpenInvitationMenu();
    // Lists the friends who were not invited from this table. Without `onLink` there is no link control.
    void Share(std::function<void(const User&)> onClick, std::function<void()> onLink = {});
    Q_INVOKABLE void InviteAll();
    // Brings the friends whose handle holds the text to the top, hiding nobody.
    Q_INVOKABLE void ShareSearchOnChanged(const QString& text);
    Q_INVOKABLE void Pick(const QString& friendId);
    Q_INVOKABLE void ShareLink();
    void ShareTableLink();
    Q_INVOKABLE void ShowQr();
    // The seat menu has seated this user: a friend who is not in the room is invited to that seat, once for each
    // table, without a word to the host unless the message fails.
    void SeatChosen(const QString& userId, Seat seat);

    // Also the seats that the seat menu offered. Nobody is listed again at this table.
    QSet<QString> invitedFriends;

signals:
    void changed();
    void qrChanged();

private:
    Rows* FriendRows() { return &friends; }
    bool LinkOffered() const { return onLinkWanted != nullptr; }

    void Invite(const QString& friendId);
    void SendInvitation(const QString& friendId, Done done, Seat offered = Seat::None());
    void SendRecording(const User& user);
    void Refresh();
    std::vector<User> Uninvited() const;

    const ScreenContext& context;
    std::function<void(const User&)> onPicked;
    std::function<void()> onLinkWanted;
    // The friends of this opening, in the order shown.
    std::vector<User> listed;
    QSet<QString> sent;
    QString searchText;
    bool canInviteAll = false;
    QString tableLink;
    RowModel<InviteRow> friends{&InviteRow::userId};
};

}  // namespace tavlo

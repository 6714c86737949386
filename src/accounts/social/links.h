#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "core/seat.h"
#include "platform/base/routine.h"

namespace tavlo {

class RoomController;
struct TitleCatalogue;

// Shares links, and brings the player to the table that a link or an invitation names.
class Links : public QObject {
    Q_OBJECT

public:
    // Follows the launch link by itself, and those that are handed to the running game.
    Links(const AccountsContext& context, const TitleCatalogue& title, RoomController& rooms);

    QString RoomLink(const QString& id) const;
    void ShareRoomLink(const QString& id, const QString& name);
    void ShareRecordingLink(const QString& id, const QString& name);

    void HandleDeepLink(const QString& url);
    // For the id in a link or a push: checks it, says what happens, and joins without a seat once the account is there.
    void FollowRoomId(const QString& id);
    // For an invitation in a chat: joins at once, without a seat. A failure shows its banner.
    void AcceptInvitation(const QString& roomId);

signals:
    // Input is to be blocked until the table loads or the join fails.
    void JoinStarted();
    // `leftTable`: the player had already left the table on screen.
    void JoinFailed(bool leftTable);

private:
    void ShareLink(const QString& link, bool isRecording, const QString& roomName);
    Routine WaitForAccountAndJoin(QString tableId, Seat seat);
    bool HasAccount() const;
    void SwitchTables(const QString& tableId, Seat seat);
    void Join(const QString& tableId, Seat seat, bool leftTable);
    void ReportFailedJoin(bool leftTable);

    AccountsContext context;
    const TitleCatalogue& title;
    RoomController& rooms;
    Routines routines;
};

}  // namespace tavlo

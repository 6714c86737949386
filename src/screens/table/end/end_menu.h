#pragma once

#include "rooms/room_node.h"
#include "screens/table/end/rating_dialog.h"
#include "screens/table/end/star_counter.h"
#include "screens/table/tags/seat_look.h"

namespace tavlo {

class Match;

// The screen's share of the panel "End": who played, the viewer's stars, and where to go from here.
class EndMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    // Both by seat.
    Q_PROPERTY(QVariantList looks MEMBER looks NOTIFY changed)
    Q_PROPERTY(QVariantList rateable READ Rateable NOTIFY changed)
    Q_PROPERTY(bool canSave MEMBER canSave NOTIFY changed)

public:
    explicit EndMenu(const ScreenContext& context);

    // The count starts from the stars that the viewer had while the match ran.
    void NoteStars();
    // The panel has opened on this final state.
    void Show(const Match& finished);

    Q_INVOKABLE void OpenProfileEnd(int seat);
    Q_INVOKABLE void Rate(int seat);
    Q_INVOKABLE void FindAnotherMatch();
    Q_INVOKABLE void SaveRecording();

    StarCounter stars;
    RatingDialog rating;

signals:
    void changed();
    void profileTapped(const QString& userId);
    void continueTapped();
    void LeftRoom();

private:
    QVariantList Rateable() const;
    bool CanRate(const UserPtr& player) const;
    void JoinAnother(QuickHand quickHand);
    void GiveUpSearch();
    void KeepRecording(const QString& name);
    void SetCanSave(bool value);

    const ScreenContext& context;
    QVariantList looks = QVariantList(seatCount, QVariant::fromValue(SeatLook()));
    // The finished match's own players: the room may start another while the panel is still open.
    SeatedUsers finishers;
    bool ratesPlayers = false;
    qint64 myStars = 0;
    QString historyId;
    bool canSave = false;
};

}  // namespace tavlo

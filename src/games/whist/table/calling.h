#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace tavlo {
class Prefs;
class SeatMap;
}  // namespace tavlo

namespace tavlo::whist {

class WhistMatch;

// The calling of a hand: what each seat has called, and the player's own buttons.
class Calling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // By screen position; negative for a seat that has not called.
    Q_PROPERTY(QList<int> made MEMBER made NOTIFY changed)
    Q_PROPERTY(bool madeShown MEMBER madeShown NOTIFY changed)
    Q_PROPERTY(QList<int> offered MEMBER offered NOTIFY offerChanged)
    // The call that waits for its second tap; negative for none.
    Q_PROPERTY(int lastPressedName MEMBER lastPressedName NOTIFY pendingChanged)

public:
    Calling(const SeatMap& seats, const Prefs& prefs);

    void ShowCalls(const WhistMatch& match);
    void HideCalls();
    // Shows the buttons of the calls that the seat on turn may make.
    void Offer(const WhistMatch& match);
    void Withdraw();

    Q_INVOKABLE void BidPlayer(int count);

signals:
    void Called(int call);
    void changed();
    void offerChanged();
    void pendingChanged();

private:
    static constexpr int noCall = -1;

    void SetPending(int call);

    const SeatMap& seats;
    const Prefs& prefs;
    QList<int> made;
    bool madeShown = false;
    QList<int> offered;
    int lastPressedName = noCall;
};

}  // namespace tavlo::whist

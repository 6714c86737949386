#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSet>

#include "core/user.h"

namespace tavlo {

struct ScreenContext;

// The panel "Rate": one to five stars for another player of the finished match.
class RatingDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(QString userId READ UserId NOTIFY changed)
    Q_PROPERTY(QString handle READ Handle NOTIFY changed)
    Q_PROPERTY(int avatar READ AvatarNumber NOTIFY changed)
    Q_PROPERTY(int currentRating MEMBER currentRating NOTIFY changed)

public:
    explicit RatingDialog(const ScreenContext& context) : context(context) {}

    void OpenRatingDialog(const User& user);
    Q_INVOKABLE void UpdateDisplayedRating(int stars);
    Q_INVOKABLE void SubmitRating();

    // A rating that is still on its way counts; one that failed does not.
    bool HasRated(const QString& userId) const { return rated.contains(userId); }
    // After each match its players may be rated anew.
    void ForgetRated() { rated.clear(); }

signals:
    void changed();
    void RatedChanged();
    void profileTapped(const QString& userId);

private:
    QString UserId() const { return cachedRatedPlayer.id; }
    QString Handle() const { return cachedRatedPlayer.handle; }
    int AvatarNumber() const { return cachedRatedPlayer.avatar; }

    const ScreenContext& context;
    User cachedRatedPlayer;
    int currentRating = 0;
    QSet<QString> rated;
};

}  // namespace tavlo

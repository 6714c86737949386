#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/texts/text.h"
#include "platform/base/project.h"

namespace tavlo {

struct User;

// What the profile card tells of a player, ready to be drawn.
struct ProfileFacts {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(int avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(tavlo::Text bio MEMBER bio CONSTANT)
    Q_PROPERTY(QString win MEMBER win CONSTANT)
    Q_PROPERTY(QString seek MEMBER seek CONSTANT)
    Q_PROPERTY(QString lose MEMBER lose CONSTANT)
    Q_PROPERTY(QString total MEMBER total CONSTANT)
    Q_PROPERTY(QString rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString stars MEMBER stars CONSTANT)
    Q_PROPERTY(QString shortId MEMBER shortId CONSTANT)
    Q_PROPERTY(QString trophies MEMBER trophies CONSTANT)
    Q_PROPERTY(QString ethics MEMBER ethics CONSTANT)

public:
    static ProfileFacts Of(const User& user, Project project);

    // These three are markup.
    QString username;
    Text bio;
    QString stars;

    int avatar = 0;
    QString win;
    QString seek;
    QString lose;  // The share of matches that the player walked out of.
    QString total;
    QString rank;
    QString shortId;
    QString trophies;
    QString ethics;
};

}  // namespace tavlo

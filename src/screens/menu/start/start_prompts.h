#pragma once

#include <QObject>

#include "platform/base/routine.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

struct User;

// What may greet a returning player: "Promotion", "Signup prompt" or "Rate".
class StartPrompts : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(QString oldRank MEMBER oldRank NOTIFY changed)
    Q_PROPERTY(QString newRank MEMBER newRank NOTIFY changed)

public:
    explicit StartPrompts(MenuShell& shell);

    // Only the reminders that it gets to count this start.
    void ShowFirstDue(const User& me);

    Q_INVOKABLE void RateUsOk();

signals:
    void changed();

private:
    // Each is true when it has opened its panel.
    bool CheckPromotion(const User& me);
    bool SignUpReminder();
    bool RateReminder();

    void PromoteRank(const QString& from, const QString& to);
    bool CountStart(const char* counter, int threshold);

    QString oldRank;
    QString newRank;
    Routines routines;
};

}  // namespace tavlo

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/user.h"

namespace tavlo {

class ProfileCard;
struct ScreenContext;

// The form that reports a player from the table. The report carries the reason's English text, whoever writes it.
class ReportForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(QStringList reasons READ Reasons CONSTANT)
    Q_PROPERTY(QString handle READ Handle NOTIFY changed)
    Q_PROPERTY(bool sending MEMBER sending NOTIFY changed)

public:
    static const std::array<Text, 4> violations;

    ReportForm(const ScreenContext& context, ProfileCard& card) : context(context), card(card) {}

    void OnSubmitReport(const User& user);
    Q_INVOKABLE void Submit(int reason, const QString& details);

signals:
    void changed();

private:
    QStringList Reasons() const;
    QString Handle() const { return target.handle; }

    const ScreenContext& context;
    ProfileCard& card;
    User target;
    bool sending = false;
};

}  // namespace tavlo

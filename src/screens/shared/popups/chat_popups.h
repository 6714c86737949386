#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "accounts/social/notifications.h"
#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

class Stage;

// Announces messages and friend requests over whichever scene is shown. A newer one takes the place of the last.
class ChatPopups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The client owns its pop-ups")

public:
    ChatPopups(Stage& stage, Clock& clock, Notifications& notifications);

    Q_INVOKABLE void Open();

private:
    void Show(const ChatNotice& notice);
    void Dismiss();

    Stage& stage;
    Clock& clock;
    Notifications& notifications;
    ChatNotice shown;
    Node popup;
    Routines routines{clock};
};

}  // namespace tavlo

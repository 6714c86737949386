#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "screens/menu/chat/message_row.h"

namespace tavlo {

struct MenuContext;

// The small menu of one bubble, and its editor. Both live here so that a redraw of the bubbles leaves them alone.
class MessageOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chat owns its options")
    Q_PROPERTY(QString key READ Key NOTIFY changed)
    Q_PROPERTY(bool own READ IsOwn NOTIFY changed)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY changed)
    Q_PROPERTY(bool editing MEMBER editing NOTIFY changed)
    Q_PROPERTY(QString draft MEMBER draft NOTIFY changed)

public:
    explicit MessageOptions(const MenuContext& context) : context(context) {}

    void Open(const QString& friendId, const MessageRow& bubble);
    // The key of the bubble; empty while closed.
    QString Key() const { return row.key; }

    Q_INVOKABLE void Hide();
    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Submit();
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    bool IsOwn() const { return row.own; }
    bool CanEdit() const;

    const MenuContext& context;
    QString partnerId;
    MessageRow row;
    bool editing = false;
    QString draft;
};

}  // namespace tavlo

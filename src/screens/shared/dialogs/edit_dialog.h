#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>

#include "core/texts/text.h"

namespace tavlo {

class AccountState;
class Navigator;

struct EditRequest {
    // Takes the text as typed, not trimmed.
    std::function<void(const QString&)> ok;
    // Whether a text may be confirmed. Without it, any may.
    std::function<bool(const QString&)> onChange;
    QString initValue;
    // The coins that the player must have. Charging them is left to `ok`.
    int price = 0;
    Text placeholder;
};

// The one-line editor "Edit". Nothing can be confirmed before the text has changed.
class EditDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its dialogs")
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(tavlo::Text placeholder READ Placeholder NOTIFY changed)
    // Markup: the price in brackets, with its coin.
    Q_PROPERTY(tavlo::Text confirmLabel READ ConfirmLabel NOTIFY changed)
    Q_PROPERTY(bool canConfirm MEMBER canConfirm NOTIFY changed)

public:
    EditDialog(Navigator& navigator, const AccountState& account) : navigator(navigator), account(account) {}

    void EditText(EditRequest newRequest);
    bool IsOpen() const { return open; }

    Q_INVOKABLE void SetText(const QString& typed);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

signals:
    void changed();

private:
    Text Placeholder() const { return request.placeholder; }
    Text ConfirmLabel() const;

    Navigator& navigator;
    const AccountState& account;
    EditRequest request;
    QString text;
    bool canConfirm = false;
    bool open = false;
};

}  // namespace tavlo

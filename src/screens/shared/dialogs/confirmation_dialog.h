#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>

#include "core/texts/text.h"

namespace tavlo {

class Navigator;

// The yes-or-no panel "Confirmation". Only the latest question is live, and it is answered once.
class ConfirmationDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its dialogs")
    Q_PROPERTY(tavlo::Text question MEMBER question NOTIFY asked)

public:
    explicit ConfirmationDialog(Navigator& navigator) : navigator(navigator) {}

    // The question is markup: escape whatever a player typed.
    void ShowConfirmation(const Text& text, std::function<void()> ok);
    bool IsOpen() const { return open; }

    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void DismissConfirmation();

signals:
    void asked();

private:
    Navigator& navigator;
    Text question;
    std::function<void()> onConfirmed;
    bool open = false;
};

}  // namespace tavlo

#pragma once

#include <functional>

#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct NoticeRow {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString subject MEMBER subject)

public:
    int number = 0;
    QString subject;
};

// "advertisement panel": short notices, which the player dismisses one by one or all at once.
class NoticesPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* cards READ Cards CONSTANT)

public:
    using clrNfs = std::function<void()>;

    explicit NoticesPage(MenuShell& shell) : MenuPage(shell, "advertisement panel", "NoticesPanel.qml") {}

    // Adds the cards; the caller opens the panel. `ClearNfs` runs once for each dismissal or closing.
    void showNotifications(const QStringList& nfs, clrNfs ClearNfs);

    bool OnBack() override;
    Q_INVOKABLE void Dismiss(int number);

private:
    Rows* Cards() { return &cards; }

    clrNfs onCleared = [] {};
    int cardsMade = 0;
    RowModel<NoticeRow> cards{&NoticeRow::number};
};

}  // namespace tavlo

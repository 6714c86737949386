#pragma once

#include "ui/lists/row_model.h"

namespace tavlo {

struct ScreenContext;

struct JoinRequestRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(bool answered MEMBER answered)

public:
    QString userId;
    QString handle;
    int avatar = 0;
    bool answered = false;  // The answer is on its way.
};

// The players who ask to sit at a table that seats by request: banners for all, and the panel "Requests" for the host.
class JoinRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::Rows* rows READ GetRows CONSTANT)
    Q_PROPERTY(bool waiting MEMBER waiting NOTIFY changed)

public:
    explicit JoinRequests(const ScreenContext& context) : context(context) {}

    // Both need a room.
    void AnnounceNew();
    void UpdateRequestsMenu();

    Q_INVOKABLE void Answer(const QString& userId, bool accept);

signals:
    void changed();
    void profileTapped(const QString& userId);

private:
    Rows* GetRows() { return &rows; }

    const ScreenContext& context;
    RowModel<JoinRequestRow> rows{&JoinRequestRow::userId};
    QSet<QString> requestNotified;
    // There are requests that are the viewer's to answer.
    bool waiting = false;
};

}  // namespace tavlo

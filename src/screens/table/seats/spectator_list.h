/*
 * Exposes the spectators to QML as a row model behind a constant pointer, so updates replace the
 * rows and never the model.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "ui/lists/row_model.h"

namespace tavlo {

struct ScreenContext;

struct SpectatorRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(int avatar MEMBER avatar)

public:
    QString userId;
    QString handle;
    int avatar = 0;
};

// Who watches an online table, for its "Spectators" panel.
class SpectatorList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::Rows* spectators READ Spectators CONSTANT)

public:
    explicit SpectatorList(const ScreenContext& context) : context(context) {}

    // Takes the whole list from the room each time, so it is to be called after the spectators
    // change.
    void UpdateSpectatorList();

private:
    Rows* Spectators() { return &spectators; }

    const ScreenContext& context;
    // Rows are keyed by `userId`.
    RowModel<SpectatorRow> spectators{&SpectatorRow::userId};
};

}  // namespace tavlo

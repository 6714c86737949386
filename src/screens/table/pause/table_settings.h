#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/room_settings.h"
#include "platform/base/routine.h"

namespace tavlo {

struct ScreenContext;

// The room's settings on the panel "Options": everybody sees them, and the host may change them.
class TableSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    // These four are the host's draft, until it is saved.
    Q_PROPERTY(bool spectators MEMBER spectators NOTIFY changed)
    Q_PROPERTY(bool emoji MEMBER emoji NOTIFY changed)
    Q_PROPERTY(int textChat MEMBER textChat NOTIFY changed)
    Q_PROPERTY(bool voiceChat MEMBER voiceChat NOTIFY changed)
    Q_PROPERTY(bool editable MEMBER editable NOTIFY changed)
    Q_PROPERTY(bool justSaved MEMBER justSaved NOTIFY changed)

public:
    explicit TableSettings(const ScreenContext& context);

    // Leaves the draft alone unless the room's own settings have changed.
    void OnRoomSettingsUpdated();
    Q_INVOKABLE void SaveTableSettings();

signals:
    void changed();

private:
    void Refill();
    void SetJustSaved(bool value);

    const ScreenContext& context;
    RoomSettings stored;
    bool spectators = stored.spectators;
    bool emoji = stored.emoji;
    int textChat = stored.textChat;
    bool voiceChat = stored.voiceChat;
    bool editable = false;
    bool justSaved = false;
    Routines routines;
};

}  // namespace tavlo

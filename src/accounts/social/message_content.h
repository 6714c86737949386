#pragma once

#include <QString>

#include <optional>

#include "core/seat.h"
#include "core/texts/text.h"

// What a chat message's "content" holds. A name may contain the separator, so ids are read from the outer fields and
// the name is what remains. The ids are as the sender wrote them: whoever puts one into a path checks it.
namespace tavlo {

namespace messageTypes {
inline const QString message = QStringLiteral("message");
inline const QString invite = QStringLiteral("invite");
inline const QString recording = QStringLiteral("recording");
}  // namespace messageTypes

// "room id|room name|seat"
struct Invitation {
    static QString Content(const QString& roomId, const QString& roomName, Seat offered = Seat::None());
    static Invitation Read(const QString& content);

    // None when the content has a single field, which is then the name.
    std::optional<QString> roomId;
    QString roomName;
};

// "name$history id$sender id"
struct SharedRecording {
    static QString Content(const QString& name, const QString& historyId, const QString& senderId);
    static SharedRecording Read(const QString& content);

    // None when the content has fewer than three fields.
    std::optional<QString> historyId;
    QString name;
};

// How a message reads in a summary or a push. Plain text, not markup.
Text DisplayText(const QString& content, const QString& type);

}  // namespace tavlo

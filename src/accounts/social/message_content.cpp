/*
 * Packs invitations and shared recordings into the single text of a chat message, unpacks them
 * again, and words them for display. Each Read undoes its Content except for the last field, the
 * seat or the sender, which it drops. DisplayText picks the reader by message type and shows any
 * other type as it stands.
 */
#include "accounts/social/message_content.h"

namespace tavlo {
namespace {

constexpr int withoutSeat = 5;

}  // namespace

QString Invitation::Content(const QString& roomId, const QString& roomName, Seat offered) {
    // The third field is written even without a seat, so that Read can tell it from the name.
    return roomId + '|' + roomName + '|' + QString::number(offered.IsValid() ? offered.Index() : withoutSeat);
}

Invitation Invitation::Read(const QString& content) {
    const qsizetype separators = content.count('|');
    if (separators == 0) return {std::nullopt, content};
    // In "AB|x|y|5" sections 1 to -2 give the name "x|y". With one separator, as in "AB|x", there
    // is no seat to drop and the name runs to the end.
    const int lastOfName = separators == 1 ? -1 : -2;
    return {content.section('|', 0, 0), content.section('|', 1, lastOfName)};
}

QString SharedRecording::Content(const QString& name, const QString& historyId, const QString& senderId) {
    return name + '$' + historyId + '$' + senderId;
}

SharedRecording SharedRecording::Read(const QString& content) {
    QStringList fields = content.split('$');
    if (fields.size() < 3) return {std::nullopt, fields.first()};
    // For "a$b$H1$U1" this drops "U1", the next line takes "H1", and the rest is joined back into
    // "a$b". The order matters, as both are taken from the end.
    fields.removeLast();
    const QString historyId = fields.takeLast();
    return {historyId, fields.join('$')};
}

Text DisplayText(const QString& content, const QString& type) {
    if (type == messageTypes::recording) {
        return Text{"Match recording \"%1\"", "تسجيل مباراة \"%1\""}.Arg(SharedRecording::Read(content).name);
    }
    if (type == messageTypes::invite) {
        return Text{"Match invitation to room: %1", "دعوة مباراة للغرفة: %1"}.Arg(Invitation::Read(content).roomName);
    }
    return {content};
}

}  // namespace tavlo

/*
 * Turns a conversation into the rows that the chat draws. ListMessages filters the messages,
 * labels them in stored order, then reverses the rows and marks the unread border. The helpers
 * above it each work out one field from a single message.
 */
#include "screens/menu/chat/message_row.h"

#include <algorithm>

#include "accounts/social/message_content.h"
#include "ui/text/figures.h"

namespace tavlo {
namespace {

Text DayLabel(QDate date, const ChatReader& reader) {
    if (date == reader.today) return {"Today", "اليوم"};
    // Today falls in this week too, so it has to be tested before the weekday names.
    if (DatesAreInTheSameWeek(date, reader.today)) return GetDayOfWeek(static_cast<Qt::DayOfWeek>(date.dayOfWeek()));
    return {reader.locale.toString(date, QLocale::ShortFormat)};
}

Text TimeLabel(const QTime& sentAt, bool edited) {
    const QString time = QLocale::c().toString(sentAt, u"h:mm AP");
    return edited ? Text{" edited  " + time, "  معدلة " + LeftToRight(time)} : Text{time};
}

Text BodyOf(const ChatMessage& message) {
    if (message.type == messageTypes::message) return {message.ShownText()};
    if (message.type == messageTypes::recording) return {SharedRecording::Read(message.content).name};
    if (message.type != messageTypes::invite) return {};
    return Text{"Match invitation to room: %1", "دعوة مباراة للغرفة: %1"}.Arg(
        Invitation::Read(message.content).roomName);
}

QString KeyOf(const ChatMessage& message) {
    // All three strings go into one arg call, so a percent sign in the sender id is not taken for
    // a placeholder.
    return QString("%1 %2 %3")
        .arg(message.senderId, QString::number(ToUnixMs(message.sentAt)), QString::number(qHash(message.content)));
}

}  // namespace

std::vector<MessageRow> ListMessages(const Conversation& conversation, int first, const ChatReader& reader) {
    std::vector<MessageRow> rows;
    // A null date differs from every real one, so the first row gets a day label.
    QDate currentDate;
    for (const ChatMessage& message : conversation.messages) {
        if (message.index < first || !message.VisibleTo(reader.userId)) continue;
        const QDateTime sentAt = ToDateTime(message.sentAt).toLocalTime();
        // The exchange stores this date and returns that of the previous row. Skipped messages
        // never get here, so the label falls to the first visible message of a day.
        const bool startsDay = std::exchange(currentDate, sentAt.date()) != sentAt.date();
        rows.push_back({.message = message,
                        .key = KeyOf(message),
                        .body = BodyOf(message),
                        .time = TimeLabel(sentAt.time(), message.edit.has_value()),
                        .day = startsDay ? DayLabel(currentDate, reader) : Text(),
                        .own = message.senderId == reader.userId,
                        .canEnter = Invitation::Read(message.content).roomId.has_value()});
    }
    std::ranges::reverse(rows);
    // The newest row is at 0, so 3 unread mark rows[2], the oldest of them. With 9 unread and 5
    // rows, the last row is marked; with none of either, no row is.
    if (const int unread = std::min<int>(reader.unread, std::ssize(rows)); unread > 0)
        rows[unread - 1].firstUnread = true;
    return rows;
}

}  // namespace tavlo

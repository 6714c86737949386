#include "server/rights/table_talk_rights.h"

#include <algorithm>

#include "core/room_settings.h"
#include "core/seat.h"
#include "server/base/limits.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/tree/room_node.h"
#include "server/tree/voice_notices.h"

namespace tavlo::server {
namespace {

// The seat field of an emoji or a typing mark, and of a line of text, for one who holds no seat.
constexpr std::int64_t watcherMark = 4;
constexpr int watcherLine = -1;
// The stored "text_chat": phrases only, and none.
constexpr int phrasesOnly = 1;
constexpr int noText = 2;

std::optional<Seat> SeatOf(const Caller& caller, const Value& room) {
    for (const Seat seat : allSeats) {
        if (room[u"p"][QString::number(seat.Index())] == caller.id) return seat;
    }
    return std::nullopt;
}

// Bit 0 the kind, bit 1 the writer's alternating bit, bits 2 to 4 the seat, the rest the emoji. The emoji button is
// offered only where the host lets emoji be sent.
bool IsOwnMark(std::int64_t mark, std::optional<Seat> seat, const RoomSettings& settings) {
    const bool typing = (mark & 1) != 0;
    return mark >= 0 && ((mark >> 2) & 7) == (seat ? seat->Index() : watcherMark) && (typing || settings.emoji);
}

// "t", the message without "|", "|", the seat, "|", the writer's handle. Where the room has only stock phrases, the
// message is the number of one.
bool IsOwnLine(const Caller& caller, const QString& line, std::optional<Seat> seat, const RoomSettings& settings) {
    const QString message = line.section('|', 0, 0);
    const QString seatField = line.section('|', 1, 1);
    const QString handle = line.section('|', 2);
    const bool isPhrase = !message.isEmpty() && std::ranges::all_of(message, [](QChar c) { return c.isDigit(); });
    return line.count('|') >= 2 && seatField == QString::number(seat ? seat->Index() : watcherLine) &&
           ShowsWriter(caller, handle) && settings.textChat != noText && (settings.textChat != phrasesOnly || isPhrase);
}

bool IsOwnSaying(const Caller& caller, const Value& said, const QString& roomId, const Value& room) {
    RoomSettings settings;
    try {
        settings = RoomSettings::Unpack(room[u"h"]);
    } catch (const DecodeError&) {
        return false;
    }
    const std::optional<Seat> seat = SeatOf(caller, room);
    if (said.IsInteger()) return IsOwnMark(said.AsInteger(), seat, settings);
    if (!said.IsText()) return false;
    const QString& text = said.AsText();
    if (text.startsWith('t')) return IsOwnLine(caller, text.mid(1), seat, settings);
    // Whoever may not be in the voice may not say that he joined it, and a join is told once: the voice knows the
    // joins, and each notice shows a banner to everybody at the table.
    return said == VoiceNotices::Notice(caller.id) &&
           room::MayTalk(room, roomId, caller.world.Node(roots::currentTable, caller.id), caller.id) &&
           caller.world.OwesVoiceNotice(roomId, caller.id);
}

}  // namespace

void CheckTableTalkWrite(const Caller& caller, const NodeWrite& w) {
    const Value room = caller.world.Node(roots::rooms, w.key);
    Require(room::HasMember(room, caller.id), "Only members talk at a table");
    Require(w.after.IsNull() || IsOwnSaying(caller, w.after, w.key, room),
            "Not what this member may say at this table");
    CheckSize(w.after, limits::noticeBytes);
}

}  // namespace tavlo::server

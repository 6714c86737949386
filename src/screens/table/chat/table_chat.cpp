#include "screens/table/chat/table_chat.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "core/s.h"
#include "core/texts/markup.h"
#include "core/texts/translations.h"
#include "core/validation.h"
#include "platform/base/log.h"
#include "platform/base/value.h"
#include "rooms/room_controller.h"
#include "screens/table/room/comm_rights.h"
#include "screens/table/screen_context.h"
#include "table/game.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr double emojiLock = 0.5;
constexpr double typingPause = 2;
constexpr double emojiTime = 1.5;
constexpr double typingTime = 3;
constexpr int spectatorSeat = 4;  // In a numeric value; a text has -1.

}  // namespace

TableChat::TableChat(const ScreenContext& context, const CommRights& rights)
    : context(context), rights(rights), routines(context.clock) {
    std::vector<ChatSlot> empty;
    for (int slot = 0; slot < slotCount; ++slot) empty.push_back({.slot = slot});
    places.SetRows(std::move(empty));
    connect(&rights, &CommRights::changed, this, &TableChat::changed);
    connect(&context.account, &AccountState::AccountChanged, this, &TableChat::ownedChanged);
}

bool TableChat::EmojiEnabled() const { return rights.emoji && !emojiLocked; }

QStringList TableChat::Phrases() const {
    QStringList phrases;
    for (const Text& phrase : context.game.s->phrases()) phrases << phrase.In(context.translations.language());
    return phrases;
}

QList<bool> TableChat::Owned() const {
    const auto account = context.account.myAccount();
    QList<bool> owned;
    for (int emoji = 0; emoji < emojiCount; ++emoji)
        owned << (account && account->purchases.contains("emos" + QString::number(emoji)));
    return owned;
}

void TableChat::SetMenus(bool emoji, bool phrases) {
    emojiMenuShown = emoji;
    phrasesMenuShown = phrases;
    emit changed();
}

void TableChat::ToggleEmojiMenu() {
    SetMenus(!emojiMenuShown, false);
    context.audio.PlaySound(emojiMenuShown ? "Click" : "Back");
}

void TableChat::TogglePhrasesMenu() {
    SetMenus(false, !phrasesMenuShown);
    context.audio.PlaySound(phrasesMenuShown ? "Click" : "Back");
}

void TableChat::SelectEmoji(int emoji) {
    ToggleEmojiMenu();
    if (emoji < 0 || emoji >= emojiCount || !Owned()[emoji]) return;
    if (const auto refusal = canCommunicate()) return context.banners.ShowBanner(*refusal);
    SendEmoji(emoji, context.rooms.seats.GetRealIndex());
}

void TableChat::SelectPhrase(int phrase) {
    TogglePhrasesMenu();
    if (const auto refusal = canCommunicate()) return context.banners.ShowBanner(*refusal);
    SendText(QString::number(phrase), context.rooms.seats.GetRealIndex());
}

void TableChat::OnMessageEditFinish(const QString& message) {
    if (message.isEmpty()) return;
    if (const auto refusal = canCommunicate()) return context.banners.ShowBanner(*refusal);
    SendText(message, context.rooms.seats.GetRealIndex());
}

qint64 TableChat::Stamp(CommActions action, Seat seat) const {
    const qint64 seatField = seat.IsValid() ? seat.Index() : spectatorSeat;
    return seatField * 4 + spamBit * 2 + static_cast<qint64>(action);
}

void TableChat::SendEmoji(int emoji, Seat seat) {
    if (!context.state.room) return;
    context.rooms.writer.UpdateComm(Value(qint64{emoji} * 32 + Stamp(CommActions::Emoji, seat)));
    emojiLocked = true;
    emit changed();
    routines.Invoke(
        [this] {
            emojiLocked = false;
            emit changed();
        },
        emojiLock);
}

void TableChat::OnStartedTyping(const QString& draft) {
    if (dontIndicate || !context.state.room || draft.isEmpty()) return;
    dontIndicate = true;
    routines.Invoke([this] { dontIndicate = false; }, typingPause);
    context.rooms.writer.UpdateComm(Value(Stamp(CommActions::Typing, context.rooms.seats.GetRealIndex())));
}

void TableChat::SendText(const QString& text, Seat seat) {
    if (!context.state.room) return;
    const auto account = context.account.myAccount();
    const QString handle = account ? account->handle : QString();
    const int seatField = seat.IsValid() ? seat.Index() : -1;
    context.rooms.writer.UpdateComm(
        Value("t" + QString(text).remove('|') + "|" + QString::number(seatField) + "|" + handle));
}

void TableChat::OnCommUpdated(const Value& value) {
    if (!context.state.room) {
        TAVLO_LOG("COMM") << "Data updated while room is null";
        return;
    }
    if (value.IsInteger()) {
        const qint64 number = value.AsInteger();
        spamBit = 1 - ((number >> 1) & 1);
        const int seatField = static_cast<int>((number >> 2) & 7);
        if (seatField > spectatorSeat) return;
        const Seat seat = seatField == spectatorSeat ? Seat::None() : Seat(seatField);
        if ((number & 1) == static_cast<qint64>(CommActions::Typing)) return ShowTypingIndicator(seat);
        const qint64 emoji = number >> 5;
        if (emoji >= 0 && emoji < emojiCount) ReceiveEmoji(static_cast<int>(emoji), seat);
        return;
    }
    if (!value.IsText()) return;
    const QString& text = value.AsText();
    if (text.startsWith('t')) ReceiveText(text.mid(1));
    if (text.startsWith('v')) ReceiveVoiceNotice(text.mid(1));
}

int TableChat::SlotOf(Seat seat) const { return seat.IsValid() ? context.rooms.seats.FixTurn(seat) : spectatorSlot; }

void TableChat::Change(int slot, const std::function<void(ChatSlot&)>& change) {
    ChatSlot row = SlotRow(slot);
    change(row);
    places.Put(std::move(row));
}

void TableChat::ReceiveEmoji(int emoji, Seat seat) {
    const int slot = SlotOf(seat);
    emoRoutine[slot].Stop();
    emoRoutine[slot] = routines.Start(ShowAndHideEmoji(slot, emoji));
}

Routine TableChat::ShowAndHideEmoji(int slot, int emoji) {
    // The one shown goes at once, so that the new one is seen to arrive.
    if (SlotRow(slot).emojiShown) {
        Change(slot, [](ChatSlot& row) { row.emojiShown = false; });
        co_await EndOfFrame();
    }
    context.audio.PlaySound("Pop");
    Change(slot, [emoji](ChatSlot& row) {
        row.emoji = emoji;
        row.emojiShown = true;
    });
    co_await WaitSeconds(emojiTime);
    Change(slot, [](ChatSlot& row) { row.emojiShown = false; });
}

void TableChat::DismissEmoji(int slot) {
    if (slot < 0 || slot >= slotCount) return;
    emoRoutine[slot].Stop();
    Change(slot, [](ChatSlot& row) { row.emojiShown = false; });
}

void TableChat::ShowTypingIndicator(Seat seat) {
    const int slot = SlotOf(seat);
    typingRoutine[slot].Stop();
    typingRoutine[slot] = routines.Start(ShowAndHideTyping(slot));
}

Routine TableChat::ShowAndHideTyping(int slot) {
    Change(slot, [](ChatSlot& row) { row.typing = true; });
    co_await WaitSeconds(typingTime);
    Change(slot, [](ChatSlot& row) { row.typing = false; });
}

void TableChat::ReceiveText(const QString& value) {
    const QStringList fields = value.split('|');
    if (fields.size() < 3) return;
    bool isNumber = false;
    const int seatField = fields[1].toInt(&isNumber);
    if (!isNumber || seatField < -1 || seatField >= seatCount) return;
    const QString handle = fields.mid(2).join('|');
    const int slot = SlotOf(seatField < 0 ? Seat::None() : Seat(seatField));

    textRoutine[slot].Stop();
    Change(slot, [](ChatSlot& row) { row.textShown = false; });
    const auto message = Message(fields[0], handle);
    if (message) textRoutine[slot] = routines.Start(ShowAndHideTextMessage(slot, *message));
}

// With its sender's handle in front, unless they sit at the table, where their tag says who they are.
std::optional<QString> TableChat::Message(const QString& said, const QString& handle) const {
    const Room& room = *context.state.room;
    const bool seated = std::ranges::any_of(
        room.seats, [&](const UserPtr& user) { return (user ? user->handle : QString()) == handle; });
    const QString prefix = seated ? QString() : handle + ": ";
    if (room.textChat != TextChat::Phrases) return prefix + said;
    bool isNumber = false;
    const int index = said.toInt(&isNumber);
    const QStringList phrases = Phrases();
    if (!isNumber || index < 0 || index >= phrases.size()) return std::nullopt;
    return prefix + phrases[index];
}

Routine TableChat::ShowAndHideTextMessage(int slot, QString text) {
    context.audio.PlaySound("Pop");
    // Only the last of the lines that reach a place in one frame would be seen: the others give way before they are
    // cleaned and laid out.
    co_await EndOfFrame();
    text = CleanBadWords(std::move(text)).left(longestText);
    const int seconds = static_cast<int>(text.size()) / 10 + 2;
    Change(slot, [&text](ChatSlot& row) {
        row.text = text;
        row.textShown = true;
        row.typing = false;
    });
    typingRoutine[slot].Stop();
    co_await WaitSeconds(seconds);
    Change(slot, [](ChatSlot& row) { row.textShown = false; });
}

void TableChat::DismissText(int slot) {
    if (slot < 0 || slot >= slotCount) return;
    textRoutine[slot].Stop();
    Change(slot, [](ChatSlot& row) { row.textShown = false; });
}

void TableChat::ReceiveVoiceNotice(const QString& userId) {
    // The player's own join tells them itself.
    if (userId == context.account.GetUserId()) return;
    const UserPtr user = context.state.room->FindUser(userId);
    if (!user) return;
    context.banners.ShowBanner(
        Text{"%1 joined voice chat", "دخل %1 الدردشة الصوتية"}.Arg(markup::Escape(user->handle)));
}

}  // namespace tavlo

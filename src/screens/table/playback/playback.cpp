/*
 * Replays a room's stored history by rebuilding the match at a position and handing it to the
 * table's state. One routine shows a position, waits for the table's delay and steps on; Play
 * stops or restarts it, and a seek by the player pauses it first. The position stays between 0 and
 * the maximum, which shrinks when the match turns out to be over or unreadable sooner. Favourites
 * are written to the account, and the shown mark follows the reply.
 */
#include "screens/table/playback/playback.h"

#include <QLocale>

#include "accounts/match_history.h"
#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/constants.h"
#include "core/game_rules.h"
#include "platform/base/log.h"
#include "rooms/room_controller.h"
#include "screens/shared/dialogs/dialogs.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "table/graphics_controller.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const Text removeQuestion{"Do you want to remove this recording from favorites?",
                          "هل تريد حذف هذه المباراة من المفضلة؟"};
const Text addedText{"Added to favorites", "تمت الاضافة الى المفضلة"};
const Text removedText{"Removed from favorites", "تم الحذف من المفضلة"};
const Text fullText{"Your favorites list is full", "قائمة المفضلة ممتلئة"};
const Text failedText{"Failed to complete operation", "فشل اكمال العملية"};

// 3:07 PM  •  5/11/2024, whatever the player's language.
QString PlaybackDate(Instant time) {
    // The stored instant is shown in the device's own time zone.
    const QDateTime local = ToDateTime(time).toLocalTime();
    return QLocale::c().toString(local.time(), "h:mm AP") + "  •  " + local.toString("d/M/yyyy");
}

}  // namespace

Playback::Playback(const ScreenContext& context, const std::unique_ptr<GraphicsController>& table)
    : context(context), table(table), shareable(!context.state.legacyHistory), routines(context.clock) {}

void Playback::StartPlayback() {
    const RoomPtr room = context.state.room;
    if (!room || !room->history.IsMap() || !room->history.AsMap().Get("c").IsInteger()) {
        TAVLO_DEBUG() << "[HISTROY] nothing to play back";
        return;
    }
    const ValueMap& history = room->history.AsMap();
    // Clamped before the narrowing: a negative count becomes 0, and one too large for an int
    // becomes the largest int.
    maximum = static_cast<int>(std::clamp<qint64>(history.At("c").AsInteger(), 0, std::numeric_limits<int>::max()));
    TAVLO_DEBUG() << "[HISTROY] recording length=" << maximum;
    position = 0;
    paused = false;
    title = room->name;
    date = PlaybackDate(room->t);
    const UserPtr account = context.account.myAccount();
    added = account && account->favorites.contains(room->id);
    MarkHands(history);
    started = true;
    emit changed();
    // Started last, because the routine works on the position and maximum set above.
    playback = routines.Start(RunPlayback());
}

// The keys that contain an "h" give the number of hands, and the lists under "0", "1" and so on
// give their actions. With three hands, 20 and 30 actions in the first two and a maximum of 80,
// the marks are 20/80 = 0.25 and 50/80 = 0.625. The last hand adds no mark, since no hand begins
// after it. A missing list counts as no actions, and a maximum of 0 gives no marks, which also
// avoids dividing by it.
void Playback::MarkHands(const ValueMap& history) {
    int hands = 0;
    for (const auto& [key, value] : history) hands += key.contains('h');
    handMarks.clear();
    qint64 done = 0;
    for (int hand = 0; hand + 1 < hands && maximum > 0; ++hand) {
        const Value* actions = history.Find(QString::number(hand));
        done += actions && actions->IsList() ? std::ssize(actions->AsList()) : 0;
        handMarks.push_back(double(done) / maximum);
    }
}

Routine Playback::RunPlayback() {
    for (;;) {
        SeekTo(false);
        // Tested after the seek, which may have lowered the maximum. With a maximum of 2,
        // positions 0, 1 and 2 are all shown before the playback pauses itself.
        if (position >= maximum) {
            Play(true);
            co_return;
        }
        const MatchPtr shown = context.state.match;
        // The delay belongs to the action just shown; without a match the next step comes with no
        // wait.
        co_await WaitSeconds(shown ? table->GetDelay(shown->ActionName()) : 0);
        SetPosition(position + 1);
        if (paused) co_return;
    }
}

void Playback::Play(bool pause) {
    paused = pause || !paused;
    emit changed();
    // The old run is stopped before another may start, so that two never move the position at
    // once. At the end of the recording no new run starts.
    playback.Stop();
    playback = {};
    if (!paused && position < maximum) playback = routines.Start(RunPlayback());
}

void Playback::SeekConstant(int step) {
    SetPosition(position + step);
    if (position > 0 && position < maximum) {
        SeekTo(true);
        context.audio.PlaySound("Click");
    }
}

void Playback::Drag(int value) {
    SetPosition(value);
    SeekTo(true);
}

void Playback::SeekTo(bool pause) {
    if (pause) Play(true);
    const int at = position;
    // Going back from the end of the match has to take its "End" panel away, or it would cover the
    // earlier position.
    if (at < maximum && context.navigation.navigator.Top() == "End") context.navigation.NavigateTo("HUD");
    TAVLO_DEBUG() << "[HISTROY] seeking to=" << at;
    try {
        const ValueMap node = context.rooms.history.SnapshotFromHistory(at);
        // A match that is already over at this position ends the recording here, whatever length
        // was stored. RunPlayback then finds the position at the maximum and pauses.
        if (context.rooms.context.rules.CreateMatch(node)->Over(false)) {
            TAVLO_DEBUG() << "[HISTROY] broken!!! " << at;
            maximum = at;
            emit changed();
        }
        context.state.OnMatchChanged(node, pause);
    } catch (const std::exception& error) {
        // A damaged history ends where it can no longer be read.
        TAVLO_DEBUG() << "[HISTROY] cannot show " << at << ": " << error.what();
        // If position 12 can't be read, the maximum and the position both become 11. The lower
        // bound keeps the maximum from going below 0 when even the first position fails.
        maximum = std::max(at - 1, 0);
        SetPosition(maximum);
    }
}

void Playback::SetPosition(int value) {
    // The clamp needs a maximum of at least 0, which StartPlayback and SeekTo both keep.
    position = std::clamp(value, 0, maximum);
    emit changed();
}

void Playback::Trig() {
    open = !open;
    emit changed();
}

void Playback::ToggleFavorite() {
    const RoomPtr room = context.state.room;
    const UserPtr account = context.account.myAccount();
    if (!room || !account) return;
    context.users.history.favoritesUpdated = true;
    if (account->favorites.contains(room->id)) {
        // The id is kept by value, as the question may be answered after the room has been
        // forgotten.
        const QString id = room->id;
        return context.dialogs.confirmation.ShowConfirmation(removeQuestion, [this, id] { Unfavor(id); });
    }
    // Checked only after the removal above, so a full list can still be shortened.
    if (account->favorites.size() >= favorite_limit) return context.banners.ShowBanner(fullText);
    Favor(room->id);
}

void Playback::Favor(const QString& id) {
    const auto written = [this](const Error& error) {
        added = !error;
        emit changed();
        context.banners.ShowBanner(error ? failedText : addedText);
    };
    context.users.writer.UpdateMyAccount("favorites", Value::ArrayUnion({id}), {this, written});
}

void Playback::Unfavor(const QString& id) {
    context.users.history.favoritesUpdated = true;
    const auto written = [this](const Error& error) {
        // A removal that failed leaves the recording among the favourites, so here an error means
        // that it is still added.
        added = static_cast<bool>(error);
        emit changed();
        context.banners.ShowBanner(error ? failedText : removedText);
    };
    context.users.writer.UpdateMyAccount("favorites", Value::ArrayRemove({id}), {this, written});
}

}  // namespace tavlo

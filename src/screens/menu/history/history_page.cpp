#include "screens/menu/history/history_page.h"

#include "accounts/match_history.h"
#include "accounts/social/message_content.h"
#include "accounts/time_format.h"
#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/constants.h"
#include "core/game_rules.h"
#include "core/s.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "rooms/legacy_recordings.h"
#include "rooms/room_controller.h"
#include "rooms/seat_map.h"
#include "screens/menu/friends/share_page.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Recordings");
const Text removeQuestion{"Do you want to remove this recording from favorites?",
                          "هل تريد حذف هذه المباراة من المفضلة؟"};
const Text addedText{"Added to favorites", "تمت الاضافة الى المفضلة"};
const Text removedText{"Removed from favorites", "تم الحذف من المفضلة"};
const Text fullText{"Your favorites list is full", "قائمة المفضلة ممتلئة"};
const Text failedText{"Failed to complete operation", "فشل اكمال العملية"};
const Text linkText{"Creating link for recording...", "جاري إنشاء رابط المشاركة..."};
const Text emptySeat{"Empty", "فارغ"};

QString ToneOf(const UserPtr& user, const QString& myId) {
    if (!user) return "empty_color";
    if (user->isRobot) return "robot_color";
    return user->id == myId ? "my_tag_color" : "player_tag_color";
}

}  // namespace

HistoryPage::HistoryPage(MenuShell& shell, SharePage& share)
    : MenuPage(shell, panelName, "RecordingsPanel.qml"), share(share) {
    shell.entries.Add({.place = MenuPlace::Extra,
                       .order = 20,
                       .name = panelName,
                       .captionId = "history_title",
                       .glyph = "history",
                       .isNew = true});
    // The marks of the favourites follow the account.
    connect(&context.account, &AccountState::AccountChanged, this, &HistoryPage::Redraw);
}

QStringList HistoryPage::Tabs() const {
    if (context.recordings) return {"history_matches", "history_favorites", "history_recordings"};
    return {"history_matches", "history_favorites"};
}

void HistoryPage::SelectHistoryTab(int tab) {
    if (tab == -1) {
        if (!std::exchange(firstFetchHistory, false)) return;
        tab = Matches;
    }
    if (tab == currentHistoryTab || tab < 0 || tab >= Tabs().size()) return;
    currentHistoryTab = tab;
    historyPage = 0;
    older = newer = false;
    emit changed();
    RefreshRecordings(0);
}

void HistoryPage::RefreshRecordings(int increment) {
    historyPage = std::max(0, historyPage + increment);
    newer = historyPage > 0;
    emit changed();
    if (currentHistoryTab == Matches || currentHistoryTab == Favorites) FetchHistory(currentHistoryTab == Favorites);
    if (currentHistoryTab == Legacy) ShowLegacyRecordings();
}

// The device's recordings all show on one page, whichever page the buttons ask for.
void HistoryPage::ShowLegacyRecordings() {
    // A page of the other tabs that is still on its way is dropped when it comes.
    loading = false;
    emptyId.clear();
    emit changed();
    RefreshHistory(ListLegacyHistories(*context.recordings, context.clock.UtcNow()), true);
}

void HistoryPage::FetchHistory(bool favorites) {
    loading = true;
    emit changed();
    if (shown.empty()) entries.SetLoading();
    const int tab = currentHistoryTab;
    const int page = historyPage;
    const auto answered = [this, tab, page, favorites](const Error& error, std::vector<RoomPtr> rooms) {
        // The player has moved on to another list or page.
        if (tab != currentHistoryTab || page != historyPage) return;
        loading = false;
        if (error) {
            TAVLO_DEBUG() << "[HISTORY] page " << page << " failed: " << error.message;
            // Back to the page whose rows are still shown.
            historyPage = lastShownPage;
            newer = historyPage > 0;
            emit changed();
            if (shown.empty()) entries.SetFailed();
            return;
        }
        lastShownPage = page;
        emptyId = rooms.empty() && page == 0 ? (favorites ? "favorites_empty" : "history_empty") : QString();
        emit changed();
        RefreshHistory(std::move(rooms), false);
    };
    context.users.history.FetchHistory(context.account.GetUserId(), page, favorites, {this, answered});
}

void HistoryPage::RefreshHistory(std::vector<RoomPtr> rooms, bool legacy) {
    older = std::ssize(rooms) >= history_page_limit;
    emit changed();
    shown = std::move(rooms);
    shownLegacy = legacy;
    Redraw();
}

void HistoryPage::Redraw() {
    std::vector<HistoryRow> rows;
    for (const RoomPtr& room : shown) rows.push_back(RowOf(*room));
    entries.SetRows(std::move(rows));
}

HistoryRow HistoryPage::RowOf(const Room& room) const {
    const UserPtr me = context.account.myAccount();
    const QString myId = context.account.GetUserId();
    HistoryRow row{.id = room.id,
                   .title = context.prefs.GetString(RecordingTitleKey(room.id), room.name),
                   .date = FormatTimeFull(room.t),
                   .shareable = !shownLegacy,
                   .added = !shownLegacy && me && me->favorites.contains(room.id)};
    // As the table would show it: the player's own seat first.
    const Seat mine = SeatOf(room.seats, myId);
    for (int position = 0; position < seatCount; ++position) {
        const Seat seat = SeatMap::UnFixTurn(mine.IsValid() ? mine : Seat(0), position, context.s.rules.ClockWise());
        if (room.Excluded(context.s.rules, seat)) continue;
        const UserPtr& user = room.seats[seat];
        const bool named = user && !user->handle.isEmpty();
        row.seats.push_back(QVariant::fromValue(HistorySeat{
            .name = named ? Text{user->handle, user->handle} : emptySeat,
            .tone = ToneOf(user, myId),
        }));
    }
    try {
        const MatchListing listing = context.s.SetupMatchListing(*context.s.rules.CreateMatch(Value(room.dict)));
        row.subtitle = listing.subtitle;
        row.score = listing.score.value_or(-1);
        row.mode = listing.mode.value_or(-1);
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "[HISTORY] " << room.id << " has no settings to show: " << error.what();
    }
    return row;
}

const Room* HistoryPage::Find(const QString& id) const {
    const auto found = std::ranges::find(shown, id, [](const RoomPtr& room) { return room->id; });
    return found == shown.end() ? nullptr : found->get();
}

void HistoryPage::Favorite(const QString& id) {
    const UserPtr me = context.account.myAccount();
    if (!me || shownLegacy || !Find(id)) return;
    context.users.history.favoritesUpdated = true;
    if (me->favorites.contains(id)) {
        return shell.dialogs.confirmation.ShowConfirmation(removeQuestion, [this, id] { Unfavor(id); });
    }
    if (me->favorites.size() >= favorite_limit) return context.banners.ShowBanner(fullText);
    const auto written = [this](const Error& error) {
        Redraw();
        context.banners.ShowBanner(error ? failedText : addedText);
    };
    context.users.writer.UpdateMyAccount("favorites", Value::ArrayUnion({id}), {this, written});
}

void HistoryPage::Unfavor(const QString& id) {
    const auto written = [this](const Error& error) {
        context.banners.ShowBanner(error ? failedText : removedText);
        if (!error && currentHistoryTab == Favorites) return FetchHistory(true);
        Redraw();
    };
    context.users.writer.UpdateMyAccount("favorites", Value::ArrayRemove({id}), {this, written});
}

void HistoryPage::Share(const QString& id) {
    const Room* room = Find(id);
    if (!room || shownLegacy) return;
    const QString content = SharedRecording::Content(room->name, room->id, context.account.GetUserId());
    const auto sendTo = [this, content](const User& user) {
        context.users.social.sender.SendChatMessageTransaction(user.id, content, messageTypes::recording, true);
    };
    const auto link = [this] {
        context.audio.PlaySound("Click");
        context.banners.ShowBanner(linkText);
    };
    share.Share(sendTo, link);
}

void HistoryPage::Replay(const QString& id) {
    const Room* entry = Find(id);
    if (!entry) return;
    auto copy = std::make_shared<Room>(*entry);
    copy->dict["m"] = 0;
    copy->curMatch = 0;
    const Seat mine = SeatOf(copy->seats, context.account.GetUserId());
    context.rooms.history.Watch(copy, mine.IsValid() ? mine : Seat(0), shownLegacy);
}

}  // namespace tavlo

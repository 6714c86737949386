#include "screens/menu/tournaments/tournaments_page.h"

#include "accounts/match_history.h"
#include "accounts/time_format.h"
#include "accounts/tournament_entry.h"
#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/ranks.h"
#include "core/texts/markup.h"
#include "core/texts/remaining_time.h"
#include "core/texts/text_format.h"
#include "rooms/room_controller.h"
#include "rooms/tournament.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

const QString listName = QStringLiteral("Tournaments");
const QString viewName = QStringLiteral("TournamentView");
constexpr int refreshSteps = 60;
constexpr int tableHeight = 290;
constexpr int firstSpacing = 20;

struct StateLabel {
    const char* key;
    Text text;
    double hue;
};

const std::array<StateLabel, 5> stateLabels{{
    {"new", {"NEW", "جديد"}, 45},
    {"open", {"OPEN", "مفتوح"}, 120},
    {"full", {"FULL", "مكتمل"}, 30},
    {"in_progress", {"IN PROGRESS", "جاري"}, 180},
    {"ended", {"ENDED", "انتهى"}, 0},
}};

// d/M/yyyy without leading zeros, in local time.
QString ShortDate(Instant time) { return ToDateTime(time).toLocalTime().toString("d/M/yyyy"); }

Text RoundTitle(int round, int total) {
    if (round + 1 == total) return {"FINALS", "النهائي"};
    if (round + 2 == total) return {"SEMI-\nFINALS", "نصف\nالنهائي"};
    if (round + 3 == total) return {"QUARTER-\nFINALS", "ربع\nالنهائي"};
    return Text{"ROUND %1", "الجولة %1"}.Arg(QString::number(round + 1));
}

// 20 for the first round; later, so that the pitch from card to card doubles each round.
int RoundSpacing(int round) {
    if (round == 0) return firstSpacing;
    const int p = 1 << round;
    return (p - 1) * tableHeight + p * firstSpacing;
}

QString SeatTone(const UserPtr& user, const QString& myId) {
    if (!user) return "empty_color";
    if (user->isRobot) return "robot_color";
    return user->id == myId ? "my_tag_color" : "player_tag_color";
}

Text SeatName(const UserPtr& user) {
    if (user && user->isRobot) return {"Robot", "روبوت"};
    if (!user || user->handle.isEmpty()) return {"-", "-"};
    return {user->handle, user->handle};
}

}  // namespace

TournamentsPage::TournamentsPage(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, listName, "TournamentsPanel.qml"), profiles(profiles), routines(context.clock) {
    AddPanel(viewName, "TournamentViewPanel.qml");
    shell.entries.Add({.place = MenuPlace::Online,
                       .order = 30,
                       .name = listName,
                       .captionId = "tournaments",
                       .hintId = "tournaments_hint",
                       .glyph = "emoji_events"});
    connect(&context.rooms.listings, &Listings::TournamentsChanged, this, &TournamentsPage::OnTournaments);
}

void TournamentsPage::OnOpened() {
    // A fresh snapshot costs little, and the listener may have stopped while a profile covered the page.
    if (!context.rooms.listings.ListenToTournaments()) return;
    if (tournaments.Count() == 0) tournaments.SetLoading();
    if (!refresher.Running()) refresher = routines.Start(RefreshPeriodically());
}

void TournamentsPage::OnLeft(const QString& newTop) {
    if (newTop.contains("Tournament")) return;
    context.rooms.listings.StopTournamentListener();
    refresher.Stop();
}

void TournamentsPage::OnTournaments(const std::vector<TournamentPtr>& delivered) {
    cachedTournaments = delivered;
    RefreshTournaments();
    if (!selectedTournament) return;
    // Going back to the list keeps the selection, so that the view comes back as it was.
    const auto same = std::ranges::find(delivered, selectedTournament->id, &Tournament::id);
    if (same == delivered.end()) return;
    selectedTournament = *same;
    SetupTournamentView();
}

void TournamentsPage::RefreshTournaments() {
    std::vector<TournamentRow> rows;
    for (const TournamentPtr& tournament : cachedTournaments)
        rows.push_back(RowOf(*tournament, context.rooms.time.GetCalibratedTime()));
    tournaments.SetRows(std::move(rows));
}

TournamentRow TournamentsPage::RowOf(const Tournament& tournament, Instant now) const {
    const int state = static_cast<int>(tournament.State(now));
    const StateLabel& label = stateLabels.at(state);
    TournamentRow row{.id = tournament.id,
                      .name = tournament.name,
                      .minRank = GetRankFromIndex(tournament.minRank),
                      .maxPlayers = tournament.maxPlayers,
                      .state = state,
                      .stateText = label.text,
                      .hue = label.hue / 360};
    for (const auto& [kind, amount] : tournament.rewards) {
        if (kind == "coins") row.coins = Grouped(amount);
        if (kind == "stars") row.stars = Grouped(amount);
        if (kind.contains("medallion")) row.medallion = "x " + Grouped(amount);
    }
    if (state == 1) {
        row.stateText = Text{"%1 (%2/%3)"}.Arg(row.stateText, QString::number(tournament.users.size()),
                                               QString::number(tournament.maxPlayers));
    }
    const auto until = [&](Instant target) {
        return GetRemainingTimeString(std::chrono::duration_cast<std::chrono::milliseconds>(target - now));
    };
    const bool registered = tournament.IsRegistered(context.account.GetUserId());
    switch (tournament.State(now)) {
        case Tournament::Stage::Announced:
            row.buttonTitle = {"Opens in", "يفتح خلال"};
            row.buttonSubtitle = until(tournament.opensAt);
            break;
        case Tournament::Stage::Registering:
            row.buttonTitle = registered ? Text{"Starts in", "يبدأ خلال"} : Text{"Register", "سجل"};
            row.buttonSubtitle = until(tournament.deadlineAt);
            break;
        case Tournament::Stage::Closed:
            row.buttonTitle = {"Starts in", "يبدأ خلال"};
            row.buttonSubtitle = until(tournament.deadlineAt);
            break;
        case Tournament::Stage::Running:
            row.buttonTitle = {"View", "عرض"};
            row.buttonSubtitle = Text{"Round: %1/%2", "الجولة: %1/%2"}
                                     .Arg(QString::number(tournament.currentRound + 1))
                                     .Arg(QString::number(tournament.totalRounds));
            break;
        case Tournament::Stage::Ended:
            row.buttonTitle = {"View", "عرض"};
            row.buttonSubtitle = Text{ShortDate(tournament.createdAt), ShortDate(tournament.createdAt)};
            break;
    }
    return row;
}

void TournamentsPage::OpenTournament(const QString& id) {
    const auto found = std::ranges::find(cachedTournaments, id, &Tournament::id);
    if (found == cachedTournaments.end()) return;
    const TournamentPtr tournament = *found;
    switch (tournament->State(context.rooms.time.GetCalibratedTime())) {
        case Tournament::Stage::Announced:
            return context.banners.ShowBanner({"Tournament isn't open yet", "الدوري لم يفتح بعد"});
        case Tournament::Stage::Closed:
            return context.banners.ShowBanner({"Tournament will start soon", "الدوري سيبدأ قريبا"});
        case Tournament::Stage::Registering: return Register(*tournament);
        case Tournament::Stage::Running:
        case Tournament::Stage::Ended:
            selectedTournament = tournament;
            SetupTournamentView();
            shell.navigation.NavigateTo(viewName);
            return;
    }
}

// The rank is shown on the card; the server refuses a player below it.
void TournamentsPage::Register(const Tournament& tournament) {
    if (tournament.IsRegistered(context.account.GetUserId())) {
        return context.banners.ShowBanner(
            {"You're already registered for this tournament", "انت مسجل بالفعل في هذا الدوري"});
    }
    const QString fee = QString::number(tournament.fee);
    const Text question = Text{"There's a %1x%2 admin fee for ths tournament\nPay and register?",
                               "توجد رسوم ادارية %1x%2 للتسجيل في هذا الدوري\n الدفع و التسجيل؟"}
                              .Arg(fee)
                              .Arg(GetEmo("coin"));
    shell.dialogs.confirmation.ShowConfirmation(
        question, [this, id = tournament.id, c = tournament.c, price = tournament.fee] {
            const UserPtr me = context.account.myAccount();
            if (!me || me->coins < price)
                return context.banners.ShowBanner({"You don't have enough coins", "ليس لديك عملات كافية"});
            const auto registered = [this, id, c, price](const Error& error) {
                if (error) {
                    return context.banners.ShowBanner({"Failed to complete secure register", "فشل تسجيلك في الدوري"});
                }
                PayFee(id, c, price);
            };
            context.users.tournaments.RegisterForTournament(id, c, {this, registered});
        });
}

// Paid only once the place is held; a fee that cannot be paid gives the place up again.
void TournamentsPage::PayFee(const QString& id, qint64 checksum, int fee) {
    const auto paid = [this, id, checksum](const Error& error) {
        if (!error) return context.banners.ShowBanner({"Registered successfully!", "تم تسجيلك بنجاح"});
        context.banners.ShowBanner({"Failed to complete operation", "فشل اكمال العملية"});
        context.users.tournaments.RegisterForTournament(id, checksum, {}, true);
    };
    context.users.writer.UpdateMyAccount("coins", Value::Increment(-fee), {this, paid});
}

void TournamentsPage::SetupTournamentView() {
    rounds.clear();
    myNextMatch.clear();
    if (!selectedTournament) return;
    const Tournament& tournament = *selectedTournament;
    selectedName = tournament.name;
    const QString myId = context.account.GetUserId();
    for (int a = 0; a < std::ssize(tournament.rounds); ++a) {
        BracketRound round{
            .title = RoundTitle(a, tournament.totalRounds),
            .time = a < std::ssize(tournament.roundTimes) ? FormatTimeFull(tournament.roundTimes[a]) : QString(),
            .current = a == tournament.currentRound,
            .spacing = RoundSpacing(a)};
        for (int i = 0; i < std::ssize(tournament.rounds[a]); ++i) {
            const TournamentMatch& match = tournament.rounds[a][i];
            BracketTable table{.index = i,
                               .score1 = QString::number(match.scores.empty() ? 0 : match.scores[0]),
                               .score2 = QString::number(match.scores.size() < 2 ? 0 : match.scores[1])};
            bool seated = false;
            for (const Seat seat : allSeats) {
                const UserPtr& user = match.seats[seat];
                seated |= user && user->id == myId;
                table.seats.push_back(QVariant::fromValue(BracketSeat{
                    .name = SeatName(user),
                    .tone = SeatTone(user, myId),
                    .crowned = match.played && seat.Index() % 2 == match.winner,
                }));
            }
            if (a == tournament.currentRound && seated && !match.played) {
                table.label = {"Enter", "دخول"};
                table.labelColor = "#2D592D";
                myNextMatch = match.id;
            } else if (a > tournament.currentRound) {
                table.label = {"-", "-"};
                table.labelColor = "#808080";
            } else if (a == tournament.currentRound && !match.played) {
                table.label = {"Watch LIVE", "شاهد مباشرة"};
                table.labelColor = "#9C4F5C";
            } else if (match.played) {
                table.label = {"View Replay", "شاهد الاعادة"};
                table.labelColor = "#000000";
            } else {
                table.label = {"-", "-"};
                table.labelColor = "#808080";
            }
            round.tables.push_back(QVariant::fromValue(table));
        }
        rounds.push_back(QVariant::fromValue(round));
    }
    ShowNextRound({"Your next match is in:\n", "مباراتك القادمة خلال:\n"});
}

void TournamentsPage::ShowNextRound(const Text& wording) {
    const Instant now = context.rooms.time.GetCalibratedTime();
    timeShown = selectedTournament && selectedTournament->nextRoundAt > now;
    if (timeShown) {
        timeText = Text{"%1%2"}.Arg(
            wording, GetRemainingTimeString(
                         std::chrono::duration_cast<std::chrono::milliseconds>(selectedTournament->nextRoundAt - now)));
    }
    emit viewChanged();
}

const TournamentMatch* TournamentsPage::TableAt(int round, int table) const {
    if (!selectedTournament || round < 0 || round >= std::ssize(selectedTournament->rounds)) return nullptr;
    const auto& tables = selectedTournament->rounds[round];
    return table < 0 || table >= std::ssize(tables) ? nullptr : &tables[table];
}

void TournamentsPage::OpenTable(int round, int table) {
    const TournamentMatch* match = TableAt(round, table);
    if (!match || match->id.isEmpty()) return;
    if (match->played) {
        shell.dialogs.blocker.SetActive(true);
        const auto fetched = [this](const Error& error) {
            if (!error) return;
            shell.dialogs.blocker.SetActive(false);
            context.banners.ShowBanner({"Failed to fetch replay", "فشل استرجاع تسجيل الاعادة"});
        };
        // The table's room played its first match for the tournament.
        return context.users.history.FetchSentHistory(match->id + "1", {this, fetched});
    }
    if (round == selectedTournament->currentRound) Join(match->id);
}

void TournamentsPage::OpenSeat(int round, int table, int seat) {
    const TournamentMatch* match = TableAt(round, table);
    if (!match || seat < 0 || seat >= seatCount) return;
    const UserPtr& user = match->seats[Seat(seat)];
    if (!user || user->isRobot) return;
    profiles.OpenPlayerProfile(user->id);
}

void TournamentsPage::JoinNextMatch() {
    if (!myNextMatch.isEmpty()) Join(myNextMatch);
}

// The server seats the players, so a player enters their own table as anybody watches another.
void TournamentsPage::Join(const QString& roomId) {
    shell.dialogs.blocker.SetActive(true);
    const auto joined = [this](const Error&, const QString& id) {
        if (!id.isEmpty()) return;
        shell.dialogs.blocker.SetActive(false);
        context.banners.ShowBanner({"Please try again", "حاول مرة اخرى"});
    };
    context.rooms.joiner.JoinRoom(roomId, Seat::None(), {}, {this, joined});
}

Routine TournamentsPage::RefreshPeriodically() {
    for (;;) {
        co_await FixedStep();
        if (!shell.navigation.TopPanel().contains("Tournament")) continue;
        if (++tournamentRefreshCounter < refreshSteps) continue;
        if (selectedTournament) ShowNextRound({"Next round in:\n", "الجولة القادمة خلال:\n"});
        RefreshTournaments();
        tournamentRefreshCounter = 0;
    }
}

}  // namespace tavlo

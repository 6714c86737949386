/*
 * Turns the selected tournament into the rounds, tables and seats that the QML view shows, and
 * answers the taps on them. SetupTournamentView builds the columns and remembers the player's own
 * unplayed table; ShowTime then sets the countdown and announces the whole change. Taps come back
 * as indices, which TableAt checks against the selected tournament before a match is used. Joining
 * a table and fetching a replay both raise the blocker first and lower it here only on failure.
 */
#include "screens/menu/tournaments/tournament_bracket.h"

#include "accounts/match_history.h"
#include "accounts/time_format.h"
#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/texts/remaining_time.h"
#include "rooms/room_controller.h"
#include "rooms/tournament.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/shell/menu_shell.h"
#include "screens/menu/tournaments/tournament_rows.h"

namespace tavlo {
namespace {

constexpr int tableHeight = 290;
constexpr int firstSpacing = 20;

// Rounds count from 0 and are named from the end. Of four rounds, 0 is "ROUND 1", 1 the
// quarter-finals, 2 the semi-finals and 3 the finals.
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
    // The pitch is a card plus its spacing, p * (290 + 20). Round 1 has p = 2 and spacing 290 + 40
    // = 330, a pitch of 620 against 310 in round 0; round 2 has 870 + 80 = 950, a pitch of 1240.
    return (p - 1) * tableHeight + p * firstSpacing;
}

// A robot is coloured as any other player.
QString SeatTone(const UserPtr& user, const QString& myId) {
    if (!user) return "empty_color";
    return user->id == myId ? "my_tag_color" : "player_tag_color";
}

Text SeatName(const UserPtr& user) {
    // Tested before the handle, so a robot is called "Robot" even if its user has one.
    if (user && user->isRobot) return {"Robot", "روبوت"};
    if (!user || user->handle.isEmpty()) return {"-", "-"};
    return {user->handle, user->handle};
}

struct TableButton {
    Text label;
    QString tone;
};

// How the button of a table says what a tap on it does.
TableButton ButtonOf(const TournamentMatch& match, int round, int currentRound, bool seated) {
    // The order of the tests matters. The player's own unplayed table has to come before the live
    // one, which would match it too, and later rounds are idle whatever their matches say. A table
    // left unplayed in a past round falls through to the last line.
    if (round == currentRound && seated && !match.played) return {{"Enter", "دخول"}, "tableEnter"};
    if (round > currentRound) return {{"-", "-"}, "tableIdle"};
    if (round == currentRound && !match.played) return {{"Watch LIVE", "شاهد مباشرة"}, "tableLive"};
    if (match.played) return {{"View Replay", "شاهد الاعادة"}, "tableReplay"};
    return {{"-", "-"}, "tableIdle"};
}

}  // namespace

TournamentBracket::TournamentBracket(MenuShell& shell, PlayerProfilePage& profiles)
    : shell(shell), context(shell.context), profiles(profiles) {}

void TournamentBracket::SetupTournamentView(TournamentPtr tournament) {
    selected = std::move(tournament);
    rounds.clear();
    // Cleared before the null check, so that JoinNextMatch does nothing once no tournament is
    // selected.
    myNextMatch.clear();
    if (!selected) return;
    name = selected->name;
    const QString myId = context.account.GetUserId();
    for (int a = 0; a < std::ssize(selected->rounds); ++a) {
        // There may be fewer times than rounds; a round without one gets an empty string.
        BracketRound round{
            .title = RoundTitle(a, selected->totalRounds),
            .time = a < std::ssize(selected->roundTimes) ? FormatTimeFull(selected->roundTimes[a]) : QString(),
            .current = a == selected->currentRound,
            .spacing = RoundSpacing(a)};
        for (int i = 0; i < std::ssize(selected->rounds[a]); ++i) {
            const TournamentMatch& match = selected->rounds[a][i];
            // A match may have no scores yet, or just one; what is missing is shown as 0.
            BracketTable table{.index = i,
                               .score1 = QString::number(match.scores.empty() ? 0 : match.scores[0]),
                               .score2 = QString::number(match.scores.size() < 2 ? 0 : match.scores[1])};
            bool seated = false;
            for (const Seat seat : allSeats) {
                const UserPtr& user = match.seats[seat];
                seated |= user && user->id == myId;
                // Seats of equal parity are one team: winner 0 crowns the even seats and winner 1
                // the odd ones, once the match is played.
                table.seats.push_back(QVariant::fromValue(BracketSeat{
                    .name = SeatName(user),
                    .tone = SeatTone(user, myId),
                    .crowned = match.played && seat.Index() % 2 == match.winner,
                }));
            }
            const auto [label, tone] = ButtonOf(match, a, selected->currentRound, seated);
            table.label = label;
            table.labelTone = tone;
            if (a == selected->currentRound && seated && !match.played) myNextMatch = match.id;
            round.tables.push_back(QVariant::fromValue(table));
        }
        // The variant holds a copy, so the round is added only after its tables are in it; the
        // same goes for a table and its seats.
        rounds.push_back(QVariant::fromValue(round));
    }
    ShowTime(Text{"Your next match is in:\n"});
}

void TournamentBracket::ShowNextRound() {
    if (selected) ShowTime(Text{"Next round in:\n"});
}

// The wording has always been English in either language; the time left follows the language.
void TournamentBracket::ShowTime(const Text& wording) {
    const Instant now = context.rooms.time.GetCalibratedTime();
    // At the very moment of the next round the countdown is already hidden. The old words then
    // stay in timeText, and timeShown alone tells whether to show them.
    timeShown = selected && selected->nextRoundAt > now;
    if (timeShown) {
        const Text left =
            GetRemainingTimeString(std::chrono::duration_cast<std::chrono::milliseconds>(selected->nextRoundAt - now));
        // The English words set the direction, so the Arabic time left is isolated to read from the right.
        timeText = {wording.english + left.english,
                    wording.In(Language::Arabic) + QChar(0x2067) + left.arabic + QChar(0x2069)};
    }
    // Emitted with or without a countdown, because SetupTournamentView relies on it to publish the
    // name and the rounds.
    emit changed();
}

// Gives null for indices outside the bracket. The pointer leads into the selected tournament, so
// it must not be kept beyond the selection.
const TournamentMatch* TournamentBracket::TableAt(int round, int table) const {
    if (!selected || round < 0 || round >= std::ssize(selected->rounds)) return nullptr;
    const auto& tables = selected->rounds[round];
    return table < 0 || table >= std::ssize(tables) ? nullptr : &tables[table];
}

void TournamentBracket::OpenTable(int round, int table) {
    const TournamentMatch* match = TableAt(round, table);
    if (!match || match->id.isEmpty()) return;
    if (match->played) {
        shell.dialogs.blocker.SetActive(true);
        const auto fetched = [this](const Error& error) {
            if (!error) return;
            // Only a failure lowers the blocker here; after a successful fetch this callback
            // leaves it up.
            shell.dialogs.blocker.SetActive(false);
            context.banners.ShowBanner({"Failed to fetch replay", "فشل استرجاع تسجيل الاعادة"});
        };
        // The table's room played its first match for the tournament.
        return context.users.history.FetchSentHistory(match->id + "1", {this, fetched});
    }
    // Unplayed tables of other rounds do nothing, in keeping with their "-" button.
    if (round == selected->currentRound) Join(match->id);
}

void TournamentBracket::OpenSeat(int round, int table, int seat) {
    const TournamentMatch* match = TableAt(round, table);
    // The range is checked before the number is made a Seat and used as an index.
    if (!match || seat < 0 || seat >= seatCount) return;
    const UserPtr& user = match->seats[Seat(seat)];
    if (!user || user->isRobot) return;
    profiles.OpenPlayerProfile(user->id);
}

void TournamentBracket::JoinNextMatch() {
    // This is the table found when the bracket was last built; the current round is not looked up
    // again.
    if (!myNextMatch.isEmpty()) Join(myNextMatch);
}

// The server seats the players, so a player enters their own table as anybody watches another.
void TournamentBracket::Join(const QString& roomId) {
    shell.dialogs.blocker.SetActive(true);
    const auto joined = [this](const Error&, const QString& id) {
        // Success is judged by the room id alone: an empty one means that the player did not get
        // in, whatever the error says.
        if (!id.isEmpty()) return;
        shell.dialogs.blocker.SetActive(false);
        context.banners.ShowBanner({"Please try again", "حاول مرة اخرى"});
    };
    context.rooms.joiner.JoinRoom(roomId, Seat::None(), {}, {this, joined});
}

}  // namespace tavlo

#include "server/documents/board_standings.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <ranges>

#include "core/calendar.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/documents/indexes.h"

namespace tavlo::server {
namespace {

constexpr std::size_t places = 30;
// Many times as many as the boards of one week hold, so that only many players coming onto them make the server read a
// profile again for one who comes back.
constexpr std::size_t mostShown = 10'000;
constexpr qsizetype yearDigits = 4;

// One entry that does not decode would cost every reader the rest of the list.
Value Readable(const Value& number) { return FitsInt(number) ? number : Value(0); }

IndexEntry Before(const QString& index, const QString& key) {
    return {index, key, std::numeric_limits<std::int64_t>::min(), {}};
}

bool IsYear(const QString& text) {
    static const QRegularExpression fourDigits(R"(\A[0-9]{4}\z)");
    return fourDigits.match(text).hasMatch();
}

constexpr int lastYear = 9'999;

QString YearText(int year) { return QString("%1").arg(year, yearDigits, 10, QChar('0')); }

// The first year whose key comes after the text: the years' keys are in the order of their numbers.
int FirstYearAfter(const QString& text) {
    const auto years = std::views::iota(0, lastYear + 1);
    const auto first = std::ranges::partition_point(years, [&](int year) { return YearText(year) <= text; });
    return first == years.end() ? lastYear + 1 : *first;
}

}  // namespace

BoardStandings::BoardStandings(const Title& title, Store& store, Documents& documents)
    : title(title), store(store), documents(documents) {
    documents.Observe(std::bind_front(&BoardStandings::OnCommitted, this));
}

void BoardStandings::KeepUp(Instant now) {
    const QString thisWeek = WeekKey(now);
    if (thisWeek == week) return;
    week = thisWeek;
    boards.clear();
    for (const char* field : {"stars", "trophyCount"}) {
        const Board board{IndexName(collections::users, field), {}};
        boards[board] = Scan(board);
    }
    for (const QString& stem : {QString("winsWeekly"), title.leaderboardComp + "Weekly"}) {
        const QString index = IndexName(collections::users, stem);
        for (const QString& year : YearsOf(index)) {
            const Board board{index, WeekIndexKey(year, week)};
            if (std::vector<IndexEntry> best = Scan(board); !best.empty()) boards[board] = std::move(best);
        }
    }
    ReadThoseMissing({}, {});
    LetGo();
}

const std::vector<IndexEntry>& BoardStandings::Best(const Board& board) const {
    static const std::vector<IndexEntry> nobody;
    const auto found = boards.find(board);
    return found == boards.end() ? nobody : found->second;
}

const Value& BoardStandings::Shown(const QString& userId) const {
    static const Value none;
    const auto found = shown.find(userId);
    return found == shown.end() ? none : found->second;
}

std::vector<IndexEntry> BoardStandings::Scan(const Board& board) {
    std::vector<IndexEntry> best = store.ListIndex(Before(board.first, board.second), places);
    std::erase_if(best, [&](const IndexEntry& entry) { return entry.key != board.second; });
    return best;
}

// The index's keys begin with a year, so it is read one entry for each year, not one for each score; whatever else a
// key may begin with is stepped over to the next year.
std::vector<QString> BoardStandings::YearsOf(const QString& index) {
    std::vector<QString> years;
    for (int next = 0; next <= lastYear;) {
        const std::vector<IndexEntry> found = store.ListIndex(Before(index, YearText(next)), 1);
        if (found.empty()) break;
        const QString prefix = found.front().key.left(yearDigits);
        if (IsYear(prefix)) years.push_back(prefix);
        next = std::max(next + 1, IsYear(prefix) ? prefix.toInt() + 1 : FirstYearAfter(prefix));
    }
    return years;
}

bool BoardStandings::IsCurrent(const IndexEntry& entry) const {
    if (entry.key.isEmpty()) return boards.contains({entry.index, {}});
    return entry.key.size() == yearDigits + 1 + week.size() && entry.key.endsWith('.' + week) &&
           IsYear(entry.key.left(yearDigits)) &&
           (entry.index == IndexName(collections::users, "winsWeekly") ||
            entry.index == IndexName(collections::users, title.leaderboardComp + "Weekly"));
}

// Moves one player on a board by his entries as they are now. Only where he drops from a full board to its foot may
// somebody whom it does not show come up past him, and only then is the index read.
void BoardStandings::Place(std::vector<IndexEntry>& best, const Board& board, const QString& userId,
                           const std::set<IndexEntry>& entries) {
    const bool full = best.size() >= places;
    const bool was = std::erase_if(best, [&](const IndexEntry& entry) { return entry.id == userId; }) > 0;
    const auto mine = std::ranges::find_if(
        entries, [&](const IndexEntry& entry) { return entry.index == board.first && entry.key == board.second; });
    const bool stays = mine != entries.end() && (!full || (!best.empty() && *mine < best.back()));
    if (stays) {
        best.insert(std::ranges::upper_bound(best, *mine), *mine);
        if (best.size() > places) best.pop_back();
    } else if (was && full) {
        best = Scan(board);
    }
}

Value BoardStandings::ShownOf(const Value& fields) const {
    static const QRegularExpression weekly(R"(Weekly[0-9]{4}\z)");
    const QStringList stems{"winsWeekly", title.leaderboardComp + "Weekly"};
    ValueMap kept;
    for (const auto& [field, value] : EntriesOf(fields)) {
        if (!weekly.match(field).hasMatch() || !stems.contains(field.chopped(yearDigits))) continue;
        ValueMap weeks;
        for (const auto& [week, score] : EntriesOf(value)) weeks[week] = Readable(score);
        kept[field] = std::move(weeks);
    }
    kept["handle"] = fields["handle"];
    for (const char* field : {"avatar", "stars", "trophyCount"}) kept[field] = Readable(fields[field]);
    return kept;
}

void BoardStandings::ReadThoseMissing(const QString& committedId, const Value& committed) {
    if (!committedId.isEmpty() && shown.contains(committedId)) shown[committedId] = ShownOf(committed);
    for (const auto& [board, best] : boards) {
        for (const IndexEntry& entry : best) {
            if (shown.contains(entry.id)) continue;
            shown.emplace(
                entry.id,
                ShownOf(entry.id == committedId ? committed : documents.Get({collections::users, entry.id}).fields));
        }
    }
}

void BoardStandings::LetGo() {
    if (shown.size() <= mostShown) return;
    std::set<QString> standing;
    for (const auto& [board, best] : boards) {
        for (const IndexEntry& entry : best) standing.insert(entry.id);
    }
    std::erase_if(shown, [&](const auto& player) { return !standing.contains(player.first); });
}

void BoardStandings::OnCommitted(const DocumentPath& path, const Value& fields) {
    if (path.collection != collections::users || week.isEmpty()) return;
    const std::set<IndexEntry> entries = IndexEntriesOf(path, fields, title);
    // A week's board that nobody stood on as the week began has only the players who have come onto it since.
    for (const IndexEntry& entry : entries) {
        if (IsCurrent(entry) && !boards.contains({entry.index, entry.key})) boards[{entry.index, entry.key}] = {};
    }
    for (auto& [board, best] : boards) Place(best, board, path.id, entries);
    std::erase_if(boards, [](const auto& board) { return board.second.empty() && !board.first.second.isEmpty(); });
    if (fields.IsNull()) shown.erase(path.id);
    ReadThoseMissing(path.id, fields);
    LetGo();
}

}  // namespace tavlo::server

/*
 * Fills a rung's count into a ladder's code and words, and unrolls a ladder into one achievement
 * per rung. Listing and granting both take their codes from CodeOf, so they agree.
 */
#include "games/common/awards/ladder.h"

namespace tavlo {
namespace {

// Takes the pattern by value because replace changes it in place. Every "#" is filled in, and a
// text without one comes back unchanged.
QString WithCount(QString pattern, const Ladder::Rung& rung) {
    return pattern.replace('#', QString::number(rung.count));
}

}  // namespace

QString Ladder::CodeOf(const Rung& rung) const { return WithCount(code, rung); }

AchievementList& AchievementList::operator<<(Achievement achievement) {
    rows.push_back(std::move(achievement));
    return *this;
}

AchievementList& AchievementList::operator<<(const Ladder& ladder) {
    for (const Ladder::Rung& rung : ladder.rungs) {
        // Each language falls back on its own, so a rung may bring only Arabic words.
        rows.push_back({
            .desc = WithCount(rung.english.isEmpty() ? ladder.words.english : rung.english, rung),
            .araDescr = WithCount(rung.arabic.isEmpty() ? ladder.words.arabic : rung.arabic, rung),
            .codedName = ladder.CodeOf(rung),
            .numCode = ladder.counter,
            .stars = rung.coins,
            .trophyType = rung.trophyType,
            .hidden = ladder.hidden,
        });
    }
    return *this;
}

}  // namespace tavlo

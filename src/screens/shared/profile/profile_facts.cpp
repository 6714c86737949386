#include "screens/shared/profile/profile_facts.h"

#include <cmath>

#include "core/ids.h"
#include "core/ranks.h"
#include "core/texts/markup.h"
#include "core/texts/text_format.h"
#include "core/user.h"

namespace tavlo {
namespace {

QString ShareOfMatches(int count, const User& user) {
    const float percent = static_cast<float>(count) * 100 / static_cast<float>(std::max(user.totalMatches, 1));
    return QString::number(std::ceil(percent), 'f', 0) + '%';
}

Text Bio(const User& user) {
    if (user.bio.isEmpty()) return {markup::Italic("No bio"), markup::Italic("لا يوجد وصف")};
    return {markup::Bold(markup::Escape(user.bio))};
}

QString AverageRating(const User& user) {
    if (user.ratingNumber == 0) return "-";
    return QString::number(static_cast<double>(user.ratingSum) / static_cast<double>(user.ratingNumber), 'f', 1);
}

}  // namespace

ProfileFacts ProfileFacts::Of(const User& user, Project project) {
    return {
        .username = GetFullHandle(user),
        .bio = Bio(user),
        .stars = Grouped(user.stars) + ' ' + GetEmo("star"),
        .avatar = user.avatar,
        .win = ShareOfMatches(user.wins, user),
        .seek = Grouped(user.profileSeeks(project)),
        .lose = ShareOfMatches(user.runs, user),
        .total = Grouped(user.totalMatches),
        .rank = GetRankFromStars(user.stars),
        .shortId = ShortenID(user.id),
        .trophies = 'x' + QString::number(user.trophyCount),
        .ethics = AverageRating(user),
    };
}

}  // namespace tavlo

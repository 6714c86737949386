#include "server/service/hostile.h"

#include <cctype>

namespace tavlo::server {
namespace {

// Each area of rights adds its own holes here.
std::vector<Hole> AllHoles() {
    std::vector<Hole> holes;
    std::ranges::move(SeatHoles(), std::back_inserter(holes));
    std::ranges::move(UserHoles(), std::back_inserter(holes));
    std::ranges::move(FigureHoles(), std::back_inserter(holes));
    std::ranges::move(RoomHoles(), std::back_inserter(holes));
    std::ranges::move(MoveHoles(), std::back_inserter(holes));
    std::ranges::move(DoorHoles(), std::back_inserter(holes));
    std::ranges::move(SignInHoles(), std::back_inserter(holes));
    return holes;
}

// "a stranger's seat" reads AStrangersSeat.
std::string CaseName(const testing::TestParamInfo<Hole>& info) {
    std::string name;
    bool capital = true;
    for (const char c : std::string_view(info.param.name)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            capital = c == ' ' || capital;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = false;
    }
    return name;
}

class Holes : public testing::TestWithParam<Hole> {};

TEST_P(Holes, TheHostilePlayChangesNothingAndTheEntitledOneWorks) {
    const Hole& hole = GetParam();
    const auto play = [&](const std::function<void(Hostile&)>& how) {
        Hostile rig(hole.title);
        hole.arrange(rig);
        const Value before = hole.stored(rig);
        how(rig);
        return std::pair{before, hole.stored(rig)};
    };
    const auto [before, afterHostile] = play(hole.hostile);
    EXPECT_EQ(afterHostile, before) << "the hostile play changed what is stored";
    const auto [start, afterEntitled] = play(hole.entitled);
    EXPECT_NE(afterEntitled, start) << "the entitled play changed nothing";
}

INSTANTIATE_TEST_SUITE_P(Server, Holes, testing::ValuesIn(AllHoles()), CaseName);

}  // namespace
}  // namespace tavlo::server

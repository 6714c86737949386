/*
 * Gives a player -6 stars and 1250 coins, and reads them back in the header, the profile and the
 * leaderboard, once for each culture. A picture of every place is saved under a name of its own
 * for Arabic.
 */
#include <gtest/gtest.h>

#include "journeys/harness/world.h"
#include "support/printers.h"
#include "ui/text/figures.h"

namespace tavlo {
namespace {

// A player below zero: the header, the profile and the leaderboard show "-6" in either language, never "6-".
class Figures : public testing::TestWithParam<const char*> {
protected:
    bool Arabic() const { return QString(GetParam()).startsWith("ar"); }
    // In Arabic the label must hold just what LeftToRight makes of the figure, in English the bare
    // figure.
    QString Shown(const QString& figure) const { return Arabic() ? LeftToRight(figure) : figure; }
    QString Picture(const QString& panel) const { return "figures/" + panel + (Arabic() ? "-arabic" : ""); }
};

TEST_P(Figures, ANegativeFigureReadsAsInEnglish) {
    World world;
    Player& sam = world.Join({.handle = "Sam", .account = {{"stars", -6}, {"coins", 1250}}, .culture = GetParam()});

    world.time.Wait(3);  // the header counts up to them
    EXPECT_EQ(sam.Find("Main/header/stars").Get("text").toString(), Shown("-6"));
    // The thousands are parted by a comma in Arabic too.
    EXPECT_EQ(sam.Find("Main/header/coins").Get("text").toString(), Shown("1,250"));
    sam.SavePicture(Picture("header"));

    sam.Tap("Main/header/profile");
    sam.WaitFor("MyProfile/bar");
    world.time.Wait(3);
    EXPECT_EQ(sam.Find("MyProfile/bar/stars").Get("text").toString(), Shown("-6 / 500"));
    sam.SavePicture(Picture("profile"));
    sam.Back();

    sam.Tap("Main/Leaderboard");
    EXPECT_EQ(sam.WaitFor("Leaderboard/me/stars").Get("text").toString(), Shown("-6"));
    sam.SavePicture(Picture("leaderboard"));
}

// The function at the end names the two runs Arabic and English, where gtest would number them.
INSTANTIATE_TEST_SUITE_P(BothLanguages, Figures, testing::Values("en_US", "ar_JO"),
                         [](const auto& info) { return QString(info.param).startsWith("ar") ? "Arabic" : "English"; });

}  // namespace
}  // namespace tavlo

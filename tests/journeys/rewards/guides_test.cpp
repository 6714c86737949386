#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Reads a guide from its first page to its last, by the buttons at the foot of its pages, and saves each page. Every
// page must fit without scrolling.
int ReadThrough(World& world, Player& player, const QString& guide, const QString& pictures) {
    player.Tap("Main/Extra");
    player.Tap("Extra/" + guide);
    player.WaitFor(guide + "/guide/title");
    QStringList titles;
    for (int read = 0; read < 40; ++read) {
        const QString title = player.Text(guide + "/guide/title");
        EXPECT_FALSE(titles.contains(title)) << title.toStdString();
        titles << title;
        // The picture comes in group by group.
        world.time.Wait(1);
        player.SavePicture(QString("guides/%1-%2").arg(pictures).arg(read));
        // Every page of "How to play" shows what it teaches.
        if (guide == "HowTo") {
            EXPECT_FALSE(player.Find("HowTo/guide/art/art").Get("groups").toList().isEmpty()) << title.toStdString();
        }
        const int page = player.Find(guide + "/guide/contents").Get("page").toInt();
        const Node body = player.Find(QString("%1/guide/contents/page%2/body").arg(guide).arg(page));
        EXPECT_LE(body.Get("contentHeight").toDouble(), body.Get("height").toDouble()) << title.toStdString();
        if (player.Sees(guide + "/guide/next")) {
            player.Tap(guide + "/guide/next");
        } else if (player.Sees(guide + "/guide/next_tab")) {
            player.Tap(guide + "/guide/next_tab");
        } else {
            break;
        }
    }
    // The table of ranks ends the guide on rated play; the lowest holds every player from no stars at all.
    if (guide == "RatedGuide") {
        EXPECT_TRUE(player.Text(guide + "/guide/contents").split('\n').contains("0+"));
    }
    // And back again into the tab before, on its last page.
    player.Tap(guide + "/tabs/1");
    player.Tap(guide + "/guide/prev_tab");
    EXPECT_EQ(player.Text(guide + "/guide/pages"), "2 / 2");
    EXPECT_FALSE(player.Sees(guide + "/guide/prev_tab"));
    EXPECT_TRUE(player.Sees(guide + "/guide/next_tab"));
    // The tab opens again where the last way into it left it.
    player.Tap(guide + "/tabs/1");
    EXPECT_TRUE(player.Text(guide + "/guide/pages").startsWith("1 / "));
    player.Tap(guide + "/tabs/0");
    EXPECT_EQ(player.Text(guide + "/guide/pages"), "2 / 2");
    player.Back();
    player.Back();
    return static_cast<int>(titles.size());
}

TEST(GuidesJourney, EveryPageOfTheGuidesFitsInEitherLanguage) {
    for (const auto& [culture, language] : {std::pair{"en_US", "en"}, std::pair{"ar_JO", "ar"}}) {
        for (const auto& [project, pages] : {std::pair{Project::Whist, 8}, std::pair{Project::Hearts, 7},
                                             std::pair{Project::Zamrok, 10}, std::pair{Project::Dominoes, 8}}) {
            World world(project);
            Player& sam = world.Join({.handle = "Sam", .culture = culture});
            world.time.Wait(4);
            const QString title = world.title.productName().toLower();
            EXPECT_EQ(ReadThrough(world, sam, "HowTo", QString("%1-%2").arg(title, language)), pages);
            if (project == Project::Whist) {
                EXPECT_EQ(ReadThrough(world, sam, "RatedGuide", QString("rated-%1").arg(language)), 8);
            }
        }
    }
}

// A swipe turns the page, the other way round in Arabic, and the picture follows it; by mouse in English and by finger
// in Arabic.
TEST(GuidesJourney, ASwipeTurnsThePageAndItsPicture) {
    for (const auto& [culture, forward] : {std::pair{"en_US", -1000.0}, std::pair{"ar_JO", 1000.0}}) {
        World world(Project::Dominoes);
        Player& sam = world.Join({.handle = "Sam", .culture = culture});
        sam.Use(forward > 0 ? Player::Pointer::Finger : Player::Pointer::Mouse);
        world.time.Wait(4);
        sam.Tap("Main/Extra");
        sam.Tap("Extra/HowTo");
        const Node contents = sam.WaitFor("HowTo/guide/contents");
        world.time.Wait(1);
        EXPECT_EQ(sam.Find("HowTo/guide/art/art").Item()->state(), "tut_tab_0_0");

        const auto swipe = [&](double way) {
            sam.Drag(contents, contents.Position() + QPointF(way, 0));
            world.time.Wait(1);
        };
        swipe(forward);
        EXPECT_EQ(sam.Text("HowTo/guide/pages"), "2 / 2");
        EXPECT_EQ(sam.Text("HowTo/guide/title"), sam.Game().translations.Fields().value("tut_page_0_1"));
        EXPECT_EQ(sam.Find("HowTo/guide/art/art").Item()->state(), "tut_tab_0_1");

        // A short swipe springs back.
        const double settled = contents.Get("contentX").toDouble();
        swipe(-forward / 10);
        EXPECT_EQ(sam.Text("HowTo/guide/pages"), "2 / 2");
        EXPECT_EQ(contents.Get("contentX").toDouble(), settled);

        // Nothing lies beyond the last page of a tab.
        swipe(forward);
        EXPECT_EQ(sam.Text("HowTo/guide/pages"), "2 / 2");

        swipe(-forward);
        EXPECT_EQ(sam.Text("HowTo/guide/pages"), "1 / 2");
        EXPECT_EQ(sam.Find("HowTo/guide/art/art").Item()->state(), "tut_tab_0_0");
    }
}

}  // namespace
}  // namespace tavlo

#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Reads a guide from its first page to its last, by the buttons at the foot of its pages, and saves each page. Every
// page must fit without scrolling.
int ReadThrough(Player& player, const QString& guide, const QString& pictures) {
    player.Tap("Main/Extra");
    player.Tap("Extra/" + guide);
    player.WaitFor(guide + "/guide/title");
    QStringList titles;
    for (int read = 0; read < 40; ++read) {
        const QString title = player.Text(guide + "/guide/title");
        EXPECT_FALSE(titles.contains(title)) << title.toStdString();
        titles << title;
        player.SavePicture(QString("guides/%1-%2").arg(pictures).arg(read));
        const Node body = player.Find(guide + "/guide/body");
        EXPECT_LE(body.Get("contentHeight").toDouble(), body.Get("height").toDouble()) << title.toStdString();
        if (player.Sees(guide + "/guide/next")) {
            player.Tap(guide + "/guide/next");
        } else if (player.Sees(guide + "/guide/next_tab")) {
            player.Tap(guide + "/guide/next_tab");
        } else {
            break;
        }
    }
    // And back again into the tab before, on its last page.
    player.Tap(guide + "/tabs/1");
    player.Tap(guide + "/guide/prev_tab");
    EXPECT_EQ(player.Text(guide + "/guide/pages"), "2 / 2");
    EXPECT_FALSE(player.Sees(guide + "/guide/prev_tab"));
    EXPECT_TRUE(player.Sees(guide + "/guide/next_tab"));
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
            EXPECT_EQ(ReadThrough(sam, "HowTo", QString("%1-%2").arg(title, language)), pages);
            if (project == Project::Whist) {
                EXPECT_EQ(ReadThrough(sam, "RatedGuide", QString("rated-%1").arg(language)), 8);
            }
        }
    }
}

}  // namespace
}  // namespace tavlo

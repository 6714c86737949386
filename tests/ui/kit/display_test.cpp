/*
 * Checks how text, colours, banners, animations and labels come out on a test stage. DisplayTest
 * takes its window, scenes, banners and clock from KitStage and adds routines that run on the same
 * clock, while the text and colour tests need no stage. A test posts a banner or shows QML given
 * as a string, lets the clock run, and reads items back by object name. Waits add up within a
 * test, so changing one shifts the moment of every later check.
 */
#include <gmock/gmock.h>

#include "core/texts/markup.h"
#include "support/printers.h"
#include "ui/effects/animations.h"
#include "ui/indicators/banner_feed.h"
#include "ui/kit/kit_stage.h"
#include "ui/text/styled_text.h"
#include "ui/theme/colors.h"

namespace tavlo {
namespace {

class DisplayTest : public testing::Test, protected KitStage {
protected:
    Routines routines{time.clock};
};

TEST(StyledText, KnowsOnlyOurOwnTags) {
    // Tags outside the known set come out escaped, an unknown emoji name adds nothing, and the
    // second of two spaces becomes a non-breaking one, as rich text would otherwise merge them.
    const std::pair<QString, QString> cases[] = {
        {"<b>a</b>\n<i>b</i>", "<b>a</b><br><i>b</i>"},
        {"<color=red>a</color>", "<font color=\"#ff0000\">a</font>"},
        {"5  " + GetEmo("coin") + GetEmo("unknown"), "5 &nbsp;🪙"},
        {markup::Escape("<b>&"), "&lt;b&gt;&amp;"},
        {"<img src=x> a & b", "&lt;img src=x&gt; a &amp; b"},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(ToStyledText(markup), styled);
}

TEST(Colors, ReadHexWithTheAlphaLast) {
    EXPECT_EQ(ColorFromHex("#FF3434"), QColor(255, 52, 52));
    // Hex 80 is 128. QColor itself reads eight digits with the alpha first, so such a string
    // cannot simply be handed to it.
    EXPECT_EQ(ColorFromHex("#FF343480"), QColor(255, 52, 52, 128));
    // One bad digit makes the whole colour transparent black.
    EXPECT_EQ(ColorFromHex("#FF34ZZ"), QColor(0, 0, 0, 0));
    EXPECT_EQ(GetRankColor(501), QColor(255, 113, 28));
    EXPECT_EQ(GetRankColor(""), QColor(Qt::white));
}

TEST_F(DisplayTest, BannersKeepTheirOwnTimeAndGoWithTheScene) {
    struct Blank : Scene {
        void Start() override {}
    };
    // The banner is posted while the new scene is being made, and must survive the clearing of the
    // old scene's banners.
    scenes.Register("Next", [this](const Node&) {
        banners.ShowBanner({"new scene"});
        return std::make_unique<Blank>();
    });

    banners.ShowBanner({"same", "نفسه"});
    // The same words show a second time, and the 0.8 makes this banner the smaller one.
    banners.ShowBanner({"same", "نفسه"}, 0.8);
    time.Wait(2);
    const std::vector<Node> shown = window.FindAll("Banner");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_FALSE(IsOverlapping(shown[0], shown[1]));
    EXPECT_LT(shown[1].Size().height(), shown[0].Size().height());

    banners.ShowBanner({QString("a long message ").repeated(20)});
    // The first two banners are now 3.05 seconds old and gone, which leaves the long one.
    time.Wait(1.05);
    EXPECT_EQ(window.FindAll("Banner").size(), 1);
    EXPECT_LT(window.Find("Banner").Size().width(), Stage::smallestCanvas.width());

    scenes.LoadScene("Next");
    time.Wait(0.1);
    EXPECT_EQ(window.Text(), "new scene");
}

// However many come, a few show at a time and a few more wait; none is on screen twice, and what finds no room is
// let go for good.
TEST_F(DisplayTest, AFloodOfBannersShowsAFewAtATimeAndNoneTwice) {
    // One entry per banner, as each is a single line. An empty window would still give one empty
    // entry, so the check for no banners reads the text itself.
    const auto shown = [this] { return window.Text().split('\n'); };
    const auto post = [this](int first, int last) {
        for (int i = first; i <= last; ++i) banners.ShowBanner({"banner " + QString::number(i)});
    };
    post(1, BannerFeed::shownAtOnce);
    time.Wait(1);
    // Repeats of banners on screen are dropped, as are the repeats of waiting ones two lines down.
    // By the checks below, four show and eight wait, so banner 13 finds no room and is not seen.
    post(1, BannerFeed::shownAtOnce);
    post(BannerFeed::shownAtOnce + 1, BannerFeed::shownAtOnce + BannerFeed::waitingAtMost);
    post(BannerFeed::shownAtOnce + 1, BannerFeed::shownAtOnce + BannerFeed::waitingAtMost + 1);
    time.Wait(0.5);
    EXPECT_THAT(shown(), testing::ElementsAre("banner 1", "banner 2", "banner 3", "banner 4"));

    // Each that waited shows for its whole time, once one before it has gone.
    time.Wait(1.6);
    EXPECT_THAT(shown(), testing::ElementsAre("banner 5", "banner 6", "banner 7", "banner 8"));
    // This is 6.0 seconds after the first post. The second four came up after about 3 seconds and
    // must still be there, then give way within the next 0.2.
    time.Wait(2.9);
    EXPECT_EQ(shown().size(), BannerFeed::shownAtOnce);
    time.Wait(0.2);
    EXPECT_THAT(shown(), testing::ElementsAre("banner 9", "banner 10", "banner 11", "banner 12"));
    time.Wait(3);
    EXPECT_EQ(window.Text(), "");

    // Gone, a message shows again.
    post(1, 1);
    time.Wait(0.5);
    EXPECT_EQ(window.Text(), "banner 1");
}

TEST_F(DisplayTest, CountsFillsAndFades) {
    const Node root = Show(R"(Item {
        MarkupLabel { objectName: "count" }
        Rectangle { objectName: "bar" }
        Shade { objectName: "shade" }
    })");
    routines.Start(NumberAnimation(root.Find("count"), 1000, 1500, 1.5, {"+ ", GetEmo("star"), true}));
    routines.Start(FillAnimationSize(root.Find("bar"), 0.2, 0.5, 1));
    routines.Start(Fade(root.Find("shade"), 0, 1, true));
    // No time has passed yet: starting a routine already puts its first values in place.
    EXPECT_EQ(window.Text("count"), "+ 1,000⭐");
    // A fifth of the full width of 945; the half reached at the end is 472.5.
    EXPECT_DOUBLE_EQ(root.Find("bar").Size().width(), 189);

    time.Wait(0.5);
    EXPECT_NEAR(root.Find("shade").Opacity(), 0.25, 0.02);
    // At 1.6 seconds in all, even the count, the longest of the three at 1.5, is over.
    time.Wait(1.1);
    EXPECT_EQ(window.Text("count"), "+ 1,500⭐");
    EXPECT_DOUBLE_EQ(root.Find("bar").Size().width(), 472.5);
    EXPECT_FALSE(root.Find("shade").Active());

    // With a duration of 0 the opacity is there at once, and the shade that the first fade
    // switched off is active again.
    routines.Start(Fade(root.Find("shade"), 0.6, 0, false));
    EXPECT_TRUE(root.Find("shade").Active());
    EXPECT_DOUBLE_EQ(root.Find("shade").Opacity(), 0.6);
}

TEST_F(DisplayTest, TriggersFireOnceOrOnEveryShowing) {
    const Node root = Show(R"(Item {
        visible: false
        Item { objectName: "once"; states: State { name: "pop" } AnimateOnce { trigger: "pop" } }
        Item { objectName: "delayed"; states: State { name: "play" } AnimDelayed { minDelay: 1; maxDelay: 2 } }
    })");
    // The second showing expects no state, because the trigger has been used up.
    for (const QString once : {"pop", ""}) {
        EXPECT_EQ(root.Find("once").Get("state").toString(), "");
        root.SetActive(true);
        // 0.9 seconds is short of the least delay of 1, and 1.2 more make 2.1, past the greatest
        // delay of 2.
        time.Wait(0.9);
        EXPECT_EQ(root.Find("once").Get("state").toString(), once);
        EXPECT_EQ(root.Find("delayed").Get("state").toString(), "");
        time.Wait(1.2);
        EXPECT_EQ(root.Find("delayed").Get("state").toString(), "play");
        root.SetActive(false);
        // Cleared by hand so that a second firing would be noticed. The delayed item gets no such
        // help and must empty its own state before the next showing.
        root.Find("once").Set("state", "");
    }
}

TEST_F(DisplayTest, ANameShrinksThenWrapsThenElides) {
    struct Case {
        QString name;
        bool smaller;
        int lines;
        bool truncated;
    };
    // Each name needs more room than a short one: first the text shrinks, then it takes a second
    // line, and what two lines cannot hold is cut.
    const std::vector<Case> cases{
        {"Sam", false, 1, false},
        {"Abdulrahman_1", true, 1, false},
        {"Abdulrahman Al Mutairi 25", true, 2, false},
        {"HostPlayerWithALongName25", true, 2, false},
        {"Abdulrahman Al Mutairi the twenty-fifth of his name", true, 2, true},
    };
    const Node root = Show(R"(Item { NameLabel { objectName: "name"; width: 168; fullSize: 28 } })");
    const Node label = root.Find("name");
    for (const Case& expected : cases) {
        label.Set("markup", expected.name);
        time.Wait(0.1);
        EXPECT_EQ(label.Get("size").toDouble() < 28, expected.smaller) << expected.name.toStdString();
        // Shrinking stops at 20, so a long name stays legible.
        EXPECT_GE(label.Get("size").toDouble(), 20) << expected.name.toStdString();
        EXPECT_EQ(label.Get("lineCount").toInt(), expected.lines) << expected.name.toStdString();
        EXPECT_EQ(label.Get("truncated").toBool(), expected.truncated) << expected.name.toStdString();
    }
}

TEST_F(DisplayTest, AFieldTakesTypingAndNothingTypedIsMarkup) {
    Show(R"(Dialog {
        visible: true
        TextField { id: field; objectName: "enter"; placeholderId: "robot" }
        Label { objectName: "echo"; text: field.text }
    })");
    EXPECT_TRUE(window.Sees("enter/Placeholder"));
    window.Type("enter", "<b>سلمى</b>");
    EXPECT_FALSE(window.Sees("enter/Placeholder"));
    // The tags arrive as typed characters, neither dropped nor turned into bold.
    EXPECT_EQ(window.Text("echo"), "<b>سلمى</b>");
}

}  // namespace
}  // namespace tavlo

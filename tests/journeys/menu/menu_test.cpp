/*
 * Walks through the menu by taps and the back key, under several titles, languages, picture sizes
 * and account states, and checks texts, positions, prefs and sounds. Tour gathers the texts of the
 * pages into one string, so two walks can be compared as a whole. Where a state is hard to reach
 * by tapping, a test sets it on the running game. The taps of the real window are read from a file
 * and tried out here on their buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include "app/client.h"
#include "core/texts/translations.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"
#include "ui/lists/row_model.h"

namespace tavlo {
namespace {

// Active gives null while another scene is up, so this may be called only while the menu is the
// active scene.
MenuController& Menu(Player& player) { return *player.Game().scenes.Active<MenuController>(); }

// Walks through the menu's own pages, and gives all that they say.
QString Tour(Player& player, const QString& pictures, std::optional<QSize> size = {}) {
    QString texts;
    const auto look = [&](const QString& panel) {
        // A page's Back button shows that it has opened. Main is recognised by its bar.
        player.WaitFor("Canvas/" + panel + (panel == "Main" ? "/bar" : "/Back"));
        player.SavePicture("menu/" + pictures + "-" + panel, size);
        texts += player.Text("Canvas");
    };
    for (const QString panel : {"Extra", "Options", "Single", "Friends"}) {
        player.Tap("Main/" + panel);
        look(panel);
        player.Back();
    }
    player.Tap("Main/header/profile");
    look("MyProfile");
    player.Back();
    player.Tap("Main/Online");
    look("Online");
    player.Tap("Online/Single");
    // Host is reached from the Single page under Online, so that page is opened a second time
    // here.
    player.Tap("Single/room");
    look("Host");
    // The pages are left in the reverse order of their opening, so a tour ends on Main, where the
    // next one has to begin.
    for (const QString panel : {"Host", "Single", "Online"}) player.Tap(panel + "/Back");
    look("Main");
    return texts;
}

// Starts and ends on Main. The number is that of the choice in the list: 0 is English and 1
// Arabic.
void PickLanguage(Player& player, int language) {
    player.Tap("Main/Options");
    player.Tap("language/dropDown");
    player.Tap(QString("choices/%1").arg(language));
    player.Tap("Options/Back");
}

TEST(MenuJourney, SwitchingTheLanguageTwiceRestoresEveryText) {
    World world;
    Player& sam = world.Join();
    // The header counts its figures up at the start, and a text read halfway would differ from
    // that of the later tour.
    world.time.Wait(5);
    const QString english = Tour(sam, "en");
    const QPointF place = sam.Find("Main/Single").Position();

    PickLanguage(sam, 1);
    EXPECT_NE(Tour(sam, "ar"), english);
    // Positions are counted from the middle and Arabic mirrors the page: a button at x = -300 has
    // to move to about 300.
    EXPECT_NEAR(sam.Find("Main/Single").Position().x(), -place.x(), 1);

    PickLanguage(sam, 0);
    // This tour takes its pictures at another size, which must change neither the texts nor,
    // below, the button's place.
    EXPECT_EQ(Tour(sam, "en-wide", QSize(1680, 720)), english);
    EXPECT_EQ(sam.Find("Main/Single").Position(), place);
}

TEST(MenuJourney, TheOtherTitlesFillThePagesWithTheirOwnSettings) {
    for (const Project project : {Project::Whist, Project::Hearts, Project::Dominoes}) {
        // A world keeps one title for life, so each title needs a new one.
        World world(project);
        Player& sam = world.Join();
        Tour(sam, world.title.productName());
        sam.Tap("Main/Single");
        sam.WaitFor("Single/score_limit");
    }
}

TEST(MenuJourney, AFirstStartInArabicNeedsNoServerToDealAHand) {
    World world;
    Player& lina = world.Join({.culture = "ar_JO", .size = {1024, 768}, .offline = true});

    EXPECT_TRUE(lina.Text("Main").contains("العب ضد الروبوت"));
    // Zero is the middle of the window, so the button lies in the left half.
    EXPECT_LT(lina.Find("Main/Single").Position().x(), 0);
    Tour(lina, "ar-narrow");

    lina.Tap("Main/Single");
    lina.Tap("Single/start");
    lina.WaitForScene("Game");
    // The hand counts as dealt once the first seat's cards have at least 14 children.
    const auto dealt = [&] { return lina.Find("cards/0").Children().size() >= 14; };
    ASSERT_TRUE(world.time.WaitUntil(dealt));
    lina.SavePicture("menu/ar-narrow-dealt");
    // The table's buttons keep their corner, while its panels read from the right.
    EXPECT_LT(lina.Find("HUD/pause").Position().x(), 0);
    lina.Tap("HUD/pause");
    // The word comes from the title's own Arabic table, so the test need not repeat it.
    lina.WaitForText(LoadTextTable(Language::Arabic, world.title)["paused"]);
    lina.SavePicture("menu/ar-narrow-pause");
}

struct RealWindowTap {
    QString path;
    QPoint pixel;
    // The menu is to read again as it did at the start.
    bool asAtStart = false;
};

// By the window's size, in the order that they are made.
std::map<QString, std::vector<RealWindowTap>> RealWindowTaps() {
    QFile file(REAL_WINDOW_TAPS);
    // An unreadable file gives an empty map, which the check for two sizes then reports.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::map<QString, std::vector<RealWindowTap>> taps;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        // A line holds the size, the path, x and y, such as "1024x768 Main/Options 40 60", and may
        // end in "as-at-start". Remarks and shorter lines are passed over. Without a fifth word,
        // value(4) gives an empty string and the flag stays false.
        if (line.startsWith('#') || words.size() < 4) continue;
        taps[words[0]].push_back(
            {words[1], QPoint(words[2].toInt(), words[3].toInt()), words.value(4) == "as-at-start"});
    }
    return taps;
}

// The real window's journey taps these places blind, so here they are seen to lie on their buttons, and the texts
// that it compares by their pictures are compared.
TEST(MenuJourney, TheRealWindowSwitchesTheLanguageTwiceAndPlaysTheRobotsInArabic) {
    const auto taps = RealWindowTaps();
    ASSERT_EQ(taps.size(), 2U);
    for (const auto& [size, steps] : taps) {
        // The window gets its size when the player joins, so each size is played in a world of its
        // own.
        World world;
        const QStringList sides = size.split('x');
        Player& lina = world.Join({.culture = "ar_JO", .size = {sides[0].toInt(), sides[1].toInt()}, .offline = true});
        lina.WaitFor("Main/bar");
        const QString atStart = lina.Text("Canvas");
        for (const RealWindowTap& step : steps) {
            QQuickItem* button = lina.WaitFor(step.path).Item();
            const QPointF centre = button->mapToScene(QPointF(button->width(), button->height()) / 2);
            // The button judges points in its own coordinates, so the pixel is mapped into them
            // first. The centre serves only the message, to show where the pixel should have been.
            EXPECT_TRUE(button->contains(button->mapFromScene(step.pixel)))
                << step.path.toStdString() << " at " << size.toStdString() << ": its centre is at " << centre.x()
                << ", " << centre.y();
            // Tap finds its own point on the button, so the journey goes on even if the pixel
            // missed it.
            lina.Tap(step.path);
            if (step.asAtStart) {
                lina.WaitFor("Main/bar");
                world.time.Wait(1);
                EXPECT_EQ(lina.Text("Canvas"), atStart);
            }
        }
        // The taps for either size have to end at a table.
        lina.WaitForScene("Game");
    }
}

TEST(MenuJourney, StartLeadsToAnOfflineTableOnlyFromMain) {
    World world;
    Player& sam = world.Join({.offline = true});
    // An empty scene takes the place of the game, since only the way out of the menu matters here.
    sam.Game().scenes.Register("Game", [](const Node&) { return std::make_unique<Scene>(); });
    for (const char* button : {"Main/Online", "Online/Single", "Single/start"}) sam.Tap(button);
    sam.WaitForText("Please check network connectivity");

    // Set by hand, so that the last check passes only if starting from Main turns it off again.
    sam.Game().rooms.state.online = true;
    for (const char* button : {"Single/Back", "Online/Back", "Main/Single", "Single/start"}) sam.Tap(button);
    sam.WaitForScene("Game");
    EXPECT_TRUE(sam.Game().rooms.state.Offline());
}

TEST(MenuJourney, DefaultsAreWrittenOnceAndOlderInstallationsGetOnlyWhatTheyLack) {
    World world;
    Player& sam = world.Join();
    const std::map<QString, int> defaults{
        {"language", 0},           {"time", 15},         {"music", 0},       {"sound", 50},
        {"seatingPermissions", 2}, {"rate_reminder", 7}, {"playerCount", 2}, {"11.4.0", 1}};
    // A missing key reads as -1, which none of the defaults is.
    for (const auto& [key, value] : defaults) EXPECT_EQ(sam.prefs.GetInt(key, -1), value) << key.toStdString();
    const QString room = sam.prefs.GetString("room");
    // The name ends in a number from 100 to 999 that differs between installations, so only its
    // form can be checked.
    EXPECT_THAT(room.toStdString(), testing::MatchesRegex("Room [1-9][0-9][0-9]"));

    // For each of these three, 1 differs from the default, so a start that wrote the defaults
    // again would show.
    for (const char* key : {"language", "music", "playerCount"}) sam.prefs.SetInt(key, 1);
    sam.prefs.SetInt("time", 30);
    sam.prefs.SetInt("elimination", 5);
    // Without this key the next start has to put time back from 30 to 15 and elimination from 5 to
    // 3, and leave the player's other choices alone.
    sam.prefs.DeleteKey("11.1.0");
    sam.Restart();

    for (const char* key : {"language", "music", "playerCount"}) EXPECT_EQ(sam.prefs.GetInt(key), 1) << key;
    EXPECT_EQ(sam.prefs.GetInt("time"), 15);
    EXPECT_EQ(sam.prefs.GetInt("elimination"), 3);
    EXPECT_EQ(sam.prefs.GetString("room"), room);
}

TEST(MenuJourney, TheBackKeyWalksHomeAndThenAsksBeforeQuitting) {
    World world;
    Player& sam = world.Join();
    world.time.Wait(1);
    QStringList sounds;
    QObject listener;
    // The listener is destroyed before the list of sounds, which ends the connection while the
    // list still exists.
    QObject::connect(&sam.Game().audio, &AudioManager::SoundStarted, &listener,
                     [&](const QString& name) { sounds << name; });

    EXPECT_TRUE(sam.Sees("Main/Extra/new"));
    sam.Tap("Main/Extra");
    sam.Tap("Extra/PrivacyPolicy");
    EXPECT_EQ(sam.device.opened, std::vector{QUrl(sam.Game().s->privacy_policy_link())});
    sam.Back();
    // The first back key left Extra; this one finds Main on top and has to ask.
    sam.Back();
    sam.WaitForText("Are you sure you want to quit?");
    sam.SavePicture("menu/quit");
    sam.Tap("Confirmation/no");
    EXPECT_FALSE(sam.device.hasQuit);
    // Two taps and two back keys make four sounds, so the tap on "no" must have added none.
    EXPECT_EQ(sounds, (QStringList{"Click", "Click", "Back", "Back"}));

    sam.Back();
    sam.Tap("Confirmation/yes");
    EXPECT_TRUE(sam.device.hasQuit);
    sam.Restart();
    // Extra has been opened once, so its mark must stay away after a restart too.
    EXPECT_FALSE(sam.Sees("Main/Extra/new"));
}

TEST(MenuJourney, OnlinePlayIsClosedToOutdatedBannedAndLockedPlayers) {
    World world;
    // Offline, so that no answer from the service replaces the states that are set by hand below.
    Player& sam = world.Join({.offline = true});
    AccountState& account = sam.Game().account;
    const auto expectRefusal = [&](const QString& banner) {
        sam.Tap("Main/Online");
        sam.WaitForText(banner);
        EXPECT_EQ(Menu(sam).shell.navigator.Top(), "Main");
    };

    RemoteSettings remote = account.remote();
    remote.latestVersionAndroid = remote.latestVersionIOS = "13.0.0";
    account.SetRemote(remote);
    expectRefusal("Update the app to play online");

    User banned = User::FromShortMap("sam");
    // The latest moment there is, so the ban cannot run out during the test.
    banned.bannedUntil = Instant::max();
    account.SetMyAccount(banned, world.time.clock.UtcNow());
    // The newer version is still set, so the ban has to be named ahead of the update.
    expectRefusal("Account banned");

    account.SetUserId("other");
    account.FlagSuspicious();
    expectRefusal("Please review your account");
}

TEST(MenuJourney, ThemesAreFlamesSkiesOrPictures) {
    World world;
    Player& sam = world.Join({.offline = true});
    const std::pair<int, QString> looks[] = {{29, "Flames"}, {31, "Sky"}, {30, "Sky"},
                                             {0, "BG"},      {12, "BG"},  {999, "Flames"}};
    for (const auto& [theme, look] : looks) {
        sam.prefs.SetInt("last_theme", theme);
        // The theme is changed in the prefs alone, and the restart makes the menu read it.
        sam.Restart();
        sam.SavePicture(QString("menu/theme-%1").arg(theme));
        // Just one of the three may be seen, so the other two are checked for absence.
        for (const QString other : {"Flames", "Sky", "BG"}) EXPECT_EQ(sam.Sees(other), other == look) << theme;
        if (look == "BG") {
            EXPECT_EQ(sam.Find("BG").Get("sourceSize").toSize(), QSize(1920, 1080)) << "the full picture never came";
        }
        if (look != "Sky") continue;
        const double before = sam.Find("Sky").Get("degrees").toDouble();
        world.time.Wait(2);
        // The sky turns by 3 degrees a second, which makes 6 in the 2 seconds waited.
        EXPECT_NEAR(sam.Find("Sky").Get("degrees").toDouble() - before, 6, 0.2);
    }
}

// Each button of the hubs opens its panel, and the back key leaves that panel for the hub again. Those that act
// rather than open, or that turn the player away, leave the hub on top; a few panels have a way back of their own.
TEST(MenuJourney, EveryHubButtonLeadsToAPanelThatTheBackKeyLeaves) {
    World world;
    Player& sam = world.Join();
    world.time.Wait(1);
    // The back key is not tried on these. Going to Main before the next button clears them away.
    const QStringList ownWayBack{"Set Username", "Prize", "RestartGame", "PrizeWon", "TutorialPrompt"};
    const std::pair<QString, const char*> hubs[] = {
        {"Main", "bar"}, {"Online", "online"}, {"Extra", "extra"}, {"Extra", "links"}};
    QStringList opened;
    for (const auto& [hub, list] : hubs) {
        QStringList names;
        const auto* rows = Menu(sam).shell.entries.property(list).value<Rows*>();
        // Null would mean that the menu has no such list, and no button of this hub could be
        // tried.
        ASSERT_NE(rows, nullptr) << list;
        // The names are copied before the first tap, because a quick match leaves the menu scene
        // and the model may go with it. The role's number is looked up by its name.
        for (int row = 0; row < rows->rowCount(); ++row)
            names << rows->data(rows->index(row), rows->roleNames().key("name")).toString();
        for (const QString& name : names) {
            Menu(sam).shell.navigation.NavigateTo("Main");
            if (hub != "Main") sam.Tap("Main/" + hub);
            sam.Tap(hub + "/" + name);
            world.time.Wait(1);
            // Null tells that the button has led out of the menu, straight to a table.
            const MenuController* menu = sam.Game().scenes.Active<MenuController>();
            const QString top = menu ? menu->shell.navigation.TopPanel() : "another scene";
            if (top == hub && sam.Sees(hub + "/QuickHandDrop")) {
                // The chooser over the hub goes with it, and is not there when the hub is next opened.
                opened << name;
                sam.Back();
                world.time.Wait(1);
                EXPECT_FALSE(sam.Sees(hub + "/QuickHandDrop"));
                continue;
            }
            // With the hub still on top, the button acted or turned the player away, so there is
            // nothing to go back from.
            if (top == hub || ownWayBack.contains(top)) continue;
            opened << name;
            if (menu) {
                sam.Back();
            } else {
                // A quick match goes straight to a table, which is left through its pause panel.
                sam.Tap("HUD/pause");
                sam.Tap("Pause/leave");
                sam.WaitForScene("MainMenu");
            }
            world.time.Wait(1);
            // A panel gives way to the hub it was opened from, while leaving a table ends on Main.
            EXPECT_EQ(Menu(sam).shell.navigation.TopPanel(), menu ? hub : "Main")
                << (hub + "/" + name + " opened " + top).toStdString();
        }
    }
    // Buttons that open nothing are passed over, so without this the test would hold even if none
    // of them worked.
    EXPECT_GE(opened.size(), 8) << opened.join(", ").toStdString();
}
}  // namespace
}  // namespace tavlo

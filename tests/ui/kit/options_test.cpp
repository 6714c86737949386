/*
 * Exercises option controls against the preferences they are named after, once with a mouse and
 * once with a finger. A tap, pick or drag goes through the window to a control, which stores its
 * value in the preferences; the options object then signals the change, and the fixture notes it
 * in a list. The tests compare that list, the stored values and the shown texts, and also change
 * preferences directly to see the controls follow.
 */
#include <gmock/gmock.h>

#include "support/printers.h"
#include "ui/kit/kit_stage.h"
#include "ui/options/option_binding.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PercentRules : public OptionRules {
    QString SetSliderText(const Prefs&, const QString&, int value) const override {
        return QString::number(value) + '%';
    }
};
// The stage keeps using the rules it is given, so they live at namespace scope, where they outlast
// every fixture.
const PercentRules percentRules;

class OptionsTest : public testing::TestWithParam<TestWindow::Pointer>, protected KitStage {
protected:
    OptionsTest() : KitStage(&percentRules) {
        window.Use(GetParam());
        QObject::connect(&options, &Options::SettingChanged,
                         [this](const QString& name, bool changed) { reactions << (changed ? name + '!' : name); });
    }

    void Pick(const QString& dropDown, int index) {
        window.Tap(dropDown + "/dropDown");
        window.Tap("choices/" + QString::number(index));
    }

    // The tests move the handle by 600, which is enough to reach the end of the track from
    // wherever it stands.
    void DragMusic(double right) {
        const Node handle = window.Find("music/handle");
        window.Drag(handle, handle.Position() + QPointF(right, 0));
    }

    QStringList reactions;
    // The locked switch comes after the option that locks it, and both lie in a list that clips.
    const Node panel = Show(R"(Page {
        visible: true
        maximumWidth: 1000
        ScrollColumn {
            OptionGroup {
                DropDownOption { objectName: "seatingPermissions"; choices: ["a", "b", "c"] }
                ToggleOption { objectName: "auto_start" }
                SelectorOption { objectName: "diff"; choices: ["easy", "medium", "hard"] }
                SliderOption { objectName: "music" }
                DropDownOption { objectName: "language"; choices: ["English", "العربية"] }
            }
            Item { implicitHeight: 2000 }
        }
    })");
};

TEST_P(OptionsTest, EachControlStoresItsValueAndReportsOnce) {
    PrepareOptionsRecursive(panel);
    // Preparing the same panel again must not connect its controls a second time, or each tap
    // below would be noted twice.
    PrepareOptionsRecursive(panel);
    reactions.clear();

    window.Tap("auto_start");
    window.Tap("diff/2");
    Pick("seatingPermissions", 1);
    // Picking the value that is already set must cause no further reaction, hence a single
    // "seatingPermissions" below.
    Pick("seatingPermissions", 1);
    EXPECT_THAT(reactions, ElementsAre("auto_start", "diff!", "seatingPermissions"));
    EXPECT_EQ(prefs.GetInt("auto_start"), 1);
    EXPECT_EQ(prefs.GetInt("diff"), 2);
    EXPECT_EQ(prefs.GetInt("seatingPermissions"), 1);
    EXPECT_TRUE(window.Sees("diff/2/Selection"));
    EXPECT_FALSE(window.Sees("diff/0/Selection"));

    // A tap on the row and a tap on its switch both flip the value: the first made it 1, this one
    // makes it 0 again.
    window.Tap("auto_start/toggle");
    EXPECT_EQ(prefs.GetInt("auto_start"), 0);
}

TEST_P(OptionsTest, ASliderRunsAlongTheReadingDirectionAndKeepsFollowingItsPreference) {
    QStringList sounds;
    QObject::connect(&audio, &AudioManager::SoundStarted, [&](const QString& name) { sounds << name; });
    DragMusic(600);
    EXPECT_EQ(prefs.GetInt("music"), 100);
    EXPECT_EQ(window.Text("music/value"), "100%");
    EXPECT_THAT(sounds, testing::Contains("zamrokMusic"));

    // The value is out of range, and the slider shows it as 0. It also shows that the slider still
    // follows its preference after the user has dragged it.
    prefs.SetInt("music", -40);
    EXPECT_EQ(window.Text("music/value"), "0%");
    EXPECT_EQ(window.Find("music/slider").Get("value"), 0);

    Pick("language", 1);
    time.Wait(1);
    // The track is mirrored in Arabic, so a drag to the left raises the value, here from the
    // bottom to 100.
    DragMusic(-600);
    EXPECT_EQ(prefs.GetInt("music"), 100);
}

TEST_P(OptionsTest, AnOpenTableStartsByItself) {
    prefs.SetInt("seatingPermissions", 2);
    PrepareOptionsRecursive(panel);
    EXPECT_THAT(reactions, ElementsAre("seatingPermissions", "diff"));
    EXPECT_TRUE(window.Find("auto_start").Get("isOn").toBool());
    // While the table is open the switch shows as on and cannot be tapped. Closing the table again
    // frees it and leaves the preference at 1.
    EXPECT_FALSE(window.CanTap("auto_start/toggle"));

    Pick("seatingPermissions", 0);
    time.Wait(1);
    EXPECT_TRUE(window.CanTap("auto_start/toggle"));
    EXPECT_EQ(prefs.GetInt("auto_start"), 1);
}

TEST_P(OptionsTest, SwitchingTheLanguageTwiceRestoresEveryText) {
    const QString english = window.Text();
    Pick("language", 1);
    EXPECT_THAT(window.Text("diff").toStdString(), HasSubstr("صعب"));
    Pick("language", 0);
    time.Wait(1);
    // Compares the whole window's text, so a control that kept one Arabic word after the switch
    // back would fail here.
    EXPECT_EQ(window.Text(), english);
}

INSTANTIATE_TEST_SUITE_P(Pointers, OptionsTest,
                         testing::Values(TestWindow::Pointer::Mouse, TestWindow::Pointer::Finger));

}  // namespace
}  // namespace tavlo

/*
 * Checks that preferences and settings read from an ini file keep awkward values, survive damage
 * and fall back to defaults. Each test has a file of its own in a temporary folder and opens it
 * anew to see what was really stored.
 */
#include "platform/base/prefs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/settings.h"
#include "support/printers.h"

namespace tavlo {
namespace {

class IniTest : public testing::Test {
protected:
    void Write(const QByteArray& content) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The path is built from the folder, so the folder must be declared first. It is deleted with
    // the fixture.
    QTemporaryDir folder;
    QString path = folder.filePath("file.ini");
};

TEST_F(IniTest, PreferencesOutliveTheRun) {
    // Holds characters with a meaning of their own in ini files, a line break and letters beyond
    // ASCII.
    const QString awkward = "@a, \"b\" = سامي\n";
    {
        // The block ends this object before the file is opened again, so the values below come
        // from the disk and not from memory.
        Prefs prefs(path);
        prefs.SetInt("10.0.1", -5);
        prefs.SetString("Room Name", awkward);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
    }
    const Prefs prefs(path);
    EXPECT_EQ(prefs.GetInt("10.0.1"), -5);
    EXPECT_EQ(prefs.GetString("Room Name"), awkward);
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(IniTest, DamagedPreferencesFallBackAndCanBeSavedAgain) {
    // A word where a number is expected, followed by broken lines and bytes that are not valid
    // UTF-8.
    Write("[General]\nmusic=loud\n\xff\xfe[[[\n\x01rubbish\n");
    {
        Prefs prefs(path);
        EXPECT_EQ(prefs.GetInt("music", 50), 50);
        prefs.SetInt("music", 20);
    }
    // 20 shows that the damaged file could be written and read again; 50 would mean the default
    // was used.
    EXPECT_EQ(Prefs(path).GetInt("music", 50), 20);
}

TEST_F(IniTest, SettingsOverrideOnlyWhatTheFileNames) {
    Write("[menu]\npasscode=1,2,3\n");
    const Settings settings = Settings::FromFile(path);
    // Each key comes with its default. The commas must not split the value into a list.
    EXPECT_EQ(settings.Get({"menu/passcode", "9"}), "1,2,3");
    EXPECT_EQ(settings.Get({"links/terms", "built in"}), "built in");
}

}  // namespace
}  // namespace tavlo

/*
 * Tests the path of a text from table to screen: parsing the lines, choosing the language by
 * preference, filling in arguments, capitalizing, and wrapping in markup that can be taken off
 * again. The translation tests use the real table, so rewording an entry they quote breaks them.
 */
#include <gtest/gtest.h>

#include "core/texts/markup.h"
#include "core/texts/text_format.h"
#include "core/texts/translations.h"
#include "platform/base/prefs.h"
#include "support/printers.h"

namespace tavlo {
namespace {

const ProjectSelector whist(Project::Whist);

TEST(TextTable, ReadsLinesAndLetsATitleWordSharedKeys) {
    // The first line for a key wins: `whist_rules` comes before `rules` and holds, while
    // `whist_goal` comes after `goal` and is dropped. Only the first `=` splits a line, an escaped
    // line break at the end is trimmed, and another title's prefix stays in the key.
    const TextTable expected{{"sum", "1 + 1 = 2"}, {"two", "a\nb"},        {"rules", "own"},
                             {"goal", "shared"},   {"hearts_x", "theirs"}, {"whist_tut_MultiSubs_1", "whole"}};
    EXPECT_EQ(ParseTextTable("# no = entry\r\n sum = 1 + 1 = 2 \r\nnothing\n\ntwo=a\\nb\\n\n"
                             "whist_rules=own\nrules=shared\ngoal=shared\nwhist_goal=own\n"
                             "hearts_x=theirs\nwhist_tut_MultiSubs_1=whole",
                             whist),
              expected);
}

TEST(Translations, FollowThePreference) {
    Prefs prefs;
    Translations translations(prefs, whist);
    int switches = 0;
    // Connected before either change, so the count of 1 further down also shows that setting 0
    // raised no signal.
    QObject::connect(&translations, &Translations::LanguageChanged, [&] { ++switches; });

    prefs.SetInt("language", 0);
    EXPECT_EQ(translations.GetText("robot"), "Robot");
    EXPECT_EQ(translations.GetText("not_in_table"), "not in table");
    EXPECT_EQ(translations.GetChoice("not_in_table"), "Not in table");

    prefs.SetInt("language", 1);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(translations.Get2LetterISOCodeFromSystemLanguage(), "AR");
    EXPECT_EQ(translations.GetChoice("Robot"), "روبوت");
    // A text without Arabic falls back to English, but one whose Arabic is given as empty stays
    // empty.
    EXPECT_EQ(translations.Pick({"English only"}), "English only");
    EXPECT_EQ(translations.Pick({"English", ""}), "");
}

// Every wait that the sign-in can show, worded as each language counts: Arabic has a form of its own for one, for two
// and for three to ten, and another from eleven up.
TEST(Translations, WordTheSignInWaitForEveryNumberOfSeconds) {
    Prefs prefs;
    const Translations translations(prefs, whist);
    const QString tooMany = "عدد المحاولات اكثر من الحد المسموح\nالرجاء المحاولة بعد ";
    const auto arabic = [&](int seconds) {
        if (seconds == 1) return tooMany + "ثانية واحدة";
        if (seconds == 2) return tooMany + "ثانيتين";
        return tooMany + QString::number(seconds) + (seconds <= 10 ? " ثوانٍ" : " ثانية");
    };
    for (int seconds = 1; seconds <= 30; ++seconds) {
        const Text wait = translations.GetCounted("sign_in_wait", seconds);
        EXPECT_EQ(wait.english, QString("Too many attempts. Try again in %1 s").arg(seconds));
        EXPECT_EQ(wait.arabic, arabic(seconds)) << seconds;
    }
    // Unlike GetText, an unknown key comes back with its underscores.
    EXPECT_EQ(translations.GetCounted("not_in_table", 3), (Text{"not_in_table", "not_in_table"}));
}

TEST(Text, FillsBothLanguagesWithoutReadingItsArguments) {
    // The first argument is itself "%2" and must come out untouched, which filling the places one
    // after another would not give. A Text argument supplies its own wording to each language.
    const Text filled = Text{"%1 took %2 %3", "%3 %2 %1"}.Arg(QString("%2"), 7, Text{"cards", "أوراق"});
    EXPECT_EQ(filled.english, "%2 took 7 cards");
    EXPECT_EQ(filled.arabic, "أوراق 7 %2");
}

TEST(TextFormat, Capitalizes) {
    EXPECT_EQ(Capitalize("  play  the robots ", Capitals::Starts), "Play The Robots");
    EXPECT_EQ(Capitalize("play online", Capitals::FirstWord), "Play online");
    EXPECT_EQ(Capitalize("play online", Capitals::All), "PLAY ONLINE");
    EXPECT_EQ(Capitalize({}, Capitals::FirstWord), "");
}

TEST(Markup, WhatAPlayerTypedSurvivesAsText) {
    // The typed text holds a tag, an entity and an emo's markup, and all three must come back
    // literally. The star is added unescaped, so ToPlain drops it.
    const QString typed = "</b>&lt;" + GetEmo("verified");
    EXPECT_EQ(markup::ToPlain(markup::Colored(markup::Bold(markup::Escape(typed)), "#FF0000") + GetEmo("star")), typed);
}

}  // namespace
}  // namespace tavlo

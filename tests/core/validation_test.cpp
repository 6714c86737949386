/*
 * Tests the filter for bad words and the checks on what a player types: handles, names, bios,
 * recording names, emails and passwords.
 */
#include "core/validation.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace tavlo {
namespace {

TEST(BadWords, AreMaskedAsWholeWordsInEitherLanguage) {
    EXPECT_EQ(CleanBadWords("you ASS, pass the bass"), "you ***, pass the bass");
    EXPECT_EQ(CleanBadWords("يا خول دخول"), "يا *** دخول");
}

TEST(Handles, AreRefusedForTheFirstReasonThatHolds) {
    // Most of these break two rules, which pins the order of the checks: "a#--b" is refused for
    // the character, not the repeat, and "robot--" for the repeat, not the reserved word. Spaces
    // at the ends do not count towards the length.
    const std::pair<const char*, const char*> cases[] = {
        {"  ab  ", "3+"},         {"abcdefghijklmnopqrstuvwxy#", "limited to 25"},
        {"Bitch #", "terms"},     {"a#--b", "only contain"},
        {"robot--", "in a row"},  {"a  b", "in a row"},
        {"MyRoBoT", "available"}, {"Player", "available"},
        {"يمين", "available"}};
    for (const auto& [handle, reason] : cases)
        EXPECT_THAT(HandleValid(handle).value_or(Text{}).english.toStdString(), testing::HasSubstr(reason)) << handle;
    for (const char* handle : {"Sam", " a-_b ", "O'Neil Jr.", "سامي ٣"}) EXPECT_FALSE(HandleValid(handle)) << handle;
}

TEST(Validators, AcceptAndRefuse) {
    struct Case {
        bool (*valid)(const QString&);
        QStringList accepted;
        QStringList refused;
    };
    // The pairs sit on the limits: 50 characters pass for a bio and 51 do not, and 255 passes in
    // an address but 256 does not. Invisible characters and a line break at the end are refused
    // too.
    const Case cases[] = {
        {NameValid,
         {"Sami", " tavlo "},
         {"Sam", QString(16, 'a'), "Tavlo", "a<bc", "ab\ncd", "ab👥", "an ass", "\u202eSami", "Sa\u200bmi"}},
        {BioValid, {"Hi!", QString(50, 'a')}, {" a ", QString(51, 'a'), "a=b", "an ass"}},
        {RecordingNameValid, {"Best game-2.0", "لُعبة"}, {"ab", "a/b", "a$b", "ab\ncd"}},
        {EmailValid,
         {"a@mail.example.com", "x.y-z@10.0.0.255"},
         {"", "a@b.com", "ab@mail.museum", "ab@1.2.3.256", "ab@mail.com\n"}},
        {PasswordValid, {"     a"}, {"12345"}},
    };
    for (const auto& [valid, accepted, refused] : cases) {
        for (const QString& text : accepted) EXPECT_TRUE(valid(text)) << text.toStdString();
        for (const QString& text : refused) EXPECT_FALSE(valid(text)) << text.toStdString();
    }
}

}  // namespace
}  // namespace tavlo

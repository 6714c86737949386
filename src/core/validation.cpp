/*
 * Checks what players type against limits of length, allowed or forbidden signs and lists of bad
 * and reserved words. The patterns and lists are static locals, built at the first call that needs
 * them and then reused. Handles, names and bios go through CleanBadWords by way of IsClean, which
 * refuses a text that the masking would change. HandleValid stops at the first rule broken and
 * returns its message, while the other checks give a bare yes or no.
 */
#include "core/validation.h"

#include <QRegularExpression>

#include "core/texts/translations.h"

namespace tavlo {

namespace {

// Both ends are included. QString::size counts UTF-16 units, so an emoji outside the basic plane
// takes two.
struct Length {
    qsizetype least;
    qsizetype most;

    bool Fits(const QString& text) const { return text.size() >= least && text.size() <= most; }
};

constexpr Length handleLength{3, 25};
constexpr Length nameLength{4, 15};
constexpr Length bioLength{3, 50};
constexpr Length recordingNameLength{3, 50};
constexpr qsizetype shortestPassword = 6;

// Without the Unicode option, \w and \b would know ASCII only, and an Arabic word would have no
// boundaries to match at.
QRegularExpression Pattern(const QString& pattern, QRegularExpression::PatternOptions options = {}) {
    return QRegularExpression(pattern, options | QRegularExpression::UseUnicodePropertiesOption);
}

QRegularExpression WholeText(const QString& pattern) { return Pattern(QRegularExpression::anchoredPattern(pattern)); }

struct BadWord {
    QRegularExpression pattern;
    QString mask;
};

std::vector<BadWord> CompileBadWords() {
    std::vector<BadWord> words;
    for (const QString& word : Translations::engBadWords() + Translations::araBadWords()) {
        // Escaping makes any sign in a word literal, so the list holds plain words and not
        // patterns.
        const QString pattern = "\\b" + QRegularExpression::escape(word) + "\\b";
        words.push_back({Pattern(pattern, QRegularExpression::CaseInsensitiveOption), QString(word.size(), '*')});
    }
    return words;
}

// Works because a mask is as long as its word but made of stars, so any hit changes the text.
bool IsClean(const QString& text) { return CleanBadWords(text) == text; }

bool IsReservedHandle(const QString& handle) {
    static const QStringList forbiddenHandles{"quenvara", "robot", "روبوت",   "cpu",   "open", "whist", "whist table",
                                              "player",   "user",  "unknown", "empty", "فاضي", "up",    "down",
                                              "left",     "right", "فوق",     "تحت",   "يسار", "يمين"};
    // The list is compared in lower case, so new entries must be lower case too. "Robot7" is
    // refused for containing "robot", while "cpu7" passes, as the other words must match whole.
    const QString lower = handle.toLower();
    return forbiddenHandles.contains(lower) || lower.contains("robot");
}

}  // namespace

QString CleanBadWords(QString input) {
    static const std::vector<BadWord> badWords = CompileBadWords();
    for (const BadWord& word : badWords) input.replace(word.pattern, word.mask);
    return input;
}

// Only the verdict is returned, not the trimmed handle, so a caller that keeps the text has to
// trim it itself.
std::optional<Text> HandleValid(const QString& text) {
    static const QRegularExpression allowedCharacters = WholeText(R"([\p{L}\p{Nd}\-_. ']*)");
    // The back reference wants the same sign twice: "a--b" is refused, "a-_b" is not.
    static const QRegularExpression doubledSign = Pattern(R"(([\-_. '])\1)");

    const QString handle = text.trimmed();
    // Fits is not used here because each end has its own message. The messages spell out 3 and 25,
    // so they must change along with handleLength.
    if (handle.size() < handleLength.least)
        return Text{"Username must contain 3+ characters", "اسم المستخدم يجب ان يحتوي على 3 حروف او اكثر"};
    if (handle.size() > handleLength.most)
        return Text{"Username is limited to 25 characters", "اسم المستخدم يجب الا يكون اطول من 25 حرف"};
    if (!IsClean(handle))
        return Text{"This username is against our terms of service", "اسم المستخدم مخالف للوائح الاستخدام"};
    if (!handle.contains(allowedCharacters))
        return Text{"Username must only contain alphanumeric characters or spaces or (- _ . ')",
                    "اسم المستخدم يجب ان يحتوي فقط على حروف او أرقام أو (- _ . ')"};
    if (handle.contains(doubledSign))
        return Text{"Username must not contain two of the same special character in a row",
                    "اسم المستخدم يجب الا يحتوي على علامتين على التوالي"};
    if (IsReservedHandle(handle)) return Text{"This username is not available", "اسم المستخدم غير متاح"};
    return std::nullopt;
}

bool NameValid(const QString& text) {
    // Invisible formatting, such as a direction override or a zero-width space, would let a name pass for another.
    static const QRegularExpression forbiddenSign = Pattern(R"([/*@=<>\r\n👥\p{Cf}])");
    static const QStringList reservedNames{"CPU", "Tavlo", "Dorvik Tavlo"};
    const QString name = text.trimmed();
    return nameLength.Fits(name) && !name.contains(forbiddenSign) && !reservedNames.contains(name) && IsClean(name);
}

bool BioValid(const QString& text) {
    const QString bio = text.trimmed();
    return bioLength.Fits(bio) && !bio.contains('=') && IsClean(bio);
}

bool RecordingNameValid(const QString& text) {
    // Arabic vowel marks are part of a word, though not of \w.
    static const QRegularExpression allowedCharacters = WholeText(R"([\w\p{Mn}\-. ]+)");
    const QString name = text.trimmed();
    return recordingNameLength.Fits(name) && name.contains(allowedCharacters);
}

bool EmailValid(const QString& text) {
    // The anchors make the whole text count, so even a space at either end fails. The part before
    // the @ is dotted words, one ASCII letter, or at least two word signs or hyphens: "a" passes,
    // "7" does not.
    static const QRegularExpression address = [] {
        const QString localPart = R"((([\w\-]+\.)+[\w\-]+|[a-zA-Z]|[\w\-]{2,}))";
        // The three branches cover 0 to 199, 250 to 255 and 200 to 249, so 256 matches none.
        const QString octet = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
        const QString hostName = R"(([a-zA-Z][\w\-]+\.)+[a-zA-Z]{2,4})";
        return WholeText(localPart + "@((" + octet + "\\.){3}" + octet + '|' + hostName + ')');
    }();
    return text.contains(address);
}

bool PasswordValid(const QString& text) { return text.size() >= shortestPassword; }

}  // namespace tavlo

/*
 * Turns the text resources built into the program into key tables and answers lookups from them. A
 * resource is cut into lines, parsed into a table for one title, and kept in `fields` for the
 * current language. GetText and GetChoice read that kept table, while GetBoth and GetCounted load
 * the tables of both languages anew on each call. A change of the language preference reloads the
 * table and then signals it.
 */
#include "core/texts/translations.h"

#include <QFile>

#include "core/texts/stored_language.h"
#include "core/texts/text_format.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"

namespace tavlo {
namespace {

// The guides of all titles keep their sections side by side under these keys.
constexpr QStringView sectionKeyMark = u"tut_MultiSubs_";

QString CodeOf(Language language) { return language == Language::Arabic ? "ar" : "en"; }

QString ReadResource(const QString& name) {
    QFile file(":/Translations/" + name);
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    qCWarning(logTavlo) << "Missing text resource" << file.fileName();
    return {};
}

QStringList Lines(QString content) { return content.replace("\r\n", "\n").split('\n', Qt::SkipEmptyParts); }

QString WithBlanks(QString id) { return id.replace('_', ' '); }

// The suffix of the entry that words a count in that language, as the languages' own plural rules have it.
QString CountedForm(Language language, qint64 count) {
    // In Arabic 103 leaves 3 and takes ".few", while 11 and 100 take the plain id. In English
    // every count but 1 does.
    if (count == 1) return ".one";
    if (language == Language::English) return {};
    if (count == 2) return ".two";
    const qint64 lastTwo = count % 100;
    return lastTwo >= 3 && lastTwo <= 10 ? ".few" : QString();
}

}  // namespace

TextTable ParseTextTable(const QString& content, ProjectSelector title) {
    const QString prefix = title.projectName().toLower() + '_';
    TextTable table;
    for (const QString& line : Lines(content)) {
        // The first equals sign splits the line, so the text itself may hold more of them.
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('#') || equals < 0) continue;
        QString key = line.left(equals).trimmed();
        // Section keys keep their prefix, since without it the sections of different titles would
        // fall under one key.
        if (key.startsWith(prefix) && !key.contains(sectionKeyMark)) key.remove(0, prefix.size());
        // As the first definition wins, a title's own wording must stand above the shared one. The
        // written-out \n becomes a line break before the trimming, so one at either end is lost.
        if (!table.contains(key)) table.insert(key, line.mid(equals + 1).replace("\\n", "\n").trimmed());
    }
    return table;
}

TextTable LoadTextTable(Language language, ProjectSelector title) {
    const QString content = ReadResource(CodeOf(language));
    return ParseTextTable(content.isNull() ? ReadResource(CodeOf(Language::English)) : content, title);
}

Translations::Translations(Prefs& prefs, ProjectSelector title) : prefs(prefs), title(title) {
    LoadLanguage();
    connect(&prefs, &Prefs::Changed, this, [this](const QString& key) {
        // Writing the same language again changes nothing and sends no signal. Otherwise the table
        // is reloaded first, so that receivers already read the new texts.
        if (key != languageKey || StoredLanguage(this->prefs) == current) return;
        LoadLanguage();
        emit LanguageChanged();
    });
}

QString Translations::GetLanguage() const { return CodeOf(current); }

// A missing id comes back as it is, underscores included, unlike in GetText.
Text Translations::GetBoth(const QString& id) const {
    return {LoadTextTable(Language::English, title).value(id, id),
            LoadTextTable(Language::Arabic, title).value(id, id)};
}

Text Translations::GetCounted(const QString& id, qint64 count) const {
    const auto counted = [&](Language language) {
        const TextTable table = LoadTextTable(language, title);
        // The search goes from the counted form to the plain id, and then to the id itself as
        // text. For 2 in Arabic that is the ".two" entry first.
        const QString worded = table.value(id + CountedForm(language, count), table.value(id, id));
        // A form such as the one for a single thing may spell out its number, and QString::arg
        // warns when it finds no place to fill.
        return worded.contains("%1") ? worded.arg(count) : worded;
    };
    return {counted(Language::English), counted(Language::Arabic)};
}

QString Translations::GetText(const QString& id) const {
    const auto entry = fields.find(id);
    return entry != fields.end() ? *entry : WithBlanks(id);
}

QString Translations::GetChoice(const QString& name) const {
    return fields.value(name.toLower(), UppercaseFirst(WithBlanks(name)));
}

const QStringList& Translations::engBadWords() {
    // The resource is read at the first call and then shared by all instances.
    static const QStringList words = Lines(ReadResource("badwords"));
    return words;
}

const QStringList& Translations::araBadWords() {
    static const QStringList words = Lines(ReadResource("badwords-ara"));
    return words;
}

void Translations::LoadLanguage() {
    current = StoredLanguage(prefs);
    fields = LoadTextTable(current, title);
}

}  // namespace tavlo

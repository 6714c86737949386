#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "core/texts/text.h"
#include "platform/base/project.h"

namespace tavlo {

class Prefs;

using TextTable = QHash<QString, QString>;

// Reads "key = text" lines; the first definition of a key wins. A key that starts with the title's own prefix
// ("zamrok_") loses it, which lets each title word a shared key in its own way.
TextTable ParseTextTable(const QString& content, ProjectSelector title);
// The table built into the program for that language.
TextTable LoadTextTable(Language language, ProjectSelector title);

// One player's language and its text table. Both follow the preference "language".
class Translations : public QObject {
    Q_OBJECT

public:
    Translations(Prefs& prefs, ProjectSelector title);

    Language language() const { return current; }
    bool isRTL() const { return current == Language::Arabic; }
    // "EN" or "AR".
    QString Get2LetterISOCodeFromSystemLanguage() const { return GetLanguage().toUpper(); }
    // "en" or "ar".
    QString GetLanguage() const;

    const TextTable& Fields() const { return fields; }
    // An id that the table lacks gives itself, with blanks for underscores.
    QString GetText(const QString& id) const;
    // The caption of a choice in a list: the entry of its lower-case name, else the name made readable.
    QString GetChoice(const QString& name) const;
    QString Pick(const Text& text) const { return text.In(current); }
    // The entry in both languages, for a message that follows the language once it is shown.
    Text GetBoth(const QString& id) const;
    // The same for a message about `count` things, in the form that each language gives the noun for that number, with
    // the number for %1 where the form has one. The forms are entries of their own, the id followed by ".one", ".two"
    // or ".few" (Arabic's 3 to 10); the id alone stands for the rest, and for a form that the table lacks.
    Text GetCounted(const QString& id, qint64 count) const;

    static const QStringList& engBadWords();
    static const QStringList& araBadWords();

signals:
    void LanguageChanged();

private:
    void LoadLanguage();

    const Prefs& prefs;
    ProjectSelector title;
    Language current = Language::English;
    TextTable fields;
};

}  // namespace tavlo

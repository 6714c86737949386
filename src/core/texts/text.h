#pragma once

#include <QObject>
#include <QString>

namespace tavlo {

// The numbers are those of the preference "language".
enum class Language { English, Arabic };

// A message in both languages: Text{"Locked", "مغلق"}. A presenter may expose one as a property; a label then follows
// the language by itself.
struct Text {
    Q_GADGET
    Q_PROPERTY(QString english MEMBER english CONSTANT)
    Q_PROPERTY(QString arabic MEMBER arabic CONSTANT)

public:
    QString english;
    // Left null, the English stands in. An empty text does not count as null.
    QString arabic = {};

    const QString& In(Language language) const {
        return language == Language::Arabic && !arabic.isNull() ? arabic : english;
    }

    // Fills %1, %2... in both languages at once. An argument is a QString, an integer or another Text.
    template <class... Args>
    Text Arg(const Args&... args) const {
        const auto fill = [&](Language language) { return In(language).arg(Argument(args, language)...); };
        return {fill(Language::English), fill(Language::Arabic)};
    }

    bool operator==(const Text&) const = default;

private:
    static QString Argument(const QString& text, Language) { return text; }
    static QString Argument(qint64 number, Language) { return QString::number(number); }
    static QString Argument(const Text& text, Language language) { return text.In(language); }
};

}  // namespace tavlo

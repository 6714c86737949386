#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "core/texts/translations.h"
#include "support/printers.h"

namespace tavlo {
namespace {

constexpr Project titles[] = {Project::Zamrok, Project::Whist, Project::Dominoes, Project::Hearts};

QSet<QString> Keys(Language language, Project title) {
    const QStringList keys = LoadTextTable(language, ProjectSelector(title)).keys();
    return {keys.begin(), keys.end()};
}

QStringList Captures(const QString& pattern, const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// The ids that a QML file spells out: in the kit's id properties, in Tr.text, and as the name of an option.
QStringList IdsIn(const QString& qml) {
    return Captures(R"re(\b(?:text|title|subtitle|empty|placeholder)Id: "([^"]+)"\s*[;}\n])re", qml) +
           Captures(R"re(\bTr\.text\("([^"]+)"\))re", qml) +
           Captures(R"re(\b\w*Option \{\s*(?:id: \w+;?\s*)?objectName: "([^"]+)"(?![^{}]*\btext(?:Id)?:))re", qml);
}

// Without the forms that a language gives a counted noun (see GetCounted), which are its own; each stands beside the
// entry that it is a form of.
QSet<QString> Uncounted(const QSet<QString>& keys) {
    static const QRegularExpression form(R"re(\.(one|two|few)$)re");
    QSet<QString> uncounted;
    for (QString key : keys) {
        if (key.contains(form)) {
            EXPECT_TRUE(keys.contains(key.remove(form))) << key.toStdString() << " has forms but no entry";
            continue;
        }
        uncounted << key;
    }
    return uncounted;
}

TEST(TextTables, BothLanguagesHaveTheSameKeys) {
    for (const Project title : titles) {
        const QSet<QString> english = Uncounted(Keys(Language::English, title));
        const QSet<QString> arabic = Uncounted(Keys(Language::Arabic, title));
        EXPECT_THAT((english - arabic).values(), testing::IsEmpty()) << "missing in Arabic";
        EXPECT_THAT((arabic - english).values(), testing::IsEmpty()) << "missing in English";
    }
}

TEST(TextTables, HoldEveryIdThatATemplateUses) {
    QSet<QString> known;
    for (const Project title : titles) known += Keys(Language::English, title);

    int used = 0;
    for (QDirIterator files(TAVLO_SOURCE "/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& id : IdsIn(QString::fromUtf8(file.readAll()))) {
            EXPECT_TRUE(known.contains(id)) << id.toStdString() << " in " << file.fileName().toStdString();
            ++used;
        }
    }
    EXPECT_GT(used, 0);
}

}  // namespace
}  // namespace tavlo

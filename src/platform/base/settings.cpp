#include "platform/base/settings.h"

#include <QSettings>

namespace tavlo {

Settings Settings::FromFile(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    QHash<QString, QString> values;
    // QSettings splits an unquoted value at its commas.
    for (const QString& key : file.allKeys()) values.insert(key, file.value(key).toStringList().join(','));
    return Settings(std::move(values));
}

}  // namespace tavlo

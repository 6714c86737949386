#pragma once

#include <QHash>
#include <QString>

namespace tavlo {

// A setting's key in the INI file ("group/name") and its built-in value. Each floor declares those that it reads.
struct Setting {
    const char* key;
    const char* fallback;
};

// What whoever ships the game may change without a rebuild: links, the passcode and the like.
class Settings {
public:
    Settings() = default;
    explicit Settings(QHash<QString, QString> values) : values(std::move(values)) {}
    // A missing file leaves every setting at its built-in value.
    static Settings FromFile(const QString& path);

    QString Get(Setting setting) const { return values.value(setting.key, setting.fallback); }

private:
    QHash<QString, QString> values;
};

}  // namespace tavlo

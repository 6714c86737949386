/*
 * Keeps every preference as text in memory and, when a file was given, writes each change through
 * to it. Reads never touch the file after construction.
 */
#include "platform/base/prefs.h"

#include <QSettings>

namespace tavlo {

Prefs::Prefs() = default;

Prefs::Prefs(const QString& path) : file(std::make_unique<QSettings>(path, QSettings::IniFormat)) {
    for (const QString& key : file->allKeys()) values.insert(key, file->value(key).toString());
}

Prefs::~Prefs() = default;

int Prefs::GetInt(const QString& key, int fallback) const {
    bool isNumber = false;
    const int value = values.value(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QString Prefs::GetString(const QString& key, const QString& fallback) const { return values.value(key, fallback); }

void Prefs::SetString(const QString& key, const QString& value) {
    // An unchanged value emits no signal. HasKey matters because a missing key compares equal to
    // empty text.
    if (HasKey(key) && values.value(key) == value) return;
    values.insert(key, value);
    if (file) file->setValue(key, value);
    emit Changed(key);
}

void Prefs::DeleteKey(const QString& key) {
    if (!values.remove(key)) return;
    if (file) file->remove(key);
    emit Changed(key);
}

}  // namespace tavlo

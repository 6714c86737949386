#pragma once

#include <QHash>
#include <QObject>

#include <memory>

class QSettings;

namespace tavlo {

// One player's choices and counters, by key. A missing or damaged entry reads as the fallback.
class Prefs : public QObject {
    Q_OBJECT

public:
    // Kept in memory only.
    Prefs();
    // Kept in an INI file, which is written from the event loop and on destruction.
    explicit Prefs(const QString& path);
    ~Prefs() override;

    bool HasKey(const QString& key) const { return values.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;

    void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);

signals:
    void Changed(const QString& key);

private:
    QHash<QString, QString> values;
    std::unique_ptr<QSettings> file;
};

}  // namespace tavlo

/*
 * Keeps a value as CBOR and turns a file that cannot be opened or decoded into null, with a
 * warning only for the second. Saving goes through QSaveFile, so the earlier contents stay until
 * the commit.
 */
#include "platform/cloud/private_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/base/log.h"
#include "platform/wire/cbor.h"

namespace tavlo {

PrivateFile::PrivateFile(const QString& folder, const QString& name)
    : path(folder.isEmpty() ? QString() : QDir(folder).filePath(name)) {}

Value PrivateFile::Load() const {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    try {
        return FromCbor(file.readAll());
    } catch (const DecodeError&) {
        qCWarning(logTavlo) << path << "is damaged";
        return {};
    }
}

bool PrivateFile::Save(const Value& value) const {
    if (path.isEmpty()) return true;
    const QByteArray bytes = ToCbor(value);
    const QString folder = QFileInfo(path).path();
    constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

    // The folder is closed to others too, since the new file exists for a moment before it has its permissions.
    QSaveFile file(path);
    // Each step runs only if the one before succeeded, with the commit last. If 90 of 100 bytes
    // are written, the commit is skipped and QSaveFile discards the new file.
    const bool saved = QDir().mkpath(folder) && QFile::setPermissions(folder, ownerOnly | QFile::ExeOwner) &&
                       file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnly) &&
                       file.write(bytes) == bytes.size() && file.commit();
    if (!saved) qCWarning(logTavlo) << "Cannot write" << path << file.errorString();
    return saved;
}

}  // namespace tavlo

#include "platform/device/profile_folders.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace tavlo {

bool ProfileFolders::IsValidName(const QString& profile) {
    const QRegularExpression plainName(R"(\A\w[\w .-]{0,63}\z)", QRegularExpression::UseUnicodePropertiesOption);
    return plainName.match(profile).hasMatch();
}

ProfileFolders ProfileFolders::Of(const QString& title, const QString& profile) {
    const auto under = [&](QStandardPaths::StandardLocation location) {
        return QStringList{QStandardPaths::writableLocation(location), "tavlo", title, profile}.join('/');
    };
    return {.config = under(QStandardPaths::GenericConfigLocation), .data = under(QStandardPaths::GenericDataLocation)};
}

bool ProfileFolders::Create() const {
    return std::ranges::all_of(std::array{config, data}, [](const QString& folder) {
        return QDir().mkpath(folder) &&
               QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
}

QString FindSettingsFile() {
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "tavlo/settings.ini");
}

}  // namespace tavlo

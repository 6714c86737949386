#pragma once

#include <QString>

namespace tavlo {

// Where one profile of one title keeps its files, under the XDG folders.
struct ProfileFolders {
    QString config;
    QString data;

    // Letters, digits, blanks, '-', '_' and any but a leading '.', so that a name cannot leave its folder.
    static bool IsValidName(const QString& profile);
    static ProfileFolders Of(const QString& title, const QString& profile);

    // Makes those that are missing, for their owner alone. False when one cannot be made.
    bool Create() const;
};

// The INI file of the settings: the user's own, else the system's. Empty when there is none.
QString FindSettingsFile();

}  // namespace tavlo

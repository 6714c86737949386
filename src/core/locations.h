#pragma once

#include <QString>

namespace tavlo {

// The address of a picture that the image endpoint at `baseAddress` serves. The id goes in as it is.
inline QString GetImageUrl(const QString& baseAddress, const QString& id) {
    return baseAddress + "/resources/" + id + ".jpg";
}

inline QString GetRecordingsPath(const QString& dataFolder) { return dataFolder + "/recordings/"; }

}  // namespace tavlo

#pragma once

#include <QByteArray>
#include <QString>

namespace tavlo {

class Random;

inline constexpr int room_id_max_length = 10;
inline constexpr int user_id_max_length = 10;

// Ten letters and digits taken from a 128-bit identifier.
QString GenerateRoomId(const QByteArray& guid);
QString GenerateRoomId(Random& random);

// Letters, digits and "_", at least one: an id from outside must pass before it enters a path.
bool IsSafeId(const QString& id);

// The first ten characters of a user id, which tell users apart.
QString ShortenID(const QString& id);

// "0.5.7" gives 507. The weights overlap: 0.12.0 equals 1.2.0. Throws when a number does not parse.
int VersionToInt(const QString& version);

}  // namespace tavlo

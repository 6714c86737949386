/*
 * Makes room ids, checks and shortens ids, and turns version texts into comparable numbers.
 */
#include "core/ids.h"

#include <QRegularExpression>

#include "platform/base/random.h"
#include "platform/base/value.h"

namespace tavlo {

QString GenerateRoomId(const QByteArray& guid) {
    static const QRegularExpression invalidChars("[^a-zA-Z0-9_]");
    // Base64 may contain "+", "/" and "=", which the pattern strips. The cut comes last, so
    // stripped characters do not count towards the ten.
    return QString::fromLatin1(guid.toBase64()).remove(invalidChars).left(room_id_max_length);
}

QString GenerateRoomId(Random& random) {
    constexpr int guidBytes = 16;
    QByteArray guid(guidBytes, '\0');
    for (char& byte : guid) byte = static_cast<char>(random.Bits());
    return GenerateRoomId(guid);
}

bool IsSafeId(const QString& id) {
    // The ASCII bound is needed because isLetterOrNumber also accepts letters and digits of other
    // scripts.
    const auto safe = [](QChar c) { return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber()); };
    return !id.isEmpty() && std::ranges::all_of(id, safe);
}

QString ShortenID(const QString& id) { return id.left(user_id_max_length); }

int VersionToInt(const QString& version) {
    constexpr std::array leadingWeights{1000, 100};
    qint64 total = 0;
    std::size_t position = 0;
    for (const QString& field : version.split(u'.')) {
        bool parsed = false;
        const qint64 number = field.toInt(&parsed);
        if (!parsed) throw DecodeError(QStringLiteral("not a version: %1").arg(version));
        // Fields from the third on weigh 1 each: "1.12.3" gives 1000 + 1200 + 3 = 2203. An empty
        // field, as in "1..2", has already thrown.
        total += number * (position < leadingWeights.size() ? leadingWeights[position] : 1);
        ++position;
    }
    return static_cast<int>(total);
}

}  // namespace tavlo

#pragma once

#include <QByteArray>
#include <QHash>

#include "platform/base/value.h"

namespace tavlo {

// How deep lists and maps may nest in anything that is decoded.
inline constexpr int maxNesting = 32;

// The maps that a reader of many frames has decoded, by the key that each stood under and by their bytes. A map whose
// bytes come again, as most of a listener's snapshot does when it is sent anew, is the very value decoded before and is
// not decoded again. Only the outermost maps that are large enough are kept, and only those of the latest frame once
// the bytes kept outgrow the budget.
class CborMemo {
public:
    struct Entry {
        QByteArray bytes;
        Value value;
        int nesting = 0;  // How deep its own lists and maps go.
        std::uint64_t used = 0;
    };

    static constexpr qsizetype leastBytes = 256;

    explicit CborMemo(qsizetype budget = 8 << 20) : budget(budget) {}

    // The entry under that key whose bytes begin the rest of the frame.
    const Entry* Recall(const QString& key, QByteArrayView rest);
    void Keep(const QString& key, QByteArrayView bytes, const Value& value, int nesting);
    // Ends a frame.
    void Trim();

    qsizetype Size() const { return entries.size(); }

private:
    qsizetype budget;
    qsizetype held = 0;
    std::uint64_t frame = 1;
    QHash<QString, Entry> entries;
};

QByteArray ToCbor(const Value& value);
// Throws DecodeError for anything but exactly one well-formed value.
Value FromCbor(const QByteArray& bytes, CborMemo* memo = nullptr);

}  // namespace tavlo

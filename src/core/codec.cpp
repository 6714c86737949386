/*
 * Packs small integers into a bit stream and reads them back. Lists travel as Base64 text, written
 * by CompressList and read through BitReader. Pairs of value and maximum become one integer while
 * they fit, else the same kind of text, and DecompressPairs tells the two apart by the value's
 * type. The widths are not stored, so a reader must pass the same ones in the same order as the
 * writer.
 */
#include "core/codec.h"

#include "platform/base/value.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

namespace tavlo {

namespace {

constexpr int integerBits = 64;

int Sum(std::span<const int> widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

class BitReader {
public:
    BitReader(const QString& base64, int offset) : position(offset) {
        auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // The length test also refuses text whose "=" padding is missing.
        if (!decoded || base64.size() % 4 != 0) throw DecodeError(QStringLiteral("not Base64: %1").arg(base64));
        bytes = std::move(*decoded);
    }

    bool Has(int width) const { return position + width <= bytes.size() * CHAR_BIT; }

    // How many items of that width are left.
    qsizetype Left(int width) const { return (bytes.size() * CHAR_BIT - position) / width; }

    // The bytes that hold the item at once: a deal is read for every room of the lobby. Only what Has allows.
    int Read(int width) {
        if (width <= 0) return 0;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        quint64 window = 0;
        // Runs from the last byte down to the first, so the first ends up lowest. At position 6
        // with width 5 it loads bytes 1 and 0; shifting by 6 and masking with 31 leaves the item.
        for (qsizetype at = (position + width - 1) / CHAR_BIT; at >= position / CHAR_BIT; --at)
            window = window << CHAR_BIT | data[at];
        const auto item = static_cast<int>(window >> position % CHAR_BIT & ((quint64{1} << width) - 1));
        position += width;
        return item;
    }

private:
    QByteArray bytes;
    qsizetype position;
};

}  // namespace

QString CompressList(std::span<const int> list, int itemLength, int prefix, int prefixLength) {
    return CompressList(list, std::vector<int>(list.size(), itemLength), prefix, prefixLength);
}

QString CompressList(std::span<const int> list, std::span<const int> itemLengths, int prefix, int prefixLength) {
    // A stream that ends on a byte boundary still gets one more byte: stored deals have it.
    QByteArray bytes((prefixLength + Sum(itemLengths)) / CHAR_BIT + 1, '\0');
    // Shared by all calls of the lambda below, so the prefix and the items follow each other
    // without gaps.
    int position = 0;
    const auto write = [&](int item, int width) {
        // Copies just the low `width` bits: an item too large for its field is cut and does not
        // spill into the next one.
        for (int bit = 0; bit < width; ++bit, ++position)
            bytes[position / CHAR_BIT] |= static_cast<char>((item >> bit & 1) << position % CHAR_BIT);
    };
    write(prefix, prefixLength);
    for (std::size_t i = 0; i < list.size(); ++i) write(list[i], itemLengths[i]);
    return QString::fromLatin1(bytes.toBase64());
}

std::vector<int> DecompressString(const QString& text, int offset, int itemLength) {
    BitReader reader(text, offset);
    std::vector<int> items;
    if (itemLength <= 0) {
        while (reader.Has(itemLength)) items.push_back(reader.Read(itemLength));
        return items;
    }
    // An offset past the end makes Left negative, which must not reach the unsigned size. Three
    // bytes from offset 2 give 22 / 6 = 3 items of 6 bits; the last 4 bits are ignored.
    items.resize(static_cast<std::size_t>(std::max<qsizetype>(reader.Left(itemLength), 0)));
    for (int& item : items) item = reader.Read(itemLength);
    return items;
}

std::vector<int> DecompressString(const QString& text, int offset, std::span<const int> itemLengths) {
    BitReader reader(text, offset);
    std::vector<int> items;
    for (const int width : itemLengths) {
        // Stops at the first item that does not fit, so the result can be shorter than the widths.
        if (!reader.Has(width)) break;
        items.push_back(reader.Read(width));
    }
    return items;
}

// A maximum of 5 or 7 takes 3 bits, 8 takes 4, and 0 takes none.
int FieldWidth(int maximum) { return static_cast<int>(std::bit_width(static_cast<unsigned>(maximum))); }

Value CompressPairs(std::span<const BoundedValue> settings) {
    std::vector<int> values;
    std::vector<int> widths;
    for (const auto& [value, maximum] : settings) {
        values.push_back(std::clamp(value, 0, maximum));
        widths.push_back(FieldWidth(maximum));
    }
    // An integer thus holds at most 63 bits and never reaches the sign bit.
    if (Sum(widths) >= integerBits) return Value(CompressList(values, widths, 0, 0));

    qint64 packed = 0;
    // Goes from last to first, so that the first value ends up lowest. Values 2 and 4 with maxima
    // 3 and 5 have widths 2 and 3, and pack to 4 << 2 | 2 = 18.
    for (std::size_t i = values.size(); i-- > 0;) packed = packed << widths[i] | values[i];
    return Value(packed);
}

std::vector<int> DecompressPairs(const Value& packed, std::span<const int> widths) {
    if (packed.IsText()) return DecompressString(packed.AsText(), 0, widths);

    qint64 rest = packed.AsInteger();
    std::vector<int> values;
    values.reserve(widths.size());
    // Unlike the text form, this yields one value for every width; fields above the highest bit
    // set in a non-negative integer read as 0.
    for (const int width : widths) {
        values.push_back(static_cast<int>(rest & ((qint64{1} << width) - 1)));
        rest >>= width;
    }
    return values;
}

}  // namespace tavlo

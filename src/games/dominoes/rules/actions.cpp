/*
 * Packs plays, draws, deals and hand summaries into integers or text and reads them back. The low
 * two bits of an action hold its kind; a play puts the end and the tile's code above them, and a
 * deal is a compressed list of tile codes. Encoders and decoders share the same shifts, so packed
 * values stay readable only while these keep their values.
 */
#include "games/dominoes/rules/actions.h"

#include "core/codec.h"
#include "platform/base/value.h"

namespace tavlo::dominoes {

namespace {

constexpr int kindBits = 2;
constexpr int endShift = kindBits;
constexpr int tileShift = endShift + 1;
constexpr int tileBits = 7;
constexpr int tileMask = (1 << tileBits) - 1;

constexpr int lastMoverShift = seatCount * HandSummary::bitSize;
constexpr int blockedShift = lastMoverShift + 2;

// Seat 3 has the lowest bits.
int PointsShift(Seat seat) { return (seatCount - 1 - seat.Index()) * HandSummary::bitSize; }

}  // namespace

ActionKind KindOf(const Action& action) { return static_cast<ActionKind>(action.Kind(kindBits)); }

// Tile 66 at the right end gives 66 << 3 | 1 << 2 | 2 = 534, from which DecodePlay takes 66 and 1
// again.
Action Play(Tile tile, End end) {
    return Action(tile.Code() << tileShift | static_cast<int>(end) << endShift | static_cast<int>(ActionKind::Play));
}

// Any seven-bit code passes here; Lay throws later if the hand does not hold the tile.
Move DecodePlay(const Action& action) {
    const qint64 code = action.Code();
    return {Tile(static_cast<int>(code >> tileShift & tileMask)), static_cast<End>(code >> endShift & 1)};
}

Action DrawTile() { return Action(static_cast<qint64>(ActionKind::DrawTile)); }

Action EncodeDeal(std::span<const Tile> order) {
    std::vector<int> codes;
    for (const Tile tile : order) codes.push_back(tile.Code());
    return Action(CompressList(codes, tileBits, static_cast<int>(ActionKind::Deal), kindBits));
}

Tiles DecodeDeal(const Action& action) {
    Tiles order;
    for (const int code : DecompressString(action.Text(), kindBits, tileBits)) {
        const Tile tile = Tile::Decode(code);
        if (Holds(order, tile)) throw DecodeError(QStringLiteral("the tile %1 is dealt twice").arg(code));
        order.push_back(tile);
    }
    return order;
}

HandSummary HandSummary::Unpack(qint64 packed) {
    HandSummary summary;
    for (const Seat seat : allSeats)
        summary.points[seat] = static_cast<int>(packed >> PointsShift(seat) & bitsToAndWith);
    summary.lastMover = Seat(static_cast<int>(packed >> lastMoverShift & (seatCount - 1)));
    summary.blocked = packed >> blockedShift & 1;
    return summary;
}

// Each seat's points must lie in 0 to 127, or they would run into the neighbouring bits; ScoreHand
// caps them for that.
qint64 HandSummary::Pack() const {
    qint64 packed = qint64{blocked} << blockedShift | qint64{lastMover.Index()} << lastMoverShift;
    for (const Seat seat : allSeats) packed |= qint64{points[seat]} << PointsShift(seat);
    return packed;
}

}  // namespace tavlo::dominoes

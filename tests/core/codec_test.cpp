/*
 * Pins the packed formats for lists, settings and ids with exact stored values, and checks that
 * unreadable input throws DecodeError. Most tests pack or unpack through the free functions and
 * compare with literals, so a change in bit order, padding or width shows up here as a break with
 * stored data.
 */
#include "core/codec.h"

#include <gmock/gmock.h>

#include "core/action.h"
#include "core/card.h"
#include "core/ids.h"
#include "core/room_settings.h"
#include "core/shuffle.h"
#include "platform/base/value.h"
#include "support/printers.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using Ints = std::vector<int>;

TEST(CompactList, MatchesStoredDealsBitForBit) {
    // Bits fill each byte from the lowest up, after a prefix of 2 bits. The first byte is 0 + 5 *
    // 4 = 20; with prefix 1 it is 21, which turns FM into Fc.
    EXPECT_EQ(CompressList(Ints{5, 1, 63, 2}, 6, 0, 2), "FMEvAA==");
    EXPECT_EQ(CompressList(Ints{5, 1, 63, 2}, 6, 1, 2), "FcEvAA==");
    EXPECT_EQ(CompressList(Ints{5, 1, 63}, 6, 0, 2), "FMEP");
    EXPECT_THAT(DecompressString("FMEP", 2, 6), ElementsAre(5, 1, 63));
    EXPECT_EQ(Action("FcEvAA==").Kind(2), 1);
}

TEST(CompactList, PaddingMayReadAsATrailingZero) {
    // Four items and the prefix take 26 bits in 4 bytes, and the 6 bits left over read as one more
    // item, 0.
    EXPECT_THAT(DecompressString("FMEvAA==", 2, 6), ElementsAre(5, 1, 63, 2, 0));
    // Eight bits fill a byte exactly, yet a second byte follows and reads as another item.
    EXPECT_THAT(DecompressString(CompressList(Ints{255}, 8, 0, 0), 0, 8), ElementsAre(255, 0));
    EXPECT_EQ(DecompressString(CompressList(Ints(28, 77), 7, 0, 2), 2, 7), Ints(28, 77));

    const QString deal = CompressList(Ints(52, 33), 6, 0, 2);
    // The 52 items and the prefix take 314 bits, stored in 40 bytes or 320 bits, which leaves room
    // for a 53rd item.
    EXPECT_EQ(QByteArray::fromBase64(deal.toLatin1()).size(), 40);
    EXPECT_EQ(deal.size(), 56);
    const Ints items = DecompressString(deal, 2, 6);
    EXPECT_EQ(items.size(), 53);
    EXPECT_EQ(items.back(), 0);
}

// Items of every width, at every offset within a byte, come back as they went.
TEST(CompactList, ReadsBackItemsOfEveryWidth) {
    // The width stops at 31 because shifting 1U by 32 would be undefined, and so the items also
    // stay positive as int.
    for (int width = 1; width <= 31; ++width) {
        Ints items;
        for (int i = 0; i < 9; ++i)
            items.push_back(static_cast<int>((0x5a5a5a5aU * (i + 1) + width) & ((1U << width) - 1)));
        for (int prefix = 0; prefix < 8; ++prefix) {
            const QString packed = CompressList(items, width, 0, prefix);
            const Ints read = DecompressString(packed, prefix, width);
            // With one width for the whole text, padding may add items, so the length is checked
            // before the front is compared. The call with a list of widths below gives exactly as
            // many items as widths.
            ASSERT_GE(read.size(), items.size()) << width;
            EXPECT_EQ(Ints(read.begin(), read.begin() + std::ssize(items)), items) << width << " after " << prefix;
            EXPECT_EQ(DecompressString(packed, prefix, Ints(items.size(), width)), items)
                << width << " after " << prefix;
        }
    }
}

TEST(CompactList, RefusesWhatIsNotBase64) {
    for (const char* text : {"FME", "FM*P", "FMEvAA", "FMEé"})
        EXPECT_THROW(DecompressString(text, 2, 6), DecodeError) << text;
    EXPECT_THROW(Action("").Kind(2), DecodeError);
}

TEST(PackedSettings, HoldsValuesToTheirRangeFirstInTheLowestBits) {
    // Each pair is a value and its maximum, which also sets the number of bits. 9 is held to 7 and
    // 3 to 2, so the sum is 1 + 7 * 2 + 2 * 16 = 47.
    EXPECT_EQ(CompressPairs(std::vector<BoundedValue>{{1, 1}, {9, 7}, {3, 2}}), Value(47));
    EXPECT_EQ(CompressPairs(std::vector<BoundedValue>{{-1, 7}, {1, 1}}), Value(8));
    EXPECT_EQ(CompressPairs({}), Value(0));
    EXPECT_THAT(DecompressPairs(47, Ints{1, 3, 2}), ElementsAre(1, 7, 2));
    EXPECT_THROW(DecompressPairs(true, Ints{1}), DecodeError);
}

TEST(PackedSettings, BecomeTextFrom64Bits) {
    const Value packed = CompressPairs(std::vector<BoundedValue>(8, {200, 255}));
    EXPECT_TRUE(packed.IsText());
    EXPECT_EQ(DecompressPairs(packed, Ints(8, 8)), Ints(8, 200));
}

TEST(RoomSettings, KeepTheirBitsAndRefuseValuesOutOfRange) {
    EXPECT_EQ(PackSettings(roomSettingNames()), Value(0b110'1111'0000));
    const RoomSettings custom{5, Seating::ByRequest, false, true, 2, false, true, true, 6};
    // The groups read from right to left in field order: 101 is the 5, 01 the seating, and 110 at
    // the left the final 6.
    EXPECT_EQ(custom.Pack(), Value(0b110'1'1'0'10'1'0'01'101));
    EXPECT_EQ(RoomSettings::Unpack(custom.Pack()), custom);
    // The first three bits are 0 and the next two give seating 3, which is out of range.
    EXPECT_THROW(RoomSettings::Unpack(0b11'000), DecodeError);
    EXPECT_THROW(RoomSettings::Unpack("AA=="), DecodeError);
}

TEST(Ids, RoomIdsAreTenLettersAndDigits) {
    EXPECT_EQ(GenerateRoomId(QByteArray::fromHex("33221100554477668899AABBCCDDEEFF")), "MyIRAFVEd2");
    // The plus and the slash are dropped before the text is cut to ten characters.
    EXPECT_EQ(GenerateRoomId(QByteArray::fromBase64("a+b/cdefghijklmnopqrsw==")), "abcdefghij");
}

TEST(Ids, ShortUserIdsKeepTenCharacters) {
    EXPECT_EQ(ShortenID("abcdefghi"), "abcdefghi");
    EXPECT_EQ(ShortenID("abcdefghijklmnopqrstuvwxyz01"), "abcdefghij");
}

TEST(Ids, VersionWeightsOverlap) {
    EXPECT_EQ(VersionToInt("0.5.7"), 507);
    // The parts weigh 1000, 100 and 1, so a middle part of ten or more runs into the first: 12 *
    // 100 = 1000 + 2 * 100.
    EXPECT_EQ(VersionToInt("0.12.0"), VersionToInt("1.2.0"));
    EXPECT_THROW(VersionToInt("1.x"), DecodeError);
}

TEST(Shuffle, ReachesEveryOrder) {
    Random random(1);
    std::set<Ints> orders;
    // Three items have six orders. The fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 100; ++i) orders.insert(ShuffleArray(Ints{1, 2, 3}, random));
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Card, IsNamedBySuitAndRank) {
    const std::tuple<int, const char*, const char16_t*> cases[] = {
        {0, "♣A", u"CA"}, {8, "♣9", u"C9"}, {22, "♦T", u"DT"}, {37, "♠Q", u"SQ"}, {51, "♥K", u"HK"}};
    for (const auto& [id, name, letters] : cases) {
        EXPECT_EQ(GetCardName(Card::Decode(id)), name);
        EXPECT_EQ(CardIdFromName(letters), Card(id));
    }
    // The constructor takes numbers that Decode refuses: 63 is 4 * 13 + 11, a queen with no suit.
    EXPECT_EQ(GetCardName(Card(63)), "_Q");
    EXPECT_THROW(Card::Decode(52), DecodeError);
}

}  // namespace
}  // namespace tavlo

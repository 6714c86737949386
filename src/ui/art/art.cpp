/*
 * Turns stored numbers into glyphs, disc colours and the URLs of bundled pictures. Avatars and
 * emoji come from tables indexed by the number, while themes and tables are looked up as files in
 * the Qt resources. A number outside a table falls back to entry 0, and a picture that does not
 * exist falls back to the default or to the number the caller gives. MartEmoji is the exception
 * and reports a miss as -1.
 */
#include "ui/art/art.h"

#include <QFile>

#include "platform/engine/kept_pictures.h"

namespace tavlo {
namespace {

// These values carry no alpha byte. AvatarColor reads them with QColor::fromRgb, which ignores
// alpha and gives an opaque colour; fromRgba would make them fully transparent.
constexpr QRgb sea = 0x2F6F8A;
constexpr QRgb sand = 0xC9AE7C;
constexpr QRgb ivory = 0xEFE3C8;
constexpr QRgb sky = 0x7FB2D6;
constexpr QRgb mint = 0x8CC5A4;
constexpr QRgb navy = 0x243B6B;
constexpr QRgb moss = 0x3F7040;
constexpr QRgb amber = 0xD0902F;
constexpr QRgb plum = 0x684A8C;
constexpr QRgb wine = 0x7E2B3A;
constexpr QRgb slate = 0x46586A;
constexpr QRgb teal = 0x1F7A72;
constexpr QRgb clay = 0xA5622F;

// The glyph is a view rather than a single character, since many entries take several UTF-16
// units. It points into a string literal, which lives as long as the program.
struct Avatar {
    QStringView glyph;
    QRgb disc;
};

// Every avatar from this number to the end of the table is ornate, so an entry appended there
// becomes ornate too.
constexpr int firstOrnateAvatar = 48;

// The position in this table is the avatar's number. Accounts store these numbers, so inserting,
// removing or reordering entries would change the avatars people already have. A glyph may appear
// twice with different discs, as the flame does at 18 and 52.
constexpr Avatar avatars[] = {
    {u"👤", ivory},             // 0 classic
    {u"🎩", sand},              // 1 hat
    {u"♥️", ivory},        // 2 heart
    {u"♠️", sky},          // 3 spade
    {u"♣️", mint},         // 4 club
    {u"♦️", navy},         // 5 diamond
    {u"💵", moss},              // 6 dollar
    {u"🌼", sea},               // 7 flower
    {u"🐦", ivory},             // 8 bird
    {u"🕶️", amber},       // 9 sunglasses
    {u"🐈", plum},              // 10 cat
    {u"🐴", moss},              // 11 horseshoe
    {u"🐲", wine},              // 12 dragon
    {u"🤖", slate},          // 13 robot
    {u"💡", navy},              // 14 bulb
    {u"🕯️", wine},        // 15 candle
    {u"💧", navy},              // 16 droplet
    {u"🐟", sand},              // 17 fish
    {u"🔥", slate},             // 18 flame
    {u"🐎", sea},               // 19 sea horse
    {u"🔬", teal},              // 20 microscope
    {u"🌙", navy},              // 21 moon
    {u"🦑", teal},           // 22 octo
    {u"🦪", sea},            // 23 pearl
    {u"🎃", plum},              // 24 pumpkin
    {u"🚀", slate},             // 25 rocket
    {u"🕵️", clay},        // 26 agent
    {u"🐍", clay},              // 27 snake
    {u"✨", plum},              // 28 spark
    {u"🕷️", sand},        // 29 spider
    {u"🐙", sea},               // 30 octopus
    {u"🐿️", moss},        // 31 squirrel
    {u"⭐", navy},              // 32 star
    {u"🐢", sea},               // 33 turtle
    {u"⚛️", slate},        // 34 atom
    {u"🏯", sky},               // 35 castle
    {u"🎧", amber},             // 36 headphones
    {u"🔪", wine},              // 37 kunai
    {u"🎭", wine},              // 38 mask
    {u"🦉", plum},           // 39 owl
    {u"🔫", slate},             // 40 pistol
    {u"🦈", navy},           // 41 shark
    {u"🛡️", slate},       // 42 shield
    {u"💀", wine},              // 43 skull
    {u"⚔️", clay},         // 44 swords
    {u"🌳", sand},              // 45 tree
    {u"🧙", teal},           // 46 witch
    {u"🐺", sea},               // 47 wolf
    {u"⚛️", teal},         // 48 atom
    {u"🏰", plum},              // 49 castle
    {u"🦀", sea},            // 50 crab
    {u"🪶", mint},           // 51 feather
    {u"🔥", wine},              // 52 flames
    {u"🌺", teal},              // 53 flower
    {u"🃏", plum},              // 54 joker
    {u"🍁", moss},              // 55 leaf
    {u"✈️", sea},          // 56 plane
    {u"🚀", plum},              // 57 rocket
    {u"🦈", teal},           // 58 shark
    {u"🛡️", amber},       // 59 shield
    {u"❄️", navy},         // 60 snow
    {u"🗡️", wine},        // 61 sword
    {u"⚡", plum},              // 62 thunder
    {u"🧙‍♀️", wine},  // 63 witch
    {u"🍕", moss},              // 64 pizza
    {u"🐠", navy},              // 65 fish
    {u"🌕", plum},              // 66 moon
    {u"🌊", sand},              // 67 wave
    {u"🦜", sky},            // 68 bird
    {u"🌴", sky},               // 69 palm
    {u"🐺", wine},              // 70 wolf
    {u"🦁", sea},            // 71 lion
    {u"🐉", navy},              // 72 dragon
    {u"💎", plum},              // 73 diamond
    {u"🌌", navy},              // 74 galaxy
    {u"🐦‍🔥", wine},    // 75 phoenix
    {u"🐪", sea},               // 76 camel
    {u"🐱", teal},              // 77 cat
    {u"🍎", mint},              // 78 apple
    {u"🦅", sky},            // 79 falcon
    {u"☄️", navy},         // 80 comet
    {u"🎹", wine},              // 81 piano
    {u"🧑‍💻", moss},    // 82 hacker
    {u"🐼", moss},              // 83 panda
    {u"🏎️", sand},        // 84 racing car
    {u"🍜", navy},              // 85 ramen
    {u"🌹", ivory},             // 86 rose
    {u"☕", teal},              // 87 coffee
    {u"⚽", moss},              // 88 football
};
// The range check uses `avatarCount`, not the size of the table, so the two must agree or a lookup
// could run past the end.
static_assert(std::size(avatars) == Art::avatarCount);

// Numbered by position like the avatars: the first line holds 0 to 11, the second 12 to 23.
constexpr QStringView emoji[] = {u"😜", u"😍", u"😎",    u"😳", u"😤", u"😱", u"😒", u"😴", u"😡", u"🤪", u"💔", u"🌹",
                                 u"😌", u"😊", u"🤔", u"😲", u"😖", u"🗿", u"🔥", u"⏰", u"✨", u"🙏",    u"💪", u"👏"};
static_assert(std::size(emoji) == Art::emojiCount);

// For 89 avatars, 88 stays 88, while 89 and -1 both become 0.
int InRangeOrFirst(int number, int count) { return number >= 0 && number < count ? number : 0; }

// The path starts with ":/", the form that QFile understands. Putting "qrc" in front makes the URL
// form for QML, so 27 gives ":/art/themes/27.jpg" and then "qrc:/art/themes/27.jpg".
QString ThemeResource(int number) { return QString(":/art/themes/%1.jpg").arg(number); }
QString TableResource(int number) { return QString(":/art/tables_%1.jpg").arg(number); }

}  // namespace

// Only `number` is checked. The fallback is returned as it is, so a caller who passes one must
// know that it has a picture or handle it as a special value.
int Art::KnownTheme(int number, int fallback) { return QFile::exists(ThemeResource(number)) ? number : fallback; }

int Art::KnownTable(int number, int fallback) { return QFile::exists(TableResource(number)) ? number : fallback; }

QUrl Art::ThemePicture(int number) { return {"qrc" + ThemeResource(KnownTheme(number))}; }

QUrl Art::TablePicture(int number) { return {"qrc" + TableResource(KnownTable(number))}; }

QUrl Art::Kept(const QUrl& picture) { return KeptPictures::Of(picture); }

QString Art::AvatarGlyph(int number) { return avatars[InRangeOrFirst(number, avatarCount)].glyph.toString(); }

QColor Art::AvatarColor(int number) { return QColor::fromRgb(avatars[InRangeOrFirst(number, avatarCount)].disc); }

// An unknown number is judged as avatar 0, which is plain, so the answer agrees with the glyph and
// colour shown for it.
bool Art::IsOrnateAvatar(int number) { return InRangeOrFirst(number, avatarCount) >= firstOrnateAvatar; }

QString Art::EmojiGlyph(int number) { return emoji[InRangeOrFirst(number, emojiCount)].toString(); }

// Icon 100 gives emoji 0 and 123 gives 23, while 99 and 124 give -1. Falling back to 0 here would
// pass off any other market picture as the first emoji.
int Art::MartEmoji(int icon) {
    constexpr int firstMartEmoji = 100;
    const int number = icon - firstMartEmoji;
    return number >= 0 && number < emojiCount ? number : -1;
}

}  // namespace tavlo

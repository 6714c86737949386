/*
 * Draws numbered pictures in one window and fails if a picture is blank or two of them look alike.
 * Sheet lays the items out in a grid, saves it and cuts the image into cells, which
 * ExpectNoBlankAndNoTwoAlike compares through Difference. Each test chooses the numbers, the cell
 * size and the share of pixels that must differ. The last two tests draw nothing: they check the
 * sizes of the backdrop files and the fallback for unknown numbers.
 */
#include "core/catalogue.h"
#include "games/common/cards/card_pictures.h"
#include "games/dominoes/dominoes_catalogue.h"
#include "games/hearts/hearts_catalogue.h"
#include "games/whist/whist_catalogue.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "journeys/harness/window/test_stage.h"
#include "ui/art/art.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <numeric>

namespace tavlo {
namespace {

constexpr QSize windowSize(1920, 1080);
// The numbers have gaps, such as 20, which a later test expects to give the default. This list
// drives both the drawn sheet and the file check, so a new theme needs a picture and a file of the
// window's size.
const QList<int> themes{0,  1,  2,  3,  4,  5,  8,  10, 11, 12, 13, 14, 15, 16,
                        17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
const QList<int> tables{0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25};

QList<int> Count(int count, int first = 0) {
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// The share of pixels that differ visibly.
double Difference(const QImage& a, const QImage& b) {
    // Compared with the sum over three channels: a shift of 6 in each makes 18 and counts, while 5
    // in each makes 15 and does not.
    constexpr int visible = 16;
    int count = 0;
    for (int y = 0; y < a.height(); y += 2) {
        for (int x = 0; x < a.width(); x += 2) {
            // Both pictures must have the same size, since b is read at a's coordinates.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > visible;
        }
    }
    // One pixel in four was sampled, hence the factor. A cell of 320 by 180 has 14,400 samples,
    // and 4,320 differing ones give 4 * 4320 / 57600 = 0.3.
    return 4.0 * count / (a.width() * a.height());
}

// Draws `item` once for each number, which it reads as `modelData`, saves the sheet, and cuts it up again.
QList<QImage> Sheet(const QString& name, const QString& item, const QList<int>& numbers, QSize cell) {
    const int columns = windowSize.width() / cell.width();
    const QString grid =
        R"(import Tavlo.Ui; import Tavlo.Games.Common; import Tavlo.Games.Dominoes; import Tavlo.Screens.Menu
        Rectangle {
            property alias numbers: cells.model
            anchors.fill: parent
            color: "#17604A"
            Grid { columns: %1; Repeater { id: cells; Item { width: %2; height: %3; %4 } } }
        })";
    TestStage stage(windowSize);
    // The faces come from the pictures that a client gives its window.
    stage.stage.Qml().addImageProvider(CardPictures::name, new CardPictures);
    // The item goes in last, because arg fills the lowest numbered marker left in the text and
    // would otherwise also look inside the item.
    stage.Show(grid.arg(columns).arg(cell.width()).arg(cell.height()).arg(item),
               {{"numbers", QVariantList(numbers.begin(), numbers.end())}});
    const QImage sheet = stage.window.SavePicture("sheet-" + name);

    QList<QImage> cells;
    // Follows the grid's order, left to right and then down: with 13 columns, cell 14 lies at
    // column 1, row 1. A cell below the window's edge would be cut out empty and fail as blank, so
    // the rows must fit, as 56 cards do in 5 rows of 210.
    for (int i = 0; i < numbers.size(); ++i)
        cells << sheet.copy({QPoint(i % columns * cell.width(), i / columns * cell.height()), cell});
    return cells;
}

// Likeness is judged over the whole picture, blankness over its middle. An empty list passes, so a
// caller that needs pictures must check for them itself.
void ExpectNoBlankAndNoTwoAlike(const QList<QImage>& pictures, double leastDifference) {
    for (int i = 0; i < pictures.size(); ++i) {
        // Only the middle counts, so that an avatar's disc without its glyph is a blank.
        const QRect whole = pictures[i].rect();
        // A fifth goes from each side, so a 320 by 180 picture keeps its middle 192 by 108.
        const QImage middle =
            pictures[i].copy(whole - QMargins(whole.width(), whole.height(), whole.width(), whole.height()) / 5);
        QImage flat = middle;
        // The middle is compared with a plain sheet of its own first pixel, and it counts as blank
        // unless more than 2 percent stands out from that colour.
        flat.fill(middle.pixel(0, 0));
        EXPECT_GT(Difference(middle, flat), 0.02) << "picture " << i << " is blank";
        for (int j = 0; j < i; ++j)
            EXPECT_GT(Difference(pictures[i], pictures[j]), leastDifference) << i << " is like " << j;
    }
}

TEST(ContactSheet, AvatarsEmojiAndTrophies) {
    ExpectNoBlankAndNoTwoAlike(
        Sheet("avatars", "Avatar { size: 136; number: modelData }", Count(Art::avatarCount), {144, 144}), 0.04);
    ExpectNoBlankAndNoTwoAlike(
        Sheet("emoji", "Emoji { size: 136; number: modelData }", Count(Art::emojiCount), {144, 144}), 0.04);
    ExpectNoBlankAndNoTwoAlike(
        Sheet("trophies", "Trophy { size: 200; type: modelData; earned: modelData > 0 }", Count(6), {200, 200}), 0.1);
}

TEST(ContactSheet, ThemesAndTables) {
    const QString picture = "Image { anchors.fill: parent; source: Art.%1Picture(modelData) }";
    ExpectNoBlankAndNoTwoAlike(Sheet("themes", picture.arg("Theme"), themes, {320, 180}), 0.3);
    ExpectNoBlankAndNoTwoAlike(Sheet("tables", picture.arg("Table"), tables, {320, 180}), 0.3);
}

TEST(ContactSheet, ACornerAloneTellsEveryCardApart) {
    for (const bool classic : {true, false}) {
        const QString face = QString("CardFace { width: 145; height: 203; cardId: modelData; classic: %1 }")
                                 .arg(classic ? "true" : "false");
        // Four numbers outside 0 to 51 join the deck, and they too need a corner that is neither
        // blank nor like another.
        const QList<int> ids = Count(52) << 200 << 104 << 143 << -1;
        QList<QImage> corners = Sheet(classic ? "cards-classic" : "cards-drawn", face, ids, {147, 210});
        // With the rest of the card cut away, its body cannot hide two like corners. A corner has
        // 1,152 samples, so the bound of 0.01 asks for at least 12 that differ.
        for (QImage& corner : corners) corner = corner.copy(0, 0, 48, 96);
        ExpectNoBlankAndNoTwoAlike(corners, 0.01);
    }
}

TEST(ContactSheet, CardAndTileStates) {
    // Number 0 is the plain face, and each of the others changes one property, so that change
    // alone must show.
    const QString card = R"(CardFace { x: 8; y: 8; cardId: 50; faceUp: modelData !== 1; shaded: modelData === 2
        marked: modelData === 3; Binding on tint { when: modelData === 4; value: "#FFCCCC" } })";
    ExpectNoBlankAndNoTwoAlike(Sheet("card-states", card, Count(5), {166, 226}), 0.03);
    const QString tile = "TileFace { code: 35; faceUp: modelData !== 1; guide: modelData === 2 }";
    ExpectNoBlankAndNoTwoAlike(Sheet("tile-states", tile, Count(3), {80, 150}), 0.03);
}

TEST(ContactSheet, TilesEitherWayRound) {
    QList<int> codes;
    // Both digits run from 1 to 7, which gives 49 codes from 11 to 77. Codes such as 12 and 21 are
    // both there and must look different.
    for (const int first : Count(7, 1)) codes << Count(7, 10 * first + 1);
    ExpectNoBlankAndNoTwoAlike(Sheet("tiles", "TileFace { code: modelData }", codes, {80, 150}), 0.005);
}

TEST(ContactSheet, EmblemsSamplesSuitsAndSkies) {
    const QString emblem = R"(TitleEmblem { productName: ["Zamrok", "Whist", "Hearts", "Dominoes"][modelData] })";
    ExpectNoBlankAndNoTwoAlike(Sheet("emblems", emblem, Count(4), {800, 500}), 0.1);
    ExpectNoBlankAndNoTwoAlike(Sheet("card-styles", "CardStyleSample { number: modelData }", Count(2), {320, 200}),
                               0.03);
    ExpectNoBlankAndNoTwoAlike(Sheet("suits", "SuitSymbol { suit: modelData }", Count(4), {64, 64}), 0.1);
    const QString sky = "Sky { anchors.fill: parent; theme: 30 + modelData % 2; degrees: modelData * 170 }";
    ExpectNoBlankAndNoTwoAlike(Sheet("skies", sky, Count(4), {960, 540}), 0.1);
}

// Every row of each title's market, drawn as the shop draws its kind. Rows of one picture number share a picture, as
// the catalogue means them to; any two numbers must look apart, and a theme or a table must have a picture of its own
// rather than the default's.
TEST(ContactSheet, EveryMarketRowOfEveryTitle) {
    using Market = std::vector<Mart> (*)(MartCategory);
    const std::array<std::pair<const char*, Market>, 4> titles{{{"zamrok", &zamrok::Market},
                                                                {"whist", &whist::Market},
                                                                {"hearts", &hearts::Market},
                                                                {"dominoes", &dominoes::Market}}};
    struct Kind {
        MartCategory category;
        const char* name;
        QString item;
        QSize cell;
        double leastDifference;
    };
    const QString picture = "MartPicture { anchors.fill: parent; category: %1; icon: modelData }";
    const std::array<Kind, 4> kinds{{
        {MartCategory::Theme, "themes", picture.arg(int(MartCategory::Theme)), {320, 180}, 0.3},
        {MartCategory::Table, "tables", picture.arg(int(MartCategory::Table)), {320, 180}, 0.3},
        {MartCategory::Avatar, "avatars", picture.arg(int(MartCategory::Avatar)), {144, 144}, 0.04},
        {MartCategory::Emoji, "emoji", picture.arg(int(MartCategory::Emoji)), {144, 144}, 0.04},
    }};
    for (const auto& [title, market] : titles) {
        for (const Kind& kind : kinds) {
            QList<int> icons;
            for (const Mart& row : market(kind.category)) {
                const int icon = row.GetIcon();
                // A lookup with the fallback -1 gives back a number that has a picture, so
                // equality tells a picture of its own from a default. Avatars are checked by
                // range, because a number outside it takes glyph 0.
                const bool drawn = kind.category == MartCategory::Theme    ? Art::KnownTheme(icon, -1) == icon
                                   : kind.category == MartCategory::Table  ? Art::KnownTable(icon, -1) == icon
                                   : kind.category == MartCategory::Avatar ? icon >= 0 && icon < Art::avatarCount
                                                                           : Art::MartEmoji(icon) >= 0;
                EXPECT_TRUE(drawn) << title << " has no picture for its " << kind.name << " row " << icon;
                // A number listed twice would be drawn twice and fail as alike.
                if (!icons.contains(icon)) icons << icon;
            }
            // No rows would mean no pictures to compare, and the sheet check alone would pass.
            EXPECT_FALSE(icons.isEmpty()) << title << " sells no " << kind.name;
            const QString sheet = QString("market-%1-%2").arg(title, kind.name);
            ExpectNoBlankAndNoTwoAlike(Sheet(sheet, kind.item, icons, kind.cell), kind.leastDifference);
        }
    }
}

TEST(ContactSheet, LauncherIcons) {
    const QString icon = QString(R"(Image {
        width: 256; height: 256; sourceSize: Qt.size(256, 256)
        source: "file://%1/tavlo-" + ["zamrok", "whist", "hearts", "dominoes"][modelData] + ".svg"
    })")
                             .arg(TAVLO_ICONS);
    ExpectNoBlankAndNoTwoAlike(Sheet("icons", icon, Count(4), {256, 256}), 0.05);
    for (const QString title : {"zamrok", "whist", "hearts", "dominoes"}) {
        // Reads the file's own proportions, since the drawing above stretches the icon to a square
        // and would hide a wrong shape.
        const QSize size = QImageReader(TAVLO_ICONS "/tavlo-" + title + ".svg").size();
        EXPECT_EQ(size.width(), size.height()) << title.toStdString();
    }
}

TEST(Art, TheServerHasEveryBackdropAtFullSize) {
    // Theme 5 is themes/5.jpg and table 4 is tables_4.jpg. QImageReader gives an invalid size for
    // a file it cannot read, so a missing file fails too.
    const QString served = TAVLO_RESOURCES "/%1%2.jpg";
    for (const int theme : themes)
        EXPECT_EQ(QImageReader(served.arg("themes/").arg(theme)).size(), windowSize) << theme;
    for (const int table : tables)
        EXPECT_EQ(QImageReader(served.arg("tables_").arg(table)).size(), windowSize) << table;
}

TEST(Art, ANumberWithoutAPictureGivesTheDefault) {
    // These lie below the range, in a gap of both lists and far above them. KnownTheme gives the
    // caller's own fallback, the picture functions the default of their kind.
    for (const int number : {-1, 20, 1000}) {
        EXPECT_EQ(Art::KnownTheme(number, 3), 3);
        EXPECT_EQ(Art::ThemePicture(number), Art::ThemePicture(Art::defaultTheme));
        EXPECT_EQ(Art::TablePicture(number), Art::TablePicture(Art::defaultTable));
    }
    for (const int number : {-1, Art::avatarCount}) EXPECT_EQ(Art::AvatarGlyph(number), Art::AvatarGlyph(0));
    EXPECT_EQ(Art::EmojiGlyph(Art::emojiCount), Art::EmojiGlyph(0));
}

}  // namespace
}  // namespace tavlo

/*
 * Checks where the tiles of a line are drawn and which end a tile joins when it is let go. Tables
 * of examples pin the flips, the places along the winding line and the choice of end. Between
 * them, 200 hands are played through the real rules, and ExpectSound examines the layout after
 * every action. A tile's code has one digit for each half, with 7 for a blank.
 */
#include "games/dominoes/table/line_layout.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QtMath>

#include "games/dominoes/rules/fixtures.h"
#include "games/dominoes/rules/robot.h"
#include "games/dominoes/rules/turns.h"
#include "games/dominoes/table/drop_target.h"
#include "platform/base/random.h"
#include "support/printers.h"

namespace tavlo::dominoes {
namespace {

using enum Orientation;

// A flip turns the tile so that its second number comes first: 24 then 12 reads 4-2, 2-1 with both
// flipped. After 66, 16 is flipped to put its 6 against the double.
TEST(LineLayout, FlipsATileWhoseSecondNumberFacesLeft) {
    const std::pair<Codes, std::vector<bool>> cases[] = {
        {{}, {}},
        {{36}, {false}},
        {{13, 33, 36}, {false, false, false}},
        {{16, 66}, {false, false}},
        {{66, 16}, {false, true}},
        {{24, 12}, {true, true}},
    };
    for (const auto& [codes, flips] : cases)
        EXPECT_EQ(GenerateFlipSequence(TilesOf(codes)), flips) << testing::PrintToString(codes);
}

// With five plain tiles the last still lies on the main row at (210, 0), while the first has
// already turned the corner to (-245, -105). A sixth turns the corner at the other end.
TEST(LineLayout, WindsRoundTheMainRow) {
    struct Case {
        int count;
        std::optional<int> doubleAt;
        int position;
        TilePlace place;
    };
    const Case cases[] = {
        {1, {}, 0, {{0, 0}, Right}},       {1, 0, 0, {{0, 0}, Up}},           {5, {}, 0, {{-245, -105}, Up}},
        {5, {}, 4, {{210, 0}, Right}},     {6, {}, 5, {{245, 105}, Up}},      {5, 1, 1, {{-210, 0}, Up}},
        {5, 1, 0, {{-210, -140}, Up}},     {5, 0, 0, {{-245, -70}, Right}},   {13, {}, 0, {{-140, -560}, Left}},
        {13, {}, 12, {{245, 525}, Up}},    {13, 1, 0, {{-105, -490}, Left}},  {13, 0, 0, {{-175, -560}, Down}},
        {21, {}, 0, {{315, -455}, Down}},  {21, {}, 20, {{-280, 560}, Left}}, {21, 0, 0, {{315, -490}, Left}},
        {22, {}, 21, {{-315, 455}, Down}},
    };
    for (const Case& c : cases) {
        // The numbers need not match up here; what varies is the count and whether one tile is a
        // double. The places are those of a default shape, not of the tableShape that ExpectSound
        // uses.
        Tiles line(c.count, Tile(12));
        if (c.doubleAt) line[*c.doubleAt] = Tile(22);
        const TilePlace place = LayOutLine(line, {})[c.position];
        SCOPED_TRACE(testing::Message() << "tile " << c.position << " of " << c.count);
        EXPECT_EQ(place.centre, c.place.centre);
        EXPECT_EQ(place.orientation, c.place.orientation);
    }
}

QRectF Outline(const TilePlace& place) {
    // SizeOf already allows for the orientation, so the rectangle is only moved and not rotated.
    QRectF outline({}, SizeOf(place.orientation));
    outline.moveCenter(place.centre);
    return outline;
}

// The centre of the half that shows `number`; of the whole tile for a double.
QPointF Showing(int number, Tile tile, const TilePlace& place) {
    if (IsDouble(tile)) return place.centre;
    const double angle = qDegreesToRadians(AngleOf(place.orientation));
    // At 0 degrees this points straight down by half a tile's width, and at 90 degrees to the
    // left, since y grows downwards on the screen.
    const QPointF toSecond = QPointF(-std::sin(angle), std::cos(angle)) * tileWidth / 2;
    // A number on neither half would be taken for the first, so the caller must pass one that the
    // tile shows.
    return place.centre + (tile.Second() == number ? toSecond : -toSecond);
}

void ExpectSound(const Tiles& line) {
    SCOPED_TRACE(JoinCodes(line).toStdString());
    const std::vector<TilePlace> places = LayOutLine(line, tableShape);
    for (std::size_t i = 0; i < line.size(); ++i) {
        ASSERT_TRUE(QRectF(-595, -385, 1190, 770).contains(Outline(places[i]))) << i;
        // Outlines that only share an edge do not intersect, so tiles may touch.
        for (std::size_t j = 0; j < i; ++j) ASSERT_FALSE(Outline(places[i]).intersects(Outline(places[j]))) << i;
        if (i == 0) continue;
        // For 12 laid after 24, the 1 is not on the neighbour, so the shared number is the 2.
        const int shared = TileContains(line[i].First(), line[i - 1]) ? line[i].First() : line[i].Second();
        const QPointF gap = Showing(shared, line[i], places[i]) - Showing(shared, line[i - 1], places[i - 1]);
        const bool besideDouble = IsDouble(line[i]) || IsDouble(line[i - 1]);
        // Halves that meet have their centres one width apart. A double is measured from its
        // middle, which is half a width further off when it lies lengthwise. The last 1 is slack.
        ASSERT_LT(gap.manhattanLength(), tileWidth * (besideDouble ? 1.5 : 1) + 1) << i;
    }
}

TEST(LineLayout, PlayedLinesTouchAtEqualNumbersAndNeverOverlap) {
    // The fixed seed gives the same hands on every run, so a failure can be repeated.
    Random random(1);
    for (int hand = 0; hand < 200; ++hand) {
        // Goes round tables of two, three and four players.
        DominoesMatch match(NodeFor(2 + hand % 3));
        match.UpdateWithAction(DominoesRules().StartRound(match, random));
        while (!match.RoundOver()) {
            const std::optional<Move> move = GetMove(match.tiles[match.turn], match.middles);
            match.UpdateWithAction(move ? Play(move->tile, move->end) : DrawTile());
            // A failed ASSERT leaves only the helper that it stands in; this stops the test as
            // well.
            ASSERT_NO_FATAL_FAILURE(ExpectSound(match.middles));
        }
    }
}

// The half of the screen that a tile is let go in names the end, which must be near enough and fit it.
TEST(DropTarget, TheHalfOfTheScreenChoosesTheEnd) {
    struct Case {
        const char* what;
        Codes line;
        EndPositions ends;
        int tile;
        QPointF at;
        std::optional<End> joins;
    };
    const EndPositions apart{{-200, 0}, {200, 0}};
    // The line has wound round, so its left end lies in the right half of the screen and its right
    // end in the left.
    const EndPositions curled{{300, -240}, {-300, 240}};
    // From (-40, 0) the right end is 140 away and the left about 306, yet the left half still
    // means the left end.
    const EndPositions lopsided{{-100, -300}, {100, 0}};
    // The reach stops short of 500: 499 from the end joins and 500 does not. A drop at exactly x =
    // 0 belongs to the left half.
    const Case cases[] = {
        {"on the left end", {13, 36}, apart, 12, {-200, 0}, End::Left},
        {"on the end that it does not fit", {13, 36}, apart, 12, {200, 0}, {}},
        {"just near enough", {13, 36}, apart, 66, {200, -499}, End::Right},
        {"just too far", {13, 36}, apart, 66, {200, -500}, {}},
        {"left half, nearer the right end", {13, 36}, lopsided, 12, {-40, 0}, End::Left},
        {"left half, fitting only the right end", {13, 36}, lopsided, 66, {-40, 0}, {}},
        {"on the left end in the right half", {13, 36}, curled, 12, curled.left, {}},
        {"on the right end in the left half", {13, 36}, curled, 66, curled.right, {}},
        {"left of the middle, near the left end", {13, 36}, curled, 12, {0, -240}, End::Left},
        {"one tile, the middle is left", {16}, {}, 12, {0, 100}, End::Left},
        {"one tile, right half", {16}, {}, 66, {1, 100}, End::Right},
        {"opening with a double", {}, {}, 66, {-10, 0}, End::Left},
        {"opening without the double held", {}, {}, 12, {-10, 0}, {}},
        {"opening with the double blank", {}, {}, 77, {-10, 0}, {}},
    };
    for (const Case& c : cases) {
        // Seat 0 is on turn and holds the double 66, which is why 12 may not open.
        const DominoesMatch match = Position(2, {Codes{12, 66, 77}, {}, {45}, {}}, c.line);
        EXPECT_EQ(EndToJoin(match, Tile(c.tile), c.at, c.ends), c.joins) << c.what;
    }
}

}  // namespace
}  // namespace tavlo::dominoes

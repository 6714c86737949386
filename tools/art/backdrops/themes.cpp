// The menu's backgrounds. All are dusky enough for ivory text to be read straight on them.

#include "backdrops/backdrop.h"
#include "backdrops/motifs.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

using namespace shapes;

constexpr double width = Canvas::width;
constexpr double height = Canvas::height;

QRectF Band(double top, double foot) { return {0, top, width, foot - top}; }

void Flames(Canvas& c, const QColor& outer, const QColor& inner) {
    QColor clear = outer;
    clear.setAlpha(0);
    c.Wash({clear, outer}, Band(780, height));
    for (const auto& [colour, radius] : {std::pair(outer, 150.0), std::pair(inner, 84.0)}) {
        for (double x = 0; x < width + radius; x += radius * c.Chance(0.55, 0.85)) {
            // 0 at the middle and 1 at the sides, so the size factor grows from 0.6 to 1.6; a
            // quarter of the way in, at x = 480, it is 0.5 and gives 0.85. The flames stay low in
            // the middle.
            const double fromMiddle = std::abs(x / Canvas::centre.x() - 1);
            const double size = radius * c.Chance(0.8, 1.2) * (0.6 + fromMiddle * fromMiddle);
            c.fillPath(Place(Flame(), {x, height}, size, c.Chance(-9, 9)), colour);
        }
    }
    c.Scatter(Disc(), {60, Band(700, height), {1.2, 3}, {inner}});
}

void RedFlames(Canvas& c) {
    c.Glow("#1D4D5C", "#07141B");
    c.Lattice("#0EE8D9A8");
    Flames(c, "#40D8402A", "#50F5A23C");
}

void BlueFlames(Canvas& c) {
    c.Glow("#1B2C63", "#050818");
    c.Lattice("#0EA8C8FF");
    Flames(c, "#502A6CF0", "#5866D9FF");
}

void Navy(Canvas& c) {
    c.Glow("#0A2F6E", "#020E26");
    c.Repeat(Place(Lozenge(), {}, 60), {120, 120}, QPen(QColor("#10FFFFFF"), 2));
}

void Pattern(Canvas& c) {
    c.fillRect(Canvas::whole, QColor("#14565A"));
    c.Repeat(Place(EightPointStar(), {}, 120), {240, 240}, QPen(QColor("#38E8B54D"), 5));
    c.Repeat(Place(Star(8, 0.54), {}, 84, 22.5), {240, 240}, QPen(QColor("#24E8B54D"), 3));
    c.Repeat(Place(Flower(4), {120, 120}, 36, 45), {240, 240}, QPen(QColor("#28F6EFE0"), 2));
    c.Vignette("#E004161B");
}

void Wooden(Canvas& c) {
    Wood(c, {"#68432A", 7, 1300});
    c.Vignette("#D0120904");
}

void Halo(Canvas& c) {
    c.Wash({"#060A22", "#14204E", "#1F1848"});
    Stars(c, 350, height);
    // The planet's centre is far below the picture, so only a cap shows: its rim, 0.83 times 1750
    // or about 1453 pixels up, comes to y = 797.
    const QPointF planet(960, 2250);
    QRadialGradient air(planet, 1750);
    // The jump from 0.828 to 0.831 is only 5 pixels wide and makes the sharp bright rim. Inside it
    // the colours are opaque and hide the stars; outside, the air thins to nothing, at y = 500
    // above the middle.
    air.setStops({{0.79, QColor("#050B1C")},
                  {0.828, QColor("#12345E")},
                  {0.831, QColor("#C07FD8FF")},
                  {0.85, QColor("#503C8CE8")},
                  {1, QColor("#003C5CE8")}});
    c.fillRect(Canvas::whole, air);
}

void Grey(Canvas& c) {
    c.Glow("#3A4C55", "#0D1519");
    c.Lattice("#0EF6EFE0");
}

void Garden(Canvas& c) {
    c.Glow("#2F6140", "#0A2016");
    CornerSprigs(c, 700, "#50123A22");
    CornerSprigs(c, 450, "#A03E8A4E");
    c.Scatter(Flower(5), {46, Band(960, height), {12, 28}, {"#C0E58FA4", "#B0F2D37A", "#A0F6EFE0"}});
}

void Sketchy(Canvas& c) {
    c.Glow("#2F3D3A", "#161E1D");
    c.Mottle("#14FFFFFF", {5, 6});
    const QList doodles{Hexagon(), Suit(1), Star(5, 0.45), Suit(2), Suit(3), Flame(), Leaf()};
    for (int i = 0; i < 45; ++i) {
        // Nine columns and five rows, 230 pixels apart. Going down a row moves 9 on in a list of
        // 7, so no doodle sits right under the same one.
        const QPointF at{(i % 9) * 230.0 + c.Chance(0, 90), (i / 9) * 230.0 + c.Chance(30, 120)};
        const double degrees = c.Chance(-35, 35);
        for (const double slip : {0, 5})
            c.strokePath(Place(doodles[i % doodles.size()], at, 52 + slip / 2, degrees + slip),
                         QPen(QColor("#22F6EFE0"), 3));
    }
    c.Grain(6);
}

void Ocean(Canvas& c) {
    c.Wash({"#17738F", "#0B4166", "#051A33"});
    // Each shaft widens from 60 pixels to 240 and they fan out: the one at 200 ends at -220 to 20,
    // one at 1500 would end at 1470 to 1710.
    for (double x = 200; x < width; x += c.Chance(130, 300))
        c.fillPath(Polygon({{x, 0}, {x + 60, 0}, {x * 1.3 - 240, height}, {x * 1.3 - 480, height}}),
                   QColor("#0AD0F4FF"));
    c.Scatter(Disc(), {70, Canvas::whole, {3, 14}, {"#1CD0F4FF"}});
    c.Hills(1010, 40, "#04142A");
    for (const double x : {60, 170, 300, 1620, 1760, 1860})
        Sprig(c, {x, height}, c.Chance(260, 480), c.Chance(-10, 10), "#063A44");
}

void Forest(Canvas& c) {
    c.Wash({"#1B3F3E", "#55836C", "#2A5547"});
    // From back to front, each row lower, larger and darker than the one it partly covers.
    Pines(c, 600, 90, "#396A58");
    Pines(c, 740, 130, "#255042");
    Pines(c, 900, 180, "#15372E");
    Pines(c, 1090, 210, "#091F1B");
}

void Clouds(Canvas& c) {
    c.Wash({"#24508A", "#4A7CB0", "#6E93BA"});
    c.Scatter(Cloud(), {12, Band(60, 800), {90, 190}, {"#28FFFFFF"}, 0});
    c.Scatter(Cloud(), {16, Band(980, 1100), {230, 380}, {"#30FFFFFF"}, 0});
    c.Vignette("#70102440");
}

void Night(Canvas& c) {
    c.Wash({"#060B24", "#16235A", "#3A3670"});
    Stars(c, 420, 850);
    c.Spot({1560, 240}, 380, "#38C8D4FF");
    // Taking a slightly smaller disc, moved up and left, from the full one leaves a crescent lit
    // at the lower right.
    c.fillPath(Place(Disc(), {1560, 240}, 84) - Place(Disc(), {1526, 218}, 78), QColor("#F2E8C8"));
    c.Hills(880, 50, "#141A44");
    c.Hills(980, 45, "#090D28");
}

void Waves(Canvas& c) {
    constexpr double radius = 120;
    // Rows are 60 apart but the fans have a radius of 120, so every row must cover the lower part
    // of the one above: paint from top to bottom, and each fan from its largest ring inwards.
    for (int row = 0; row * radius / 2 < height + radius; ++row) {
        for (double x = row % 2 * radius; x < width + radius; x += 2 * radius) {
            for (int ring = 0; ring < 5; ++ring)
                c.fillPath(Place(Disc(), {x, row * radius / 2}, radius - ring * 22),
                           QColor(ring % 2 ? "#124B6C" : "#195B7E"));
        }
    }
    c.Vignette("#D0041524");
}

void Virtual(Canvas& c) {
    constexpr double horizon = 640;
    c.Wash({"#0B0526", "#2A0E52", "#6A1B6E"}, Band(0, horizon));
    Stars(c, 160, 480);
    c.Wash({"#1E0A42", "#08041C"}, Band(horizon, height));
    c.setPen(QPen(QColor("#5839D5F0"), 2));
    // Lines are 42 apart at the horizon and 260 apart at the foot, all aimed at one point above
    // the horizon. 24 to each side reach 1008 pixels from the middle, past both edges.
    for (int line = -24; line <= 24; ++line) c.drawLine(QLineF(960 + line * 42, horizon, 960 + line * 260, height));
    // Each gap is wider than the last, as on a floor seen from above: 3, 10.26, 20.57 and so on
    // below the horizon.
    for (double drop = 3; drop < height - horizon; drop = drop * 1.42 + 6)
        c.drawLine(QLineF(0, horizon + drop, width, horizon + drop));
    c.Spot({960, horizon}, 640, "#50FF5AC8");
}

void Palms(Canvas& c) {
    c.Wash({"#2A1F52", "#8A3E62", "#D2774A", "#D2774A"});
    Sun(c, {1260, 800}, 90, "#F6C878");
    // Painted after the sun, whose centre is also at 800, so the sea hides its lower half.
    c.Wash({"#5A3462", "#1A1638"}, Band(800, height));
    c.Hills(1030, 30, "#120C22");
    Palm(c, {130, height}, {290, 330}, "#120C22");
    Palm(c, {60, height}, {40, 560}, "#120C22");
    Palm(c, {1830, height}, {1700, 440}, "#120C22");
}

void Leaves(Canvas& c) {
    c.fillRect(Canvas::whole, QColor("#0A2418"));
    c.Scatter(Leaf(), {240, Canvas::whole, {90, 170}, {"#103624", "#14422A", "#0E3A30"}});
    c.Scatter(Leaf(), {120, Canvas::whole, {60, 120}, {"#1B5533", "#236139", "#1A5A46"}});
    c.Vignette("#C004120C");
}

void Eclipse(Canvas& c) {
    c.Wash({"#12040A", "#40101A", "#6A1C1C"});
    Stars(c, 140, 600);
    Sun(c, {960, 250}, 138, "#F0703C");
    // The dark disc is 5 smaller and about 3.6 off centre, so the glowing rim closes all round,
    // from 1.4 pixels at the lower right to 8.6 at the upper left.
    c.fillPath(Place(Disc(), {963, 252}, 133), QColor("#14050A"));
    c.Peaks(840, 110, "#2E0A12");
    c.Peaks(980, 70, "#14050A");
}

void Dawn(Canvas& c) {
    c.Wash({"#1E2C58", "#5C5286", "#C4807C", "#E8B070"});
    Sun(c, {620, 770}, 70, "#FFE0A0");
    c.Hills(790, 45, "#7A5674");
    c.Hills(880, 55, "#4A3C62");
    c.Hills(990, 45, "#232444");
}

void Spring(Canvas& c) {
    c.Wash({"#37687C", "#6A9490", "#8CA684"});
    c.Hills(800, 50, "#548458");
    c.Hills(930, 45, "#35663F");
    c.Scatter(Flower(5), {130, Band(-20, 130), {18, 44}, {"#D0E79AB4", "#C0F4C4D2", "#C0C8769A"}});
    c.Scatter(Leaf(), {60, Canvas::whole, {6, 12}, {"#90F4C4D2"}});
    c.Vignette("#70102A28");
}

void Autumn(Canvas& c) {
    c.Wash({"#3C2A30", "#96562E", "#B8803C"}, Band(0, 760));
    c.Hills(600, 60, "#80442A");
    c.Scatter(Disc(), {170, Band(690, 760), {25, 62}, {"#6A2C1C", "#8E3E1C", "#A45A20"}});
    // Covers the lower parts of the bushes as well, so the bank ends in a straight shoreline at
    // 760.
    c.Wash({"#6A4630", "#1C1A22"}, Band(760, height));
    for (double y = 780; y < height; y += 34) c.strokePath(c.Ripple(y, 3, 300), QPen(QColor("#14FFD9A0"), 2));
    c.Scatter(Leaf(), {44, Canvas::whole, {12, 28}, {"#B0D9822B", "#B0B8401E", "#A0E8B54D"}});
    c.Vignette("#80180C08");
}

void Samurai(Canvas& c) {
    c.Wash({"#1C171C", "#463638", "#6A4E48"});
    Sun(c, {1330, 400}, 220, "#B02E2C");
    c.fillPath(Polygon({{300, 940}, {760, 620}, {900, 450}, {1010, 455}, {1160, 630}, {1700, 940}}), QColor("#2A232A"));
    // The pale cap repeats the two summit points and starts and ends on the slopes below them: at
    // x = 818 the left slope is at y = 550. Move the mountain and the cap must follow.
    c.fillPath(
        Polygon({{818, 550}, {900, 450}, {1010, 455}, {1092, 550}, {1020, 522}, {975, 575}, {925, 520}, {880, 566}}),
        QColor("#8E8486"));
    c.Hills(930, 30, "#120E12");
    const QColor gate("#120E12");
    c.fillPath(Polygon({{70, 560}, {290, 580}, {510, 560}, {490, 610}, {90, 610}}), gate);
    // The posts run down to 1000, below the hill's lowest line of 960, and share its colour, so
    // they stand on it without a gap.
    for (const QRectF beam : {QRectF(160, 600, 30, 400), {390, 600, 30, 400}, {115, 665, 350, 24}, {278, 600, 24, 70}})
        c.fillRect(beam, gate);
}

void Valley(Canvas& c) {
    c.Wash({"#25486A", "#7496A4", "#A0B0A0"});
    c.Peaks(500, 130, "#587A92");
    c.Peaks(640, 90, "#41667A");
    c.Hills(720, 14, "#376456");
    // Down one bank, across the foot and back up the other: the river widens from 15 pixels to
    // 420.
    QPainterPath river({960, 725});
    river.cubicTo(1150, 800, 640, 860, 760, height);
    river.lineTo(1180, height);
    river.cubicTo(800, 880, 1230, 800, 975, 725);
    c.fillPath(river, QColor("#6496AC"));
    c.fillPath(Polygon({{0, 380}, {190, 500}, {330, 740}, {560, 900}, {700, height}, {0, height}}), QColor("#1A3C36"));
    c.fillPath(Polygon({{width, 330}, {1740, 520}, {1580, 700}, {1420, 930}, {1260, height}, {width, height}}),
               QColor("#14322E"));
    c.Vignette("#600A1820");
}

void Summer(Canvas& c) {
    c.Wash({"#1D6496", "#4A96B0", "#8AB4A4"});
    Sun(c, {1620, 250}, 76, "#F8DC84");
    c.Scatter(Cloud(), {5, Band(120, 480), {90, 170}, {"#30FFFFFF"}, 0});
    c.Hills(760, 45, "#7C9638");
    c.Hills(880, 50, "#4E7C2C");
    c.Scatter(Leaf(), {320, Band(1050, 1110), {50, 110}, {"#2C5820", "#376826"}, 16});
    c.Scatter(Flower(10), {24, Band(960, 1060), {16, 28}, {"#E8B838"}});
    c.Vignette("#700A2030");
}

void Winter(Canvas& c) {
    c.Wash({"#16263E", "#3E5C7E", "#6884A0"});
    c.Peaks(620, 130, "#5A7694");
    Pines(c, 830, 100, "#2C4660");
    // Pines ends with ground in the trees' colour down to the foot, so the snow has to come after
    // it.
    c.Hills(880, 35, "#7C96B0");
    c.Hills(990, 35, "#98AEC4");
    c.Scatter(Disc(), {300, Canvas::whole, {1.5, 5}, {"#90FFFFFF", "#48FFFFFF"}});
    c.Vignette("#800A1426");
}

// The two skies turn, so nothing in them may mark the left or right edge.
void MovingClouds(Canvas& c) {
    c.Wash({"#173A6C", "#37689C", "#5C82AA"});
    // Mottle wraps from right to left and the wash changes only with height, so the edges meet; a
    // vignette would darken both sides and mark the seam.
    c.Mottle("#70E6EEF8", {5, 6});
    c.Mottle("#401A3058", {4, 7});
}

void Galaxy(Canvas& c) {
    c.Wash({"#04030F", "#1A1040", "#04030F"});
    c.Mottle("#70602A98", {4, 3});
    c.Mottle("#481E6CB8", {6, 4});
    // Darkens the top and foot and is clear in the middle, leaving a band of colour that runs from
    // edge to edge.
    c.Wash({"#D004030F", "#0004030F", "#D004030F"});
    Stars(c, 1100, height);
}

constexpr auto full = Backdrop::BuiltIn::Full;

// Numbers name the files and seed the canvases, so they must not repeat; 8 gives themes/8.jpg.
constexpr Backdrop themes[] = {
    {0, Navy},
    {1, Wooden},
    {2, Halo},
    {3, Grey},
    {4, Garden},
    {5, Sketchy},
    {8, Ocean},
    {10, Forest},
    {11, Clouds},
    {12, Night},
    {13, Waves},
    {14, Virtual},
    {15, Palms},
    {16, Leaves},
    {17, Eclipse},
    {18, Dawn},
    {19, Spring},
    {22, Autumn},
    {23, Samurai},
    {24, Valley},
    {25, Summer},
    {26, Winter},
    {27, RedFlames, full},
    {28, Pattern},
    {29, BlueFlames, full},
    {30, MovingClouds, full},
    {31, Galaxy, full},
};

}  // namespace

Jobs ThemeJobs(const Folders& folders) { return BackdropJobs(themes, "themes/%1.jpg", folders); }

}  // namespace tavlo::art

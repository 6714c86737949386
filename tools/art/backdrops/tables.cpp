// The table tops. Their middles stay quiet, because the cards lie there.

#include "backdrops/backdrop.h"
#include "backdrops/motifs.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

using namespace shapes;

QPen Line(const QColor& colour, double thickness, Qt::PenStyle style = Qt::SolidLine) {
    return {colour, thickness, style};
}

void Medallion(Canvas& c, const QPainterPath& shape, std::initializer_list<double> radii, const QPen& pen) {
    for (const double radius : radii) c.strokePath(Place(shape, Canvas::centre, radius), pen);
}

void Classic(Canvas& c) {
    Felt(c, "#2A7A40", "#0A2A16");
    Frame(c, 36, 40, Line("#28F6EFE0", 3));
    Frame(c, 48, 30, Line("#18F6EFE0", 2));
}

void Casino(Canvas& c) {
    Felt(c, "#177A6C", "#06282C");
    c.Lattice("#09F6EFE0");
    // The space inside is 740 high, twice the radius, so the ends are half circles; the second
    // frame adds 16 to the inset and takes 16 off the radius to run parallel.
    Frame(c, 170, 370, Line("#38E8B54D", 4));
    Frame(c, 186, 354, Line("#20E8B54D", 2));
}

void GardenTable(Canvas& c) {
    Felt(c, "#1F7A5C", "#082A26");
    c.Lattice("#0BF6EFE0");
    CornerSprigs(c, 330, "#1458C08A");
}

void Comfy(Canvas& c) {
    Felt(c, "#7C5A50", "#2C1C1A");
    // A wide dark crease first, then dashed stitches along its middle.
    c.Repeat(Place(Lozenge(), {}, 110), {220, 220}, Line("#0E000000", 16));
    c.Repeat(Place(Lozenge(), {}, 110), {220, 220}, Line("#22F6EFE0", 2, Qt::DashLine));
    // Starting 110 to the right and staggering by 110 puts the buttons halfway between
    // neighbouring lozenges, both across and down.
    c.Repeat(Place(Disc(), {110, 0}, 4), {220, 110}, Line("#50201010", 8), 110);
}

void DarkWood(Canvas& c) {
    Wood(c, {"#4C2E1E", 4});
    c.Vignette("#B00E0603");
}

void Black(Canvas& c) {
    Felt(c, "#2C2D30", "#0A0A0C");
    Frame(c, 40, 48, Line("#38F6EFE0", 3, Qt::DashLine));
}

void BurnedWood(Canvas& c) {
    Wood(c, {"#7A4420", 5});
    c.Mottle("#C0120804", {4, 9});
    c.Vignette("#D0080402");
}

void LayeredWood(Canvas& c) {
    Wood(c, {"#80552F", 12, 520});
    c.Vignette("#B0180C04");
}

void Dark(Canvas& c) {
    Felt(c, "#1A2836", "#04070C");
    // The steps follow from the radius of 60: 103.92 across is 60 times the root of 3, 90 down is
    // 1.5 times 60, and the stagger is half of 103.92. Change them together or the honeycomb comes
    // apart.
    c.Repeat(Place(Hexagon(), {}, 60), {103.92, 90}, Line("#08A9BDBE", 2), 51.96);
}

void Purple(Canvas& c) {
    Felt(c, "#5A3488", "#1A0E30");
    c.Repeat(Place(Flower(4), {}, 44), {180, 90}, Line("#12F6EFE0", 2), 90);
}

void LightWood(Canvas& c) {
    Wood(c, {"#B08852", 3});
    c.Vignette("#A0301A08");
}

void Halo(Canvas& c) {
    c.Glow("#1A2C66", "#050818");
    Stars(c, 200, Canvas::height);
    // Four translucent rings share one radius, so they overlap most in the middle and the light
    // fades over 35 pixels to each side.
    for (const double thickness : {70, 36, 14, 4}) Medallion(c, Disc(), {430}, Line("#127FD8FF", thickness));
    Medallion(c, Disc(), {620, 840}, Line("#147FD8FF", 2));
}

void PersianCarpet(Canvas& c) {
    c.fillRect(Canvas::whole, QColor("#5E1A22"));
    c.Repeat(Place(Flower(8), {}, 24), {120, 60}, Line("#1CE8B54D", 2), 60);
    c.fillPath(Place(Star(16, 0.88), Canvas::centre, 330), QColor("#A01C2848"));
    Medallion(c, Star(16, 0.88), {330, 305}, Line("#48E8B54D", 3));
    Medallion(c, EightPointStar(), {230, 90}, Line("#30E8B54D", 3));
    Medallion(c, Flower(12), {170}, Line("#24F6EFE0", 2));
    // A 104-pixel pen centred 50 pixels in covers everything from the edge to 102 pixels, over the
    // field pattern; the gold lines at 96 and 106 straddle its inner edge.
    Frame(c, 50, 0, Line("#1C2848", 104));
    for (const double inset : {14, 96, 106}) Frame(c, inset, 0, Line("#70E8B54D", 3));
    const auto rosette = [&](double x, double y) {
        c.fillPath(Place(EightPointStar(), {x, y}, 28), QColor("#70B8503C"));
        c.fillPath(Place(Flower(8), {x, y}, 18), QColor("#90E8B54D"));
    };
    for (int i = 0; i <= 20; ++i)
        for (const double y : {55, 1025}) rosette(55 + i * 90.5, y);
    // Runs from 1 to 10 because the rows above already hold the corners; a second coat would
    // thicken their translucent colours.
    for (int i = 1; i < 11; ++i)
        for (const double x : {55, 1865}) rosette(x, 55 + i * 88.2);
    c.Grain(8);
    c.Vignette("#90100408");
}

void BlueLeather(Canvas& c) {
    c.Glow("#28528A", "#0A1830");
    c.Mottle("#38040C1C", {110, 62});
    Frame(c, 58, 60, Line("#40040C1C", 8));
    // Inset and radius add up to 118 here and in the groove at 58, so the stitches keep 14 pixels
    // from it around the corners too.
    for (const double inset : {44, 72}) Frame(c, inset, 118 - inset, Line("#58D8C8A0", 3, Qt::DashLine));
}

void DarkSand(Canvas& c) {
    Sand(c, "#584432", 76, 44);
    c.Vignette("#B0140C06");
}

void LightSand(Canvas& c) {
    Sand(c, "#B89C68", 44, 20);
    c.Vignette("#90402A10");
}

void RedCloth(Canvas& c) {
    c.Glow("#84242A", "#2E0A0E");
    for (int at = 0; at < Canvas::width; at += 120) {
        // Bands 60 wide alternate with gaps of 60; where they cross, two coats make the darker
        // squares of the weave.
        c.fillRect(at + 30, 0, 60, Canvas::height, QColor("#1A000000"));
        c.fillRect(0, at + 30, Canvas::width, 60, QColor("#1A000000"));
    }
    c.Grain(7);
}

void OldWood(Canvas& c) {
    constexpr int boards = 6;
    Wood(c, {"#6E6252", boards});
    c.Mottle("#40C8C0A8", {5, 22});
    // Boards are 180 high and nails 90 apart from 45, which puts two in every board, a quarter
    // from its top and foot.
    for (double y = 45; y < Canvas::height; y += Canvas::height / (2.0 * boards))
        for (const double x : {70, 1850}) c.fillPath(Place(Disc(), {x + c.Chance(-5, 5), y}, 7), QColor("#B0201810"));
    c.Vignette("#B014100A");
}

void WovenMat(Canvas& c) {
    constexpr int cell = 60;
    constexpr int reed = cell / 4;
    c.fillRect(Canvas::whole, QColor("#6A522A"));
    for (int y = 0; y < Canvas::height; y += cell) {
        for (int x = 0; x < Canvas::width; x += cell) {
            // Neighbouring squares alternate: x = 60, y = 0 gives 1 and stands upright, x = 60, y
            // = 60 gives 2 and lies flat.
            const bool upright = (x + y) / cell % 2;
            for (int at = 0; at < cell; at += reed) {
                const QColor straw =
                    QColor(upright ? "#8A6E3A" : "#947842").lighter(static_cast<int>(c.Chance(94, 107)));
                c.fillRect(upright ? QRect(x + at + 1, y, reed - 2, cell) : QRect(x, y + at + 1, cell, reed - 2),
                           straw);
            }
        }
    }
    c.Vignette("#C0201404");
}

void BlueWood(Canvas& c) {
    Wood(c, {"#33688A", 6, 1500});
    c.Mottle("#20D8E8F0", {4, 30});
    c.Vignette("#B0061420");
}

void BrightGarden(Canvas& c) {
    Felt(c, "#62943E", "#24501E");
    c.Scatter(Leaf(), {1500, Canvas::whole, {8, 18}, {"#14D8F0A0", "#16103008"}, 35});
    CornerSprigs(c, 330, "#2E6A2A");
    for (const double y : {0, Canvas::height - 50})
        c.Scatter(Flower(6), {30, {0, y, Canvas::width, 50}, {10, 20}, {"#B0F6EFE0", "#B0F2D37A"}});
}

void DarkGarden(Canvas& c) {
    Wood(c, {"#3A3022", 8});
    // Comes before the sprigs so that it does not darken them; the longer, darker sprigs then lie
    // behind the shorter ones.
    c.Vignette("#A0060A04");
    CornerSprigs(c, 520, "#163A20");
    CornerSprigs(c, 340, "#28582E");
}

void Tournament(Canvas& c) {
    Felt(c, "#1C4478", "#071228");
    Medallion(c, EightPointStar(), {400, 380}, Line("#28E8B54D", 3));
    Medallion(c, Disc(), {270}, Line("#20E8B54D", 2));
    CornerSprigs(c, 300, "#28E8B54D");
}

// The number names the file and seeds the random choices, so it must be unique and stay put: {7,
// BurnedWood} is tables_7.jpg with seed 7.
constexpr Backdrop tables[] = {
    {0, Classic},        {1, Casino},       {2, Comfy},         {3, DarkWood},    {4, Black},       {7, BurnedWood},
    {8, LayeredWood},    {9, GardenTable},  {10, Dark},         {11, Purple},     {12, LightWood},  {13, Halo},
    {14, PersianCarpet}, {15, BlueLeather}, {16, DarkSand},     {17, LightSand},  {18, RedCloth},   {19, OldWood},
    {21, WovenMat},      {22, BlueWood},    {23, BrightGarden}, {24, DarkGarden}, {25, Tournament},
};

}  // namespace

Jobs TableJobs(const Folders& folders) { return BackdropJobs(tables, "tables_%1.jpg", folders); }

}  // namespace tavlo::art

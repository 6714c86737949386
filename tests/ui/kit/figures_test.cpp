/*
 * Checks that numbers, ranges and fractions keep their left-to-right reading in a line laid out
 * from the right. The table test sends each figure through Seen twice, wrapped by LeftToRight and
 * bare, so that it also records the disorder the marks prevent. The fixture test then reads QML
 * labels in English and in Arabic to see that Tr adds the marks in Arabic alone.
 */
#include <gmock/gmock.h>

#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "core/texts/text_format.h"
#include "support/printers.h"
#include "ui/kit/kit_stage.h"
#include "ui/text/figures.h"

namespace tavlo {
namespace {

// What a reader sees of one line laid out from the right, from left to right: digits and signs as drawn, a run of
// Arabic letters as one "ع", blanks and marks left out.
QString Seen(const QString& line) {
    QTextLayout layout(line);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only one line is created, so it must be wide enough to hold a whole case without wrapping.
    layout.createLine().setLineWidth(10000);
    layout.endLayout();

    // Each character goes with the x of its glyph's centre, so sorting the pairs turns logical
    // order into visual order.
    std::vector<std::pair<qreal, QChar>> glyphs;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i].isSpace() || line[i].category() == QChar::Other_Format) continue;
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (runs.isEmpty()) continue;
        // A bracket in a right-to-left run is drawn as its mirror image.
        const QChar drawn = runs.front().isRightToLeft() ? line[i].mirroredChar() : line[i];
        const QChar shown = HasRightToLeft(QString(line[i])) ? QChar(u'ع') : drawn;
        glyphs.emplace_back(runs.front().boundingRect().center().x(), shown);
    }
    std::ranges::sort(glyphs);
    QString seen;
    for (const auto& [x, letter] : glyphs) {
        // The four letters of the Arabic word become one sign, while repeated digits stay: "500"
        // keeps both zeros.
        if (letter != u'ع' || !seen.endsWith(letter)) seen += letter;
    }
    return seen;
}

TEST(Figures, ReadAsInEnglishInsideAnArabicLine) {
    struct Case {
        const char* what;
        QString before, figure, after;
        QString seen, seenUnmarked;
    };
    const QString stars = "نجوم";
    // Unmarked, "3 - 5" turns into "5-3" because the blanks split it into two numbers that are
    // ordered from the right. "120/500" survives, as a lone slash between digits joins them into
    // one number.
    const Case cases[] = {
        {"a negative number", "", "-6", "", "-6", "6-"},
        {"a positive number with its sign", "", "+12", "", "+12", "12+"},
        {"a range", "", "3 - 5", "", "3-5", "5-3"},
        {"a fraction", "", "120/500", "", "120/500", "120/500"},
        {"a negative fraction", "", "-6 / 500", "", "-6/500", "500/6-"},
        {"a pending penalty", "", "(+3)", "", "(+3)", "(3+)"},
        {"a figure after words", stars + " ", "-6", "", "-6ع", "6-ع"},
        {"a figure before words", "", "-6", " " + stars, "ع-6", "ع6-"},
        {"a range amid words", stars + " ", "3 - 5", " " + stars, "ع3-5ع", "ع5-3ع"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Seen(c.before + LeftToRight(c.figure) + c.after), c.seen);
        EXPECT_EQ(Seen(c.before + c.figure + c.after), c.seenUnmarked);
    }
    EXPECT_EQ(LeftToRight(""), "");
    EXPECT_EQ(Figure(-1234), (Text{"-1,234", LeftToRight("-1,234")}));
}

class FiguresTest : public testing::Test, protected KitStage {};

TEST_F(FiguresTest, LabelsMarkThemOnlyInArabic) {
    // The labels are built anew on each call, so the second reading shows what labels created
    // under Arabic receive.
    const auto shown = [this] {
        const Node root = Show(R"(Column {
            Label { objectName: "number"; text: Tr.number(-1234) }
            Label { objectName: "figure"; text: Tr.figure("-6 / 500") }
        })");
        return std::pair{root.Find("number").Get("text").toString(), root.Find("figure").Get("text").toString()};
    };
    EXPECT_EQ(shown(), (std::pair<QString, QString>("-1,234", "-6 / 500")));
    SetLanguage(Language::Arabic);
    EXPECT_EQ(shown(), std::pair(LeftToRight("-1,234"), LeftToRight("-6 / 500")));
}

}  // namespace
}  // namespace tavlo

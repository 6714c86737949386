#include <QFile>

#include "journeys/table_screen/screen_steps.h"

namespace tavlo {
namespace {

struct BlindTap {
    QString path;
    QPoint pixel;
    QString typed;  // Typed once the tap has landed.
};

std::vector<BlindTap> TwoPlayersTaps() {
    QFile file(TWO_PLAYERS_TAPS);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<BlindTap> taps;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('|');
        if (line.startsWith('#') || fields.size() < 3) continue;
        taps.push_back({fields[0], QPoint(fields[1].toInt(), fields[2].toInt()), fields.value(3)});
    }
    return taps;
}

// two_players.sh taps these places blind in two real windows, so here a newcomer is seen to find its buttons there
// and to reach a table by them.
TEST(TwoPlayersJourney, TheRealWindowsTapsLieOnTheirButtonsAndLeadToATable) {
    const std::vector<BlindTap> taps = TwoPlayersTaps();
    ASSERT_FALSE(taps.empty());
    World world(Project::Dominoes);
    Player& ann = world.Join({.newcomer = true});
    for (const BlindTap& step : taps) {
        QQuickItem* button = ann.WaitFor(step.path).Item();
        const QPointF centre = button->mapToScene(QPointF(button->width(), button->height()) / 2);
        EXPECT_TRUE(button->contains(button->mapFromScene(step.pixel)))
            << step.path.toStdString() << ": its centre is at " << centre.x() << ", " << centre.y();
        if (step.typed.isEmpty())
            ann.Tap(step.path);
        else
            ann.Type(step.path, step.typed + "ann");
    }
    ann.WaitForScene("Game");
}

}  // namespace
}  // namespace tavlo

#pragma once

#include <QVariantMap>

#include "games/common/end/match_outcome.h"
#include "platform/engine/node.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct TableContext;

struct EndSeat {
    Q_GADGET
    Q_PROPERTY(int seat MEMBER seat)
    Q_PROPERTY(int line MEMBER line)
    Q_PROPERTY(bool second MEMBER second)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(bool crowned MEMBER crowned)

public:
    int seat = 0;
    int line = -1;        // That of its side; -1 for a seat that took no part.
    bool second = false;  // It stands beside its partner, who shows their score.
    int score = 0;
    bool crowned = false;
};

// The panel "End": the viewer's result on a ribbon, and each side's score. The screen adds the players and the buttons.
class EndPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")
    Q_PROPERTY(tavlo::Rows* seats READ Seats CONSTANT)
    Q_PROPERTY(int lines MEMBER lines NOTIFY changed)
    Q_PROPERTY(bool teams MEMBER teams NOTIFY changed)
    Q_PROPERTY(tavlo::Text ribbon MEMBER ribbon NOTIFY changed)
    Q_PROPERTY(bool won MEMBER won NOTIFY changed)
    Q_PROPERTY(bool special MEMBER special NOTIFY changed)

public:
    // What rises behind the ribbon for a win: a QML file of 480 x 240 units, and its required properties.
    struct Decoration {
        QString file;
        QVariantMap properties;
    };

    EndPanel(const TableContext& context, const Decoration& decoration);

    // Opens it, with its sound, making it the first time. A spectator is shown the winners' panel, with their name.
    void Show(const MatchOutcome& outcome);

signals:
    void changed();

private:
    Rows* Seats() { return &seats; }
    void Build();
    void PlaceSeats(const std::vector<MatchOutcome::Standing>& standings);
    Text Verdict(const MatchOutcome& outcome, Seat viewer) const;
    Text WinnerName(const MatchOutcome& outcome) const;

    const TableContext& context;
    const Decoration decoration;
    bool built = false;
    RowModel<EndSeat> seats{&EndSeat::seat};
    int lines = 0;
    bool teams = false;
    Text ribbon;
    bool won = false;
    bool special = false;
};

}  // namespace tavlo

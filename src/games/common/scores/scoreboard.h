#pragma once

#include "games/common/scores/score_sheet.h"
#include "platform/base/routine.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct TableContext;

struct ScoreColumn {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(tavlo::Text name MEMBER name)
    Q_PROPERTY(bool own MEMBER own)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(bool out MEMBER out)

public:
    int key = 0;  // The seat; the two teams are 0 and 2.
    Text name = {};
    bool own = false;
    int total = 0;
    bool out = false;
};

struct ScoreRow {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QStringList cells MEMBER cells)

public:
    int number = 0;
    QStringList cells;
};

// The panel "Scores": a column for each side, a row for each hand, and the totals.
class Scoreboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")
    Q_PROPERTY(tavlo::Rows* columns READ Columns CONSTANT)
    Q_PROPERTY(tavlo::Rows* hands READ Hands CONSTANT)
    Q_PROPERTY(tavlo::Text limit MEMBER limit NOTIFY changed)
    Q_PROPERTY(tavlo::Text badge MEMBER badge NOTIFY changed)
    Q_PROPERTY(bool canGoBack MEMBER canGoBack NOTIFY changed)

public:
    explicit Scoreboard(const TableContext& context);

    void Format(const ScoreFormat& format);
    void Fill(const ScoreSheet& sheet);

    // Opens it silently at a hand's end, and goes back after that time. With `locked` it has no "back" meanwhile.
    Routine ShowFor(double seconds, bool locked);
    // Stamps it with how the hand was won, until ShowFor ends.
    void ShowBadge(const Text& text);
    // Returns to the table, if it is the panel on top.
    void Close();
    Q_INVOKABLE void Back();

signals:
    void changed();

private:
    Rows* Columns() { return &columns; }
    Rows* Hands() { return &hands; }
    Text NameOf(const Side& side) const;
    Text PartnerName(Seat seat) const;
    void EndShowing();

    const TableContext& context;
    RowModel<ScoreColumn> columns{&ScoreColumn::key};
    RowModel<ScoreRow> hands{&ScoreRow::number};
    Text limit;
    Text badge;
    bool canGoBack = true;
};

}  // namespace tavlo

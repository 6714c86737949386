#pragma once

#include <map>

#include "core/match.h"
#include "platform/base/value.h"

namespace tavlo::tools {

// A promise of the game that a run has broken.
struct Violation : std::runtime_error {
    explicit Violation(const QString& what) : std::runtime_error(what.toStdString()) {}
};

void Require(bool holds, const QString& otherwise);

// Every move that the server has shown to anybody. A writer is shown its move before it is acknowledged, so a move that
// was lost or doubled afterwards makes two states disagree.
class Ledger {
public:
    void Note(const Match& match, const ValueMap& node);
    // Grows with every move.
    int Progress() const { return progress; }

    // These throw a Violation.
    void CheckAgreement() const;
    void CheckHand(qint64 hand, const ValueList& actions, const Value& summary) const;

private:
    void Note(qint64 hand, qint64 index, const Value& value);

    // By hand and index; a summary has the index -1.
    std::map<std::pair<qint64, qint64>, Value> entries;
    int progress = 0;
    QString disagreement;
};

}  // namespace tavlo::tools

/*
 * Files the actions and summaries that clients report by hand and index, and keeps the first value
 * of each. A later value that differs is only remembered, until CheckAgreement throws it;
 * CheckHand holds the stored history against the same entries.
 */
#include "sim/online/ledger.h"

namespace tavlo::tools {
namespace {

constexpr int summaryIndex = -1;

}  // namespace

void Require(bool holds, const QString& otherwise) {
    if (!holds) throw Violation(otherwise);
}

void Ledger::Note(const Match& match, const ValueMap& node) {
    for (int index = 0; const Action& action : match.actions) Note(match.h, index++, action.ToValue());
    for (const auto& [index, action] : match.l) Note(match.h - 1, index, action.ToValue());
    for (qint64 hand = 0; hand < match.h; ++hand) Note(hand, summaryIndex, node.Get(QString::number(hand)));
    // A client that lags behind reports a lower number, which must not set progress back.
    progress = std::max(progress, match.GetHashCode());
}

void Ledger::Note(qint64 hand, qint64 index, const Value& value) {
    const Value& known = entries.try_emplace({hand, index}, value).first->second;
    if (known != value) disagreement = QString("action %1 of hand %2 changed").arg(index).arg(hand);
}

void Ledger::CheckAgreement() const { Require(disagreement.isEmpty(), disagreement); }

void Ledger::CheckHand(qint64 hand, const ValueList& actions, const Value& summary) const {
    for (const auto& [place, value] : entries) {
        const auto [entryHand, index] = place;
        if (entryHand != hand) continue;
        // An index beyond the stored list fails before it is read: an entry at 5 needs six
        // actions.
        Require(index == summaryIndex ? summary == value : index < std::ssize(actions) && actions[index] == value,
                QString("the history differs from play at action %1 of hand %2").arg(index).arg(hand));
    }
}

}  // namespace tavlo::tools

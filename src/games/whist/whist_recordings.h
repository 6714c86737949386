#pragma once

#include "rooms/legacy_recordings.h"

namespace tavlo {
class AccountState;
class GameRules;
class Prefs;
class Random;
}  // namespace tavlo

namespace tavlo::whist {

// The recordings that old Whist releases kept, turned into stored matches of today's Whist: each recorded deal, call
// and card is played into a match, which decides whose turn it is, and the hands go into the node's history.
class WhistRecordings final : public LegacyRecordings {
public:
    WhistRecordings(const GameRules& rules, const Prefs& prefs, const AccountState& account, Random& random,
                    QString dataFolder);

    std::vector<QFileInfo> GetRecordings() const override;
    std::optional<ValueMap> DictFromLegacyHistory(const QFileInfo& file) const override;

private:
    const GameRules& rules;
    const Prefs& prefs;
    const AccountState& account;
    Random& random;
    QString dataFolder;
};

}  // namespace tavlo::whist

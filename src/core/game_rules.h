#pragma once

#include "core/match.h"
#include "core/setting_table.h"

namespace tavlo {

class Random;

// What a robot is asked to play.
struct RobotRequest {
    int diff = 0;           // the preference "diff": 0 easy, 1 medium, 2 hard
    int diffOverride = -1;  // unless -1, a level on the game's own scale that is used instead
    bool penalty = false;   // the seat belongs to a human whose time ran out
};

// Actions that are written together, and the state that they lead to.
struct Turn {
    Actions actions;
    MatchPtr after;
    Seat inactive;  // the seat to flag inactive with this write, if any

    explicit Turn(const Match& before) : after(before.Clone()) {}
    void Apply(Action action);
};

// Everything that differs from game to game and needs no window, back end or preferences. Implementations hold no
// state, and every `Match` handed to one must be its own game's.
class GameRules {
public:
    virtual ~GameRules() = default;

    // Settings

    virtual int gameModeCount() const { return 1; }
    // The match settings of a mode, in the order of the room key "g".
    virtual const SettingTable& matchSettingNames(int mode) const = 0;
    // Packs "g". A game overrides this to correct values with which it could not be dealt.
    virtual Value PackMatchSettings(int mode, const SettingSource& valueOf) const;
    // The default "g" for four seats, in two teams where the game has teams: a tournament table's.
    virtual Value FourSeatSettings() const;
    // Whether the game's pages offer this value of the match setting, in any of the game's modes; a default counts.
    bool OffersMatchSetting(QStringView name, int value) const;
    // The same of a room setting ("h"): a quick hand's mode is one of the game's modes.
    bool OffersRoomSetting(QStringView name, int value) const;
    // The least and the most of a match setting that the pages offer with the other settings as `chosen` gives them:
    // the setting's own span, which a game narrows where its other settings leave less to choose.
    virtual std::pair<int, int> OfferedRange(const PackedSetting& setting, const SettingSource& chosen) const;
    virtual bool ClockWise() const = 0;

    // Play

    // Throws when the node cannot be decoded.
    virtual MatchPtr CreateMatch(const Value& node) const = 0;
    // Deals the hand that follows the finished hand of `match`, or the first one when nothing is dealt yet.
    virtual Action StartRound(const Match& match, Random& random) const = 0;
    // Deals the first hand of a room from its node, or from the update that will create it.
    virtual Action StartFirstRound(const Value& node, Random& random) const;
    // Whether the seat on turn may play this action now. Not asked about deals.
    virtual bool IsLegal(const Match& match, const Action& action) const = 0;
    // Whether the seat on turn has no choice but this legal action, which is then written with the move before it.
    virtual bool IsForced(const Match&, const Action&) const { return false; }
    // The whole turn of the seat on turn, played by a robot or by the substitute for an absent human.
    virtual Turn RobotTurn(const Match& match, const RobotRequest& request, Random& random) const = 0;
    // The seat that the last applied action belongs to.
    virtual Seat GetRealTurn(const Match& match) const { return match.PrevTurn(); }

    // Verdicts on a finished match

    virtual bool HasWon(Seat seat, const Match& match) const = 0;
    // The match ended with the game's special result, counted under weekly_comp().
    virtual bool IsSaimah(const Match& match) const = 0;
    // What a player who holds `stars` receives in that seat: negative for a loss.
    virtual int GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const = 0;
    // A player who left this seat before the end counts as having abandoned the match.
    virtual bool HasAbandoned(Seat) const { return true; }

    // Statistics

    // The headline statistic: "fifties". Its weekly map is this name + "Weekly" + the year.
    virtual QString leaderboard_comp() const = 0;
    // The stem of the counters of special results: "saimah" gives "saimahs" and "saimahLoses".
    virtual QString weekly_comp() const = 0;
};

}  // namespace tavlo

#pragma once

#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "core/option_rules.h"
#include "core/seat.h"
#include "core/texts/text.h"
#include "platform/base/instant.h"
#include "platform/base/project.h"

namespace tavlo {

class GameRules;
class Match;
class Settings;
class Value;
struct ProfileContext;

// What a row of the lobby or the history shows of a room's match settings.
struct MatchListing {
    Text subtitle;
    std::optional<int> score;  // Shown beside the score's icon.
    std::optional<int> mode;   // Which of the game modes' emblems to show.

    // "Score: 51" over "Hands: 5"; a hand limit of 0 is "∞".
    static MatchListing ScoreAndHands(int maxScore, int handLimit);
    bool operator==(const MatchListing&) const = default;
};

// A title's configuration: all that the shared floors ask about its game. Settings, deals, matches and statistic
// names come from `rules`; option locks and slider captions are the OptionRules that it overrides.
class S : public OptionRules {
public:
    const ProjectSelector title;
    const GameRules& rules;

    // What a row of a room or a stored match shows of the match's settings.
    virtual MatchListing SetupMatchListing(const Match& match) const = 0;
    // Writes first-start defaults and migrations. The menu raises the version flags afterwards.
    virtual void SetPrefs(Prefs& prefs) const = 0;
    // The player-count code that the host's seat reservations follow.
    virtual int GetPlayerCount(const Prefs& prefs) const = 0;
    // A match setting's slider offers what the rules offer for it with the other settings as stored.
    std::optional<std::pair<int, int>> SliderRange(const Prefs& prefs, const QString& slider) const override;

    // The market items of a profile that has chosen none.
    virtual int GetDefaultTheme() const = 0;
    virtual int GetDefaultTable() const;
    virtual int GetDefaultCards() const = 0;

    virtual std::vector<Achievement> GetAchievements() const = 0;
    virtual std::vector<Mart> GetMarketPlaceItems(MartCategory category) const = 0;
    // Whether its tables are dealt with the card face that the player chose; only then does the market offer faces.
    virtual bool HasCardFaces() const { return true; }

    // The quick-chat phrases. They travel by index, so their order is part of the table's protocol.
    std::vector<Text> phrases() const;

    // A share link is its base followed directly by the room's or the recording's id.
    QString roomsBaseLink() const;
    QString recordingsBaseLink() const;
    QString ios_link() const;
    QString android_link() const;
    QString privacy_policy_link() const;
    QString terms_of_use_link() const;

    // What this title needs to read "Users" documents, with the weekly maps of `year`.
    ProfileContext ProfileContextFor(int year, Instant now) const;

protected:
    S(Project project, const GameRules& rules, const Settings& settings);

    // The one quick-chat phrase that cheers the game's special result.
    virtual Text Cheer() const;

private:
    const Settings& settings;
};

// What a scoreboard calls the robot in a seat.
Text RobotName(Seat seat);

}  // namespace tavlo

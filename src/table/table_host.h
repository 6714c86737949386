#pragma once

#include "core/seat.h"
#include "platform/engine/node.h"

namespace tavlo {

class Match;

// The places on the end panel that the table screen fills. Each item that it makes there should fill its parent.
struct EndPanelSlots {
    // "plr0" to "plr3", by seat: at least 440 x 104 units, for the avatar, the name and "rate".
    PerSeat<Node> players;
    // 1280 x 104 units under the players, for the ways out.
    Node buttons;
};

// What a game's table asks of the screen around it.
class TableHost {
public:
    virtual ~TableHost() = default;

    // The panel that is shown; "HUD" is the table itself.
    virtual QString TopPanel() const = 0;
    virtual void NavigateTo(const QString& destination) = 0;
    virtual void NavigateToSilent(const QString& destination) = 0;
    virtual void NavigateBack() = 0;

    // Draws the players' tags for a state, and then calls the table's FormatScoreboard, unless the state is a move
    // within a hand that changed no tag.
    virtual void SetupTags(const Match& shown) = 0;
    // Only the marks of inactivity, from the live match.
    virtual void SetupTagsMini() = 0;
    // The "time" of the tag at a screen position, with the properties `fill` and `color`.
    virtual Node TimeBar(int position) const = 0;
    // The "refresh" button is off while an action is being animated.
    virtual void SetRefreshEnabled(bool enabled) = 0;

    // Called once, as the table starts.
    virtual void FurnishEndPanel(const EndPanelSlots& places) = 0;
    // The state that ends the match has been shown. The screen finishes by calling the table's ShowEndPanel.
    virtual void DisplayEndMenu(const Match& finished) = 0;
    virtual void StartPlayback() = 0;
};

}  // namespace tavlo

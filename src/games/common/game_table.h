#pragma once

#include "games/common/end/end_panel.h"
#include "games/common/scores/scoreboard.h"
#include "table/graphics_controller.h"

namespace tavlo {

// What the four games' tables share: the cloth, the scoreboard and the end panel, for which a game supplies only data.
class GameTable : public GraphicsController {
public:
    // Also that it is the player's turn, that the display has caught up with it, and that a move could be written.
    bool GetAllowed() const override;

    void FormatScoreboard() override;
    void UpdateScoreboard(const Match& shown) override;
    void ShowEndPanel(const Match& finished) override;

protected:
    struct Look {
        // The game's own QML, made over the cloth and named "GRAPHICS". It should fill its parent.
        QString graphics;
        QVariantMap properties = {};
        // Rises behind the ribbon of a win: without one, the four aces in the face that the player chose.
        QString winDecoration = {};
        // A tournament's tables all have the same cloth, whatever the player has chosen.
        bool tournamentCloth = false;
    };

    GameTable(const TableContext& context, const Look& look);

    // `live` is null until there is a match.
    virtual ScoreFormat GetScoreFormat(const Match* live) const = 0;
    virtual ScoreSheet GetScoreSheet(const Match& shown) const = 0;
    virtual MatchOutcome GetOutcome(const Match& finished) const = 0;

    // The child of that container which is named after the seat's screen position: At("cards", seat) is "cards/0" for
    // the viewer.
    Node At(const QString& container, Seat seat) const;

    Node graphics;
    Scoreboard scoreboard{context};

private:
    void LayCloth(bool tournamentCloth);

    EndPanel endPanel;
};

}  // namespace tavlo

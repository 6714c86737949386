/*
 * Turns a game into its product name in lower case and back again, by comparing the word with that
 * of each known game.
 */
#include "common/games.h"

#include <stdexcept>

namespace tavlo::tools {

QString GameWord(Project game) { return ProjectSelector(game).productName().toLower(); }

Project GameOf(const QString& word) {
    // Filled during the search, so that the error can list every valid word.
    QStringList known;
    for (const Project game : allGames) {
        if (GameWord(game) == word) return game;
        known << GameWord(game);
    }
    throw std::invalid_argument("--game must be one of " + known.join(", ").toStdString());
}

}  // namespace tavlo::tools

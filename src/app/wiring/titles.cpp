#include "app/titles.h"

#include <stdexcept>

#include "app/client.h"
#include "games/dominoes/dominoes_game.h"
#include "games/hearts/hearts_game.h"
#include "games/whist/whist_game.h"
#include "games/zamrok/zamrok_game.h"

namespace tavlo {

Game MakeGame(Project project, const Settings& settings) {
    switch (project) {
        case Project::Dominoes: return dominoes::MakeGame(RulesOf(project), settings);
        case Project::Hearts: return hearts::MakeGame(RulesOf(project), settings);
        case Project::Whist: return whist::MakeGame(RulesOf(project), settings);
        case Project::Zamrok: return zamrok::MakeGame(RulesOf(project), settings);
        default: throw std::invalid_argument("This title has no game");
    }
}

void Client::WireTitles() {
    for (const auto& [resourcePath, file] : game.templates) stage.GetTemplates().Register(resourcePath, file);
}

}  // namespace tavlo

#include "app/titles.h"

#include <stdexcept>

#include "app/client.h"
#include "games/dominoes/dominoes_vars.h"
#include "games/hearts/hearts_vars.h"
#include "games/whist/whist_vars.h"
#include "games/zamrok/zamrok_vars.h"

namespace tavlo {

std::unique_ptr<S> MakeConfiguration(Project project, const Settings& settings) {
    switch (project) {
        case Project::Dominoes: return std::make_unique<dominoes::DominoesVars>(RulesOf(project), settings);
        case Project::Hearts: return std::make_unique<hearts::HeartsVars>(RulesOf(project), settings);
        case Project::Whist: return std::make_unique<whist::WhistVars>(RulesOf(project), settings);
        case Project::Zamrok: return std::make_unique<zamrok::ZamrokVars>(RulesOf(project), settings);
        default: throw std::invalid_argument("this title has no game");
    }
}

void Client::WireTitles() {
    Templates& templates = stage.GetTemplates();
    templates.Register("Settings/DOMINOES", "Tavlo/Games/Dominoes/DominoesSettings.qml");
    templates.Register("Settings/HEARTS", "Tavlo/Games/Common/TrickLimits.qml");
    templates.Register("Options/HEARTS", "Tavlo/Games/Hearts/HeartsOptions.qml");
    templates.Register("GameOptions/HEARTS", "Tavlo/Games/Hearts/HeartsOptions.qml");
    templates.Register("Settings/WHIST", "Tavlo/Games/Common/TrickLimits.qml");
    templates.Register("Options/WHIST", "Tavlo/Games/Whist/WhistOptions.qml");
    templates.Register("GameOptions/WHIST", "Tavlo/Games/Whist/WhistOptions.qml");
    templates.Register("Settings/ZAMROK", "Tavlo/Games/Zamrok/ZamrokSettings.qml");
    templates.Register("Options/ZAMROK", "Tavlo/Games/Zamrok/ZamrokOptions.qml");
    templates.Register("GameOptions/ZAMROK", "Tavlo/Games/Zamrok/ZamrokOptions.qml");
    templates.Register("QuickHandDrop/ZAMROK", "Tavlo/Games/Zamrok/ZamrokQuickHand.qml");
}

}  // namespace tavlo

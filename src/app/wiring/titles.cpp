#include "app/titles.h"

#include <stdexcept>

#include "app/client.h"
#include "games/common/cards/card_pictures.h"
#include "games/common/cards/table_cards.h"
#include "games/dominoes/dominoes_game.h"
#include "games/hearts/hearts_game.h"
#include "games/whist/whist_game.h"
#include "games/zamrok/zamrok_game.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

// The menu's first moments are left to its start.
constexpr Duration firstFaceDelay = Seconds(1);
constexpr Duration faceSpacing = Seconds(0.05);

}  // namespace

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
    stage.Qml().addImageProvider(CardPictures::name, new CardPictures);
    // A style chosen in the menu is drawn before the next table.
    connect(&account, &AccountState::AccountChanged, this, [this] {
        if (scenes.Active<MenuController>()) DrawCardFacesAhead();
    });
}

void Client::DrawCardFacesAhead() {
    if (game.cardHeight <= 0) return;
    auto* pictures = static_cast<CardPictures*>(stage.Qml().imageProvider(CardPictures::name));
    pictures->Prepare(ClassicFace(account), CardPictures::RequestedSize(game.cardHeight, given.window));
    if (!drawingFaces) DrawCardFaceLater(*pictures, firstFaceDelay);
}

// A face at a time, on the main thread: each is a moment's work that no frame of the menu waits for. Drawn on another
// thread, the pack would take a processor from the table that a quick player opens.
void Client::DrawCardFaceLater(CardPictures& pictures, Duration delay) {
    drawingFaces = true;
    given.clock.After(delay, this, [this, &pictures] {
        drawingFaces = scenes.Active<MenuController>() && pictures.DrawNext();
        if (drawingFaces) DrawCardFaceLater(pictures, faceSpacing);
    });
}

}  // namespace tavlo

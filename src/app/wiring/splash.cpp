/*
 * Registers the "Splash" scene, a QML template that is given the title's product name, with a
 * plain Scene behind it.
 */
#include "app/client.h"

namespace tavlo {

void Client::WireSplash() {
    scenes.Register("Splash", [this](const Node& root) {
        stage.GetTemplates().Instantiate("Tavlo/App/Splash.qml", root, {{"productName", given.title.productName()}});
        return std::make_unique<Scene>();
    });
}

}  // namespace tavlo

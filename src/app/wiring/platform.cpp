#include "app/client.h"
#include "platform/base/log.h"

namespace tavlo {

void Client::WirePlatform() {
    connect(&scenes, &Scenes::Unloaded, &audio, &AudioManager::EndScene);

    const auto followLink = [this] { given.device.SetReachable(cloud.connection.Reachable()); };
    connect(&cloud.connection, &Connection::Ready, this, followLink);
    connect(&cloud.connection, &Connection::Lost, this, followLink);

    // The connection goes on trying, in case the server is replaced, but the player is told only once.
    const auto explainRefusal = [this](const Error& error) {
        qCWarning(logTavlo).noquote() << "The server turned this game away:" << error.message;
        banners.ShowBanner(
            error.code == ErrorCode::WrongTitle
                ? Text{"This server is for another game", "هذا الخادم مخصص للعبة أخرى"}
                : Text{"This server needs another version of the game", "يتطلب هذا الخادم إصدارًا آخر من اللعبة"});
    };
    connect(&cloud.connection, &Connection::Refused, this, explainRefusal, Qt::SingleShotConnection);
}

}  // namespace tavlo

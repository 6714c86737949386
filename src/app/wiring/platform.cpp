/*
 * Ends the scene's audio on unload, keeps the device's reachability in step with the connection,
 * and tells the player why a server refuses the game.
 */
#include "app/client.h"
#include "platform/base/log.h"

namespace tavlo {
namespace {

Text Explanation(const Error& refusal) {
    if (refusal.code == ErrorCode::WrongTitle) return {"This server is for another game", "هذا الخادم مخصص للعبة أخرى"};
    return {"This server needs another version of the game", "يتطلب هذا الخادم إصدارًا آخر من اللعبة"};
}

}  // namespace

void Client::WirePlatform() {
    connect(&scenes, &Scenes::Unloaded, &audio, &AudioManager::EndScene);

    // Asks the connection for its state instead of trusting the signal, so one function serves
    // both Ready and Lost.
    const auto followLink = [this] { given.device.SetReachable(cloud.connection.Reachable()); };
    connect(&cloud.connection, &Connection::Ready, this, followLink);
    connect(&cloud.connection, &Connection::Lost, this, followLink);

    // The connection goes on trying, in case the server is replaced. Meanwhile each scene says once what is wrong.
    const auto refusal = std::make_shared<Error>();
    const auto explain = [this, refusal] {
        if (*refusal) banners.ShowBanner(Explanation(*refusal));
    };
    connect(&scenes, &Scenes::Loaded, this, explain);
    connect(&cloud.connection, &Connection::Ready, this, [refusal] { *refusal = {}; });
    connect(&cloud.connection, &Connection::Refused, this, [refusal, explain](const Error& error) {
        // The newest error is stored even when nothing is shown, so the next scene explains the
        // latest reason. Of three refusals in a row, the first alone logs and shows a banner at
        // once; Ready clears the error and the next refusal speaks up again.
        if (std::exchange(*refusal, error)) return;
        qCWarning(logTavlo).noquote() << "The server turned this game away:" << error.message;
        explain();
    });
}

}  // namespace tavlo

#include "screens/menu/hidden/hidden_scenes.h"

#include "accounts/account_writer.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/user.h"
#include "platform/engine/templates.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString menuScene = QStringLiteral("MainMenu");
const QString secretAvatar = QStringLiteral("avrbird_color");

}  // namespace

QuenvaraDomain::QuenvaraDomain(const HiddenScenesContext& context, const Node& root) : context(context) {
    context.templates.Instantiate("Tavlo/Screens/Menu/QuenvaraDomainScene.qml", root,
                                  {{"scene", QVariant::fromValue(this)}});
}

void QuenvaraDomain::BackToMainMenu() {
    context.audio.PlaySound("Back");
    context.scenes.LoadScene(menuScene);
}

SecretController::SecretController(const HiddenScenesContext& context, const Node& root) : context(context) {
    context.templates.Instantiate("Tavlo/Screens/Menu/SecretScene.qml", root, {{"scene", QVariant::fromValue(this)}});
}

void SecretController::Start() {
    const auto me = context.account.myAccount();
    if (me && !me->unlockables.contains(secretAvatar)) {
        context.writer.AddUnlockable(secretAvatar);
        context.banners.ShowBanner({"A rare avatar was unlocked!", "تم فتح أفتار نادر!"});
    }
    context.audio.PlaySound("Music");
}

void SecretController::BackToMainMenu() {
    context.audio.PauseSound("Music", 0);
    context.scenes.LoadScene(menuScene);
}

void RegisterHiddenScenes(const HiddenScenesContext& context) {
    context.scenes.Register("Quenvara Domain",
                            [context](const Node& root) { return std::make_unique<QuenvaraDomain>(context, root); });
    context.scenes.Register("Secret",
                            [context](const Node& root) { return std::make_unique<SecretController>(context, root); });
}

}  // namespace tavlo

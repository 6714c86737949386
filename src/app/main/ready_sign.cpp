#include "app/main/ready_sign.h"

#include <QQuickWindow>

#include <iostream>

#include "app/client.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

bool MenuTakesTaps(const Client& client) {
    const auto* menu = client.scenes.Active<MenuController>();
    return menu && menu->shell.navigation.TopPanel() == "Main" && !menu->shell.dialogs.AnyOpen();
}

}  // namespace

void SayWhenReady(QQuickWindow& window, const Client& client) {
    if (qEnvironmentVariableIsEmpty("TAVLO_READY_SIGN")) return;
    // The frame that was just swapped was drawn from the state that is checked, since nothing runs in between.
    auto* said = new QObject(&window);
    QObject::connect(&window, &QQuickWindow::frameSwapped, said, [&client, said] {
        if (!MenuTakesTaps(client)) return;
        std::cerr << "menu ready" << std::endl;
        delete said;
    });
}

}  // namespace tavlo

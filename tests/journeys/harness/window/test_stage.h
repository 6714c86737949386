#pragma once

#include "journeys/harness/window/test_window.h"
#include "platform/engine/stage.h"

namespace tavlo {

// One window with a stage on it, for testing items without a whole client.
class TestStage {
public:
    explicit TestStage(QSize size = TestWindow::defaultSize) : window(time, size) {}

    // Puts the item that this QML describes on the stage. QtQuick is imported already.
    Node Show(const QString& qml, const QVariantMap& properties = {});

    VirtualTime time;
    TestWindow window;
    Stage stage{window.Window(), time.clock};
};

}  // namespace tavlo

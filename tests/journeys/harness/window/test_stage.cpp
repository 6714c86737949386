/*
 * Wraps QML text in a component, instantiates it on the stage's scene layer and flushes time
 * before returning the node.
 */
#include "journeys/harness/window/test_stage.h"

#include <QQmlComponent>

namespace tavlo {

Node TestStage::Show(const QString& qml, const QVariantMap& properties) {
    QQmlComponent component(&stage.Qml());
    component.setData("import QtQuick; " + qml.toUtf8(), QUrl("qrc:/Test.qml"));
    const Node node = Instantiate(component, stage.SceneLayer(), properties);
    time.Flush();
    return node;
}

}  // namespace tavlo

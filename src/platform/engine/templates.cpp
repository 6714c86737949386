/*
 * Makes live QML items from names. Templates maps a name to a file and keeps one component per
 * file, which the free Instantiate then turns into an item in two phases, placing it under its
 * parent in between. What cannot be made is logged and comes back as an empty node.
 */
#include "platform/engine/templates.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "platform/base/log.h"

namespace tavlo {

Templates::Templates(QQmlEngine& engine) : engine(engine) { engine.addImportPath("qrc:/qt/qml"); }

Templates::~Templates() = default;

Node Templates::Instantiate(const QString& name, const Node& parent, const QVariantMap& properties) {
    // A name that was not registered is taken as the file itself.
    return tavlo::Instantiate(Load(files.value(name, name)), parent, properties);
}

QQmlComponent& Templates::Load(const QString& file) {
    // A component that failed to load stays in the map too, so asking again does not reload it.
    auto& component = components[file];
    if (!component) component = std::make_unique<QQmlComponent>(&engine, QUrl("qrc:/qt/qml/" + file));
    return *component;
}

Node Instantiate(QQmlComponent& component, const Node& parent, const QVariantMap& properties) {
    if (!parent) return {};
    const auto refuse = [&component] {
        qCWarning(logTavlo).noquote() << "Cannot make an item of" << component.url().toString()
                                      << component.errorString();
        return Node();
    };
    if (!component.isReady()) return refuse();
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QObject> object(component.beginCreate(context ? context : component.engine()->rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    // The parent comes before the bindings are first worked out, since they may refer to it.
    if (item) item->setParentItem(parent.Item());
    if (object) {
        component.setInitialProperties(object.get(), properties);
        component.completeCreate();
    }
    // A required property left unset shows as an error only after completion; the unique_ptr then
    // deletes the item.
    if (!item || component.isError()) return refuse();
    // setParentItem gave only the visual parent; this one makes the parent delete the item.
    object.release()->setParent(parent.Item());
    return Node(item);
}

}  // namespace tavlo

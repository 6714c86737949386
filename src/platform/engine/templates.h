#pragma once

#include <QHash>
#include <QVariantMap>

#include <map>
#include <memory>

#include "platform/engine/node.h"

class QQmlComponent;
class QQmlEngine;

namespace tavlo {

// Makes items from QML files. A file is named by its module's folder and its own name, "Tavlo/Ui/Banner.qml", or by
// a resource path that has been registered against it, "Prefabs/Banner".
class Templates {
public:
    explicit Templates(QQmlEngine& engine);
    ~Templates();

    void Register(const QString& resourcePath, const QString& file) { files.insert(resourcePath, file); }
    bool IsRegistered(const QString& resourcePath) const { return files.contains(resourcePath); }

    // The new item is the last child of `parent`, which owns it. `properties` sets the required ones and any other.
    // A template that is missing or broken is logged and gives an empty node.
    Node Instantiate(const QString& name, const Node& parent, const QVariantMap& properties = {});

private:
    QQmlComponent& Load(const QString& file);

    QQmlEngine& engine;
    QHash<QString, QString> files;
    std::map<QString, std::unique_ptr<QQmlComponent>> components;
};

// Completes a component's item under a parent, as Templates does with those that it loads.
Node Instantiate(QQmlComponent& component, const Node& parent, const QVariantMap& properties = {});

}  // namespace tavlo

#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/node.h"

namespace tavlo {

class Clock;

// The objects of one screen. The constructor creates and wires them all; Start then sets them going.
// Its items are deleted just before it is, so no binding ever sees a presenter vanish.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void Start() {}
};

// Shows one scene at a time, by name.
class Scenes : public QObject {
    Q_OBJECT

public:
    // `root` is an empty item that fills the canvas and bears the scene's name.
    using Factory = std::function<std::unique_ptr<Scene>(const Node& root)>;

    Scenes(const Node& layer, Clock& clock) : layer(layer), clock(clock) {}
    ~Scenes() override { Unload(); }

    void Register(const QString& name, Factory factory) { factories.insert(name, std::move(factory)); }

    // Replaces the scene, even by a new one of the same name, at the end of the frame. The frame's last request wins.
    void LoadScene(const QString& name);
    // Removes the scene at once.
    void Unload();

    QString ActiveName() const { return activeName; }
    Node Root() const { return root; }
    // Null unless the active scene is a T.
    template <typename T>
    T* Active() const {
        return dynamic_cast<T*>(active.get());
    }

signals:
    // The scene has been created and started.
    void Loaded(const QString& name);
    // The old scene has gone and the next has not been created yet.
    void Unloaded();

private:
    void Replace(const QString& name);

    Node layer;
    Clock& clock;
    QHash<QString, Factory> factories;
    std::optional<QString> requested;
    QString activeName;
    Node root;
    std::unique_ptr<Scene> active;
};

}  // namespace tavlo

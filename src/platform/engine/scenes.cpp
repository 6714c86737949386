/*
 * Swaps scenes at the end of a frame, so a handler inside the old scene can ask for the change and
 * return before its items are deleted.
 */
#include "platform/engine/scenes.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/engine/stage.h"

namespace tavlo {

void Scenes::LoadScene(const QString& name) {
    if (!factories.contains(name)) {
        qCWarning(logTavlo) << "There is no scene" << name;
        return;
    }
    const bool alreadyDue = std::exchange(requested, name).has_value();
    // The request is cleared before Replace runs, so a new scene's Start can already book the next
    // change.
    if (!alreadyDue) clock.OnEndOfFrame(this, [this] { Replace(*std::exchange(requested, std::nullopt)); });
}

void Scenes::Unload() {
    root.DestroyImmediate();
    active.reset();
    activeName.clear();
}

void Scenes::Replace(const QString& name) {
    Unload();
    emit Unloaded();
    activeName = name;
    root = AddLayer(layer, name);
    active = factories.value(name)(root);
    active->Start();
    emit Loaded(name);
}

}  // namespace tavlo

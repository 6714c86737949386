/*
 * Publishes the table's shared state on the stage's QML engine for as long as the object lives.
 * Looking it up through an item when there is none ends the program.
 */
#include "table/pieces/tabletop.h"

#include "platform/engine/services.h"
#include "platform/engine/stage.h"

namespace tavlo {

Tabletop::Tabletop(Stage& stage, Clock& clock, Random& random) : stage(stage), clock(clock), scatter(random.Bits()) {
    Provide(stage.Qml(), *this);
}

// Unlike most services it goes before the engine does.
Tabletop::~Tabletop() { stage.Qml().setProperty(staticMetaObject.className(), {}); }

Tabletop& Tabletop::Of(const QObject* item) {
    Tabletop* tabletop = ProvidedFor<Tabletop>(item);
    // qFatal does not return, so the dereference below never meets a null.
    if (!tabletop) qFatal("A %s was made without a table", item->metaObject()->className());
    return *tabletop;
}

}  // namespace tavlo

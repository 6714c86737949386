/*
 * Before a put goes on, the predicate, if set, compares the stored fields with the new ones; a
 * refusal throws with nothing written.
 */
#include "server/harness/faulty_store.h"

namespace tavlo {

void FaultyStore::PutDocument(const QString& collection, const QString& id, const server::StoredDocument& document) {
    if (refuses && refuses(collection, id, Inner().GetDocument(collection, id).fields, document.fields)) {
        throw server::StoreError("The disk turned the document down");
    }
    ForwardingStore::PutDocument(collection, id, document);
}

}  // namespace tavlo

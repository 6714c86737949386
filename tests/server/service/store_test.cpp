/*
 * Fills a store in a temporary folder and checks that looking up many sizes at once gives the same
 * answers as asking for them one by one.
 */
#include <QTemporaryDir>

#include "server/base/values.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {
namespace {

// The sizes of many documents are looked up in one go, their ids passed as data, whatever they hold.
TEST(Store, WeighsManyDocumentsAtOnceInTheirOrder) {
    const QTemporaryDir folder;
    const std::unique_ptr<Store> store = OpenStore({.dataDir = folder.path(), .hasty = true});
    const QStringList stored = {"plain", "quote\"d", "back\\slash", "مرحبا", "🃏", "') OR 1=1 --"};
    std::vector<std::int64_t> expected;
    for (qsizetype index = 0; index < stored.size(); ++index) {
        // The lists hold one to six zeros, so the sizes differ and an answer in the wrong order
        // shows.
        const Value fields(ValueMap{{"x", ValueList(index + 1, Value(0))}});
        store->PutDocument("Users", stored[index], {fields, 1});
        expected.push_back(static_cast<std::int64_t>(StoredSize(fields)));
    }
    store->PutDocument("Chats", "missing", {ValueMap{{"y", 1}}, 1});
    store->Commit();

    QStringList asked = stored;
    // "missing" exists only under "Chats" and so weighs 0 among "Users"; the repeated id must be
    // answered twice, eight sizes for eight ids.
    asked << "missing" << stored.front();
    expected.push_back(0);
    expected.push_back(expected.front());
    EXPECT_EQ(store->DocumentSizes("Users", asked), expected);
    for (qsizetype index = 0; index < asked.size(); ++index) {
        EXPECT_EQ(store->DocumentSize("Users", asked[index]), expected[index]) << asked[index].toStdString();
    }
}

}  // namespace
}  // namespace tavlo::server

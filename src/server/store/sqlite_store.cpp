/*
 * Keeps the server's documents, index, tree nodes, accounts and secrets in one SQLite file, and
 * opens that file either to serve from it or to work on it beside a server. Writes open a
 * transaction when none is open and leave it open until Commit or Rollback, with savepoints inside
 * it for single changes. Reads through the store use the same connection and so see what is not
 * yet committed, while CommittedReads has read-only connections that see commits alone. Opening to
 * serve locks the folder, checks the file, and creates or extends its tables first.
 */
#include "server/store/sqlite_store.h"

#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <mutex>

#include "platform/wire/cbor.h"
#include "server/base/values.h"
#include "server/store/sqlite.h"

namespace tavlo::server {
namespace {

// The statements below insert by position, so the order of the columns counts. An account without
// an email holds NULL there, since UNIQUE admits many NULLs but only one empty string.
constexpr sqlite::Sql schema = R"(
    CREATE TABLE title (name TEXT NOT NULL);
    CREATE TABLE documents (
        collection TEXT, id TEXT, version INTEGER NOT NULL, weight INTEGER NOT NULL, fields BLOB NOT NULL,
        PRIMARY KEY (collection, id));
    CREATE TABLE document_index (
        name TEXT, key TEXT, rank INTEGER, id TEXT, PRIMARY KEY (name, key, rank, id)) WITHOUT ROWID;
    CREATE TABLE sequences (
        user_id TEXT, origin TEXT, sequence INTEGER NOT NULL, PRIMARY KEY (user_id, origin)) WITHOUT ROWID;
    CREATE TABLE nodes (root TEXT, key TEXT, value BLOB NOT NULL, PRIMARY KEY (root, key));
    CREATE TABLE accounts (
        id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash BLOB NOT NULL, created_at INTEGER NOT NULL);
    CREATE TABLE tokens (hash BLOB PRIMARY KEY, user_id TEXT NOT NULL) WITHOUT ROWID;
    CREATE INDEX tokens_by_user ON tokens (user_id);
    CREATE TABLE reset_tickets (user_id TEXT PRIMARY KEY, hash BLOB NOT NULL UNIQUE, expires_at INTEGER NOT NULL);
    CREATE TABLE commands (command BLOB NOT NULL);
)";

// A file of the fourth version keeps no device proofs. The start commits the table with the version (see CatchUp).
constexpr sqlite::Sql devices = R"(
    CREATE TABLE devices (hash BLOB PRIMARY KEY, user_id TEXT NOT NULL) WITHOUT ROWID;
    CREATE INDEX devices_by_user ON devices (user_id);
)";

// A file of the third version keeps no weights. The weight comes before the blob, since SQLite reads a column that
// follows a large one only by walking through the pages of the large one.
constexpr sqlite::Sql weighedDocuments = R"(
    CREATE TABLE weighed (
        collection TEXT, id TEXT, version INTEGER NOT NULL, weight INTEGER NOT NULL, fields BLOB NOT NULL,
        PRIMARY KEY (collection, id));
)";

std::int64_t WeightOf(const Value& fields) { return static_cast<std::int64_t>(StoredSize(fields)); }

// Turns a decoding failure into a StoreError, the one kind that OpenStore reports as an unusable
// file.
Value DecodeRow(const QByteArray& bytes) {
    try {
        return FromCbor(bytes);
    } catch (const std::exception&) {
        throw StoreError("a row is damaged");
    }
}

// Expects the columns id, email, password_hash and created_at in this order. A NULL email comes
// out as an empty string.
std::optional<Account> ReadAccount(sqlite::Rows rows) {
    if (!rows.Next()) return std::nullopt;
    return Account{rows.Text(0), rows.Text(1), rows.Blob(2), FromUnixMs(rows.Integer(3))};
}

constexpr sqlite::Sql documentRead = "SELECT fields, version FROM documents WHERE collection = ? AND id = ?";

// Connections of their own, each used by one thread at a time and then kept for the next. WAL lets them read while
// the store writes.
class CommittedReads final : public CommittedDocuments {
public:
    explicit CommittedReads(QString path) : path(std::move(path)) {}

    std::vector<EncodedDocument> Read(const std::vector<std::pair<QString, QString>>& paths) override {
        std::unique_ptr<sqlite::Database> database = Take();
        // One read transaction, so that all are as one commit left them. A connection that fails is let go.
        database->RunScript("BEGIN");
        // BEGIN alone takes no snapshot; the first SELECT does, and the later ones see the same
        // commit.
        std::vector<EncodedDocument> read;
        for (const auto& [collection, id] : paths) {
            auto rows = database->Query(documentRead, collection, id);
            // A missing document still takes its place as an empty entry, so that the results line
            // up with the paths. The rows end with each turn of the loop, which frees the
            // statement for the next.
            read.push_back(rows.Next() ? EncodedDocument{rows.Blob(0), rows.Integer(1)} : EncodedDocument{});
        }
        database->RunScript("COMMIT");
        const std::scoped_lock hold(mutex);
        idle.push_back(std::move(database));
        return read;
    }

private:
    std::unique_ptr<sqlite::Database> Take() {
        {
            // The mutex covers the list alone, so opening a new connection below does not hold up
            // other readers. The list grows to as many connections as there were reads at one
            // time.
            const std::scoped_lock hold(mutex);
            if (!idle.empty()) {
                std::unique_ptr<sqlite::Database> database = std::move(idle.back());
                idle.pop_back();
                return database;
            }
        }
        return std::make_unique<sqlite::Database>(path, sqlite::Database::ReadOnly());
    }

    const QString path;
    std::mutex mutex;
    std::vector<std::unique_ptr<sqlite::Database>> idle;
};

class SqliteStore final : public Store {
public:
    SqliteStore(const QString& path, bool create, std::unique_ptr<QFile> lock = nullptr)
        : lock(std::move(lock)), database(path, create), committed(std::make_shared<CommittedReads>(path)) {}

    // Zero for a new file.
    std::int64_t CheckedVersion() {
        // SQLite gives a new file version 0, so 0 together with tables means that something other
        // than this store made them.
        const std::int64_t version = Version();
        if (version > storeVersion) throw StoreError("it was written by a newer version of the server");
        if (version == 0 && database.Query("SELECT 1 FROM sqlite_schema").Next()) {
            throw StoreError("it belongs to another program");
        }
        return version;
    }

    // The checks come before anything that changes the file. A file of the third version then gets
    // both weights and the devices table, one of the fourth only the devices table. For those the
    // transaction stays open, to be committed with the new version; a new file is committed here.
    void PrepareToServe(const QString& title, bool hasty) {
        const bool fresh = CheckedVersion() == 0;
        if (!fresh) CheckContents(title);
        database.RunScript(hasty ? sqlite::Sql("PRAGMA synchronous = OFF") : sqlite::Sql("PRAGMA synchronous = FULL"));
        database.RunScript("PRAGMA journal_mode = WAL");
        if (!fresh && !database.Query("SELECT 1 FROM pragma_table_info('documents') WHERE name = 'weight'").Next()) {
            Weigh();
        }
        if (!fresh && !database.Query("SELECT 1 FROM sqlite_schema WHERE name = 'devices'").Next()) {
            Begin();
            database.RunScript(devices);
        }
        if (!fresh) return;
        // Tables, version and title go into one commit, so a start that is cut short leaves a file
        // that still counts as new, not one with tables and version 0, which CheckedVersion turns
        // away.
        Begin();
        database.RunScript(schema);
        database.RunScript(devices);
        MarkCurrent();
        Write("INSERT INTO title VALUES (?)", title);
        Commit();
    }

    void Commit() override {
        // Without a transaction there is nothing to commit, and COMMIT itself would fail.
        if (database.InTransaction()) database.Query("COMMIT").Next();
    }

    void Rollback() noexcept override {
        try {
            // SQLite rolls back by itself on some failures, such as a full disk, and a second
            // ROLLBACK would then fail. Any other failure ends the process, since the caller goes
            // on to undo its state in memory and would no longer match the file.
            if (database.InTransaction()) database.Query("ROLLBACK").Next();
        } catch (const StoreError& error) {
            qFatal("The database cannot roll back: %s", error.what());
        }
    }

    void Savepoint() override {
        // Without an outer transaction the savepoint would start one of its own, and releasing it
        // would commit.
        Begin();
        // Every savepoint has the same name, and SQLite takes the name to mean the newest, so
        // nested changes end from the inside out.
        database.Query("SAVEPOINT change").Next();
    }

    void ReleaseSavepoint() override { database.Query("RELEASE change").Next(); }

    // A failure that has rolled the whole transaction back leaves no savepoint to go back to, which fails here.
    void RollbackToSavepoint() override {
        database.Query("ROLLBACK TO change").Next();
        // ROLLBACK TO undoes the writes but keeps the savepoint. Left there, it would be the one
        // that the enclosing change releases or goes back to.
        database.Query("RELEASE change").Next();
    }

    EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) override {
        auto rows = database.Query(documentRead, collection, id);
        if (!rows.Next()) return {};
        return {rows.Blob(0), rows.Integer(1)};
    }

    std::shared_ptr<CommittedDocuments> Committed() override { return committed; }

    // The weight is read from the row ahead of the blob, which stays on disk.
    // One statement for all, whose ids travel as a JSON list. The cross join keeps the list the outer loop, so that
    // each id is looked up in the index rather than the collection walked for each.
    std::vector<std::int64_t> DocumentSizes(const QString& collection, const QStringList& ids) override {
        const QByteArray list = QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact);
        // The numbered parameters follow the order of the arguments, not of the text: ?1 is the
        // collection and ?2 the list.
        auto rows = database.Query(
            "SELECT listed.key, documents.weight FROM json_each(?2) AS listed "
            "CROSS JOIN documents ON documents.collection = ?1 AND documents.id = listed.value",
            collection, QString::fromUtf8(list));
        // The key from json_each is the position in the list, and ids without a document keep 0.
        // For the ids a, b, c with weights 10 and 30 for a and c, the rows (0, 10) and (2, 30)
        // give 10, 0, 30.
        std::vector<std::int64_t> sizes(ids.size(), 0);
        while (rows.Next()) sizes.at(rows.Integer(0)) = rows.Integer(1);
        return sizes;
    }

    std::int64_t DocumentSize(const QString& collection, const QString& id) override {
        auto rows = database.Query("SELECT weight FROM documents WHERE collection = ? AND id = ?", collection, id);
        return rows.Next() ? rows.Integer(0) : 0;
    }

    void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) override {
        // Null fields stand for a deleted document; deleting one that is not there changes nothing
        // and is no error.
        if (document.fields.IsNull())
            return Write("DELETE FROM documents WHERE collection = ? AND id = ?", collection, id);
        Write(
            "INSERT INTO documents VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT DO UPDATE SET version = ?3, weight = ?4, fields = ?5",
            collection, id, document.version, WeightOf(document.fields), ToCbor(document.fields));
    }

    void AddToIndex(const IndexEntry& entry) override {
        // The whole entry is the primary key, so adding it twice leaves one row.
        Write("INSERT OR IGNORE INTO document_index VALUES (?, ?, ?, ?)", entry.index, entry.key, entry.rank, entry.id);
    }

    void RemoveFromIndex(const IndexEntry& entry) override {
        Write("DELETE FROM document_index WHERE name = ? AND key = ? AND rank = ? AND id = ?", entry.index, entry.key,
              entry.rank, entry.id);
    }

    // Goes on strictly after the given entry and up to lastKey inclusive. After key b, rank 2, id
    // x come (b, 2, y) and (b, 3, a), and (c, 0, a) only if lastKey reaches c. An id that stands
    // under several keys comes up once for each.
    std::vector<QString> ScanIndex(const IndexEntry& after, const QString& lastKey, int limit) override {
        auto rows = database.Query(
            "SELECT id FROM document_index WHERE name = ? AND (key, rank, id) > (?, ?, ?) AND key <= ? "
            "ORDER BY key, rank, id LIMIT ?",
            after.index, after.key, after.rank, after.id, lastKey, std::int64_t{limit});
        std::vector<QString> ids;
        while (rows.Next()) ids.push_back(rows.Text(0));
        return ids;
    }

    // Like ScanIndex but without a last key. It gives whole entries, so the last one of a page can
    // be passed as the start of the next.
    std::vector<IndexEntry> ListIndex(const IndexEntry& after, int limit) override {
        auto rows = database.Query(
            "SELECT key, rank, id FROM document_index WHERE name = ? AND (key, rank, id) > (?, ?, ?) "
            "ORDER BY key, rank, id LIMIT ?",
            after.index, after.key, after.rank, after.id, std::int64_t{limit});
        std::vector<IndexEntry> entries;
        while (rows.Next()) entries.push_back({after.index, rows.Text(0), rows.Integer(1), rows.Text(2)});
        return entries;
    }

    std::int64_t Version() override {
        auto rows = database.Query("PRAGMA user_version");
        return rows.Next() ? rows.Integer(0) : 0;
    }

    void MarkCurrent() override {
        static_assert(storeVersion == 5, "The version written here is storeVersion");
        Begin();
        database.RunScript("PRAGMA user_version = 5");
    }

    std::int64_t LastSequence(const QString& userId, const QString& origin) override {
        auto rows = database.Query("SELECT sequence FROM sequences WHERE user_id = ? AND origin = ?", userId, origin);
        // Zero stands for an origin that has stored no sequence yet.
        return rows.Next() ? rows.Integer(0) : 0;
    }

    void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) override {
        // Replaces whatever is there, even a higher sequence; keeping them rising is up to the
        // caller.
        Write("REPLACE INTO sequences VALUES (?, ?, ?)", userId, origin, sequence);
    }

    std::vector<StoredNode> LoadNodes() override {
        auto rows = database.Query("SELECT root, key, value FROM nodes ORDER BY root, key");
        std::vector<StoredNode> nodes;
        while (rows.Next()) nodes.push_back({rows.Text(0), rows.Text(1), DecodeRow(rows.Blob(2))});
        return nodes;
    }

    void PutNode(const StoredNode& node) override {
        // As with documents, null removes the row, and removing an absent one is no error.
        if (node.value.IsNull()) return Write("DELETE FROM nodes WHERE root = ? AND key = ?", node.root, node.key);
        Write("INSERT INTO nodes VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3", node.root, node.key,
              ToCbor(node.value));
    }

    std::optional<Account> FindAccount(const QString& id) override {
        return ReadAccount(
            database.Query("SELECT id, email, password_hash, created_at FROM accounts WHERE id = ?", id));
    }

    std::optional<Account> FindAccountByEmail(const QString& email) override {
        return ReadAccount(
            database.Query("SELECT id, email, password_hash, created_at FROM accounts WHERE email = ?", email));
    }

    bool AnyAccountStartsWith(const QString& prefix) override {
        // Ids with the prefix sort at or after it and ahead of any greater id without it, so the
        // first row decides. For the prefix ab, the ids aa, abz, ac give abz, a match; without abz
        // the row is ac, and the answer is false.
        auto rows = database.Query("SELECT id FROM accounts WHERE id >= ? ORDER BY id LIMIT 1", prefix);
        return rows.Next() && rows.Text(0).startsWith(prefix);
    }

    void PutAccount(const Account& account) override {
        // The update takes excluded.email, in which an empty email is already NULL; ?2 would store
        // the empty string. An update leaves created_at as it was. Only a conflict on the id is
        // handled, so an email that another account holds throws StoreError.
        Write(
            "INSERT INTO accounts VALUES (?1, nullif(?2, ''), ?3, ?4) "
            "ON CONFLICT (id) DO UPDATE SET email = excluded.email, password_hash = ?3",
            account.id, account.email, account.passwordHash, ToUnixMs(account.createdAt));
    }

    std::optional<QString> UserOfToken(const QByteArray& tokenHash) override {
        auto rows = database.Query("SELECT user_id FROM tokens WHERE hash = ?", tokenHash);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    void AddToken(const QByteArray& tokenHash, const QString& userId) override {
        // A plain INSERT, so a hash that is already there throws rather than moving to another
        // user.
        Write("INSERT INTO tokens VALUES (?, ?)", tokenHash, userId);
    }

    std::optional<ResetTicket> FindResetTicket(const QByteArray& tokenHash) override {
        // The expiry is handed back, not checked, so an expired ticket is found too.
        auto rows = database.Query("SELECT user_id, expires_at FROM reset_tickets WHERE hash = ?", tokenHash);
        if (!rows.Next()) return std::nullopt;
        return ResetTicket{rows.Text(0), FromUnixMs(rows.Integer(1))};
    }

    void PutResetTicket(const QByteArray& tokenHash, const ResetTicket& ticket) override {
        // The user is the primary key, so a new ticket takes the place of the user's earlier one,
        // whose hash is then no longer found.
        Write("REPLACE INTO reset_tickets VALUES (?, ?, ?)", ticket.userId, tokenHash, ToUnixMs(ticket.expiresAt));
    }

    std::optional<QString> UserOfDevice(const QByteArray& proofHash) override {
        auto rows = database.Query("SELECT user_id FROM devices WHERE hash = ?", proofHash);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    void AddDevice(const QByteArray& proofHash, const QString& userId) override {
        Write("INSERT INTO devices VALUES (?, ?)", proofHash, userId);
    }

    void RevokeSecrets(const QString& userId) override {
        // The three deletions share the open transaction, so they reach the disk together or not
        // at all.
        Write("DELETE FROM tokens WHERE user_id = ?", userId);
        Write("DELETE FROM devices WHERE user_id = ?", userId);
        Write("DELETE FROM reset_tickets WHERE user_id = ?", userId);
    }

    void QueueCommand(const Value& command) override { Write("INSERT INTO commands VALUES (?)", ToCbor(command)); }

    bool HasCommands() override { return database.Query("SELECT 1 FROM commands").Next(); }

    std::vector<Value> TakeCommands() override {
        // Taking the write lock before reading keeps another connection from queueing a command
        // between the SELECT and the DELETE, which would remove it unread.
        Begin();
        std::vector<Value> commands;
        // The rowid gives the order in which the commands were queued. A damaged one throws before
        // anything is deleted.
        for (auto rows = database.Query("SELECT command FROM commands ORDER BY rowid"); rows.Next();) {
            commands.push_back(DecodeRow(rows.Blob(0)));
        }
        Write("DELETE FROM commands");
        return commands;
    }

private:
    void CheckContents(const QString& title) {
        // The check stops at the first problem, and a sound file gives the single row ok.
        if (auto rows = database.Query("PRAGMA quick_check(1)"); !rows.Next() || rows.Text(0) != "ok") {
            throw StoreError("it is damaged");
        }
        auto rows = database.Query("SELECT name FROM title");
        // A file without a title row compares as an empty title.
        const QString stored = rows.Next() ? rows.Text(0) : QString();
        if (stored != title)
            throw StoreError(QString("it holds the data of %1, not %2").arg(stored, title).toStdString());
    }

    // Copies the documents into a table that keeps each one's weight, in the transaction that the start commits.
    void Weigh() {
        Begin();
        database.RunScript(weighedDocuments);
        // The rows end with the loop, which they must: SQLite refuses to drop a table while a
        // statement is still reading it.
        for (auto rows = database.Query("SELECT collection, id, version, fields FROM documents"); rows.Next();) {
            const QByteArray fields = rows.Blob(3);
            // The blob is decoded only to be weighed; its bytes are copied as they are.
            Write("INSERT INTO weighed VALUES (?, ?, ?, ?, ?)", rows.Text(0), rows.Text(1), rows.Integer(2),
                  WeightOf(DecodeRow(fields)), fields);
        }
        database.RunScript("DROP TABLE documents; ALTER TABLE weighed RENAME TO documents");
    }

    void Begin() {
        // IMMEDIATE takes the write lock at the start, where the busy timeout can wait for it. A
        // transaction that began by reading could fail at its first write without waiting, if
        // another connection had written meanwhile.
        if (!database.InTransaction()) database.Query("BEGIN IMMEDIATE").Next();
    }

    template <typename... Parameters>
    void Write(sqlite::Sql sql, const Parameters&... parameters) {
        // Joins the open transaction or begins one, and never commits it. The single Next runs the
        // whole statement, as none of those passed here returns rows.
        Begin();
        database.Query(sql, parameters...).Next();
    }

    // Declared first and so destroyed last: the folder stays locked until the database is closed.
    // Null where the store was opened beside a server.
    std::unique_ptr<QFile> lock;
    sqlite::Database database;
    // Shared, so a reader that still holds it can finish after the store is gone. It opens no
    // connection before the first Read.
    std::shared_ptr<CommittedReads> committed;
};

// The realtime tree is served from memory, so two servers must never share a folder. The lock dies with its process.
std::unique_ptr<QFile> LockFolder(const QString& dataDir) {
    const QDir folder(dataDir);
    // Only a folder made here is closed to other users; one that exists keeps its permissions.
    if (!folder.exists() && folder.mkpath(".")) {
        QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto lock = std::make_unique<QFile>(folder.filePath("server.lock"));
    if (!lock->open(QIODevice::WriteOnly)) throw StartError(QString("Cannot write to the folder %1.").arg(dataDir));
    // LOCK_NB fails at once rather than waiting for the other server to end. The lock belongs to
    // the open file, so the caller has to keep the QFile.
    if (flock(lock->handle(), LOCK_EX | LOCK_NB) != 0) {
        throw StartError(QString("Another server is using the folder %1.").arg(dataDir));
    }
    return lock;
}

// The messages of StoreError complete this sentence, as in "Cannot use the path: it is damaged."
StartError Unusable(const QString& path, const StoreError& error) {
    return StartError(QString("Cannot use %1: %2.").arg(path, error.what()));
}

}  // namespace

StoredDocument Decoded(const EncodedDocument& encoded) {
    // An encoded value takes at least one byte, so no bytes can only mean no document.
    if (encoded.fields.isEmpty()) return {};
    return {DecodeRow(encoded.fields), encoded.version};
}

QString DatabasePath(const QString& dataDir) { return QDir(dataDir).absoluteFilePath("tavlo.sqlite"); }

std::unique_ptr<Store> OpenStore(const Options& options) {
    if (options.dataDir.isEmpty()) throw StartError("No data folder was given.");
    const QString path = DatabasePath(options.dataDir);
    try {
        // The lock is an argument and so is taken before the constructor opens or creates the
        // database.
        auto store = std::make_unique<SqliteStore>(path, true, LockFolder(options.dataDir));
        store->PrepareToServe(ProjectSelector(options.title).productName(), options.hasty);
        return store;
    } catch (const StoreError& error) {
        throw Unusable(path, error);
    }
}

// Takes no lock, so it can open the file while a server runs on it; the two then take turns at
// SQLite's write lock. It neither creates a file nor brings an older one up to date.
std::unique_ptr<Store> OpenExistingStore(const QString& dataDir) {
    const QString path = DatabasePath(dataDir);
    try {
        auto store = std::make_unique<SqliteStore>(path, false);
        if (store->CheckedVersion() == 0) throw StoreError("no server has run on it");
        return store;
    } catch (const StoreError& error) {
        throw Unusable(path, error);
    }
}

}  // namespace tavlo::server

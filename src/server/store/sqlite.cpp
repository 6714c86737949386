/*
 * Wraps SQLite's C interface so that handles release themselves and failures arrive as exceptions.
 * Database keeps one connection and its prepared statements; Query lends a statement to a Rows,
 * which binds the parameters, steps through the results and resets the statement when it goes. Two
 * Rows from the same literal must not be alive together, since they would drive one statement.
 */
#include "server/store/sqlite.h"

#include <sqlite3.h>

#include <QFile>

#include "server/store/store.h"

namespace tavlo::server::sqlite {
namespace {

// The server and an operator's command each hold the write lock for a moment only.
constexpr int busyTimeoutMs = 3000;

// A write that fails leaves the log without the commit's last frame, which is what marks it committed, written whole
// (its checksum tells); a failed sync may leave all of it there.
[[noreturn]] void Fail(sqlite3* connection) {
    // The extended code is needed: the plain one is SQLITE_IOERR for a failed write and a failed
    // sync alike.
    const int code = sqlite3_extended_errcode(connection);
    if (code == SQLITE_FULL || code == SQLITE_IOERR_WRITE) throw DiskRefused(sqlite3_errmsg(connection));
    throw StoreError(sqlite3_errmsg(connection));
}

}  // namespace

// The first step is also what runs a statement, so a write takes effect only once Next is called.
bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Check(result);
    return false;
}

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement.get(), column); }

QString Rows::Text(int column) const { return QString::fromUtf8(Blob(column)); }

QByteArray Rows::Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return QByteArray(bytes, sqlite3_column_bytes(statement.get(), column));
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

// SQLite numbers parameters from 1, so bound is raised before it is used.
void Rows::Bind(std::int64_t integer) { Check(sqlite3_bind_int64(statement.get(), ++bound, integer)); }

void Rows::Bind(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT has SQLite copy the bytes, which are gone when this returns.
    Check(
        sqlite3_bind_text64(statement.get(), ++bound, bytes.constData(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(const QByteArray& blob) {
    Check(sqlite3_bind_blob64(statement.get(), ++bound, blob.constData(), blob.size(), SQLITE_TRANSIENT));
}

void Rows::Check(int result) const {
    if (result != SQLITE_OK) Fail(sqlite3_db_handle(statement.get()));
}

Database::Database(const QString& path, bool create)
    : Database(path, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0)) {
    if (sqlite3_db_readonly(connection.get(), "main")) throw StoreError("the file is read-only");
}

Database::Database(const QString& path, ReadOnly) : Database(path, SQLITE_OPEN_READONLY) {}

// Each connection is used by one thread at a time.
Database::Database(const QString& path, int flags) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, since a failed open usually leaves a handle too, which holds the
    // message and has to be closed.
    connection.reset(opened);
    if (result != SQLITE_OK) Fail(opened);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
}

void Database::RunScript(Sql sql) {
    if (sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection.get());
}

bool Database::InTransaction() const { return !sqlite3_get_autocommit(connection.get()); }

// Closing works only once the statements are finalized; they are declared after the connection and
// so destroyed before it.
void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqlite3_stmt* Database::Prepared(Sql sql) {
    // Keyed by the literal's address, not its text: equal text at another address may be prepared
    // again.
    auto& statement = statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
            SQLITE_OK) {
            Fail(connection.get());
        }
        statement.reset(prepared);
    }
    return statement.get();
}

}  // namespace tavlo::server::sqlite

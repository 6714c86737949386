#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tavlo::server::sqlite {

// One run of a prepared statement. Every failure throws StoreError.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement) : statement(statement) {}

    // Moves to the next row; false at the end.
    bool Next();
    std::int64_t Integer(int column) const;
    QString Text(int column) const;
    QByteArray Blob(int column) const;

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void Bind(std::int64_t integer);
    void Bind(const QString& text);
    void Bind(const QByteArray& blob);
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement;
    int bound = 0;
};

// SQL can only be a literal, so data always travels as a bound parameter. Each statement is prepared once.
class Sql {
public:
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

class Database {
public:
    struct ReadOnly {};

    Database(const QString& path, bool create);
    // Beside another connection that writes.
    Database(const QString& path, ReadOnly);

    template <typename... Parameters>
    Rows Query(Sql sql, const Parameters&... parameters) {
        Rows rows(Prepared(sql));
        (rows.Bind(parameters), ...);
        return rows;
    }

    // Any number of statements, without parameters.
    void RunScript(Sql sql);
    bool InTransaction() const;

private:
    Database(const QString& path, int flags);

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);

    std::unique_ptr<sqlite3, Release> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

}  // namespace tavlo::server::sqlite

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QMetaProperty>
#include <QSet>

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

namespace tavlo {

// The side of a RowModel that QML sees. A presenter's property has this type.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A presenter owns its rows")
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)

public:
    int Count() const { return rowCount(); }
    bool IsLoading() const { return status == Status::Loading; }
    bool HasFailed() const { return status == Status::Failed; }

    // A list shows these in place of its rows while it has none. Setting the rows ends both.
    void SetLoading() { SetStatus(Status::Loading); }
    void SetFailed() { SetStatus(Status::Failed); }

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void changed();

protected:
    enum class Status { Ready, Loading, Failed };

    explicit Rows(const QMetaObject& rowType) : rowType(rowType) {}

    virtual const void* RowAt(int index) const = 0;
    void SetStatus(Status value);
    // Tells the views which properties of the row differ from those of its former self.
    void ReportChanges(int index, const void* former);

private:
    const QMetaObject& rowType;
    Status status = Status::Ready;
};

// A list of typed rows. Row is a Q_GADGET, and each of its properties is a role of the same name.
// Hand it the whole list whenever anything changes: rows are matched by key and updated in place, so delegates, the
// scroll position and a finger in mid-tap all survive.
template <class Row>
class RowModel final : public Rows {
public:
    // `key` is a member or a function of the row that gives a text or an integer.
    template <class Key>
    explicit RowModel(Key key)
        : Rows(Row::staticMetaObject), keyOf([key](const Row& row) { return AsText(std::invoke(key, row)); }) {}

    const std::vector<Row>& All() const { return rows; }
    // Null when no row has that key.
    const Row* Find(const auto& key) const {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &rows[index];
    }
    int IndexOf(const auto& key) const { return IndexFrom(0, AsText(key)); }

    void SetRows(std::vector<Row> next) {
        // Most often the same rows come back in the same order, some of them changed.
        if (SameKeys(next)) {
            for (std::size_t index = 0; index < next.size(); ++index)
                Replace(static_cast<int>(index), std::move(next[index]));
            SetStatus(Status::Ready);
            return;
        }
        QSet<QString> wanted;
        for (const Row& row : next) wanted.insert(keyOf(row));
        QSet<QString> kept = KeepOnly(wanted);
        const int total = static_cast<int>(next.size());
        for (int index = 0; index < total;) {
            if (kept.remove(keyOf(next[index]))) {
                MoveUp(IndexFrom(index, keyOf(next[index])), index);
                Replace(index, std::move(next[index]));
                ++index;
                continue;
            }
            int end = index + 1;
            while (end < total && !kept.contains(keyOf(next[end]))) ++end;
            Insert(index, next.begin() + index, next.begin() + end);
            index = end;
        }
        // What is left over shared its key with another row.
        Erase(total, Count());
        SetStatus(Status::Ready);
    }
    void Clear() { SetRows({}); }

    // Replaces the row with the same key, or else appends.
    void Put(Row row) {
        if (const int index = IndexOf(keyOf(row)); index >= 0)
            Replace(index, std::move(row));
        else
            Insert(Count(), &row, &row + 1);
        SetStatus(Status::Ready);
    }
    void Remove(const auto& key) {
        if (const int index = IndexOf(key); index >= 0) Erase(index, index + 1);
        emit changed();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }

private:
    static QString AsText(const QString& key) { return key; }
    static QString AsText(qint64 key) { return QString::number(key); }

    const void* RowAt(int index) const override { return &rows[index]; }

    bool SameKeys(const std::vector<Row>& next) const {
        return next.size() == rows.size() && std::ranges::equal(
                                                 rows, next, {}, [this](const Row& row) { return keyOf(row); },
                                                 [this](const Row& row) { return keyOf(row); });
    }

    int IndexFrom(int first, const QString& key) const {
        const auto found = std::ranges::find(rows.begin() + first, rows.end(), key, keyOf);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    // Gives the keys of the rows that remain.
    QSet<QString> KeepOnly(const QSet<QString>& wanted) {
        QSet<QString> kept;
        for (int end = Count(); end > 0;) {
            int first = end;
            while (first > 0 && !wanted.contains(keyOf(rows[first - 1]))) --first;
            Erase(first, end);
            if (first > 0) kept.insert(keyOf(rows[first - 1]));
            end = first - 1;
        }
        return kept;
    }

    void Insert(int index, auto first, auto last) {
        beginInsertRows({}, index, index + static_cast<int>(last - first) - 1);
        rows.insert(rows.begin() + index, std::make_move_iterator(first), std::make_move_iterator(last));
        endInsertRows();
    }

    void Erase(int first, int end) {
        if (first >= end) return;
        beginRemoveRows({}, first, end - 1);
        rows.erase(rows.begin() + first, rows.begin() + end);
        endRemoveRows();
    }

    void MoveUp(int from, int to) {
        if (from == to) return;
        beginMoveRows({}, from, from, {}, to);
        std::rotate(rows.begin() + to, rows.begin() + from, rows.begin() + from + 1);
        endMoveRows();
    }

    void Replace(int index, Row row) {
        if constexpr (std::equality_comparable<Row>) {
            // Most rows of a long list come back as they were.
            if (rows[index] == row) return;
        }
        std::swap(rows[index], row);
        ReportChanges(index, &row);
    }

    std::function<QString(const Row&)> keyOf;
    std::vector<Row> rows;
};

}  // namespace tavlo

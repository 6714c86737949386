/*
 * Property number i of the row's gadget type answers to role Qt::UserRole + i, here in roleNames,
 * data and ReportChanges alike, so the three must keep the same numbering.
 */
#include "ui/lists/row_model.h"

namespace tavlo {

QHash<int, QByteArray> Rows::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < rowType.propertyCount(); ++i) names.insert(Qt::UserRole + i, rowType.property(i).name());
    return names;
}

QVariant Rows::data(const QModelIndex& index, int role) const {
    if (!hasIndex(index.row(), index.column()) || role < Qt::UserRole) return {};
    return rowType.property(role - Qt::UserRole).readOnGadget(RowAt(index.row()));
}

void Rows::SetStatus(Status value) {
    status = value;
    emit changed();
}

void Rows::ReportChanges(int row, const void* former) {
    QList<int> roles;
    for (int i = 0; i < rowType.propertyCount(); ++i) {
        const QMetaProperty property = rowType.property(i);
        if (property.readOnGadget(former) != property.readOnGadget(RowAt(row))) roles << Qt::UserRole + i;
    }
    // Views read an empty role list as "every role changed", so a row without differences sends no
    // signal.
    if (!roles.isEmpty()) emit dataChanged(index(row), index(row), roles);
}

}  // namespace tavlo

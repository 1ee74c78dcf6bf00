/*
 * Filters appointments down to one list and keeps the `count` property notified. Row changes from
 * the source show up as the proxy's own signals, which the constructor forwards to countChanged().
 */
#include "features/appointments/AppointmentTabModel.h"

namespace qelora {

AppointmentTabModel::AppointmentTabModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &AppointmentTabModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &AppointmentTabModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AppointmentTabModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &AppointmentTabModel::countChanged);
}

void AppointmentTabModel::setTab(const QString &tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    invalidateRowsFilter();
    emit tabChanged();
    emit countChanged();
}

bool AppointmentTabModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // With no tab chosen the model is empty, not unfiltered.
    if (m_tab.isEmpty() || !sourceModel())
        return false;
    // The role's number is looked up by name, since it belongs to the source; -1 stands for a
    // source without such a role.
    const int tabRole = sourceModel()->roleNames().key(QByteArrayLiteral("tab"), -1);
    return sourceModel()->index(sourceRow, 0, sourceParent).data(tabRole).toString() == m_tab;
}

} // namespace qelora

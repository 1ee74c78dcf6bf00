/*
 * Serves rows held elsewhere as a Qt list model: the record type's meta-object names the roles and
 * reads the values, while a RecordRowSource supplies the count, the records and further pages. The
 * model watches its load from setLoad() until another load replaces it or the model is destroyed.
 * Until setRows() is called the model has no rows.
 */
#include "core/state/RecordListModel.h"

#include "core/state/StateContainer.h"

#include <QMetaProperty>

namespace qelora {

RecordListModel::RecordListModel(const QMetaObject &recordType, QObject *parent)
    : QAbstractListModel(parent), m_recordType(recordType)
{
    // Moved rows leave the count as it is, so rowsMoved is not connected.
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecordListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecordListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecordListModel::countChanged);
}

RecordListModel::~RecordListModel()
{
    if (m_load)
        m_load->unwatch();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->count();
}

bool RecordListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_rows && m_rows->canFetchMore();
}

void RecordListModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_rows->fetchMore();
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    roles.insert(RecordRole, QByteArrayLiteral("record"));
    // Roles follow the properties in order: with an offset of 0, property 0 gets RecordRole + 1
    // and property 2 gets RecordRole + 3.
    for (int i = m_recordType.propertyOffset(); i < m_recordType.propertyCount(); ++i)
        roles.insert(RecordRole + 1 + i - m_recordType.propertyOffset(), m_recordType.property(i).name());
    return roles;
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!m_rows || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == RecordRole)
        return m_rows->recordVariant(index.row());
    // Reverses the numbering of roleNames(); a role below RecordRole, such as Qt::DisplayRole,
    // lands under the offset and gives an invalid QVariant.
    const int property = role - RecordRole - 1 + m_recordType.propertyOffset();
    if (property < m_recordType.propertyOffset() || property >= m_recordType.propertyCount())
        return {};
    return m_recordType.property(property).readOnGadget(m_rows->recordAt(index.row()));
}

void RecordListModel::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        attach(*state);
}

void RecordListModel::attach(StateContainer &) {}

void RecordListModel::setLoad(Load *load)
{
    if (m_load == load)
        return;
    if (m_load)
        m_load->unwatch();
    m_load = load;
    // This can start a fetch and emit stateChanged() at once; RecordRows::setSource() connects
    // only afterwards, so it reads the load's state itself.
    if (m_load)
        m_load->watch();
    emit loadChanged();
}

void RecordListModel::setLoadingMore(bool loadingMore)
{
    if (m_loadingMore == loadingMore)
        return;
    m_loadingMore = loadingMore;
    emit loadingMoreChanged();
}

} // namespace qelora

#pragma once

#include "core/state/RecordListModel.h"

#include <QSet>

#include <functional>
#include <variant>

namespace qelora {

// One page of a list that the server pages: its records and the number of
// the page after it (0: this is the last page).
template <class T>
struct RecordPage
{
    QList<T> items;
    int nextPage = 0;

    bool operator==(const RecordPage &) const = default;
};

// The load of a list's first page.
template <class T>
using ListLoad = LoadOf<RecordPage<T>>;

// The rows of a record list model: records of type T told apart by a key
// (K, the id). New data replaces the rows in place: rows whose key stays are
// kept (and updated when their record changed), the others are removed,
// inserted or moved, so views keep their delegates and their scroll
// position. The rows are a member of their model.
template <class T, class K = qint64>
class RecordRows : public RecordRowSource
{
public:
    using Key = std::function<K(const T &)>;
    using PageResult = std::variant<RecordPage<T>, Failure>;
    // Fetches one page of the list (the first is the load's own fetch).
    using PageFetcher = std::function<void(QObject *context, int page, std::function<void(PageResult)> done)>;

    RecordRows(RecordListModel &model, Key key) : m_model(model), m_key(std::move(key)) {}

    const QList<T> &records() const { return m_items; }

    // Shows the list of the load from now on; `more` fetches the pages
    // after the first (none: the list has one page).
    void setSource(ListLoad<T> *load, PageFetcher more = {})
    {
        if (m_model.load())
            QObject::disconnect(m_model.load(), nullptr, &m_model, nullptr);
        m_source = load;
        m_more = std::move(more);
        m_model.setLoad(load);
        QObject::connect(load, &Load::stateChanged, &m_model, [this] { follow(); });
        follow();
    }

    void setRecords(const QList<T> &items)
    {
        QSet<K> keys;
        for (const T &item : items)
            keys.insert(m_key(item));
        for (qsizetype row = m_items.size() - 1; row >= 0; --row) {
            if (!keys.contains(m_key(m_items.at(row)))) {
                m_model.beginRemoveRows({}, int(row), int(row));
                m_items.removeAt(row);
                m_model.endRemoveRows();
            }
        }
        for (qsizetype row = 0; row < items.size(); ++row) {
            const T &item = items.at(row);
            const K key = m_key(item);
            if (row < m_items.size() && m_key(m_items.at(row)) == key) {
                update(row, item);
                continue;
            }
            qsizetype from = -1;
            for (qsizetype later = row + 1; later < m_items.size(); ++later) {
                if (m_key(m_items.at(later)) == key) {
                    from = later;
                    break;
                }
            }
            if (from >= 0) {
                m_model.beginMoveRows({}, int(from), int(from), {}, int(row));
                m_items.move(from, row);
                m_model.endMoveRows();
                update(row, item);
            } else {
                m_model.beginInsertRows({}, int(row), int(row));
                m_items.insert(row, item);
                m_model.endInsertRows();
            }
        }
        if (m_items.size() > items.size()) {
            m_model.beginRemoveRows({}, int(items.size()), int(m_items.size() - 1));
            m_items.resize(items.size());
            m_model.endRemoveRows();
        }
    }

    int count() const override { return int(m_items.size()); }
    const void *recordAt(int row) const override { return &m_items.at(row); }
    QVariant recordVariant(int row) const override { return QVariant::fromValue(m_items.at(row)); }

    bool canFetchMore() const override
    {
        return m_more && m_nextPage > 0 && !m_moreFailed && !m_model.isLoadingMore() && m_source
            && m_source->isReady();
    }

    void fetchMore() override
    {
        if (!canFetchMore())
            return;
        m_model.setLoadingMore(true);
        const quint64 epoch = m_epoch;
        m_more(&m_model, m_nextPage, [this, epoch](PageResult result) {
            if (epoch != m_epoch)
                return; // the list was fetched again meanwhile
            m_model.setLoadingMore(false);
            if (auto *page = std::get_if<RecordPage<T>>(&result)) {
                QList<T> items = m_items;
                items.append(page->items);
                m_nextPage = page->nextPage;
                setRecords(items);
            } else {
                // Paging stops here until the list is fetched again.
                m_moreFailed = true;
            }
        });
    }

private:
    void update(qsizetype row, const T &item)
    {
        if (m_items.at(row) == item)
            return;
        m_items[row] = item;
        const QModelIndex changed = m_model.index(int(row));
        emit m_model.dataChanged(changed, changed);
    }

    void follow()
    {
        if (m_source->isLoading()) {
            // A new first page is coming: pages fetched after the old one no longer fit.
            ++m_epoch;
            m_moreFailed = false;
            m_model.setLoadingMore(false);
            return;
        }
        if (m_source->isReady()) {
            m_nextPage = m_source->value().nextPage;
            setRecords(m_source->value().items);
        }
    }

    RecordListModel &m_model;
    Key m_key;
    QPointer<ListLoad<T>> m_source;
    QList<T> m_items;
    PageFetcher m_more;
    int m_nextPage = 0;
    bool m_moreFailed = false;
    quint64 m_epoch = 0;
};

// A record list model of T for C++ use (tests, models without QML type of
// their own); the areas' QML models derive from RecordListModel and hold
// their RecordRows the same way.
template <class T, class K = qint64>
class RecordListModelOf : public RecordListModel
{
public:
    using Rows = RecordRows<T, K>;
    using PageResult = typename Rows::PageResult;

    explicit RecordListModelOf(typename Rows::Key key, QObject *parent = nullptr)
        : RecordListModel(T::staticMetaObject, parent), m_rows(*this, std::move(key))
    {
        setRows(&m_rows);
    }

    const QList<T> &records() const { return m_rows.records(); }
    void setSource(ListLoad<T> *load, typename Rows::PageFetcher more = {}) { m_rows.setSource(load, std::move(more)); }
    void setRecords(const QList<T> &items) { m_rows.setRecords(items); }

private:
    Rows m_rows;
};

} // namespace qelora

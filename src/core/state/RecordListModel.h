#pragma once

#include "core/state/Load.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class StateContainer;

// The rows behind a RecordListModel (RecordRows<T> in RecordList.h): the
// records of one type, and whether more of them can be fetched.
class RecordRowSource
{
public:
    virtual ~RecordRowSource() = default;
    virtual int count() const = 0;
    virtual const void *recordAt(int row) const = 0;
    virtual QVariant recordVariant(int row) const = 0;
    virtual bool canFetchMore() const = 0;
    virtual void fetchMore() = 0;
};

// A list of records (gadgets) for QML views. Each property of the record
// type is a role of the same name, and the role "record" is the whole
// record. A model shows the list of a load (`load`, for the load view; it is
// fetched while the model exists) and, where the server pages, fetches the
// following pages as the view scrolls. Models made in QML find their data in
// the App container of their engine. An area's model derives from this
// class and holds its RecordRows.
class RecordListModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY loadChanged)
    // A following page is being fetched.
    Q_PROPERTY(bool loadingMore READ isLoadingMore NOTIFY loadingMoreChanged)
    QML_ELEMENT
    QML_UNCREATABLE("a base of the areas' list models")

public:
    static constexpr int RecordRole = Qt::UserRole;
    ~RecordListModel() override;

    int count() const { return rowCount(); }
    Load *load() const { return m_load; }
    bool isLoadingMore() const { return m_loadingMore; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void countChanged();
    void loadChanged();
    void loadingMoreChanged();

protected:
    RecordListModel(const QMetaObject &recordType, QObject *parent);

    // Called once for a model made in QML, with the engine's container.
    virtual void attach(StateContainer &state);
    // The rows, which live as long as the model (a member of the area's model).
    void setRows(RecordRowSource *rows) { m_rows = rows; }

private:
    template <class T, class K>
    friend class RecordRows;

    // Shows the load from now on; it is fetched while the model exists.
    void setLoad(Load *load);
    void setLoadingMore(bool loadingMore);

    const QMetaObject &m_recordType;
    RecordRowSource *m_rows = nullptr;
    QPointer<Load> m_load;
    bool m_loadingMore = false;
};

} // namespace qelora

#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// The appointments of one list of the appointments screen ("upcoming",
// "completed" or "cancelled"), in the order of the source model, whose
// role "tab" tells each appointment's list. The roles are the source's.
class AppointmentTabModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AppointmentTabModel(QObject *parent = nullptr);

    QString tab() const { return m_tab; }
    void setTab(const QString &tab);
    int count() const { return rowCount(); }

signals:
    void tabChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_tab;
};

} // namespace qelora

#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/RecordList.h"
#include "features/marketplace/StoreAccount.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class ApiClient;
class StateContainer;

// StoreAccountsSource for the run (state.shared<StoreAccounts>()): one load
// per store key, GET "commerce/api/stores/{key}/accounts/". On "success" the
// "data" list (absent: empty) in the server's order; any other reply and any
// failure give an empty list, so a load always ends ready.
class StoreAccounts : public QObject
{
    Q_OBJECT
public:
    explicit StoreAccounts(StateContainer &state);

    ListLoad<StoreAccount> *accounts(const QString &storeKey);

private:
    ApiClient *m_api;
    LoadFamily<QString, ListLoad<StoreAccount>> m_loads;
};

// The accounts of one store, for the payment section:
// `StoreAccountsModel { storeKey: "al-shifa-pharmacy" }`. Roles: the
// properties of StoreAccount (id, channelTypeDisplay, accountTitle,
// accountNumber, rowTitle, choiceText, ...) and "record". `loaded` turns true
// once the store's load has answered (an empty list included).
class StoreAccountsModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString storeKey READ storeKey WRITE setStoreKey NOTIFY storeKeyChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    explicit StoreAccountsModel(QObject *parent = nullptr);
    StoreAccountsModel(StoreAccounts &accounts, QObject *parent = nullptr);

    const QList<StoreAccount> &records() const { return m_rows.records(); }
    // The loads to follow (a model made in C++ is given them).
    void setAccounts(StoreAccounts *accounts);
    QString storeKey() const { return m_storeKey; }
    void setStoreKey(const QString &key);
    bool isLoaded() const;

signals:
    void storeKeyChanged();
    void loadedChanged();

protected:
    void attach(StateContainer &state) override;

private:
    void follow();

    RecordRows<StoreAccount, QString> m_rows;
    QPointer<StoreAccounts> m_accounts;
    QString m_storeKey;
    bool m_loaded = false;
};

// The text of the payment section for a store without accounts.
QString noStoreAccountsText();

} // namespace qelora

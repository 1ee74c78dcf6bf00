/*
 * Loads the payment accounts of stores, one load per store key, and shows one store's load as a
 * QML list model. StoreAccounts builds a load when a key calls for it; StoreAccountsModel asks it
 * for the load of its current key, takes its rows from there and mirrors its state in `loaded`.
 * Models that follow the same StoreAccounts share the loads.
 */
#include "features/marketplace/StoreAccounts.h"

#include "core/api/ApiClient.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/Catalogue.h"

#include <QCoreApplication>

namespace qelora {

QString noStoreAccountsText()
{
    return QCoreApplication::translate("qelora::StoreAccounts",
                                       QT_TRANSLATE_NOOP("qelora::StoreAccounts",
                                                         "يرجى التواصل مع البائع لتزويدكم بالحسابات."));
}

StoreAccounts::StoreAccounts(StateContainer &state)
    : m_api(&state.api()),
      m_loads([this](const QString &key) {
          return new ListLoad<StoreAccount>(
              envelopeFetcher<RecordPage<StoreAccount>>(
                  m_api, QStringLiteral("commerce/api/stores/%1/accounts/").arg(pathSegment(key)), {},
                  [](const json::Json &data) -> std::optional<RecordPage<StoreAccount>> {
                      // Null data counts as an answer with no accounts, while data that can't be
                      // read as a list ends in nullopt below and takes the failure policy's empty
                      // page.
                      if (data.is_null())
                          return RecordPage<StoreAccount>{};
                      if (auto accounts = json::readRecordList(data, readStoreAccount))
                          return RecordPage<StoreAccount>{std::move(*accounts), 0};
                      return std::nullopt;
                  },
                  FailurePolicy<RecordPage<StoreAccount>>::fallbackOnFailure({})),
              RecordPage<StoreAccount>(), this);
      })
{
}

ListLoad<StoreAccount> *StoreAccounts::accounts(const QString &storeKey)
{
    return m_loads.get(storeKey);
}

namespace {
QString accountKey(const StoreAccount &account)
{
    return account.id;
}
} // namespace

StoreAccountsModel::StoreAccountsModel(QObject *parent)
    : RecordListModel(StoreAccount::staticMetaObject, parent), m_rows(*this, accountKey)
{
    setRows(&m_rows);
}

StoreAccountsModel::StoreAccountsModel(StoreAccounts &accounts, QObject *parent) : StoreAccountsModel(parent)
{
    m_accounts = &accounts;
}

void StoreAccountsModel::attach(StateContainer &state)
{
    setAccounts(state.shared<StoreAccounts>());
}

void StoreAccountsModel::setAccounts(StoreAccounts *accounts)
{
    m_accounts = accounts;
    follow();
}

void StoreAccountsModel::setStoreKey(const QString &key)
{
    if (key == m_storeKey)
        return;
    m_storeKey = key;
    emit storeKeyChanged();
    follow();
}

bool StoreAccountsModel::isLoaded() const
{
    return m_loaded;
}

void StoreAccountsModel::follow()
{
    // Both the loads and a key are needed. They may be set in either order, because each setter
    // calls follow() and the later call gets past this check.
    if (!m_accounts || m_storeKey.isEmpty())
        return;
    ListLoad<StoreAccount> *load = m_accounts->accounts(m_storeKey);
    m_rows.setSource(load);
    const auto update = [this, load] {
        // A refresh still counts as loaded, so `loaded` does not drop to false while known rows
        // are fetched again.
        const bool loaded = load->isReady() || load->isRefreshing();
        if (loaded != m_loaded) {
            m_loaded = loaded;
            emit loadedChanged();
        }
    };
    connect(load, &Load::stateChanged, this, update);
    // The load may have been ready before the connection was made, in which case no signal would
    // come, so its present state is read at once.
    update();
}

} // namespace qelora

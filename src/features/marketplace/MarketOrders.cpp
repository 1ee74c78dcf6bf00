/*
 * Keeps the patient's orders as shared loads, one per status and one per order id, and offers them
 * to QML. The row model and the single-order source each ask the shared MarketOrders for the load
 * of their current key, and their follow() moves them to another load when the key changes. Until
 * they have a MarketOrders, a new key is only stored and follow() starts nothing. The search proxy
 * filters records its source model already holds, so typing a query sends no request.
 */
#include "features/marketplace/MarketOrders.h"

#include "core/api/ApiClient.h"
#include "core/platform/DesktopServices.h"
#include "core/session/AuthService.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/Catalogue.h"

#include "BuildSettings.h"

#include <QJSEngine>

namespace qelora {

QString orderLoadFailureText()
{
    return QStringLiteral("تعذر تحميل بيانات الطلب");
}

MarketOrders::MarketOrders(StateContainer &state)
    : m_state(state),
      m_api(&state.api()),
      m_lists([this](const QString &status) {
          // The key becomes the request's filter: "draft" adds status=draft, while "" adds no
          // parameter and so asks for every order.
          QueryItems query;
          if (!status.isEmpty())
              query.append({QStringLiteral("status"), status});
          auto *load = new ListLoad<MarketOrder>(
              envelopeFetcher<RecordPage<MarketOrder>>(
                  m_api, QStringLiteral("commerce/api/my-orders/"), query,
                  [](const json::Json &data) -> std::optional<RecordPage<MarketOrder>> {
                      if (auto orders = json::readRecordList(data, readMarketOrder))
                          return RecordPage<MarketOrder>{std::move(*orders), 0};
                      return std::nullopt;
                  },
                  FailurePolicy<RecordPage<MarketOrder>>::fallbackOnFailure({})),
              RecordPage<MarketOrder>(), this);
          load->belongsToPatient(m_state.auth());
          m_state.invalidation().follow(load, marketOrdersTopic);
          return load;
      }),
      m_orders([this](const QString &id) {
          // Unlike a list, a failed order stays an error for the page to show. This load does not
          // follow marketOrdersTopic, so invalidateLists() leaves it alone; invalidateOrder() is
          // the way to refresh it.
          auto *load = new LoadOf<MarketOrder>(
              envelopeFetcher<MarketOrder>(
                  m_api, QStringLiteral("commerce/api/orders/%1/").arg(pathSegment(id)), {},
                  [](const json::Json &data) { return json::readRecord(data, readMarketOrder); },
                  FailurePolicy<MarketOrder>::error(orderLoadFailureText())),
              MarketOrder(), this);
          // Another patient's order is never kept: the next showing asks again.
          connect(m_state.auth(), &AuthStateHolder::patientChanged, load, &Load::invalidate);
          return load;
      }),
      m_whatsAppHost(QString::fromUtf8(settings::whatsAppHost))
{
}

MarketOrders *MarketOrders::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    MarketOrders *orders = state->shared<MarketOrders>();
    // The container shares this object with C++ users, so the QML engine must not take ownership
    // and delete it.
    QJSEngine::setObjectOwnership(orders, QJSEngine::CppOwnership);
    return orders;
}

ListLoad<MarketOrder> *MarketOrders::myOrders(const QString &status)
{
    return m_lists.get(status);
}

LoadOf<MarketOrder> *MarketOrders::order(const QString &id)
{
    return m_orders.get(id);
}

void MarketOrders::invalidateLists()
{
    m_state.invalidation().invalidate(marketOrdersTopic);
}

void MarketOrders::invalidateOrder(const QString &id)
{
    order(id)->invalidate();
}

QVariantList MarketOrders::tabRows() const
{
    QVariantList rows;
    for (const OrderTab &tab : orderTabs()) {
        rows.append(QVariantMap{{QStringLiteral("icon"), tab.icon},
                                {QStringLiteral("label"), tab.label},
                                {QStringLiteral("status"), tab.status}});
    }
    return rows;
}

// Computed once per call with no change signal, so a screen has to call again for the text to move
// on.
QString MarketOrders::countdown(const MarketOrder &order) const
{
    return reservationCountdown(order, m_state.clock().now()).value_or(QString());
}

QString MarketOrders::whatsAppUrl(const MarketOrder &order) const
{
    return orderWhatsAppUrl(order, m_whatsAppHost);
}

bool MarketOrders::openOrderWhatsApp(const MarketOrder &order)
{
    // The address is already percent-encoded, so it is parsed as such. StrictMode makes a
    // malformed one invalid instead of repairing it, and then nothing is opened.
    const QUrl url = QUrl::fromEncoded(whatsAppUrl(order).toLatin1(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    return m_state.shared<DesktopServices>()->openUrl(url);
}

namespace {
QString orderKey(const MarketOrder &order)
{
    return order.id;
}
} // namespace

MyOrdersModel::MyOrdersModel(QObject *parent)
    : RecordListModel(MarketOrder::staticMetaObject, parent), m_rows(*this, orderKey)
{
    // m_rows is built after the base class, so it can only be handed over here, not through the
    // base constructor.
    setRows(&m_rows);
}

MyOrdersModel::MyOrdersModel(MarketOrders &orders, const QString &status, QObject *parent) : MyOrdersModel(parent)
{
    m_orders = &orders;
    m_status = status;
    follow();
}

// A status set earlier is already in m_status, so the first follow() asks for the right list.
void MyOrdersModel::attach(StateContainer &state)
{
    m_orders = state.shared<MarketOrders>();
    follow();
}

void MyOrdersModel::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    // Stored before the signal so that handlers read the new status; the rows still come from the
    // old list until follow() runs.
    m_status = status;
    emit statusChanged();
    follow();
}

void MyOrdersModel::follow()
{
    if (m_orders)
        m_rows.setSource(m_orders->myOrders(m_status));
}

// count is simply rowCount(), so its signal is raised from the model's own row signals. It may
// fire with the number unchanged, as after a new layout.
OrderFilterModel::OrderFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &OrderFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &OrderFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &OrderFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &OrderFilterModel::countChanged);
}

void OrderFilterModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    // Must be stored before the filter is invalidated, because filterAcceptsRow() reads m_query.
    m_query = query;
    invalidateRowsFilter();
    emit queryChanged();
    emit countChanged();
}

// A row without a MarketOrder under RecordRole is left out even when the query is empty.
bool OrderFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const QVariant record = sourceModel()->index(sourceRow, 0, sourceParent).data(RecordListModel::RecordRole);
    if (!record.canConvert<MarketOrder>())
        return false;
    return orderMatchesQuery(record.value<MarketOrder>(), m_query);
}

OrderSource::OrderSource(QObject *parent) : QObject(parent) {}

OrderSource::OrderSource(MarketOrders &orders, QObject *parent) : QObject(parent), m_orders(&orders) {}

OrderSource::~OrderSource()
{
    // Balances the watch() made in follow(). The load is not owned here and may already be gone,
    // in which case the QPointer is null.
    if (m_load)
        m_load->unwatch();
}

void OrderSource::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this)) {
        m_orders = state->shared<MarketOrders>();
        follow();
    }
}

void OrderSource::setOrderId(const QString &id)
{
    if (id == m_orderId)
        return;
    m_orderId = id;
    // follow() returns early when the load stays the same, for instance before
    // componentComplete(), so the signals are sent here as well. When the load does change, both
    // are emitted twice.
    follow();
    emit orderIdChanged();
    emit changed();
}

void OrderSource::follow()
{
    LoadOf<MarketOrder> *next = m_orders && !m_orderId.isEmpty() ? m_orders->order(m_orderId) : nullptr;
    // Keeps watch() and unwatch() paired: staying on the same load must not watch it a second
    // time.
    if (next == m_load)
        return;
    if (m_load) {
        // Disconnected first, so that nothing the old load reports while being released reaches
        // this object.
        disconnect(m_load, nullptr, this, nullptr);
        m_load->unwatch();
    }
    m_load = next;
    if (m_load) {
        // Connected before watch(), so a state change that watch() itself causes is not missed.
        connect(m_load, &Load::stateChanged, this, &OrderSource::changed);
        m_load->watch();
    }
    // orderIdChanged is also the notify signal of the load property, hence its emission when only
    // the load has changed.
    emit orderIdChanged();
    emit changed();
}

Load *OrderSource::load() const
{
    return m_load;
}

// Refreshing counts as known, so a page can keep showing its order while it is fetched again.
bool OrderSource::isKnown() const
{
    return m_load && (m_load->isReady() || m_load->isRefreshing());
}

// Without a load this is a default MarketOrder, whose status is "pending_payment" and which
// therefore reads as awaiting payment. Check isKnown() before relying on it.
MarketOrder OrderSource::order() const
{
    return m_load ? m_load->value() : MarketOrder();
}

} // namespace qelora

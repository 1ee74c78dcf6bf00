#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/RecordList.h"
#include "features/marketplace/MarketOrder.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class ApiClient;
class Clock;
class StateContainer;

// The topic that every list of the patient's orders follows: an action that
// changes orders (a purchase, a cancellation, a payment proof) invalidates it.
inline const QString marketOrdersTopic = QStringLiteral("market-orders");

// The patient's orders for the run (state.shared<MarketOrders>()):
// - MyOrdersSource, one load per status ("" for all): GET
//   "commerce/api/my-orders/" with "status" when the key is not empty. Empty
//   without any request while signed out; every failure gives an empty list.
//   Fetched again when the patient changes and when the topic is invalidated.
// - OrderSource, one load per order id: GET "commerce/api/orders/{id}/". A
//   refusal is the load's error, with the server's message or "تعذر تحميل
//   بيانات الطلب"; a transport failure passes through. Fetched again when the
//   patient changes.
// For the screens it also gives ORDER_TABS, the reservation countdown (at the
// container's clock) and the WhatsApp link of an order.
class MarketOrders : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // ORDER_TABS: {icon, label, status}, in tab order.
    Q_PROPERTY(QVariantList tabs READ tabRows CONSTANT)

public:
    explicit MarketOrders(StateContainer &state);
    static MarketOrders *create(QQmlEngine *qml, QJSEngine *js);

    ListLoad<MarketOrder> *myOrders(const QString &status);
    LoadOf<MarketOrder> *order(const QString &id);

    // Marks every list stale (they fetch again when next shown).
    void invalidateLists();
    void invalidateOrder(const QString &id);

    QVariantList tabRows() const;

    // reservationCountdown at the container's clock; "" for nothing.
    Q_INVOKABLE QString countdown(const qelora::MarketOrder &order) const;
    // The click-to-chat address of the order, on the build's WhatsApp host.
    Q_INVOKABLE QString whatsAppUrl(const qelora::MarketOrder &order) const;
    // Hands the WhatsApp link to the system (another application, through
    // the desktop services); returns whether it was handed over.
    Q_INVOKABLE bool openOrderWhatsApp(const qelora::MarketOrder &order);

    // Tests replace the host.
    void setWhatsAppHost(const QString &host) { m_whatsAppHost = host; }

private:
    StateContainer &m_state;
    ApiClient *m_api;
    LoadFamily<QString, ListLoad<MarketOrder>> m_lists;
    LoadFamily<QString, LoadOf<MarketOrder>> m_orders;
    QString m_whatsAppHost;
};

// The text of a refused order request without message.
QString orderLoadFailureText();

// The patient's orders of one status ("" for all), for an orders tab:
// `MyOrdersModel { status: "pending_payment" }`. Roles: the properties of
// MarketOrder (id, orderNumber, status, statusDisplay, currencyDisplay,
// grandTotal, deliveryRecipientName, deliveryPhone, sellerStoreName, items,
// totalItemsCount, hasDeliveryManifest, deliveryManifest, hasCourierPhone,
// createdDate, isAwaitingPayment, statusTone, statusColour, statusIcon,
// greenBanner, reservedUntil, ...) and "record", the whole MarketOrder.
class MyOrdersModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)

public:
    explicit MyOrdersModel(QObject *parent = nullptr);
    MyOrdersModel(MarketOrders &orders, const QString &status, QObject *parent = nullptr);

    const QList<MarketOrder> &records() const { return m_rows.records(); }
    QString status() const { return m_status; }
    void setStatus(const QString &status);

signals:
    void statusChanged();

protected:
    void attach(StateContainer &state) override;

private:
    void follow();

    RecordRows<MarketOrder, QString> m_rows;
    QPointer<MarketOrders> m_orders;
    QString m_status;
};

// The orders of a source model that match the screen's search (see
// orderMatchesQuery), in the source's order. The roles are the source's.
class OrderFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit OrderFilterModel(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int count() const { return rowCount(); }

signals:
    void queryChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_query;
};

// One order by id, for its page: `OrderSource { orderId: root.orderId }`.
// The order is fetched while this object exists.
class OrderSource : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY orderIdChanged)
    // The order has been read at least once.
    Q_PROPERTY(bool known READ isKnown NOTIFY changed)
    Q_PROPERTY(qelora::MarketOrder order READ order NOTIFY changed)

public:
    explicit OrderSource(QObject *parent = nullptr);
    explicit OrderSource(MarketOrders &orders, QObject *parent = nullptr);
    ~OrderSource() override;

    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &id);
    Load *load() const;
    bool isKnown() const;
    MarketOrder order() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void orderIdChanged();
    void changed();

private:
    void follow();

    QPointer<MarketOrders> m_orders;
    QString m_orderId;
    QPointer<LoadOf<MarketOrder>> m_load;
};

} // namespace qelora

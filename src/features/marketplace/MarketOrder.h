#pragma once

#include "core/api/JsonRead.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// One line of an order.
struct OrderItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString itemTitle MEMBER itemTitle)
    Q_PROPERTY(double quantity READ quantityValue)
    Q_PROPERTY(double unitPrice MEMBER unitPrice)
    Q_PROPERTY(double discountAmount MEMBER discountAmount)
    Q_PROPERTY(double lineTotal MEMBER lineTotal)
    QML_VALUE_TYPE(orderItem)

public:
    QString id;
    QString itemTitle = QStringLiteral("صنف طبي");
    QString skuCode;
    qint64 quantity = 1;
    double unitPrice = 0;
    double discountAmount = 0;
    double lineTotal = 0;
    QString listing;

    double quantityValue() const { return double(quantity); }

    bool operator==(const OrderItem &) const = default;
};

// The courier of an order.
struct DeliveryManifest
{
    Q_GADGET
    Q_PROPERTY(QString manifestNumber MEMBER manifestNumber)
    Q_PROPERTY(QString driverName MEMBER driverName)
    Q_PROPERTY(QString driverPhone MEMBER driverPhone)
    Q_PROPERTY(bool isCashOnDelivery MEMBER isCashOnDelivery)
    Q_PROPERTY(double codAmountToCollect MEMBER codAmountToCollect)
    QML_VALUE_TYPE(deliveryManifest)

public:
    QString id;
    QString manifestNumber;
    QString driverName;
    QString driverPhone;
    QString assignedDriverName;
    bool isCashOnDelivery = false;
    double codAmountToCollect = 0;
    QString dispatchedAt;
    QString deliveredAt;
    QString deliveryNotes;

    bool operator==(const DeliveryManifest &) const = default;
};

// The payment proof last submitted for an order, as the server reports it.
struct PaymentProof
{
    Q_GADGET
    Q_PROPERTY(QString channelType MEMBER channelType)
    Q_PROPERTY(QString transactionReference MEMBER transactionReference)
    Q_PROPERTY(double depositedAmount MEMBER depositedAmount)
    Q_PROPERTY(bool isVerified MEMBER isVerified)
    Q_PROPERTY(QString rejectionReason MEMBER rejectionReason)
    QML_VALUE_TYPE(paymentProof)

public:
    QString id;
    QString channelType;
    QString channelTypeDisplay;
    QString transactionReference;
    QString senderFullName;
    QString senderPhone;
    double depositedAmount = 0;
    QString depositedCurrency;
    QString currencyDisplay;
    QString receiptImageUrl;
    bool isVerified = false;
    QString verifiedByName;
    QString verifiedAt;
    QString rejectionReason;

    bool operator==(const PaymentProof &) const = default;
};

// How an order's status is shown, and what the patient may do with it.
struct OrderStatusInfo
{
    // "orange", "green", "blue" or "red".
    QString tone;
    QColor colour;
    // A Material icon name.
    QString icon;
    // The card offers the receipt and the cancellation (else WhatsApp).
    bool awaitingPayment = false;
    // The detail screen's banner is green (else orange).
    bool greenBanner = false;
};

// The status table; an unknown status is red with the cancel icon.
OrderStatusInfo orderStatusInfo(const QString &status);
// "pending_payment" and "draft".
bool isAwaitingPayment(const QString &status);

// A tab of the orders screen: its icon, label and the status it asks for
// ("" for every order).
struct OrderTab
{
    QString icon;
    QString label;
    QString status;
};
// ORDER_TABS, in tab order.
const QList<OrderTab> &orderTabs();

// An order of the patient.
struct MarketOrder
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString orderNumber MEMBER orderNumber)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusDisplay MEMBER statusDisplay)
    Q_PROPERTY(QString currencyDisplay MEMBER currencyDisplay)
    Q_PROPERTY(double subtotalAmount MEMBER subtotalAmount)
    Q_PROPERTY(double discountAmount MEMBER discountAmount)
    Q_PROPERTY(double deliveryFee MEMBER deliveryFee)
    Q_PROPERTY(double grandTotal MEMBER grandTotal)
    Q_PROPERTY(QString deliveryRecipientName MEMBER deliveryRecipientName)
    Q_PROPERTY(QString deliveryPhone MEMBER deliveryPhone)
    Q_PROPERTY(QString deliveryAddress READ deliveryAddressText)
    Q_PROPERTY(QString stockReservationExpiresAt READ stockReservationExpiresAtText)
    Q_PROPERTY(bool hasReservationExpiry READ hasReservationExpiry)
    Q_PROPERTY(bool isExpired MEMBER isExpired)
    Q_PROPERTY(QString sellerStoreName MEMBER sellerStoreName)
    Q_PROPERTY(QString sellerStoreSlug MEMBER sellerStoreSlug)
    // The items as OrderItem values.
    Q_PROPERTY(QVariantList items READ itemList)
    Q_PROPERTY(double itemCount READ itemCount)
    Q_PROPERTY(double totalItemsCount READ totalItemsCountValue)
    Q_PROPERTY(bool hasPaymentProof READ hasPaymentProof)
    Q_PROPERTY(qelora::PaymentProof paymentProof READ paymentProofOrEmpty)
    Q_PROPERTY(bool hasDeliveryManifest READ hasDeliveryManifest)
    Q_PROPERTY(qelora::DeliveryManifest deliveryManifest READ deliveryManifestOrEmpty)
    // The courier box of a card: a manifest with a driver's phone.
    Q_PROPERTY(bool hasCourierPhone READ hasCourierPhone)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    // The date part of created_at (the text before its first "T").
    Q_PROPERTY(QString createdDate READ createdDate)
    // From the status table.
    Q_PROPERTY(bool isAwaitingPayment READ awaitingPayment)
    Q_PROPERTY(QString statusTone READ statusTone)
    Q_PROPERTY(QColor statusColour READ statusColour)
    Q_PROPERTY(QString statusIcon READ statusIcon)
    Q_PROPERTY(bool greenBanner READ greenBanner)
    // The banner's colour: the table's green when greenBanner, else its orange.
    Q_PROPERTY(QColor bannerColour READ bannerColour)
    // The reservation's end as the server wrote it: the first five
    // characters after the last "T" of the expiry ("" without one).
    Q_PROPERTY(QString reservedUntil READ reservedUntil)
    QML_VALUE_TYPE(marketOrder)

public:
    static inline const QString defaultStatus = QStringLiteral("pending_payment");

    QString id;
    QString orderNumber;
    std::optional<QString> orderScope;
    QString status = defaultStatus;
    QString statusDisplay = QStringLiteral("بانتظار السداد");
    std::optional<QString> currency;
    QString currencyDisplay = QStringLiteral("ريال يمني");
    double subtotalAmount = 0;
    double discountAmount = 0;
    double deliveryFee = 0;
    double grandTotal = 0;
    QString deliveryRecipientName;
    QString deliveryPhone;
    std::optional<QString> deliveryAddress;
    std::optional<QString> orderNotes;
    std::optional<QString> stockReservationExpiresAt;
    bool isExpired = false;
    QString sellerStoreName = QStringLiteral("المتجر الطبي المعتمد");
    QString sellerStoreSlug;
    std::optional<QString> buyerName;
    QList<OrderItem> items;
    qint64 totalItemsCount = 0;
    std::optional<PaymentProof> paymentProof;
    std::optional<DeliveryManifest> deliveryManifest;
    QString createdAt;

    QString deliveryAddressText() const { return deliveryAddress.value_or(QString()); }
    QString stockReservationExpiresAtText() const { return stockReservationExpiresAt.value_or(QString()); }
    bool hasReservationExpiry() const { return stockReservationExpiresAt.has_value(); }
    QVariantList itemList() const;
    double itemCount() const { return double(items.size()); }
    double totalItemsCountValue() const { return double(totalItemsCount); }
    bool hasPaymentProof() const { return paymentProof.has_value(); }
    PaymentProof paymentProofOrEmpty() const { return paymentProof.value_or(PaymentProof()); }
    bool hasDeliveryManifest() const { return deliveryManifest.has_value(); }
    DeliveryManifest deliveryManifestOrEmpty() const { return deliveryManifest.value_or(DeliveryManifest()); }
    bool hasCourierPhone() const { return deliveryManifest && !deliveryManifest->driverPhone.isEmpty(); }
    QString createdDate() const { return createdAt.section(QLatin1Char('T'), 0, 0); }
    bool awaitingPayment() const { return isAwaitingPayment(status); }
    QString statusTone() const { return orderStatusInfo(status).tone; }
    QColor statusColour() const { return orderStatusInfo(status).colour; }
    QString statusIcon() const { return orderStatusInfo(status).icon; }
    bool greenBanner() const { return orderStatusInfo(status).greenBanner; }
    QColor bannerColour() const;
    QString reservedUntil() const;

    bool operator==(const MarketOrder &) const = default;
};

OrderItem readOrderItem(const json::ObjectReader &reader);
DeliveryManifest readDeliveryManifest(const json::ObjectReader &reader);
PaymentProof readPaymentProof(const json::ObjectReader &reader);
// "items" must be a list of objects (else the order is unreadable);
// "payment_proof" and "delivery_manifest" are read when they are objects and
// absent otherwise; "total_items_count" defaults to the number of items.
MarketOrder readMarketOrder(const json::ObjectReader &reader);

// The remaining time of the order's stock reservation at `now`: nothing
// without an expiry or when it does not parse (ISO 8601; with a zone it is
// an instant, without one local time); "انتهت مهلة الحجز" once past;
// "متبقي {minutes} دقيقة" under an hour; "متبقي {hours} ساعة و {minutes}
// دقيقة" otherwise (whole hours, and whole minutes modulo 60).
std::optional<QString> reservationCountdown(const MarketOrder &order, const QDateTime &now);

// The WhatsApp message about an order: five lines joined by line feeds.
QString orderWhatsAppMessage(const MarketOrder &order);
// The click-to-chat address: https://{host}/{digits of delivery_phone}
// ?text={the message, percent-encoded as a URI component}.
QString orderWhatsAppUrl(const MarketOrder &order, const QString &host);

// The orders screen's search: the query (trimmed, lower-cased) is empty, or
// is contained in the order number, the store's name or the recipient's
// name, each lower-cased.
bool orderMatchesQuery(const MarketOrder &order, const QString &query);

} // namespace qelora

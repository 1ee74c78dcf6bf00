#pragma once

#include "core/api/ApiCall.h"
#include "features/marketplace/MarketOrder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// What a purchase sends: the delivery address and phone, the listing and its
// quantity, and the patient's notes for the seller.
struct BuyNowRequest
{
    QString deliveryAddress;
    QString deliveryPhone;
    QString listingId;
    QString customerNotes;
    qint64 quantity = 1;
};

// What a payment proof sends for an order: the store account paid into, the
// transfer's number, the depositor's name and phone, the amount (always the
// order's grand total) and the receipt's local path.
struct PaymentProofRequest
{
    QString orderId;
    QString destinationAccountId;
    QString transactionReference;
    QString senderFullName;
    QString senderPhone;
    double depositedAmount = 0;
    QString receiptPath;
};

// The multipart form of a payment proof, parts in this order:
// destination_account_id, transaction_reference, sender_full_name and
// sender_phone (the three trimmed), deposited_amount (decimal text with at
// least one fraction digit: 1500 -> "1500.0"), then the file part
// receipt_image streamed from the receipt's path (named after the path's
// last component, whatever its separator).
MultipartForm paymentProofForm(const PaymentProofRequest &request);

// The JSON body of a purchase, keys in this order: listing_id, quantity,
// delivery_address, delivery_phone, delivery_recipient_name (always ""),
// customer_notes.
json::Json buyNowBody(const BuyNowRequest &request);

// The marketplace's state-changing operations, sharing one action state for
// the run (state.shared<CommerceActions>()): a running purchase shows as
// running on every screen that watches it, and the last failure stays until
// the next action starts. An operation asked for while another runs is not
// started.
class CommerceActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The shared state: running, failed and the failure's Arabic text.
    Q_PROPERTY(qelora::Action *state READ state CONSTANT)

public:
    using Bought = std::function<void(std::optional<MarketOrder>)>;

    explicit CommerceActions(StateContainer &state);
    static CommerceActions *create(QQmlEngine *qml, QJSEngine *js);

    Action *state() const { return m_action; }

    // POST "commerce/api/checkout/buy-now/". On "success" every list of the
    // patient's orders is marked stale and `done` gets the created order;
    // otherwise the state holds the failure (the server's message, or
    // "فشلت عملية الشراء المباشر") and `done` gets nothing. Returns whether
    // the purchase started (`done` is not called otherwise).
    bool buyNow(const BuyNowRequest &request, Bought done);

    // POST "commerce/api/orders/{id}/cancel/" without a body. On "success"
    // the order and every list of orders are marked stale and `done` gets
    // true; a refusal on a success status is "فشل إلغاء الطلب", and any
    // failure leaves the state failed and gives false.
    bool cancelOrder(const QString &orderId, std::function<void(bool)> done);
    // The same for QML; cancelFinished() tells the outcome.
    Q_INVOKABLE void cancelOrder(const QString &orderId);

    // POST "commerce/api/orders/{id}/submit-proof/" with paymentProofForm.
    // On "success" the order and every list of orders are marked stale and
    // `done` gets true; otherwise the state holds the failure (the server's
    // message, or "فشل رفع السند المالي") and `done` gets false. Returns
    // whether the submission started.
    bool submitPaymentProof(const PaymentProofRequest &request, std::function<void(bool)> done);

signals:
    void cancelFinished(const QString &orderId, bool cancelled);

private:
    StateContainer &m_state;
    Action *m_action;
};

// The texts of a refused purchase and cancellation without message.
QString buyNowFailureText();
QString cancelOrderFailureText();
QString paymentProofFailureText();

} // namespace qelora

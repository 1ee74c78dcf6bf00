/*
 * Sends the marketplace's write requests: buying a listing, cancelling an order and submitting a
 * payment proof. All three run through one shared action, which carries the running state and the
 * failure for whoever shows them. Each reply is sorted into a failed call, a refusal by the server
 * or a success, and a success marks the affected order data stale. Then the action is finished
 * first and the caller's callback runs second.
 */
#include "features/marketplace/CommerceActions.h"

#include "core/api/ApiClient.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "core/ui/Format.h"
#include "features/marketplace/Catalogue.h"
#include "features/marketplace/MarketOrders.h"

#include <QJSEngine>
#include <QPointer>

namespace qelora {

QString buyNowFailureText()
{
    return QStringLiteral("فشلت عملية الشراء المباشر");
}

QString cancelOrderFailureText()
{
    return QStringLiteral("فشل إلغاء الطلب");
}

QString paymentProofFailureText()
{
    return QStringLiteral("فشل رفع السند المالي");
}

// The typed texts are trimmed here, while the account id goes out exactly as given.
MultipartForm paymentProofForm(const PaymentProofRequest &request)
{
    MultipartForm form;
    form.fields = {{QStringLiteral("destination_account_id"), request.destinationAccountId},
                   {QStringLiteral("transaction_reference"), request.transactionReference.trimmed()},
                   {QStringLiteral("sender_full_name"), request.senderFullName.trimmed()},
                   {QStringLiteral("sender_phone"), request.senderPhone.trimmed()},
                   {QStringLiteral("deposited_amount"), decimalText(request.depositedAmount)}};
    form.files = {FilePart{QStringLiteral("receipt_image"), request.receiptPath}};
    return form;
}

// The texts are sent as they come, so trimming is up to the caller, as CheckoutForm::submit()
// does. The recipient name is always sent empty.
json::Json buyNowBody(const BuyNowRequest &request)
{
    json::Json body = json::Json::object();
    body["listing_id"] = request.listingId.toStdString();
    body["quantity"] = request.quantity;
    body["delivery_address"] = request.deliveryAddress.toStdString();
    body["delivery_phone"] = request.deliveryPhone.toStdString();
    body["delivery_recipient_name"] = "";
    body["customer_notes"] = request.customerNotes.toStdString();
    return body;
}

CommerceActions::CommerceActions(StateContainer &state) : m_state(state), m_action(new Action(this)) {}

CommerceActions *CommerceActions::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    CommerceActions *actions = state->shared<CommerceActions>();
    // The container shares this object with C++ users, so the QML engine must not delete it when
    // its own references are gone.
    QJSEngine::setObjectOwnership(actions, QJSEngine::CppOwnership);
    return actions;
}

bool CommerceActions::buyNow(const BuyNowRequest &request, Bought done)
{
    StateContainer *state = &m_state;
    // The request and the callback are captured by value, because the caller's request may be a
    // local that is gone when the answer arrives.
    return m_action->run([state, request, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(QStringLiteral("commerce/api/checkout/buy-now/"), buyNowBody(request));
        call->onFinished(context, [state, done, finish](const ApiCall &finished) {
            std::optional<MarketOrder> order;
            std::optional<Failure> failure;
            if (!finished.succeeded()) {
                failure = finished.failure();
            } else if (!finished.response().isSuccessEnvelope()) {
                failure = ApiFailure::fromEnvelope(finished.response(), buyNowFailureText());
            } else {
                // The server made the order: the lists are stale whatever
                // becomes of reading it.
                state->shared<MarketOrders>()->invalidateLists();
                order = json::readRecord(finished.response().data(), readMarketOrder);
                // A success reply that cannot be read as an order still counts as a failure for
                // the caller, since there is no order to hand over.
                if (!order)
                    failure = OtherFailure{buyNowFailureText()};
            }
            // The action must hold its outcome before the callback runs: CheckoutForm reads the
            // action's error text from inside that callback.
            finish(failure);
            // The callback gets an order only when no failure was noted, so an empty value is its
            // sign of failure.
            if (done)
                done(failure ? std::nullopt : order);
        });
    });
}

bool CommerceActions::cancelOrder(const QString &orderId, std::function<void(bool)> done)
{
    StateContainer *state = &m_state;
    return m_action->run([state, orderId, done](QObject *context, Action::Done finish) {
        // The id is encoded as one path segment, so an id such as "a/b" cannot change which
        // endpoint is called.
        ApiCall *call = state->api().post(QStringLiteral("commerce/api/orders/%1/cancel/").arg(pathSegment(orderId)));
        call->onFinished(context, [state, orderId, done, finish](const ApiCall &finished) {
            std::optional<Failure> failure;
            if (!finished.succeeded()) {
                failure = finished.failure();
            } else if (!finished.response().isSuccessEnvelope()) {
                // A refused cancellation shows this fixed text, unlike the other two actions,
                // which build theirs from the server's reply.
                failure = ApiFailure{cancelOrderFailureText()};
            } else {
                MarketOrders *orders = state->shared<MarketOrders>();
                // Both the order's own record and the lists that show it are stale now. They are
                // marked before the action finishes, so code that reacts to the end already finds
                // them invalidated.
                orders->invalidateOrder(orderId);
                orders->invalidateLists();
            }
            finish(failure);
            if (done)
                done(!failure);
        });
    });
}

bool CommerceActions::submitPaymentProof(const PaymentProofRequest &request, std::function<void(bool)> done)
{
    StateContainer *state = &m_state;
    const QString orderId = request.orderId;
    // The form is built before the action runs and captured by value, so nothing later depends on
    // the caller's request.
    const MultipartForm form = paymentProofForm(request);
    return m_action->run([state, orderId, form, done](QObject *context, Action::Done finish) {
        ApiCall *call =
            state->api().post(QStringLiteral("commerce/api/orders/%1/submit-proof/").arg(pathSegment(orderId)), form);
        call->onFinished(context, [state, orderId, done, finish](const ApiCall &finished) {
            std::optional<Failure> failure;
            if (!finished.succeeded()) {
                failure = finished.failure();
            } else if (!finished.response().isSuccessEnvelope()) {
                failure = ApiFailure::fromEnvelope(finished.response(), paymentProofFailureText());
            } else {
                MarketOrders *orders = state->shared<MarketOrders>();
                // A proof changes the order on the server, so its record and the lists are dropped
                // together, as after a cancellation.
                orders->invalidateOrder(orderId);
                orders->invalidateLists();
            }
            finish(failure);
            if (done)
                done(!failure);
        });
    });
}

// This overload reports by signal instead of a callback. It passes the order id along, so that a
// listener can tell which order the result belongs to.
void CommerceActions::cancelOrder(const QString &orderId)
{
    // The guard covers an answer that arrives after this object is gone; no signal is emitted
    // then.
    QPointer<CommerceActions> self(this);
    cancelOrder(orderId, [self, orderId](bool cancelled) {
        if (self)
            emit self->cancelFinished(orderId, cancelled);
    });
}

} // namespace qelora

// Marketplace replies (listings, one listing, categories, the patient's
// orders, one order) through the catalogue's and the orders' readers, and
// made-up reservation expiries through the countdown.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"
#include "features/marketplace/Listing.h"
#include "features/marketplace/MarketOrder.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cmath>
#include <limits>

using namespace qelora;

namespace {

// The countdown's clock: fixed, so that a finding replays.
const QDateTime &fixedNow()
{
    static const QDateTime now(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC);
    return now;
}

const QString &expiredText()
{
    static const QString text = QStringLiteral("انتهت مهلة الحجز");
    return text;
}

void countdown(const MarketOrder &order)
{
    const std::optional<QString> atNow = reservationCountdown(order, fixedNow());
    fuzz::require(reservationCountdown(order, fixedNow()) == atNow);
    if (!order.stockReservationExpiresAt)
        fuzz::require(!atNow);
    // Whether the expiry parses does not depend on the clock, and once past
    // it stays past.
    const std::optional<QString> dayLater = reservationCountdown(order, fixedNow().addDays(1));
    fuzz::require(atNow.has_value() == dayLater.has_value());
    if (atNow && *atNow == expiredText())
        fuzz::require(*dayLater == expiredText());
    if (atNow && *atNow != expiredText())
        fuzz::require(atNow->startsWith(QStringLiteral("متبقي ")));
    // Without a single digit there is no date to parse.
    if (order.stockReservationExpiresAt) {
        bool digit = false;
        for (const QChar c : *order.stockReservationExpiresAt)
            digit = digit || c.isDigit();
        if (!digit)
            fuzz::require(!atNow);
    }
}

bool isTableStatus(const QString &status)
{
    for (const char16_t *known : {u"draft", u"pending_payment", u"payment_submitted", u"verified", u"processing",
                                  u"dispatched", u"delivered", u"completed", u"disputed"})
        if (status == QStringView(known))
            return true;
    return false;
}

void checkStatus(const MarketOrder &order)
{
    const OrderStatusInfo info = orderStatusInfo(order.status);
    // Every status is shown with one of the four tones, a colour and an icon.
    fuzz::require(info.tone == u"orange" || info.tone == u"green" || info.tone == u"blue" || info.tone == u"red");
    fuzz::require(info.colour.isValid() && !info.icon.isEmpty());
    fuzz::require(info.awaitingPayment == isAwaitingPayment(order.status));
    if (info.awaitingPayment)
        fuzz::require(info.tone == u"orange");
    // A status outside the table is red with the cancel icon; one inside it
    // never shows the cancel icon.
    if (isTableStatus(order.status))
        fuzz::require(info.icon != u"cancel");
    else
        fuzz::require(info.tone == u"red" && info.icon == u"cancel" && !info.greenBanner);
    // The record's derived values are the table's.
    fuzz::require(order.statusTone() == info.tone && order.statusColour() == info.colour
                  && order.statusIcon() == info.icon && order.greenBanner() == info.greenBanner
                  && order.awaitingPayment() == info.awaitingPayment);
    fuzz::require(order.bannerColour() == orderStatusInfo(info.greenBanner ? QStringLiteral("verified")
                                                                         : QStringLiteral("draft"))
                                              .colour);
}

void checkOrder(const MarketOrder &order)
{
    checkStatus(order);
    countdown(order);
    fuzz::require(order.hasPaymentProof() == order.paymentProof.has_value());
    fuzz::require(order.hasDeliveryManifest() == order.deliveryManifest.has_value());
    fuzz::require(std::isfinite(order.grandTotal) && std::isfinite(order.subtotalAmount));
    for (const OrderItem &item : order.items)
        fuzz::require(std::isfinite(item.unitPrice) && std::isfinite(item.lineTotal));
    // A blank search matches every order.
    fuzz::require(orderMatchesQuery(order, QString()) && orderMatchesQuery(order, QStringLiteral("  ")));
    fuzz::require(orderWhatsAppUrl(order, QStringLiteral("wa.me")).startsWith(QStringLiteral("https://wa.me/")));
    (void)order.reservedUntil();
    (void)order.createdDate();
    (void)order.itemList();
}

void checkPrice(const Listing &listing, qint64 quantity)
{
    const double price = unitPriceFor(listing, quantity);
    fuzz::require(std::isfinite(price));
    fuzz::require(unitPriceFor(listing, quantity) == price);
    bool covered = false;
    bool aTierPrice = false;
    for (const PriceTier &tier : listing.priceTiers) {
        if (tier.minQuantity <= quantity && (!tier.maxQuantity || *tier.maxQuantity >= quantity)) {
            covered = true;
            aTierPrice = aTierPrice || tier.unitPrice == price;
        }
    }
    // The price of a tier that covers the quantity, or the base price when
    // none does.
    if (covered)
        fuzz::require(aTierPrice);
    else
        fuzz::require(price == listing.basePrice);
    (void)amountText(price, listing.currencyDisplay);
}

void checkListing(const Listing &listing)
{
    QList<qint64> quantities = {1, 2, std::numeric_limits<qint64>::max()};
    if (listing.minimumOrderQty >= 1)
        quantities.append(listing.minimumOrderQty);
    for (const PriceTier &tier : listing.priceTiers) {
        fuzz::require(std::isfinite(tier.unitPrice));
        fuzz::require(tier.hasUpperBound() == tier.maxQuantity.has_value());
        for (const std::optional<qint64> bound : {std::optional<qint64>(tier.minQuantity), tier.maxQuantity}) {
            if (!bound || *bound < 1)
                continue;
            quantities.append(*bound);
            if (*bound < std::numeric_limits<qint64>::max())
                quantities.append(*bound + 1);
        }
    }
    for (const qint64 quantity : quantities)
        checkPrice(listing, quantity);
    fuzz::require(std::isfinite(listing.basePrice));
    fuzz::require(listing.hasPriceTiers() == !listing.priceTiers.isEmpty());
    fuzz::require(listing.priceTierList().size() == listing.priceTiers.size());
    fuzz::require(listing.hasThumbnail() == !listing.thumbnailUrlText().isEmpty());
    (void)amountText(listing.basePrice, listing.currencyDisplay);
}

// A list reply and its single records agree: the list reads exactly when
// each element reads on its own, as the same record.
template <class Read>
void listAgreesWithRecords(const json::Json &data, Read read)
{
    const auto list = json::readRecordList(data, read);
    fuzz::require(json::readRecordList(data, read) == list);
    const auto *array = data.get_ptr<const json::Json::array_t *>();
    if (!array) {
        fuzz::require(list.has_value() == data.is_null());
        return;
    }
    bool everyOne = true;
    qsizetype index = 0;
    for (const json::Json &element : *array) {
        const auto record = json::readRecord(element, read);
        everyOne = everyOne && record.has_value();
        if (list && record)
            fuzz::require(list->at(index) == *record);
        ++index;
    }
    fuzz::require(list.has_value() == everyOne);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a reservation expiry.
    MarketOrder made;
    made.stockReservationExpiresAt = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    countdown(made);

    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    // What the loads read: the reply's "data" behind a success envelope.
    ApiResponse reply;
    reply.status = 200;
    reply.json = *envelope;
    reply.isJson = true;
    const json::Json *payload = successEnvelopeData(*envelope);
    fuzz::require(reply.isSuccessEnvelope() == (payload != nullptr));
    if (payload)
        fuzz::require(reply.data() == *payload);
    const json::Json &inner = payload ? *payload : *envelope;

    listAgreesWithRecords(inner, readListing);
    listAgreesWithRecords(inner, readListingCategory);
    listAgreesWithRecords(inner, readMarketOrder);

    if (const auto listings = json::readRecordList(inner, readListing))
        for (const Listing &listing : *listings)
            checkListing(listing);
    if (const auto listing = json::readRecord(inner, readListing)) {
        fuzz::require(json::readRecord(inner, readListing) == listing);
        checkListing(*listing);
    }
    if (const auto category = json::readRecord(inner, readListingCategory))
        fuzz::require(json::readRecord(inner, readListingCategory) == category);
    if (const auto orders = json::readRecordList(inner, readMarketOrder))
        for (const MarketOrder &order : *orders)
            checkOrder(order);
    if (const auto order = json::readRecord(inner, readMarketOrder)) {
        fuzz::require(json::readRecord(inner, readMarketOrder) == order);
        // Without a count, the count is the number of items.
        if (!inner.contains("total_items_count"))
            fuzz::require(order->totalItemsCount == order->items.size());
        checkOrder(*order);
    }
    return 0;
}

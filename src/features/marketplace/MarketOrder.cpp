/*
 * Reads marketplace orders from JSON and derives what is shown for them: status colours and icons,
 * the list's tabs, the reservation countdown, the search match and the WhatsApp message and link.
 * readMarketOrder builds the order with its items, payment proof and delivery manifest through the
 * smaller readers. The other functions work from the finished order or its status text and change
 * nothing. Status texts are compared exactly, so a new server status has to be added to
 * orderStatusInfo to get its own look.
 */
#include "features/marketplace/MarketOrder.h"

#include "core/ui/Format.h"
#include "core/ui/VariantList.h"

#include <QRegularExpression>
#include <QUrl>

namespace qelora {

namespace {

// One set of colours for both the status table and the order banner.
const QColor orange(0xEF, 0x6C, 0x00);
const QColor green(0x00, 0x96, 0x6B);
const QColor blue(0x00, 0x66, 0xFF);
const QColor red(0xE1, 0x1D, 0x48);

} // namespace

// The one test for an unpaid order; orderStatusInfo copies its answer into each result, so both
// agree.
bool isAwaitingPayment(const QString &status)
{
    return status == u"pending_payment" || status == u"draft";
}

// Maps a status to its tone name, colour, icon, awaiting-payment flag and banner flag. The tone
// and the colour are passed separately and must be kept in step by hand.
OrderStatusInfo orderStatusInfo(const QString &status)
{
    const auto info = [&status](const char *tone, const QColor &colour, const char *icon, bool greenBanner) {
        return OrderStatusInfo{QString::fromLatin1(tone), colour, QString::fromLatin1(icon),
                               isAwaitingPayment(status), greenBanner};
    };
    if (status == u"draft" || status == u"pending_payment")
        return info("orange", orange, "pending_actions", false);
    if (status == u"payment_submitted")
        return info("orange", orange, "mark_email_read", false);
    if (status == u"verified")
        return info("green", green, "verified", true);
    // Has the green banner flag although its own colour is blue: the banner flag is chosen apart
    // from the status colour, and just "verified" and "processing" set it.
    if (status == u"processing")
        return info("blue", blue, "inventory_2", true);
    if (status == u"dispatched")
        return info("blue", blue, "local_shipping", false);
    if (status == u"delivered" || status == u"completed")
        return info("green", green, "verified", false);
    if (status == u"disputed")
        return info("red", red, "report_problem", false);
    // Any status not named above ends here, an unknown or empty one included, so the caller gets a
    // complete result in each case.
    return info("red", red, "cancel", false);
}

// The list is built on the first call and lives for the rest of the run, so the returned reference
// stays valid. Each tab holds an icon, a label and a status; the first, for all orders, names no
// status.
const QList<OrderTab> &orderTabs()
{
    static const QList<OrderTab> tabs = {
        {QStringLiteral("inbox"), QStringLiteral("الكل"), QString()},
        {QStringLiteral("pending_actions"), QStringLiteral("بانتظار السداد"), QStringLiteral("pending_payment")},
        {QStringLiteral("mark_email_read"), QStringLiteral("قيد التدقيق"), QStringLiteral("payment_submitted")},
        {QStringLiteral("inventory_2"), QStringLiteral("قيد التجهيز"), QStringLiteral("verified")},
        {QStringLiteral("local_shipping"), QStringLiteral("في الطريق"), QStringLiteral("dispatched")},
        {QStringLiteral("verified"), QStringLiteral("مكتملة ومستلمة"), QStringLiteral("delivered")},
    };
    return tabs;
}

QColor MarketOrder::bannerColour() const
{
    return greenBanner() ? green : orange;
}

QVariantList MarketOrder::itemList() const
{
    return toVariantList(items);
}

// Cuts the hour and minute out of the expiry text without parsing it: "2030-01-02T14:30:00Z" gives
// "14:30". No time zone is converted, so the time is shown as the server wrote it. Gives an empty
// text when the order has no expiry.
QString MarketOrder::reservedUntil() const
{
    if (!stockReservationExpiresAt)
        return {};
    const QString &expiry = *stockReservationExpiresAt;
    return expiry.mid(expiry.lastIndexOf(QLatin1Char('T')) + 1).left(5);
}

OrderItem readOrderItem(const json::ObjectReader &reader)
{
    OrderItem item;
    item.id = reader.text("id");
    item.itemTitle = reader.text("item_title", QStringLiteral("صنف طبي"));
    item.skuCode = reader.text("sku_code");
    item.quantity = reader.integer("quantity", 1);
    item.unitPrice = reader.decimal("unit_price", 0);
    item.discountAmount = reader.decimal("discount_amount", 0);
    // Taken from the server and not worked out from quantity, unit price and discount, so it is 0
    // when the server leaves it out.
    item.lineTotal = reader.decimal("line_total", 0);
    item.listing = reader.text("listing");
    return item;
}

DeliveryManifest readDeliveryManifest(const json::ObjectReader &reader)
{
    DeliveryManifest manifest;
    manifest.id = reader.text("id");
    manifest.manifestNumber = reader.text("manifest_number");
    manifest.driverName = reader.text("driver_name");
    manifest.driverPhone = reader.text("driver_phone");
    manifest.assignedDriverName = reader.text("assigned_driver_name");
    manifest.isCashOnDelivery = reader.trueOnlyWhenTrue("is_cash_on_delivery");
    manifest.codAmountToCollect = reader.decimal("cod_amount_to_collect", 0);
    // Both times are kept as the server's text; nothing here checks that they are dates.
    manifest.dispatchedAt = reader.text("dispatched_at");
    manifest.deliveredAt = reader.text("delivered_at");
    manifest.deliveryNotes = reader.text("delivery_notes");
    return manifest;
}

PaymentProof readPaymentProof(const json::ObjectReader &reader)
{
    PaymentProof proof;
    proof.id = reader.text("id");
    proof.channelType = reader.text("channel_type");
    proof.channelTypeDisplay = reader.text("channel_type_display");
    proof.transactionReference = reader.text("transaction_reference");
    proof.senderFullName = reader.text("sender_full_name");
    proof.senderPhone = reader.text("sender_phone");
    proof.depositedAmount = reader.decimal("deposited_amount", 0);
    proof.depositedCurrency = reader.text("deposited_currency");
    proof.currencyDisplay = reader.text("currency_display");
    proof.receiptImageUrl = reader.text("receipt_image_url");
    proof.isVerified = reader.trueOnlyWhenTrue("is_verified");
    proof.verifiedByName = reader.text("verified_by_name");
    proof.verifiedAt = reader.text("verified_at");
    proof.rejectionReason = reader.text("rejection_reason");
    return proof;
}

// Fills an order from one JSON object, with Arabic fallback texts for the status, currency and
// store name. The amounts are read one by one and the grand total is not checked against the
// others.
MarketOrder readMarketOrder(const json::ObjectReader &reader)
{
    MarketOrder order;
    order.id = reader.text("id");
    order.orderNumber = reader.text("order_number");
    order.orderScope = reader.optText("order_scope");
    order.status = reader.text("status", MarketOrder::defaultStatus);
    order.statusDisplay = reader.text("status_display", QStringLiteral("بانتظار السداد"));
    order.currency = reader.optText("currency");
    order.currencyDisplay = reader.text("currency_display", QStringLiteral("ريال يمني"));
    order.subtotalAmount = reader.decimal("subtotal_amount", 0);
    order.discountAmount = reader.decimal("discount_amount", 0);
    order.deliveryFee = reader.decimal("delivery_fee", 0);
    order.grandTotal = reader.decimal("grand_total", 0);
    order.deliveryRecipientName = reader.text("delivery_recipient_name");
    order.deliveryPhone = reader.text("delivery_phone");
    order.deliveryAddress = reader.optText("delivery_address");
    order.orderNotes = reader.optText("order_notes");
    order.stockReservationExpiresAt = reader.optText("stock_reservation_expires_at");
    order.isExpired = reader.trueOnlyWhenTrue("is_expired");
    order.sellerStoreName = reader.text("seller_store_name", QStringLiteral("المتجر الطبي المعتمد"));
    order.sellerStoreSlug = reader.text("seller_store_slug");
    order.buyerName = reader.optText("buyer_name");
    order.items = reader.list("items", readOrderItem);
    // Must come after the items are read, since their number is the fallback: three items and no
    // "total_items_count" give 3.
    order.totalItemsCount = reader.integer("total_items_count", order.items.size());
    // An order may have no proof yet. The nested reader is asked for just when the value is an
    // object, so a missing or null proof leaves the field untouched; the manifest below follows
    // the same rule.
    if (const json::Json *proof = reader.value("payment_proof"); proof && proof->is_object())
        order.paymentProof = readPaymentProof(reader.object("payment_proof"));
    if (const json::Json *manifest = reader.value("delivery_manifest"); manifest && manifest->is_object())
        order.deliveryManifest = readDeliveryManifest(reader.object("delivery_manifest"));
    order.createdAt = reader.text("created_at");
    return order;
}

// Gives the time left until the reservation ends, measured from the passed time, so the caller
// decides how often it is refreshed. No value means that there is no expiry or that its text
// cannot be parsed, which differs from the text for an expired one.
std::optional<QString> reservationCountdown(const MarketOrder &order, const QDateTime &now)
{
    if (!order.stockReservationExpiresAt)
        return std::nullopt;
    const QString text = order.stockReservationExpiresAt->trimmed();
    // A text with an offset or "Z" is taken in that zone, one without as local time. msecsTo below
    // compares the instants, so now may be in another zone.
    QDateTime expiry = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!expiry.isValid()) {
        // A blank between the date and the time is ISO 8601 too.
        QString withT = text;
        // A date such as "2030-01-02" fills positions 0 to 9, so the separator is at 10; the size
        // test keeps at() within the text.
        if (withT.size() > 10 && withT.at(10) == QLatin1Char(' '))
            withT[10] = QLatin1Char('T');
        expiry = QDateTime::fromString(withT, Qt::ISODateWithMs);
    }
    if (!expiry.isValid())
        return std::nullopt;
    const qint64 remainingMs = now.msecsTo(expiry);
    // Just a negative rest counts as expired; at the exact moment of expiry the text still says 0
    // minutes.
    if (remainingMs < 0)
        return QStringLiteral("انتهت مهلة الحجز");
    // Both divisions round down. With 5,430,000 ms left, hours is 1 and minutes is 90 % 60 = 30;
    // with 59,000 ms left, both are 0 and the short text shows 0 minutes.
    const qint64 hours = remainingMs / 3'600'000;
    const qint64 minutes = (remainingMs / 60'000) % 60;
    if (hours < 1)
        return QStringLiteral("متبقي %1 دقيقة").arg(minutes);
    return QStringLiteral("متبقي %1 ساعة و %2 دقيقة").arg(hours).arg(minutes);
}

QString orderWhatsAppMessage(const MarketOrder &order)
{
    // Covers a store name that is present but empty, so the greeting still addresses someone.
    const QString store = order.sellerStoreName.isEmpty() ? QStringLiteral("المتجر الطبي") : order.sellerStoreName;
    const QStringList lines = {
        QStringLiteral("مرحباً %1 🌹").arg(store),
        QStringLiteral("استفسار بشأن طلبي الطبي رقم: *%1*").arg(order.orderNumber),
        QStringLiteral("الإجمالي: *%1 %2*").arg(wholeNumberText(order.grandTotal), order.currencyDisplay),
        QStringLiteral("المستلم: %1").arg(order.deliveryRecipientName),
        QStringLiteral("شكراً جزيلاً."),
    };
    // The line breaks go between the lines, with none at the end; orderWhatsAppUrl encodes them
    // with the rest of the text.
    return lines.join(QLatin1Char('\n'));
}

QString orderWhatsAppUrl(const MarketOrder &order, const QString &host)
{
    // Static, so the pattern is compiled once and reused by later calls.
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    QString number = order.deliveryPhone;
    number.remove(notDigit);
    // As a URI component: everything but letters, digits and - _ . ! ~ * ' ( ).
    const QByteArray text = QUrl::toPercentEncoding(orderWhatsAppMessage(order), "!~*'()");
    // All three values go into one arg() call, which replaces the markers in a single pass. The
    // encoded text is full of percent signs followed by digits, such as %20, which chained arg()
    // calls could take for markers.
    return QStringLiteral("https://%1/%2?text=%3").arg(host, number, QString::fromLatin1(text));
}

// Finds the query anywhere in the order number, store name or recipient name, ignoring case: "
// ord-10 " matches the number "ORD-1024". A blank query matches each order, so clearing the search
// brings back the whole list.
bool orderMatchesQuery(const MarketOrder &order, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return true;
    return order.orderNumber.toLower().contains(wanted) || order.sellerStoreName.toLower().contains(wanted)
        || order.deliveryRecipientName.toLower().contains(wanted);
}

} // namespace qelora

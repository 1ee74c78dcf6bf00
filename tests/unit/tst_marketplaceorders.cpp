// The marketplace's orders: reading an order and its parts, the status table
// and the tabs, the reservation countdown, the WhatsApp message and link,
// the orders' search, the checkout's quantity and totals, and the payment
// proof: the store accounts' reader, the store key and the proof's form.

#include "core/platform/DesktopServices.h"
#include "core/platform/FileChoice.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/CheckoutForm.h"
#include "features/marketplace/CommerceActions.h"
#include "features/marketplace/MarketOrder.h"
#include "features/marketplace/MarketOrders.h"
#include "features/marketplace/PaymentProofForm.h"
#include "features/marketplace/StoreAccount.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace qelora;

namespace {

json::Json parse(const QByteArray &text)
{
    return json::Json::parse(text.toStdString());
}

// Reads one order the way listings are read: an empty result means the order was refused, while
// missing fields are filled with defaults and still give an order.
std::optional<MarketOrder> orderFrom(const QByteArray &text)
{
    return json::readRecord(parse(text), readMarketOrder);
}

QString fieldOf(const MarketOrder &order, const QString &field)
{
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    if (field == u"id")
        return order.id;
    if (field == u"status")
        return order.status;
    if (field == u"statusDisplay")
        return order.statusDisplay;
    // Written with at most six significant digits, so 1250.75 is exact and a longer total in a row
    // would be rounded or take an exponent.
    if (field == u"grandTotal")
        return QString::number(order.grandTotal);
    if (field == u"sellerStoreName")
        return order.sellerStoreName;
    if (field == u"currencyDisplay")
        return order.currencyDisplay;
    if (field == u"totalItemsCount")
        return QString::number(order.totalItemsCount);
    // Each item is written as title, x, quantity, @, unit price, = and line total, for example
    // شاشx3@10=30. Items are joined by blanks in the order's own sequence.
    if (field == u"items") {
        QStringList items;
        for (const OrderItem &item : order.items)
            items.append(QStringLiteral("%1x%2@%3=%4").arg(item.itemTitle).arg(item.quantity).arg(item.unitPrice).arg(
                item.lineTotal));
        return items.join(u' ');
    }
    // Tells a missing proof from one that is present but not verified: the first gives the absent
    // marker, the second verified=false.
    if (field == u"paymentProof")
        return order.paymentProof ? QStringLiteral("verified=") + flag(order.paymentProof->isVerified)
                                  : QStringLiteral("<absent>");
    // Driver name and phone are joined by a slash, so one row can check both; a missing manifest
    // gives the marker instead.
    if (field == u"manifest")
        return order.deliveryManifest ? order.deliveryManifest->driverName + u'/' + order.deliveryManifest->driverPhone
                                      : QStringLiteral("<absent>");
    if (field == u"hasCourierPhone")
        return flag(order.hasCourierPhone());
    if (field == u"isExpired")
        return flag(order.isExpired);
    if (field == u"expiry")
        return order.stockReservationExpiresAt.value_or(QStringLiteral("<absent>"));
    if (field == u"createdDate")
        return order.createdDate();
    if (field == u"reservedUntil")
        return order.reservedUntil();
    // Stops the run when a row names a field that has no branch above, so a typing error in the
    // table can't look like an empty value.
    qFatal("unknown field %s", qPrintable(field));
}

// Sets the expiry even when the text is empty, so the order then has an expiry that can't be read.
// An order with no expiry at all is a plain MarketOrder.
MarketOrder orderWithExpiry(const QString &expiry)
{
    MarketOrder order;
    order.stockReservationExpiresAt = expiry;
    return order;
}

// Carries no zone. A test that appends Z gets a UTC time, and one that leaves the text as it is
// gets a time to be read as local.
const QString isoSeconds = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

class TestMarketplaceOrders : public QObject
{
    Q_OBJECT

private slots:
    void orderFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // An order without a status counts as waiting for payment, and its label takes the
        // matching default on the next row.
        QTest::newRow("status missing") << QByteArray("{}") << "status" << "pending_payment";
        QTest::newRow("label missing") << QByteArray("{}") << "statusDisplay" << "بانتظار السداد";
        QTest::newRow("status given") << QByteArray(R"({"status": "verified", "status_display": "تم التحقق"})")
                                      << "statusDisplay" << "تم التحقق";
        QTest::newRow("id as number") << QByteArray(R"({"id": 42})") << "id" << "42";
        QTest::newRow("total as text") << QByteArray(R"({"grand_total": "1250.75"})") << "grandTotal" << "1250.75";
        QTest::newRow("total unreadable") << QByteArray(R"({"grand_total": "كثير"})") << "grandTotal" << "0";
        QTest::newRow("store missing") << QByteArray("{}") << "sellerStoreName" << "المتجر الطبي المعتمد";
        // Only a missing store name gets the default. A name sent as empty text stays empty, and
        // the WhatsApp greeting has a fallback of its own for that case.
        QTest::newRow("store empty") << QByteArray(R"({"seller_store_name": ""})") << "sellerStoreName" << "";
        QTest::newRow("currency default") << QByteArray("{}") << "currencyDisplay" << "ريال يمني";
        // The empty second object is a valid item. It takes the default title, a quantity of 1 and
        // zero for both prices, which gives the x1@0=0 at the end of the expected text.
        QTest::newRow("items") << QByteArray(R"({"items": [{"item_title": "شاش", "quantity": "3", "unit_price": 10,
                                      "line_total": "30"}, {}]})")
                               << "items" << "شاشx3@10=30 صنف طبيx1@0=0";
        // Without a count from the server, the number of items read is used, here 2.
        QTest::newRow("count from items") << QByteArray(R"({"items": [{}, {}]})") << "totalItemsCount" << "2";
        QTest::newRow("count without items") << QByteArray("{}") << "totalItemsCount" << "0";
        // A count that can be read wins over the list: 7 is kept although only one item was sent.
        QTest::newRow("count given") << QByteArray(R"({"items": [{}], "total_items_count": "7"})")
                                     << "totalItemsCount" << "7";
        // 2.5 is not a whole number, so it is treated like a missing count and the single item
        // gives 1.
        QTest::newRow("count unreadable") << QByteArray(R"({"items": [{}], "total_items_count": 2.5})")
                                          << "totalItemsCount" << "1";
        QTest::newRow("proof object") << QByteArray(R"({"payment_proof": {"is_verified": true}})") << "paymentProof"
                                      << "verified=true";
        // Verification needs a JSON true. The text "true" leaves the proof present but not
        // verified.
        QTest::newRow("proof text true") << QByteArray(R"({"payment_proof": {"is_verified": "true"}})")
                                         << "paymentProof" << "verified=false";
        // A proof that is not an object is dropped without refusing the order, unlike the items,
        // where a wrong shape makes the order unreadable.
        QTest::newRow("proof not an object") << QByteArray(R"({"payment_proof": "none"})") << "paymentProof"
                                             << "<absent>";
        QTest::newRow("proof null") << QByteArray(R"({"payment_proof": null})") << "paymentProof" << "<absent>";
        // The phone arrives as a number and is kept as text.
        QTest::newRow("manifest") << QByteArray(R"({"delivery_manifest": {"driver_name": "سالم",
                                         "driver_phone": 771234567}})")
                                  << "manifest" << "سالم/771234567";
        QTest::newRow("manifest list") << QByteArray(R"({"delivery_manifest": [1]})") << "manifest" << "<absent>";
        QTest::newRow("courier with phone") << QByteArray(R"({"delivery_manifest": {"driver_phone": "77"}})")
                                            << "hasCourierPhone" << "true";
        // A manifest alone is not enough: with an empty phone there is nobody to call, so the
        // answer is false, the same as with no manifest.
        QTest::newRow("courier without phone") << QByteArray(R"({"delivery_manifest": {"driver_phone": ""}})")
                                               << "hasCourierPhone" << "false";
        QTest::newRow("no courier") << QByteArray("{}") << "hasCourierPhone" << "false";
        QTest::newRow("expired text") << QByteArray(R"({"is_expired": "true"})") << "isExpired" << "false";
        QTest::newRow("expiry absent") << QByteArray("{}") << "expiry" << "<absent>";
        QTest::newRow("created date") << QByteArray(R"({"created_at": "2026-12-15T09:30:00Z"})") << "createdDate"
                                      << "2026-12-15";
        // The date is what stands before the T. With no T the whole text is taken, so a bare date
        // comes through unchanged.
        QTest::newRow("created without T") << QByteArray(R"({"created_at": "2026-12-15"})") << "createdDate"
                                           << "2026-12-15";
        // Hours and minutes are cut out of the text as the server wrote it, with no conversion
        // between zones: 14:05:09+03:00 shows 14:05 wherever the test runs.
        QTest::newRow("reserved until") << QByteArray(R"({"stock_reservation_expires_at": "2026-12-15T14:05:09+03:00"})")
                                        << "reservedUntil" << "14:05";
        // After the T there are fewer than five characters, so what is there is shown and nothing
        // is padded or read past the end.
        QTest::newRow("reserved until short") << QByteArray(R"({"stock_reservation_expires_at": "2026-12-15T9"})")
                                              << "reservedUntil" << "9";
    }

    void orderFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const std::optional<MarketOrder> order = orderFrom(json);
        // Stops the slot before the dereference below when the order could not be read.
        QVERIFY(order);
        QCOMPARE(fieldOf(*order, field), expected);
    }

    void unreadableOrders_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("items object") << QByteArray(R"({"items": {"item_title": "x"}})");
        // A good first item does not save the order: a single element that is not an object
        // refuses the list and the order with it.
        QTest::newRow("item not an object") << QByteArray(R"({"items": [{}, "x"]})");
        // The top level is a JSON string, not an object, so there is no record to read.
        QTest::newRow("not an object") << QByteArray(R"("ORD-1")");
    }

    void unreadableOrders()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!orderFrom(json));
    }

    void statusTable_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("awaiting");
        QTest::addColumn<bool>("greenBanner");

        // Only draft and pending_payment await payment in this table; payment_submitted shares
        // their colour but has its own icon and no longer waits.
        QTest::newRow("draft") << "draft" << "orange" << "#ef6c00" << "pending_actions" << true << false;
        QTest::newRow("pending_payment") << "pending_payment" << "orange" << "#ef6c00" << "pending_actions" << true
                                         << false;
        QTest::newRow("payment_submitted") << "payment_submitted" << "orange" << "#ef6c00" << "mark_email_read"
                                           << false << false;
        QTest::newRow("verified") << "verified" << "green" << "#00966b" << "verified" << false << true;
        // The green banner is not tied to the green tone: processing is blue and has the banner,
        // while delivered and completed are green and have none. It belongs to verified and
        // processing only.
        QTest::newRow("processing") << "processing" << "blue" << "#0066ff" << "inventory_2" << false << true;
        QTest::newRow("dispatched") << "dispatched" << "blue" << "#0066ff" << "local_shipping" << false << false;
        QTest::newRow("delivered") << "delivered" << "green" << "#00966b" << "verified" << false << false;
        QTest::newRow("completed") << "completed" << "green" << "#00966b" << "verified" << false << false;
        QTest::newRow("disputed") << "disputed" << "red" << "#e11d48" << "report_problem" << false << false;
        QTest::newRow("cancelled") << "cancelled" << "red" << "#e11d48" << "cancel" << false << false;
        // A status the table does not know, the empty one included, looks like a cancelled order.
        // A new server status would therefore show red until it gets an entry.
        QTest::newRow("empty") << "" << "red" << "#e11d48" << "cancel" << false << false;
        // Statuses are compared exactly, so "Draft" is not draft and falls through to the look of
        // a cancelled order.
        QTest::newRow("case matters") << "Draft" << "red" << "#e11d48" << "cancel" << false << false;
    }

    void statusTable()
    {
        QFETCH(QString, status);
        const OrderStatusInfo info = orderStatusInfo(status);
        // QTEST compares the value with the named column of the current row, which saves a QFETCH
        // for each one.
        QTEST(info.tone, "tone");
        // QColor::name() gives #rrggbb in lower case, so the colour column has to be written that
        // way.
        QTEST(info.colour.name(), "colour");
        QTEST(info.icon, "icon");
        QTEST(info.awaitingPayment, "awaiting");
        QTEST(info.greenBanner, "greenBanner");
        // The free function is checked against the same column as the table's flag, so the two
        // can't drift apart unnoticed.
        QTEST(isAwaitingPayment(status), "awaiting");
    }

    // Follows the default through from the reader to the derived answers: an empty object gets
    // pending_payment, which makes the order await payment and gives it the orange tone.
    void missingStatusAwaitsPayment()
    {
        const std::optional<MarketOrder> order = orderFrom("{}");
        QVERIFY(order);
        QVERIFY(order->awaitingPayment());
        QCOMPARE(order->statusTone(), QStringLiteral("orange"));
        QCOMPARE(order->statusDisplay, QStringLiteral("بانتظار السداد"));
    }

    void tabs()
    {
        QStringList shown;
        // Label, status and icon go into one string per tab, so a single list comparison checks
        // the contents, the number and the order of the tabs.
        for (const OrderTab &tab : orderTabs())
            shown.append(tab.label + u'=' + tab.status + u'/' + tab.icon);
        // The first tab has an empty status because it is not limited to one. Each of the others
        // names a single status, so for instance the preparation tab stands for verified, not for
        // processing.
        const QStringList expected = {
            QStringLiteral("الكل=/inbox"),
            QStringLiteral("بانتظار السداد=pending_payment/pending_actions"),
            QStringLiteral("قيد التدقيق=payment_submitted/mark_email_read"),
            QStringLiteral("قيد التجهيز=verified/inventory_2"),
            QStringLiteral("في الطريق=dispatched/local_shipping"),
            QStringLiteral("مكتملة ومستلمة=delivered/verified"),
        };
        QCOMPARE(shown, expected);
    }

    // The expiry is written relative to a fixed "now", with or without a zone.
    void countdown_data()
    {
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("expected"); // "<none>" for nothing

        // A fixed instant in UTC keeps the rows independent of the time of the run. The test slot
        // builds the same instant again, and both must be changed together or the expected
        // differences no longer hold.
        const QDateTime now(QDate(2026, 12, 16), QTime(10, 0, 0), Qt::UTC);
        // The same instant as the wall clock of the machine's own zone. Rows made from it without
        // a zone come to the same result whatever zone the machine is set to.
        const QDateTime local = now.toLocalTime();
        // A null QString stands for an order that has no expiry, while the "empty" row below, made
        // from a literal, is not null and gives an order whose expiry is empty text. Both end in
        // no countdown.
        QTest::newRow("none") << QString() << "<none>";
        QTest::newRow("unparsable") << "غداً" << "<none>";
        QTest::newRow("empty") << "" << "<none>";
        QTest::newRow("impossible date") << "2026-13-40T10:00:00Z" << "<none>";
        // One second past the expiry is enough to show the reservation as over, with no rounding
        // to the minute first.
        QTest::newRow("a second ago, zone") << now.addSecs(-1).toString(isoSeconds) + u'Z' << "انتهت مهلة الحجز";
        QTest::newRow("a second ago, local") << local.addSecs(-1).toString(isoSeconds) << "انتهت مهلة الحجز";
        // At the exact moment of expiry the reservation still holds and shows 0 minutes; it ends
        // only when the difference turns negative.
        QTest::newRow("right now") << now.toString(isoSeconds) + u'Z' << "متبقي 0 دقيقة";
        QTest::newRow("30 minutes, zone") << now.addSecs(30 * 60).toString(isoSeconds) + u'Z' << "متبقي 30 دقيقة";
        // Minutes are cut, not rounded: 29 minutes and 30 seconds shows 29, so the screen never
        // promises a minute that is not fully there.
        QTest::newRow("29 and a half minutes") << now.addSecs(29 * 60 + 30).toString(isoSeconds) + u'Z'
                                               << "متبقي 29 دقيقة";
        QTest::newRow("30 minutes, local") << local.addSecs(30 * 60).toString(isoSeconds) << "متبقي 30 دقيقة";
        // 59 minutes and 59 seconds still uses the minutes-only wording. The hours appear from
        // exactly 3600 seconds, where the text reads 1 hour and 0 minutes.
        QTest::newRow("59 minutes") << now.addSecs(59 * 60 + 59).toString(isoSeconds) + u'Z' << "متبقي 59 دقيقة";
        QTest::newRow("one hour") << now.addSecs(3600).toString(isoSeconds) + u'Z' << "متبقي 1 ساعة و 0 دقيقة";
        QTest::newRow("2h05, zone") << now.addSecs(2 * 3600 + 5 * 60).toString(isoSeconds) + u'Z'
                                    << "متبقي 2 ساعة و 5 دقيقة";
        // 15:05 at +03:00 is 12:05 UTC, which is 2 hours and 5 minutes after the fixed 10:00.
        // Ignoring the offset would give 5 hours and 5 minutes.
        QTest::newRow("2h05, offset") << QStringLiteral("2026-12-16T15:05:00+03:00") << "متبقي 2 ساعة و 5 دقيقة";
        QTest::newRow("2h05, local") << local.addSecs(2 * 3600 + 5 * 60).toString(isoSeconds)
                                     << "متبقي 2 ساعة و 5 دقيقة";
        // The extra 250 milliseconds are accepted by the parser and do not change the minutes
        // shown.
        QTest::newRow("2h05 with milliseconds") << QStringLiteral("2026-12-16T12:05:00.250Z")
                                                << "متبقي 2 ساعة و 5 دقيقة";
        // A blank in place of the T is read as well. The difference is 26 hours and stays in
        // hours, since there is no step up to days.
        QTest::newRow("26h, blank separator") << QStringLiteral("2026-12-17 12:00:00Z") << "متبقي 26 ساعة و 0 دقيقة";
        // 12:59 at +03:00 is 09:59 UTC, a minute before the fixed time. Read without its offset it
        // would wrongly lie almost three hours ahead.
        QTest::newRow("past with offset") << QStringLiteral("2026-12-16T12:59:00+03:00") << "انتهت مهلة الحجز";
    }

    void countdown()
    {
        QFETCH(QString, expiry);
        QFETCH(QString, expected);
        const QDateTime now(QDate(2026, 12, 16), QTime(10, 0, 0), Qt::UTC);
        // isNull, not isEmpty, picks the order without an expiry, because the row with empty text
        // must still go through orderWithExpiry.
        const MarketOrder order = expiry.isNull() ? MarketOrder() : orderWithExpiry(expiry);
        QCOMPARE(reservationCountdown(order, now).value_or(QStringLiteral("<none>")), expected);
    }

    // The screens read the countdown at the container's clock.
    void countdownFollowsTheClock()
    {
        // The container is given only a pointer to this clock. Declared before the state, the
        // clock is destroyed after it and stays valid for as long as the container can ask for the
        // time.
        ManualClock clock(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0), Qt::UTC));
        StateContainer::Options options;
        options.clock = &clock;
        // Keeps the session store in memory, so the test neither reads nor leaves anything in the
        // system's own store.
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        // Options are moved into the container, so settings have to be made before this line.
        StateContainer state(std::move(options));
        MarketOrders *orders = state.shared<MarketOrders>();
        const MarketOrder order = orderWithExpiry(QStringLiteral("2026-12-16T12:05:00Z"));
        QCOMPARE(orders->countdown(order), QStringLiteral("متبقي 2 ساعة و 5 دقيقة"));
        // Only the clock moves, the order stays the same. At 12:00 there are 5 minutes left until
        // 12:05, which also changes the wording to minutes only.
        clock.set(QDateTime(QDate(2026, 12, 16), QTime(12, 0, 0), Qt::UTC));
        QCOMPARE(orders->countdown(order), QStringLiteral("متبقي 5 دقيقة"));
        // One second after the expiry the same call reports the reservation as over, so the answer
        // is worked out at each call and not kept from the first one.
        clock.set(QDateTime(QDate(2026, 12, 16), QTime(12, 5, 1), Qt::UTC));
        QCOMPARE(orders->countdown(order), QStringLiteral("انتهت مهلة الحجز"));
        // With no expiry, reservationCountdown has no value, and this wrapper turns that into an
        // empty string.
        QCOMPARE(orders->countdown(MarketOrder()), QString());
    }

    void whatsAppMessage()
    {
        MarketOrder order;
        order.sellerStoreName = QStringLiteral("صيدلية الأمل");
        order.orderNumber = QStringLiteral("ORD-2026-0042");
        order.grandTotal = 1250.75;
        order.deliveryRecipientName = QStringLiteral("منى علي (الأم)");
        // The plus sign, blanks and hyphen are there to be stripped: the address further down
        // holds only 967771234567.
        order.deliveryPhone = QStringLiteral("+967 77-123 4567");
        // The text is spelled in UTF-8 bytes and compared with toUtf8(), so the check is exact to
        // the byte. When editing it, keep in mind that a hex escape swallows further hex digits,
        // so a letter from a to f or a digit right behind one must go into a separate literal.
        const QByteArray expectedText =
            "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\xd9\x8b \xd8\xb5\xd9\x8a\xd8\xaf\xd9\x84\xd9\x8a\xd8\xa9 "
            "\xd8\xa7\xd9\x84\xd8\xa3\xd9\x85\xd9\x84 \xf0\x9f\x8c\xb9\n"
            "\xd8\xa7\xd8\xb3\xd8\xaa\xd9\x81\xd8\xb3\xd8\xa7\xd8\xb1 \xd8\xa8\xd8\xb4\xd8\xa3\xd9\x86 "
            "\xd8\xb7\xd9\x84\xd8\xa8\xd9\x8a \xd8\xa7\xd9\x84\xd8\xb7\xd8\xa8\xd9\x8a \xd8\xb1\xd9\x82\xd9\x85: "
            "*ORD-2026-0042*\n"
            "\xd8\xa7\xd9\x84\xd8\xa5\xd8\xac\xd9\x85\xd8\xa7\xd9\x84\xd9\x8a: *1251 \xd8\xb1\xd9\x8a\xd8\xa7\xd9\x84 "
            "\xd9\x8a\xd9\x85\xd9\x86\xd9\x8a*\n"
            "\xd8\xa7\xd9\x84\xd9\x85\xd8\xb3\xd8\xaa\xd9\x84\xd9\x85: \xd9\x85\xd9\x86\xd9\x89 \xd8\xb9\xd9\x84\xd9\x8a "
            "(\xd8\xa7\xd9\x84\xd8\xa3\xd9\x85)\n"
            "\xd8\xb4\xd9\x83\xd8\xb1\xd8\xa7\xd9\x8b \xd8\xac\xd8\xb2\xd9\x8a\xd9\x84\xd8\xa7\xd9\x8b.";
        QCOMPARE(orderWhatsAppMessage(order).toUtf8(), expectedText);

        // The complete address, fixed to the character. Blanks become %20, line ends %0A and the
        // colon %3A, while asterisks and round brackets stay as they are. The total shows as 1251,
        // rounded from 1250.75.
        const QString expectedUrl = QStringLiteral(
            "https://wa.me/967771234567?text="
            "%D9%85%D8%B1%D8%AD%D8%A8%D8%A7%D9%8B%20%D8%B5%D9%8A%D8%AF%D9%84%D9%8A%D8%A9%20%D8%A7%D9%84%D8%A3%D9%85%D9%84"
            "%20%F0%9F%8C%B9%0A%D8%A7%D8%B3%D8%AA%D9%81%D8%B3%D8%A7%D8%B1%20%D8%A8%D8%B4%D8%A3%D9%86%20%D8%B7%D9%84%D8%A8"
            "%D9%8A%20%D8%A7%D9%84%D8%B7%D8%A8%D9%8A%20%D8%B1%D9%82%D9%85%3A%20*ORD-2026-0042*%0A%D8%A7%D9%84%D8%A5%D8%AC"
            "%D9%85%D8%A7%D9%84%D9%8A%3A%20*1251%20%D8%B1%D9%8A%D8%A7%D9%84%20%D9%8A%D9%85%D9%86%D9%8A*%0A%D8%A7%D9%84%D9"
            "%85%D8%B3%D8%AA%D9%84%D9%85%3A%20%D9%85%D9%86%D9%89%20%D8%B9%D9%84%D9%8A%20(%D8%A7%D9%84%D8%A3%D9%85)%0A%D8"
            "%B4%D9%83%D8%B1%D8%A7%D9%8B%20%D8%AC%D8%B2%D9%8A%D9%84%D8%A7%D9%8B.");
        // The host is passed in by the caller, so the function itself is not bound to one address.
        QCOMPARE(orderWhatsAppUrl(order, QStringLiteral("wa.me")), expectedUrl);
    }

    void whatsAppGreetingAndNumber_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("number");
        // An empty store name is greeted with a shorter general name, not with the reader's
        // default. The next row has no name at all and so carries that default into the greeting.
        QTest::newRow("empty store") << QByteArray(R"({"seller_store_name": "", "delivery_phone": "771234567"})")
                                     << "مرحباً المتجر الطبي 🌹" << "771234567";
        // Only the separators go; the leading zeros of an international prefix stay, so 00967-771
        // 234 567 becomes 00967771234567.
        QTest::newRow("missing store") << QByteArray(R"({"delivery_phone": "00967-771 234 567"})")
                                       << "مرحباً المتجر الطبي المعتمد 🌹" << "00967771234567";
        // A phone without digits gives an empty number, and the address then has just a slash
        // before the query.
        QTest::newRow("no digits") << QByteArray(R"({"delivery_phone": "بدون"})") << "مرحباً المتجر الطبي المعتمد 🌹"
                                   << "";
        // Only the digits 0 to 9 are kept. The three Arabic digits are dropped, not converted,
        // which leaves "2".
        QTest::newRow("arabic digits are not ascii") << QByteArray(R"({"delivery_phone": "٧٧١2"})")
                                                     << "مرحباً المتجر الطبي المعتمد 🌹" << "2";
    }

    void whatsAppGreetingAndNumber()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, firstLine);
        QFETCH(QString, number);
        const std::optional<MarketOrder> order = orderFrom(json);
        QVERIFY(order);
        // The first line up to the line break holds the greeting with the store's name, the only
        // part of the message that changes between these rows.
        QCOMPARE(orderWhatsAppMessage(*order).section(u'\n', 0, 0), firstLine);
        // Parsing the address with QUrl lets its parts be checked one by one, with a host other
        // than the usual one to show that the argument is used.
        const QUrl url(orderWhatsAppUrl(*order, QStringLiteral("chat.example")));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("chat.example"));
        QCOMPARE(url.path(), u'/' + number);
        // The query carries the message whole.
        const QString encoded = url.query(QUrl::FullyEncoded);
        QVERIFY(encoded.startsWith(QLatin1String("text=")));
        // A raw blank or line break would break the address, and a plus sign can be read as a
        // blank in a query, so none of the three may appear. On failure the encoded text is
        // printed.
        QVERIFY2(!encoded.contains(u' ') && !encoded.contains(u'\n') && !encoded.contains(u'+'), qPrintable(encoded));
        // mid(5) skips the five characters of "text=". Decoding the rest must give back the
        // message unchanged, line breaks and emoji included.
        QCOMPARE(QUrl::fromPercentEncoding(encoded.mid(5).toLatin1()), orderWhatsAppMessage(*order));
    }

    // Opening hands the same address to the system, on the build's host.
    void openingUsesTheBuildHost()
    {
        StateContainer::Options options;
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        StateContainer state(std::move(options));
        MarketOrders *orders = state.shared<MarketOrders>();
        QList<QUrl> opened;
        // Replaces the step that would open a browser with one that notes the address and reports
        // success. The replacement goes in before the call below, otherwise the test would reach
        // the real system.
        state.shared<DesktopServices>()->setOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        MarketOrder order;
        order.orderNumber = QStringLiteral("ORD-9");
        order.deliveryPhone = QStringLiteral("+967 771 234 567");
        QVERIFY(orders->openOrderWhatsApp(order));
        QCOMPARE(opened.size(), qsizetype(1));
        // The address is compared in its encoded form, so the trip through QUrl on the way to the
        // opener must not change the escaping that orderWhatsAppUrl chose.
        QCOMPARE(QString::fromLatin1(opened.constFirst().toEncoded()), orderWhatsAppUrl(order, QStringLiteral("wa.me")));
    }

    void orderSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("kept");
        // An empty query keeps the order, so clearing the search shows the full list again.
        QTest::newRow("empty") << "" << true;
        // Part of the number is enough and case does not matter: "ord-12" is found in ORD-1234.
        QTest::newRow("number part") << "ord-12" << true;
        QTest::newRow("number upper case") << "ORD-12" << true;
        // A leading hash is not stripped. It is searched for as typed, and the number does not
        // contain it.
        QTest::newRow("with hash") << "#ord-12" << false;
        QTest::newRow("store") << "الشفاء" << true;
        QTest::newRow("recipient") << "سارة" << true;
        QTest::newRow("latin recipient any case") << "ahmed" << true;
        // The word is the order's delivery address, yet the order is not kept: the address takes
        // no part in the search.
        QTest::newRow("elsewhere") << "عدن" << false;
    }

    void orderSearch()
    {
        QFETCH(QString, query);
        QFETCH(bool, kept);
        MarketOrder order;
        order.orderNumber = QStringLiteral("ORD-1234");
        order.sellerStoreName = QStringLiteral("صيدلية الشفاء");
        order.deliveryRecipientName = QStringLiteral("سارة Ahmed");
        order.deliveryAddress = QStringLiteral("عدن");
        QCOMPARE(orderMatchesQuery(order, query), kept);
    }

    void checkoutQuantityFloor_data()
    {
        QTest::addColumn<qint64>("minimum");
        // Counts the presses of plus after opening. As the form starts at 1, the quantity reached
        // is one more than this: 9 presses for 10 and 10 presses for 11.
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("canDecrease");
        QTest::newRow("moq 1, opened") << qint64(1) << 0 << false;
        QTest::newRow("moq 1, one plus") << qint64(1) << 1 << true;
        QTest::newRow("moq 10, opened") << qint64(10) << 0 << false;
        // Standing exactly on the minimum order quantity, the form can't go lower; only from 11 is
        // a step down to 10 allowed.
        QTest::newRow("moq 10, at 10") << qint64(10) << 9 << false;
        QTest::newRow("moq 10, at 11") << qint64(10) << 10 << true;
    }

    void checkoutQuantityFloor()
    {
        QFETCH(qint64, minimum);
        QFETCH(int, presses);
        Listing listing;
        listing.minimumOrderQty = minimum;
        CheckoutForm form;
        form.setListing(listing);
        // The form opens at 1 even when the listing's minimum is 10. The minimum acts only as the
        // floor for going down and does not raise the starting quantity.
        QCOMPARE(form.quantity(), 1);
        for (int i = 0; i < presses; ++i)
            form.increase();
        QCOMPARE(form.quantity(), 1 + presses);
        QFETCH(bool, canDecrease);
        QCOMPARE(form.canDecrease(), canDecrease);
        // The minus button lowers the quantity only above the floor.
        form.decrease();
        // Starting from 1 + presses, one allowed step down leaves exactly presses. With a minimum
        // of 10 and 10 presses that is 11 down to 10. Below or on the floor the call changes
        // nothing.
        QCOMPARE(form.quantity(), canDecrease ? presses : 1 + presses);
    }

    void checkoutTotals()
    {
        Listing listing;
        listing.basePrice = 33.4;
        listing.currencyDisplay = QStringLiteral("ريال يمني");
        // A single tier from 5 upwards at 20, with no maximum set, so the base price of 33.4
        // applies below 5.
        PriceTier bulk;
        bulk.minQuantity = 5;
        bulk.unitPrice = 20;
        listing.priceTiers = {bulk};
        CheckoutForm form;
        form.setListing(listing);
        // The spy is attached after setListing, so it counts only signals from the presses that
        // follow: two presses, two signals.
        QSignalSpy changed(&form, &CheckoutForm::quantityChanged);
        form.increase();
        form.increase();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(form.quantity(), 3);
        QCOMPARE(form.unitPrice(), 33.4);
        // 3 times 33.4 is 100.2 and is shown as 100. The rounding is done on the total: rounding
        // the unit price first would give 99.
        QCOMPARE(form.totalText(), QStringLiteral("100 ريال يمني"));
        form.increase();
        form.increase();
        // The fifth unit reaches the tier, and the price of 20 applies to the whole quantity, not
        // just to the units from 5 on.
        QCOMPARE(form.unitPrice(), 20.0);
        // 5 times 20 is again 100, the same text as for three units, so the unit price check above
        // is what shows that the tier took over.
        QCOMPARE(form.totalText(), QStringLiteral("100 ريال يمني"));
        form.increase();
        QCOMPARE(form.totalText(), QStringLiteral("120 ريال يمني"));
    }

    void checkoutFieldsWithoutProfile()
    {
        StateContainer::Options options;
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        StateContainer state(std::move(options));
        CheckoutForm form;
        // Connects the form to a container in which no profile has been loaded, so that open() has
        // no address or phone to take from one.
        form.start(state);
        // Leftovers from an earlier use: open() has to replace them, so a second checkout doesn't
        // begin with the previous address and notes.
        form.setAddress(QStringLiteral("قديم"));
        form.setNotes(QStringLiteral("قديم"));
        form.open();
        QVERIFY(form.isOpen());
        // Without a profile the address takes a general default while the phone stays empty for
        // the buyer to fill in.
        QCOMPARE(form.address(), QStringLiteral("صنعاء، اليمن"));
        QCOMPARE(form.phone(), QString());
        QCOMPARE(form.notes(), QString());
        form.close();
        QVERIFY(!form.isOpen());
    }

    // ---- Payment proof ----

    void storeAccountFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // A complete account shared by several rows. The rows with "{}" next to it show which
        // fields have a default text and which are simply empty.
        const QByteArray full = R"({"id": 7, "channel_type": "bank", "channel_type_display": "حساب بنكي",
            "account_title": "صيدلية الشفاء", "account_number": "3012-4587", "bank_or_exchange_name": "بنك الكريمي",
            "deposit_instructions_ar": "اكتب رقم الطلب", "qr_code_url": null, "supported_currency": "YER",
            "currency_display": "ريال يمني"})";
        QTest::newRow("id as number") << full << "id" << "7";
        QTest::newRow("id as text") << QByteArray(R"({"id": "12"})") << "id" << "12";
        QTest::newRow("channel display") << full << "channelTypeDisplay" << "حساب بنكي";
        QTest::newRow("channel display missing") << QByteArray("{}") << "channelTypeDisplay" << "حساب مالي";
        // Null is treated like a missing label, so the row in the list still has a readable name.
        QTest::newRow("channel display null") << QByteArray(R"({"channel_type_display": null})")
                                              << "channelTypeDisplay" << "حساب مالي";
        QTest::newRow("title") << full << "accountTitle" << "صيدلية الشفاء";
        QTest::newRow("title missing") << QByteArray("{}") << "accountTitle" << "";
        // Account numbers are kept as text, so a number sent as a JSON number comes out with its
        // digits unchanged.
        QTest::newRow("number as number") << QByteArray(R"({"account_number": 777120450})") << "accountNumber"
                                          << "777120450";
        QTest::newRow("number missing") << QByteArray("{}") << "accountNumber" << "";
        QTest::newRow("institution") << full << "bankOrExchangeName" << "بنك الكريمي";
        QTest::newRow("row title") << full << "rowTitle" << "حساب بنكي (صيدلية الشفاء)";
        // The row title is put together from the label and the account title. With both missing,
        // the label falls back to its default and the brackets stay empty.
        QTest::newRow("row title by default") << QByteArray("{}") << "rowTitle" << "حساب مالي ()";
        // The choice text uses the account number where the row title uses the account's title,
        // which tells apart two accounts of the same kind.
        QTest::newRow("choice") << full << "choiceText" << "حساب بنكي: 3012-4587";
    }
    void storeAccountFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        const auto account = json::readRecord(parse(json), readStoreAccount);
        QVERIFY(account);
        // Looks the property up by its name at run time, so the names in the field column must
        // match the Q_PROPERTY names of StoreAccount exactly. An unknown name gives index -1 and
        // an invalid property, which the next check reports by name.
        const QMetaProperty property =
            StoreAccount::staticMetaObject.property(StoreAccount::staticMetaObject.indexOfProperty(field.toLatin1()));
        QVERIFY2(property.isValid(), qPrintable(field));
        // StoreAccount is read as a gadget, so the property needs a plain pointer to the value; &*
        // takes it from inside the optional. The text form lets one column serve the different
        // fields.
        QTEST(property.readOnGadget(&*account).toString(), "expected");
    }

    void storeKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("slug") << QByteArray(R"({"id": 41, "seller_store_slug": "al-razi-devices"})")
                              << "al-razi-devices";
        // An empty slug counts as none, so the key falls back to the order's id, just as it does
        // for a missing or null slug.
        QTest::newRow("empty slug") << QByteArray(R"({"id": 41, "seller_store_slug": ""})") << "41";
        QTest::newRow("no slug") << QByteArray(R"({"id": "41"})") << "41";
        QTest::newRow("null slug") << QByteArray(R"({"id": 41, "seller_store_slug": null})") << "41";
    }
    void storeKey()
    {
        QFETCH(QByteArray, json);
        const auto order = orderFrom(json);
        QVERIFY(order);
        // The key is worked out from the order alone, after reading, so the number 41 and the text
        // "41" lead to the same key.
        QTEST(storeKeyOf(*order), "key");
    }

    void proofFormParts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("amountText");
        // A whole amount keeps one decimal place, so 1500 is sent as 1500.0 and not as 1500.
        QTest::newRow("whole") << 1500.0 << "1500.0";
        QTest::newRow("fraction") << 1234.5 << "1234.5";
        // A large amount must be written out in full. QString::number with its defaults would give
        // 2.5e+06 here.
        QTest::newRow("large whole") << 2500000.0 << "2500000.0";
        QTest::newRow("zero") << 0.0 << "0.0";
    }
    void proofFormParts()
    {
        QFETCH(double, amount);
        PaymentProofRequest request;
        request.orderId = QStringLiteral("41");
        request.destinationAccountId = QStringLiteral("9");
        // The surrounding blanks, tab and line break in these three texts are there to be trimmed;
        // the blank inside the sender's name must stay.
        request.transactionReference = QStringLiteral("  TRX-881 \t");
        request.senderFullName = QStringLiteral(" محمد أحمد ");
        request.senderPhone = QStringLiteral(" 774234456\n");
        request.depositedAmount = amount;
        request.receiptPath = QStringLiteral("C:\\Users\\p\\receipt.pdf");
        const MultipartForm form = paymentProofForm(request);
        QStringList names, values;
        // Names and values are split into two lists in step, so the same position in both belongs
        // to one field and the order in the form is checked too.
        for (const auto &[name, value] : form.fields) {
            names << name;
            values << value;
        }
        // The order's id is set in the request but is not among the form's fields, so it has to
        // reach the server by another way than this form.
        QCOMPARE(names, (QStringList{"destination_account_id", "transaction_reference", "sender_full_name",
                                     "sender_phone", "deposited_amount"}));
        QFETCH(QString, amountText);
        QCOMPARE(values, (QStringList{"9", "TRX-881", QStringLiteral("محمد أحمد"), "774234456", amountText}));
        QCOMPARE(form.files.size(), qsizetype(1));
        QCOMPARE(form.files.at(0).field, QStringLiteral("receipt_image"));
        // The path goes into the form as it was given, with its backslashes; only the display name
        // is cut from it.
        QCOMPARE(form.files.at(0).path, request.receiptPath);
        // The part is named after the path's last component, whatever the separator.
        QCOMPARE(fileDisplayName(form.files.at(0).path), QStringLiteral("receipt.pdf"));
    }

    // The form's own rules without accounts: what is missing, the label of
    // the attach button and the file types it takes.
    void proofFormWithoutAccounts()
    {
        PaymentProofForm form;
        // -1 means that no account is selected, which is the only possible state while there are
        // none.
        QCOMPARE(form.selectedIndex(), -1);
        QCOMPARE(form.fileLabel(), QStringLiteral("إرفاق صورة السند أو الإشعار *"));
        // Three things are missing at first: the transfer number, the receipt and an account. The
        // steps below supply the first two and watch the count go down.
        QCOMPARE(form.missing().size(), qsizetype(3));
        // A transfer number made only of blanks still counts as missing.
        form.setTransferNumber(QStringLiteral("   "));
        QCOMPARE(form.missing().size(), qsizetype(3));
        form.setTransferNumber(QStringLiteral("TRX-1"));
        QCOMPARE(form.missing().size(), qsizetype(2));
        // A refused file type leaves the form without a file and sets an error for the user.
        form.choosePath(QStringLiteral("/tmp/receipt.exe"));
        QVERIFY(!form.fileChosen());
        QVERIFY(!form.fileError().isEmpty());
        // The ending is compared without regard to case, so .PDF is taken. The accepted file also
        // clears the error left by the refused one.
        form.choosePath(QStringLiteral("C:\\Users\\p\\Receipt.PDF"));
        QVERIFY(form.fileChosen());
        QVERIFY(form.fileError().isEmpty());
        QCOMPARE(form.fileLabel(), QStringLiteral("Receipt.PDF"));
        form.choosePath(QString()); // the picker was cancelled
        // An empty path is no choice at all: the earlier file stays attached and no error is
        // raised.
        QCOMPARE(form.fileLabel(), QStringLiteral("Receipt.PDF"));
        // Only the account is missing now: the store has none.
        QCOMPARE(form.missing(), QStringList{QStringLiteral("لا يوجد حساب للبائع يمكن إرسال السند إليه، يرجى التواصل مع البائع")});
        // Not started, nothing sent.
        QVERIFY(!form.submit());
    }
};

// A main without a GUI is enough here too, since the form classes are driven directly through
// their methods.
QTEST_GUILESS_MAIN(TestMarketplaceOrders)
#include "tst_marketplaceorders.moc"

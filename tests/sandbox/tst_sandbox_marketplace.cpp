// The marketplace through HTTPS and the request signature: the catalogue and
// its filters, direct purchase with stock reservation and tier prices, the
// patient's orders, cancellation, reservations that run out, and orders that
// belong to someone else.
#include "SandboxClient.h"

#include <QDateTime>
#include <QSet>
#include <QUrl>
#include <QtTest>

#include <functional>

using namespace qelora::test;

namespace {

// The texts the server has to answer with, compared whole and not by their beginning. A change of
// wording on the server needs the same change here.
const QString noSuchListing = QStringLiteral("الصنف المطلوب غير موجود");
const QString noSuchOrder = QStringLiteral("الطلب غير موجود");
const QString badQuantity = QStringLiteral("الكمية المطلوبة غير صحيحة، يرجى إدخال عدد صحيح أكبر من صفر");
const QString notCancellable = QStringLiteral("لا يمكن إلغاء الطلب بعد رفع سند السداد، يرجى التواصل مع المتجر");
const QString alreadyCancelled = QStringLiteral("هذا الطلب ملغي مسبقاً");
const QString reservationOver = QStringLiteral("انتهت مهلة حجز هذا الطلب وأُعيد المخزون تلقائياً");
const QString sessionExpired = QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً");

// All eleven order statuses. demoPatientOrders() asks for at least one order in each and for none
// outside the list, so a new status must be added here and to the demo data.
const QStringList allStatuses = {QStringLiteral("draft"), QStringLiteral("pending_payment"),
    QStringLiteral("payment_submitted"), QStringLiteral("verified"), QStringLiteral("processing"),
    QStringLiteral("dispatched"), QStringLiteral("delivered"), QStringLiteral("completed"),
    QStringLiteral("disputed"), QStringLiteral("cancelled"), QStringLiteral("expired")};

// Anything but a string gives a null QString, so a missing or null field fails the comparison that
// follows and does not throw.
QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Amounts are accepted as text or as numbers: "32000.00" and 32000 both give 32000.0. Other
// values, null included, throw.
double decimal(const Json &value)
{
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

// A value that is not a date gives an invalid QDateTime. secsTo() returns 0 for those, so they
// cannot pass for a reservation of 24 hours.
QDateTime isoTime(const Json &value)
{
    return QDateTime::fromString(str(value), Qt::ISODate);
}

// Values are percent-encoded because they may hold Arabic letters and blanks; keys are written as
// they are. The pair in_stock and 1 gives "?in_stock=1", and an empty query gives the bare path
// without a question mark.
QString listingsPath(const QList<std::pair<QString, QString>> &query)
{
    QStringList parts;
    for (const auto &[key, value] : query)
        parts << key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return QStringLiteral("commerce/api/listings/") + (parts.isEmpty() ? QString() : QLatin1Char('?') + parts.join('&'));
}

// The "data" list of a listings request; null when refused.
Json listingsAt(Client &client, const QString &path)
{
    Reply reply = client.get(path);
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

Json listing(Client &client, const QString &slug)
{
    Reply reply = client.get(QStringLiteral("commerce/api/listings/%1/").arg(slug));
    return reply.status == 200 ? reply.json["data"] : Json(nullptr);
}

qint64 stockOf(Client &client, const QString &slug)
{
    const Json data = listing(client, slug);
    // A listing that cannot be read gives -1, which no test expects as a stock.
    return data.is_object() ? data["available_stock"].get<qint64>() : -1;
}

// Sets the stock to this number and does not add to it. Tests call it before buying, so what
// earlier tests left in stock does not matter.
bool setStock(SandboxProcess &sandbox, const QString &slug, qint64 stock)
{
    const Json reply = sandbox.admin("POST", QStringLiteral("__admin/marketplace/listings/%1/stock").arg(slug),
        {{"available_stock", stock}});
    return reply.is_object() && reply["status"] == "success";
}

// The offset counts from the real time and replaces the one before, so 0 puts the clock right
// again. The server repeats the value in its reply, and that is what is compared.
bool setClockOffset(SandboxProcess &sandbox, qint64 seconds)
{
    const Json reply = sandbox.admin("POST", QStringLiteral("__admin/marketplace/clock"), {{"offset_seconds", seconds}});
    return reply.is_object() && reply["data"]["offset_seconds"] == seconds;
}

// Returns the server's whole reply, also when the change was refused. Callers read the new status
// under "data" and a refusal from the top-level "status".
Json setOrderStatus(SandboxProcess &sandbox, const Json &id, const QString &status)
{
    const Json reply = sandbox.admin("POST", QStringLiteral("__admin/marketplace/orders/%1/status").arg(id.get<qint64>()),
        {{"status", status.toStdString()}});
    return reply.is_object() ? reply : Json(nullptr);
}

// Both parameters are Json, so a test can send an id or a quantity of the wrong type. The
// recipient's name is left empty on purpose: buyWithinStock() expects the server to fill in the
// buyer's name.
Json buyBody(const Json &listingId, const Json &quantity)
{
    return {{"listing_id", listingId}, {"quantity", quantity}, {"delivery_address", "صنعاء - شارع الزبيري"},
        {"delivery_phone", "774234456"}, {"delivery_recipient_name", ""}, {"customer_notes", "يرجى الاتصال قبل الوصول"}};
}

// A new patient's access token.
QByteArray newPatient(Client &client, const QString &phone)
{
    // The phone number is also the password. A failed registration gives an empty token, which the
    // server treats as no session.
    if (!client.registerPatient(phone, phone))
        return {};
    return client.login(phone, phone).first;
}

// The patient's orders, with a status filter when `status` is not null.
Json ordersOf(Client &client, const QByteArray &access, const QString &status = {})
{
    // The test is for null and not for empty: a status of "" would still be sent as "?status=".
    const QString path = QStringLiteral("commerce/api/my-orders/")
        + (status.isNull() ? QString() : QStringLiteral("?status=") + status);
    Reply reply = client.get(path, access);
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

// The order of the list is kept, so comparing two results also compares how the orders are sorted.
QStringList idsOf(const Json &orders)
{
    QStringList ids;
    for (const auto &order : orders)
        ids << QString::number(order["id"].get<qint64>());
    return ids;
}

// Looks the listing up by its slug first, because the purchase takes the numeric id, sent here as
// text. The slug must name an existing listing. The reply is returned unchecked, so that callers
// can test refusals as well.
Reply buy(Client &client, const QByteArray &access, const QString &slug, const Json &quantity)
{
    return client.post(QStringLiteral("commerce/api/checkout/buy-now/"),
        buyBody(std::to_string(listing(client, slug)["id"].get<qint64>()), quantity), access);
}

// The order is named in the path alone and the body is empty. It is used for refused cancellations
// too, so the reply is not checked here.
Reply cancel(Client &client, const QByteArray &access, const Json &id)
{
    return client.post(QStringLiteral("commerce/api/orders/%1/cancel/").arg(id.get<qint64>()), QByteArray(), access);
}

Reply orderDetail(Client &client, const QByteArray &access, const Json &id)
{
    return client.get(QStringLiteral("commerce/api/orders/%1/").arg(id.get<qint64>()), access);
}

} // namespace

// Drives the shop as a patient would, through one shared server, and uses the admin channel for
// what a patient cannot do: set the stock, move an order to another status and move the clock.
// Most tests that buy register a new patient with nextPhone() and set the listing's stock first,
// so their expected numbers do not depend on earlier tests. They then compare the stock and the
// patient's orders before and after the action. The clock is shared by all tests, which is why
// cleanup() resets it.
class TestSandboxMarketplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // The demo patient's orders come first: later tests move the clock.
    void demoPatientOrders();

    // Catalogue
    void catalogueContents();
    void picturesAreServed();
    void filters_data();
    void filters();
    void sortOrders_data();
    void sortOrders();
    void filtersRefused_data();
    void filtersRefused();
    void listingBySlug();

    // Buy now
    void endpointsNeedSession_data();
    void endpointsNeedSession();
    void buyWithinStock_data();
    void buyWithinStock();
    void buyRefused_data();
    void buyRefused();

    // Orders
    void orderListedUnderItsStatus();
    void cancelReturnsStock_data();
    void cancelReturnsStock();
    void cancelRefused_data();
    void cancelRefused();
    void reservationRunsOut_data();
    void reservationRunsOut();
    void anotherPatientsOrder_data();
    void anotherPatientsOrder();
    void adminCourier();

private:
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    // Counts the phone numbers given out, so that no two tests or data rows share a patient.
    int m_phone = 0;

    // The counter is padded to five digits, so the first number is 736100001: nine digits starting
    // with 7, as the server's message about phone numbers asks for.
    QString nextPhone() { return QStringLiteral("7361%1").arg(++m_phone, 5, 10, QLatin1Char('0')); }
};

void TestSandboxMarketplace::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

// Runs after each data row as well. reservationRunsOut() leaves the clock more than a day ahead,
// and orders made with that offset would not have the creation times other tests expect.
void TestSandboxMarketplace::cleanup()
{
    QVERIFY(setClockOffset(*m_sandbox, 0));
}

void TestSandboxMarketplace::demoPatientOrders()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!access.isEmpty());
    const Json orders = ordersOf(*m_client, access);
    QVERIFY(orders.is_array());

    QSet<QString> statuses;
    int withCourier = 0;
    QDateTime previous;
    for (const auto &order : orders) {
        const QString status = str(order["status"]);
        statuses << status;
        QVERIFY2(hasArabic(str(order["status_display"])), order.dump().c_str());
        QVERIFY(hasArabic(str(order["seller_store_name"])));
        QVERIFY(str(order["order_number"]).startsWith(QStringLiteral("ORD-")));
        QVERIFY(!order["items"].empty());
        // The count is of order lines and not of pieces; buyWithinStock() buys up to 60 pieces and
        // still expects 1.
        QCOMPARE(order["total_items_count"], order["items"].size());
        double sum = 0;
        for (const auto &item : order["items"]) {
            QVERIFY(hasArabic(str(item["item_title"])));
            QCOMPARE(decimal(item["line_total"]), decimal(item["unit_price"]) * item["quantity"].get<double>());
            sum += decimal(item["line_total"]);
        }
        // The total is exactly the sum of the lines, so a delivery fee or discount on the whole
        // order would break this.
        QCOMPARE(decimal(order["grand_total"]), sum);
        // Newest first.
        const QDateTime created = isoTime(order["created_at"]);
        QVERIFY(created.isValid());
        // The first order has nothing before it, so previous is still invalid and is skipped.
        // Equal times are allowed.
        QVERIFY(!previous.isValid() || created <= previous);
        previous = created;
        if (status == QStringLiteral("pending_payment"))
            QVERIFY(isoTime(order["stock_reservation_expires_at"]) > QDateTime::currentDateTimeUtc());
        QCOMPARE(order["is_expired"], status == QStringLiteral("expired"));
        // Only some orders have a courier, so the object is tested before its fields are read; the
        // check after the loop makes sure at least two did.
        if (order["delivery_manifest"].is_object()) {
            ++withCourier;
            QVERIFY(hasArabic(str(order["delivery_manifest"]["driver_name"])));
            QVERIFY(!str(order["delivery_manifest"]["manifest_number"]).isEmpty());
        }
    }
    // Comparing sets works both ways: a status without a demo order fails, and so does a status
    // missing from allStatuses.
    QCOMPARE(statuses, QSet<QString>(allStatuses.begin(), allStatuses.end()));
    QVERIFY(withCourier >= 2);

    // Each status filter gives exactly the orders in that status.
    QStringList together;
    for (const QString &status : allStatuses) {
        const Json some = ordersOf(*m_client, access, status);
        // An empty list would pass the loop below without a single comparison.
        QVERIFY(!some.empty());
        for (const auto &order : some)
            QCOMPARE(str(order["status"]), status);
        together << idsOf(some);
    }
    QStringList all = idsOf(orders);
    std::sort(all.begin(), all.end());
    std::sort(together.begin(), together.end());
    // The ids from all the filters, put together and sorted, must equal the ids of the full list.
    // An order that no filter returns makes the first list shorter, and one returned twice makes
    // it longer. The sort is by text, which does no harm because both sides use it.
    QCOMPARE(together, all);
}

void TestSandboxMarketplace::catalogueContents()
{
    Reply categoriesReply = m_client->get(QStringLiteral("commerce/api/categories/"));
    QCOMPARE(categoriesReply.status, 200);
    QCOMPARE(categoriesReply.json["status"], "success");
    // Collected first so that each listing below can be checked against the categories that exist.
    QSet<QString> slugs;
    for (const auto &category : categoriesReply.json["data"]) {
        QVERIFY(hasArabic(str(category["name_ar"])));
        slugs << str(category["slug"]);
    }
    QVERIFY(slugs.size() >= 8);

    const Json listings = listingsAt(*m_client, listingsPath({}));
    QVERIFY(listings.is_array());
    QVERIFY(listings.size() >= 60);
    QSet<QString> usedCategories, stores;
    int soldOut = 0, minimumAboveOne = 0, openTier = 0, volumeDiscount = 0, pictures = 0;
    for (const auto &l : listings) {
        QVERIFY(hasArabic(str(l["title"])));
        QVERIFY(hasArabic(str(l["description"])));
        QVERIFY(slugs.contains(str(l["category_slug"])));
        usedCategories << str(l["category_slug"]);
        QVERIFY(hasArabic(str(l["store"]["store_name"])));
        stores << str(l["store"]["store_name"]);
        // The flag has to agree with the number: true from one piece up, false at zero.
        QCOMPARE(l["in_stock"], l["available_stock"].get<qint64>() > 0);
        // The comparison gives true or false, which adds 1 or 0; the counters below work the same
        // way.
        soldOut += l["available_stock"] == 0;
        minimumAboveOne += l["minimum_order_qty"].get<qint64>() > 1;
        volumeDiscount += l["volume_discount_available"] == true;
        // str() gives an empty text for a listing without a picture, so its path does not start
        // with "/media/" and it is not counted.
        pictures += QUrl(str(l["thumbnail_url"])).path().startsWith(QStringLiteral("/media/"));
        // A tier whose upper limit is null has no end. One listing can add more than one to this
        // counter, since it counts tiers and not listings.
        for (const auto &tier : l["price_tiers"])
            openTier += tier["max_quantity"].is_null();
    }
    // From here on the numbers are lower bounds. They make sure the catalogue keeps examples of
    // each case: sold out, minimum quantity, open tier, volume discount and picture.
    QVERIFY(usedCategories.size() >= 8);
    QVERIFY(stores.size() >= 4);
    QVERIFY(soldOut >= 3);
    QVERIFY(minimumAboveOne >= 3);
    QVERIFY(openTier >= 3);
    QVERIFY(volumeDiscount >= 3);
    QVERIFY(pictures >= 50);
}

void TestSandboxMarketplace::picturesAreServed()
{
    const Json listings = listingsAt(*m_client, listingsPath({}));
    int checked = 0;
    for (const auto &l : listings) {
        // Listings without a picture are passed over, and after five pictures the rest are too,
        // which keeps the number of downloads small.
        if (!l["thumbnail_url"].is_string() || checked == 5)
            continue;
        // The address is cut down to its path without the leading slash, since that is how the
        // client takes paths: "/media/x.png" becomes "media/x.png".
        Reply picture = m_client->get(QUrl(str(l["thumbnail_url"])).path().mid(1));
        QCOMPARE(picture.status, 200);
        QCOMPARE(picture.contentType, QByteArray("image/png"));
        // A PNG file starts with these four bytes, so an error page sent under the image type
        // would fail. The escape ends before the P because P is not a hexadecimal digit.
        QVERIFY(picture.body.startsWith("\x89PNG"));
        ++checked;
    }
    // Fails when fewer than five listings had a picture, which the loop alone would not notice.
    QCOMPARE(checked, 5);
}

void TestSandboxMarketplace::filters_data()
{
    QTest::addColumn<QString>("q");        // null: no key
    QTest::addColumn<QString>("category"); // null: no key
    QTest::addColumn<bool>("inStock");
    QTest::addColumn<int>("atLeast");      // results expected at the least

    // A null string, which makes filters() leave the key out of the query. An empty string would
    // send the key without a value.
    const QString none;
    QTest::newRow("blood pressure") << QStringLiteral("ضغط") << none << false << 4;
    QTest::newRow("blood pressure among devices") << QStringLiteral("ضغط") << QStringLiteral("devices") << false << 4;
    QTest::newRow("device") << QStringLiteral("جهاز") << none << false << 8;
    QTest::newRow("device in stock") << QStringLiteral("جهاز") << none << true << 6;
    QTest::newRow("Latin, other letter case") << QStringLiteral("tens") << none << false << 1;
    QTest::newRow("orthopaedic supplies") << none << QStringLiteral("orthopedic-supplies") << false << 8;
    QTest::newRow("everything in stock") << none << none << true << 50;
    QTest::newRow("all three") << QStringLiteral("جهاز") << QStringLiteral("devices") << true << 5;
    // For the rows with 0 the lower bound proves nothing, so filters() also asks for an empty
    // list. An unknown category is therefore an empty result and not an error.
    QTest::newRow("nothing matches") << QStringLiteral("لا يوجد صنف بهذا الاسم") << none << false << 0;
    QTest::newRow("unknown category") << none << QStringLiteral("no-such-category") << false << 0;
    // A search made of blanks counts as no search, so the whole catalogue of at least 60 has to
    // come back.
    QTest::newRow("blanks only") << QStringLiteral("   ") << none << false << 60;
}

// Each filtered list is the full catalogue with the same conditions applied
// here, in the same newest-first order.
void TestSandboxMarketplace::filters()
{
    QFETCH(QString, q);
    QFETCH(QString, category);
    QFETCH(bool, inStock);
    QFETCH(int, atLeast);

    QList<std::pair<QString, QString>> query;
    if (!q.isNull())
        query.append({QStringLiteral("q"), q});
    if (!category.isNull())
        query.append({QStringLiteral("category"), category});
    if (inStock)
        query.append({QStringLiteral("in_stock"), QStringLiteral("1")});
    query.append({QStringLiteral("sort"), QStringLiteral("-created_at")});

    // Asked for without a sort key, while the filtered list asks for the newest first. The
    // comparison of both orders at the end therefore also shows that newest first is the default.
    const Json all = listingsAt(*m_client, listingsPath({}));
    const Json got = listingsAt(*m_client, listingsPath(query));
    QVERIFY(got.is_array());

    QStringList expected;
    for (const auto &l : all) {
        // The blanks are removed here as the server has to do it, or the row with blanks only
        // would expect next to nothing.
        const QString text = q.trimmed();
        // The search text may be in the title or in the description, but the three conditions must
        // hold together.
        const bool matches = (text.isEmpty() || str(l["title"]).contains(text, Qt::CaseInsensitive)
                                 || str(l["description"]).contains(text, Qt::CaseInsensitive))
            && (category.isNull() || str(l["category_slug"]) == category)
            && (!inStock || l["available_stock"].get<qint64>() > 0);
        if (matches)
            expected << str(l["slug"]);
    }
    QStringList slugs;
    QDateTime previous;
    for (const auto &l : got) {
        slugs << str(l["slug"]);
        const QDateTime created = isoTime(l["created_at"]);
        QVERIFY(!previous.isValid() || created <= previous);
        previous = created;
    }
    // Compares the lists in order, so a missing listing, an extra one and a wrong position all
    // fail.
    QCOMPARE(slugs, expected);
    QVERIFY2(slugs.size() >= atLeast, qPrintable(QString::number(slugs.size())));
    if (atLeast == 0)
        QVERIFY(slugs.isEmpty());
}

void TestSandboxMarketplace::sortOrders_data()
{
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("descending");
    QTest::newRow("newest first") << QStringLiteral("-created_at") << QStringLiteral("created_at") << true;
    QTest::newRow("oldest first") << QStringLiteral("created_at") << QStringLiteral("created_at") << false;
    QTest::newRow("cheapest first") << QStringLiteral("base_price") << QStringLiteral("base_price") << false;
    QTest::newRow("dearest first") << QStringLiteral("-base_price") << QStringLiteral("base_price") << true;
}

void TestSandboxMarketplace::sortOrders()
{
    QFETCH(QString, sort);
    QFETCH(QString, key);
    QFETCH(bool, descending);

    const Json got = listingsAt(*m_client, listingsPath({{QStringLiteral("sort"), sort}}));
    QVERIFY(got.size() >= 60);
    // Both keys become a plain number, a price or seconds since 1970, so that one loop can check
    // either sort.
    const auto value = [&](const Json &l) {
        return key == QStringLiteral("base_price") ? decimal(l["base_price"])
                                                   : double(isoTime(l["created_at"]).toSecsSinceEpoch());
    };
    // Comparing each entry with the one before it is enough to prove the order of the whole list.
    // Equal values may stand in either order.
    for (std::size_t i = 1; i < got.size(); ++i) {
        const double before = value(got[i - 1]), after = value(got[i]);
        QVERIFY2(descending ? before >= after : before <= after, got[i].dump().c_str());
    }
    // If every listing had the same price or time, the loop would pass for both directions.
    // Different ends show that there was something to sort.
    QVERIFY(value(got.front()) != value(got.back()));
}

void TestSandboxMarketplace::filtersRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // A wrong filter value is refused and not ignored, so a client does not get an unfiltered list
    // by mistake.
    QTest::newRow("in stock: yes") << QStringLiteral("in_stock") << QStringLiteral("yes")
                                   << QStringLiteral("قيمة تصفية المخزون غير صحيحة، استخدم 1 أو 0");
    QTest::newRow("unknown order") << QStringLiteral("sort") << QStringLiteral("price")
                                   << QStringLiteral("طريقة الترتيب المطلوبة غير مدعومة");
}

void TestSandboxMarketplace::filtersRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, message);
    Reply reply = m_client->get(listingsPath({{key, value}}));
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);
}

void TestSandboxMarketplace::listingBySlug()
{
    const Json all = listingsAt(*m_client, listingsPath({}));
    // The first, a middle and the last entry: of 60 listings these are 0, 30 and 59.
    for (const std::size_t i : {std::size_t(0), all.size() / 2, all.size() - 1}) {
        Reply reply = m_client->get(QStringLiteral("commerce/api/listings/%1/").arg(str(all[i]["slug"])));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json["status"], "success");
        // The single listing is the same object as in the list, so a client can use either one
        // without asking for more fields.
        QCOMPARE(reply.json["data"], all[i]);
    }

    // The second value looks like an id. It has to fail as well, because this path takes slugs
    // only, while a purchase takes the id.
    for (const QString &slug : {QStringLiteral("no-such-listing"), QStringLiteral("1")}) {
        Reply unknown = m_client->get(QStringLiteral("commerce/api/listings/%1/").arg(slug));
        QCOMPARE(unknown.status, 404);
        QCOMPARE(unknown.json["status"], "error");
        QCOMPARE(unknown.message(), noSuchListing);
    }
}

void TestSandboxMarketplace::endpointsNeedSession_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("buy now") << QByteArray("POST") << QStringLiteral("commerce/api/checkout/buy-now/");
    QTest::newRow("my orders") << QByteArray("GET") << QStringLiteral("commerce/api/my-orders/");
    QTest::newRow("an order") << QByteArray("GET") << QStringLiteral("commerce/api/orders/1/");
    QTest::newRow("cancel") << QByteArray("POST") << QStringLiteral("commerce/api/orders/1/cancel/");
}

void TestSandboxMarketplace::endpointsNeedSession()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);

    const QString slug = QStringLiteral("crutches-pair");
    const qint64 stock = stockOf(*m_client, slug);
    // The body is a valid purchase of one piece, so the missing session is the only reason left
    // for a refusal.
    const QByteArray body = QByteArray::fromStdString(buyBody(listing(*m_client, slug)["id"], 1).dump());
    // Tried without a token and with one of the usual kind that the server did not issue; both
    // have to get the same answer.
    for (const QByteArray &token : {QByteArray(), QByteArray(64, 'c')}) {
        Reply reply = method == "GET" ? m_client->get(path, token) : m_client->post(path, body, token);
        QCOMPARE(reply.status, 401);
        QCOMPARE(reply.json["status"], "error");
        QCOMPARE(reply.message(), sessionExpired);
    }
    // The purchase in the row "buy now" must be refused before any stock is reserved.
    QCOMPARE(stockOf(*m_client, slug), stock);
}

void TestSandboxMarketplace::buyWithinStock_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("unitPrice");

    // Omron M3: 1-4 at 32000, 5-9 at 30500, 10 and more at 29000.
    const QString omron = QStringLiteral("omron-m3-bp-monitor");
    QTest::newRow("one piece") << omron << 1 << 32000.0;
    QTest::newRow("top of the first tier") << omron << 4 << 32000.0;
    QTest::newRow("bottom of the second tier") << omron << 5 << 30500.0;
    QTest::newRow("top of the second tier") << omron << 9 << 30500.0;
    QTest::newRow("open tier") << omron << 10 << 29000.0;
    QTest::newRow("far into the open tier") << omron << 60 << 29000.0;
    // Plaster rolls, minimum 2: 1-20 at 7200, 10-50 at 6600, 40 and more at 6000;
    // where two tiers overlap, the first listed wins.
    const QString plaster = QStringLiteral("plaster-of-paris-roll");
    QTest::newRow("minimum quantity") << plaster << 2 << 7200.0;
    QTest::newRow("overlap of the first two") << plaster << 15 << 7200.0;
    QTest::newRow("past the first tier") << plaster << 21 << 6600.0;
    QTest::newRow("overlap of the last two") << plaster << 45 << 6600.0;
    QTest::newRow("past the second tier") << plaster << 51 << 6000.0;
    // No tiers: the base price.
    QTest::newRow("no tiers") << QStringLiteral("compressor-nebulizer") << 3 << 26000.0;
}

void TestSandboxMarketplace::buyWithinStock()
{
    QFETCH(QString, slug);
    QFETCH(int, quantity);
    QFETCH(double, unitPrice);

    const QByteArray access = newPatient(*m_client, nextPhone());
    QVERIFY(!access.isEmpty());
    // More than the largest quantity in the table, which is 60, so none of these rows can fail for
    // lack of stock.
    QVERIFY(setStock(*m_sandbox, slug, 100));
    // Read after the stock was set and before the purchase, to compare the store and the title
    // with what the order copies from them.
    const Json before = listing(*m_client, slug);

    Reply reply = buy(*m_client, access, slug, quantity);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QVERIFY(hasArabic(reply.message()));
    const Json order = reply.json["data"];

    QCOMPARE(str(order["status"]), QStringLiteral("pending_payment"));
    QCOMPARE(str(order["status_display"]), QStringLiteral("بانتظار السداد"));
    QCOMPARE(order["is_expired"], false);
    QCOMPARE(order["seller_store_name"], before["store"]["store_name"]);
    QCOMPARE(order["seller_store_slug"], before["store"]["slug"]);
    QCOMPARE(order["items"].size(), std::size_t(1));
    const Json &item = order["items"][0];
    QCOMPARE(item["item_title"], before["title"]);
    QCOMPARE(item["quantity"], quantity);
    QCOMPARE(decimal(item["unit_price"]), unitPrice);
    // The whole quantity is charged at the price of the tier it falls in, not piece by piece. Five
    // monitors cost 5 x 30500 = 152500, and not 4 x 32000 + 30500 = 158500.
    QCOMPARE(decimal(item["line_total"]), unitPrice * quantity);
    QCOMPARE(decimal(order["grand_total"]), unitPrice * quantity);
    // One line in the order, whatever the quantity.
    QCOMPARE(order["total_items_count"], 1);
    QCOMPARE(order["delivery_address"], "صنعاء - شارع الزبيري");
    QCOMPARE(order["delivery_phone"], "774234456");
    QCOMPARE(order["delivery_recipient_name"], "مريم القدسي"); // the buyer's name when none is given
    QCOMPARE(order["order_notes"], "يرجى الاتصال قبل الوصول");
    QVERIFY(order["delivery_manifest"].is_null());
    // Reserved for 24 hours from its creation.
    const QDateTime created = isoTime(order["created_at"]);
    QCOMPARE(created.secsTo(isoTime(order["stock_reservation_expires_at"])), 24 * 3600);
    // Ten minutes leave room for a slow run, yet a wrong time zone, which is off by at least a
    // quarter of an hour, would fail.
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTimeUtc())) < 600);

    // The stock went down by the quantity, and the order is the patient's.
    QCOMPARE(stockOf(*m_client, slug), 100 - quantity);
    // Json::array() makes sure the single order is compared as a list of one. The list, the detail
    // and the purchase reply must all show the same object, field for field.
    QCOMPARE(ordersOf(*m_client, access), Json::array({order}));
    Reply detail = orderDetail(*m_client, access, order["id"]);
    QCOMPARE(detail.status, 200);
    QCOMPARE(detail.json["data"], order);
}

void TestSandboxMarketplace::buyRefused_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<int>("stock");
    QTest::addColumn<QByteArray>("change"); // JSON keys replacing those of a valid purchase of one piece
    QTest::addColumn<QString>("message");

    // The replaced keys travel through the table as JSON text, and buyRefused() parses them again.
    const auto change = [](const Json &keys) { return QByteArray::fromStdString(keys.dump()); };
    const QString crutches = QStringLiteral("crutches-pair");
    // One piece more than there is, the closest quantity that must fail. The number in the message
    // is the current stock of 7.
    QTest::newRow("above the stock") << crutches << 7 << change({{"quantity", 8}})
                                     << QStringLiteral("الكمية المطلوبة أكبر من المتوفر بالمخزون، المتوفر حالياً 7 فقط");
    // The quantity is sent as text here and still gets the message about the stock, so digits in a
    // string are read as a number and not refused as badQuantity.
    QTest::newRow("far above the stock") << crutches << 7 << change({{"quantity", "100000"}})
                                         << QStringLiteral("الكمية المطلوبة أكبر من المتوفر بالمخزون، المتوفر حالياً 7 فقط");
    // The empty object changes nothing: one piece is ordered while the stock is 0, and that has a
    // message of its own instead of "0 available".
    QTest::newRow("sold out") << crutches << 0 << change(Json::object())
                              << QStringLiteral("هذا الصنف غير متوفر بالمخزون حالياً");
    // The stock is far above the minimum in this row and the next, so the minimum alone is the
    // reason for the refusal.
    QTest::newRow("below the minimum of 2") << QStringLiteral("plaster-of-paris-roll") << 90 << change({{"quantity", 1}})
                                            << QStringLiteral("أقل كمية يمكن طلبها من هذا الصنف هي 2");
    QTest::newRow("below the minimum of 10") << QStringLiteral("ors-sachets") << 400 << change({{"quantity", 9}})
                                             << QStringLiteral("أقل كمية يمكن طلبها من هذا الصنف هي 10");
    QTest::newRow("zero") << crutches << 20 << change({{"quantity", 0}}) << badQuantity;
    QTest::newRow("negative") << crutches << 20 << change({{"quantity", -3}}) << badQuantity;
    // A fraction is refused and not rounded to 2 or 3.
    QTest::newRow("fraction") << crutches << 20 << change({{"quantity", 2.5}}) << badQuantity;
    QTest::newRow("words") << crutches << 20 << change({{"quantity", "اثنان"}}) << badQuantity;
    // The null replaces the valid quantity; the key itself stays in the request.
    QTest::newRow("no quantity") << crutches << 20 << change({{"quantity", nullptr}}) << badQuantity;
    QTest::newRow("unknown listing") << crutches << 20 << change({{"listing_id", "999999"}}) << noSuchListing;
    // A value that is not a number is told apart from a number no listing has: this row asks for a
    // choice of listing, the row above says it does not exist.
    QTest::newRow("listing not a number") << crutches << 20 << change({{"listing_id", "crutches-pair"}})
                                          << QStringLiteral("يرجى تحديد الصنف المطلوب شراؤه");
    // Blanks alone do not count as an address.
    QTest::newRow("no address") << crutches << 20 << change({{"delivery_address", "  "}})
                                << QStringLiteral("يرجى إدخال عنوان الاستلام / التوصيل");
    QTest::newRow("no phone") << crutches << 20 << change({{"delivery_phone", ""}})
                              << QStringLiteral("رقم هاتف المستلم غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
}

void TestSandboxMarketplace::buyRefused()
{
    QFETCH(QString, slug);
    QFETCH(int, stock);
    QFETCH(QByteArray, change);
    QFETCH(QString, message);

    const QByteArray access = newPatient(*m_client, nextPhone());
    QVERIFY(!access.isEmpty());
    QVERIFY(setStock(*m_sandbox, slug, stock));
    // The starting body orders one piece and is otherwise valid, so each row fails because of its
    // own change, its stock or the listing's minimum.
    Json body = buyBody(std::to_string(listing(*m_client, slug)["id"].get<qint64>()), 1);
    // update() replaces the keys that the row names and keeps the others: {"quantity": 8} leaves
    // the listing, address and phone as they were.
    body.update(Json::parse(change.toStdString()));

    Reply reply = m_client->post(QStringLiteral("commerce/api/checkout/buy-now/"), body, access);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // Nothing was reserved and no order was made.
    QCOMPARE(stockOf(*m_client, slug), stock);
    QCOMPARE(ordersOf(*m_client, access), Json::array());
}

void TestSandboxMarketplace::orderListedUnderItsStatus()
{
    const QByteArray access = newPatient(*m_client, nextPhone());
    const QString slug = QStringLiteral("wrist-splint");
    QVERIFY(setStock(*m_sandbox, slug, 30));
    Reply first = buy(*m_client, access, slug, 1);
    Reply second = buy(*m_client, access, slug, 2);
    QCOMPARE(first.status, 201);
    QCOMPARE(second.status, 201);
    // Only the first order is moved, so the two orders of one patient now have different statuses
    // and each filter must find exactly one.
    const Json moved = setOrderStatus(*m_sandbox, first.json["data"]["id"], QStringLiteral("payment_submitted"));
    QCOMPARE(moved["data"]["status"], "payment_submitted");

    const QString firstId = QString::number(first.json["data"]["id"].get<qint64>());
    const QString secondId = QString::number(second.json["data"]["id"].get<qint64>());
    // This must hold although the two purchases follow each other at once.
    QCOMPARE(idsOf(ordersOf(*m_client, access)), (QStringList{secondId, firstId})); // newest first
    QCOMPARE(idsOf(ordersOf(*m_client, access, QStringLiteral("pending_payment"))), QStringList{secondId});
    QCOMPARE(idsOf(ordersOf(*m_client, access, QStringLiteral("payment_submitted"))), QStringList{firstId});
    // A known status without orders gives an empty list, while the unknown one below is an error.
    // A client can tell "none" from a mistake in its request.
    QCOMPARE(ordersOf(*m_client, access, QStringLiteral("dispatched")), Json::array());

    Reply unknown = m_client->get(QStringLiteral("commerce/api/my-orders/?status=shipped"), access);
    QCOMPARE(unknown.status, 400);
    QCOMPARE(unknown.message(), QStringLiteral("حالة الطلب المطلوبة غير معروفة"));
}

void TestSandboxMarketplace::cancelReturnsStock_data()
{
    // The two statuses in which a patient may still cancel; cancelRefused_data() has the other
    // nine.
    QTest::addColumn<QString>("status"); // the order's status when cancelled
    QTest::newRow("awaiting payment") << QStringLiteral("pending_payment");
    QTest::newRow("draft") << QStringLiteral("draft");
}

void TestSandboxMarketplace::cancelReturnsStock()
{
    QFETCH(QString, status);

    const QByteArray access = newPatient(*m_client, nextPhone());
    const QString slug = QStringLiteral("knee-brace-hinged");
    QVERIFY(setStock(*m_sandbox, slug, 20));
    Reply bought = buy(*m_client, access, slug, 3);
    QCOMPARE(bought.status, 201);
    const Json id = bought.json["data"]["id"];
    // The purchase took 3 of the 20 pieces, so the cancellation has something to give back.
    QCOMPARE(stockOf(*m_client, slug), 17);
    // A new order is in pending_payment already, so only the draft row needs the admin channel.
    if (status != QStringLiteral("pending_payment"))
        QCOMPARE(setOrderStatus(*m_sandbox, id, status)["data"]["status"], status.toStdString());

    Reply cancelled = cancel(*m_client, access, id);
    QCOMPARE(cancelled.status, 200);
    QCOMPARE(cancelled.json["status"], "success");
    QCOMPARE(cancelled.message(), QStringLiteral("تم إلغاء الطلب وفك حجز المخزون"));
    QCOMPARE(cancelled.json["data"]["id"], id);
    QCOMPARE(cancelled.json["data"]["status"], "cancelled");
    QVERIFY(hasArabic(str(cancelled.json["data"]["status_display"])));
    // The 3 pieces are back: 17 + 3 = 20. For the draft row this also shows that the move to draft
    // did not give them back earlier, or the stock would be above 20.
    QCOMPARE(stockOf(*m_client, slug), 20);
    QCOMPARE(idsOf(ordersOf(*m_client, access, QStringLiteral("cancelled"))), QStringList{QString::number(id.get<qint64>())});
    // The order must leave the list of its former status, not just appear under the new one.
    QCOMPARE(ordersOf(*m_client, access, status), Json::array());

    // A second cancellation is refused and gives nothing back twice.
    Reply again = cancel(*m_client, access, id);
    QCOMPARE(again.status, 400);
    QCOMPARE(again.message(), alreadyCancelled);
    QCOMPARE(stockOf(*m_client, slug), 20);
}

void TestSandboxMarketplace::cancelRefused_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    for (const char *status : {"payment_submitted", "verified", "processing", "dispatched", "delivered", "completed",
             "disputed"})
        QTest::newRow(status) << QString::fromLatin1(status) << notCancellable;
    // These two orders are closed already, so each has its own message and not the one about a
    // submitted payment.
    QTest::newRow("expired") << QStringLiteral("expired") << reservationOver;
    QTest::newRow("cancelled") << QStringLiteral("cancelled") << alreadyCancelled;
}

void TestSandboxMarketplace::cancelRefused()
{
    QFETCH(QString, status);
    QFETCH(QString, message);

    const QByteArray access = newPatient(*m_client, nextPhone());
    const QString slug = QStringLiteral("cervical-collar");
    QVERIFY(setStock(*m_sandbox, slug, 50));
    Reply bought = buy(*m_client, access, slug, 2);
    QCOMPARE(bought.status, 201);
    const Json id = bought.json["data"]["id"];
    // Checked at once, since a move that failed would leave the order cancellable and make the
    // refusal below fail for a misleading reason.
    QCOMPARE(setOrderStatus(*m_sandbox, id, status)["data"]["status"], status.toStdString());
    const Json before = orderDetail(*m_client, access, id).json["data"];
    // Read after the move and not before it: an admin cancellation gives the stock back by itself,
    // as adminCourier() shows, so the number set above may no longer hold.
    const qint64 stock = stockOf(*m_client, slug);

    Reply reply = cancel(*m_client, access, id);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);
    // A refusal must leave the order as it was in all its fields, not just in its status.
    QCOMPARE(orderDetail(*m_client, access, id).json["data"], before);
    QCOMPARE(stockOf(*m_client, slug), stock);
}

void TestSandboxMarketplace::reservationRunsOut_data()
{
    // An overdue reservation has to show as ended whichever of the three is read first, so each
    // row starts with a different one.
    QTest::addColumn<QString>("firstRead"); // what is read first once the time has passed
    QTest::newRow("the listing") << QStringLiteral("listing");
    QTest::newRow("the order list") << QStringLiteral("orders");
    QTest::newRow("the order") << QStringLiteral("order");
}

void TestSandboxMarketplace::reservationRunsOut()
{
    QFETCH(QString, firstRead);

    const QByteArray access = newPatient(*m_client, nextPhone());
    const QString slug = QStringLiteral("posture-corrector");
    QVERIFY(setStock(*m_sandbox, slug, 15));
    Reply bought = buy(*m_client, access, slug, 4);
    QCOMPARE(bought.status, 201);
    const Json id = bought.json["data"]["id"];
    QCOMPARE(stockOf(*m_client, slug), 11);

    // A minute before the end the stock is still held.
    QVERIFY(setClockOffset(*m_sandbox, 24 * 3600 - 60));
    QCOMPARE(orderDetail(*m_client, access, id).json["data"]["status"], "pending_payment");
    QCOMPARE(stockOf(*m_client, slug), 11);

    // One second past the end. The offset replaces the earlier one and is not added to it.
    QVERIFY(setClockOffset(*m_sandbox, 24 * 3600 + 1));
    // Stays null when the listing is read first, and the order is then fetched after the branches.
    Json order;
    if (firstRead == QStringLiteral("listing")) {
        // The stock is back before anything has asked for the order itself: 11 + 4 = 15.
        QCOMPARE(stockOf(*m_client, slug), 15);
    } else if (firstRead == QStringLiteral("orders")) {
        const Json orders = ordersOf(*m_client, access);
        QCOMPARE(orders.size(), std::size_t(1));
        order = orders[0];
    } else {
        order = orderDetail(*m_client, access, id).json["data"];
    }
    if (order.is_null())
        order = orderDetail(*m_client, access, id).json["data"];
    QCOMPARE(order["status"], "expired");
    QCOMPARE(order["is_expired"], true);
    QVERIFY(hasArabic(str(order["status_display"])));
    // Read again after the order was looked at: a second return of the 4 pieces would show here as
    // 19.
    QCOMPARE(stockOf(*m_client, slug), 15);
    QCOMPARE(idsOf(ordersOf(*m_client, access, QStringLiteral("expired"))), QStringList{QString::number(id.get<qint64>())});
    QCOMPARE(ordersOf(*m_client, access, QStringLiteral("pending_payment")), Json::array());

    // Too late to cancel, and the stock is given back only once.
    Reply late = cancel(*m_client, access, id);
    QCOMPARE(late.status, 400);
    QCOMPARE(late.message(), reservationOver);
    QCOMPARE(stockOf(*m_client, slug), 15);
}

void TestSandboxMarketplace::anotherPatientsOrder_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("read") << QStringLiteral("read");
    QTest::newRow("cancel") << QStringLiteral("cancel");
}

void TestSandboxMarketplace::anotherPatientsOrder()
{
    QFETCH(QString, action);

    // Both patients have valid sessions, so a refusal can only come from who owns the order.
    const QByteArray owner = newPatient(*m_client, nextPhone());
    const QByteArray other = newPatient(*m_client, nextPhone());
    const QString slug = QStringLiteral("orthopedic-insoles");
    QVERIFY(setStock(*m_sandbox, slug, 40));
    Reply bought = buy(*m_client, owner, slug, 2);
    QCOMPARE(bought.status, 201);
    const Json id = bought.json["data"]["id"];

    Reply reply = action == QStringLiteral("read") ? orderDetail(*m_client, other, id) : cancel(*m_client, other, id);
    // The answer is "not found" and not "forbidden", which would tell the other patient that the
    // order exists.
    QCOMPARE(reply.status, 404);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), noSuchOrder);
    QVERIFY(!reply.json.contains("data"));

    // Refused the same as an order that does not exist.
    Reply unknown = action == QStringLiteral("read") ? orderDetail(*m_client, other, Json(999999))
                                                     : cancel(*m_client, other, Json(999999));
    QCOMPARE(unknown.status, reply.status);
    // The whole bodies are compared, so no field can differ between someone else's order and one
    // that is not there.
    QCOMPARE(unknown.json, reply.json);

    // The order is untouched and stays out of the other patient's list.
    QCOMPARE(ordersOf(*m_client, other), Json::array());
    // Equal to the purchase reply in all fields, so the refused attempt changed nothing the owner
    // can see.
    QCOMPARE(orderDetail(*m_client, owner, id).json["data"], bought.json["data"]);
    // 40 - 2 = 38: the pieces stay reserved for the owner after the other patient's attempt.
    QCOMPARE(stockOf(*m_client, slug), 38);
}

void TestSandboxMarketplace::adminCourier()
{
    const QByteArray access = newPatient(*m_client, nextPhone());
    const QString slug = QStringLiteral("arm-sling");
    QVERIFY(setStock(*m_sandbox, slug, 10));
    Reply bought = buy(*m_client, access, slug, 1);
    const Json id = bought.json["data"]["id"];
    QVERIFY(setOrderStatus(*m_sandbox, id, QStringLiteral("dispatched")).is_object());
    // Only the driver's name and phone are sent; the manifest number checked below is the server's
    // own.
    const Json manifest = m_sandbox->admin("POST",
        QStringLiteral("__admin/marketplace/orders/%1/manifest").arg(id.get<qint64>()),
        {{"driver_name", "عبدالله الحميري"}, {"driver_phone", "771234567"}});
    QCOMPARE(manifest["status"], "success");

    // Read as the patient and not through the admin channel, to show that the courier reaches the
    // patient's own list.
    const Json dispatched = ordersOf(*m_client, access, QStringLiteral("dispatched"));
    QCOMPARE(dispatched.size(), std::size_t(1));
    const Json &courier = dispatched[0]["delivery_manifest"];
    QCOMPARE(courier["driver_name"], "عبدالله الحميري");
    QCOMPARE(courier["driver_phone"], "771234567");
    QVERIFY(!str(courier["manifest_number"]).isEmpty());
    // Sold: the stock stays with the order once it is on its way.
    QCOMPARE(stockOf(*m_client, slug), 9);

    // An admin cancellation gives the stock back; a cancelled order stays so.
    QCOMPARE(setOrderStatus(*m_sandbox, id, QStringLiteral("cancelled"))["data"]["status"], "cancelled");
    QCOMPARE(stockOf(*m_client, slug), 10);
    // The piece has gone back into stock, so an order revived from here would claim goods it no
    // longer holds. The refusal shows in the reply's own "status".
    QCOMPARE(setOrderStatus(*m_sandbox, id, QStringLiteral("pending_payment"))["status"], "error");
}

QTEST_MAIN(TestSandboxMarketplace)
#include "tst_sandbox_marketplace.moc"

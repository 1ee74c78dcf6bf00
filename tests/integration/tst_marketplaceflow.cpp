// The marketplace against a server: the catalogue's request for each filter,
// the reply shapes that empty the lists, the purchase's body and its
// failures through canned replies; then search, purchase, the orders' lists,
// cancellation and another patient's refusal against the sandbox; then a
// payment proof sent to the store's first account, which moves the order
// to "payment_submitted" and brings the lists again.
#include "FakeHttpServer.h"
#include "SandboxProcess.h"

#include "core/api/ApiFailure.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/Catalogue.h"
#include "features/marketplace/CheckoutForm.h"
#include "features/marketplace/CommerceActions.h"
#include "features/marketplace/ListingFilter.h"
#include "features/marketplace/MarketOrders.h"
#include "features/marketplace/PaymentProofForm.h"
#include "features/marketplace/StoreAccounts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// One patient's application without its screens: a state container with a memory store, pointed at
// a fake server or a sandbox. Two clients on one sandbox are two separate sessions, which is how
// the cases play a second patient.
struct Client
{
    Client(const QUrl &base, const QByteArray &key, const QSslConfiguration &tls)
    {
        StateContainer::Options options;
        options.api.baseUrl = base;
        options.api.signingKey = key;
        options.api.tls = tls;
        // The factory runs while the container is being built and keeps a borrowed pointer; the
        // store belongs to the parent it is given. The container is built in the constructor's
        // body because the members' initialisers have run by then. Built in the initialiser list,
        // it would set the pointer first, and the nullptr initialiser of the later member would
        // wipe it.
        options.makeStore = [this](QObject *parent) { return store = new MemorySecureStore(parent); };
        state = std::make_unique<StateContainer>(std::move(options));
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        // Lets the session check made at startup end before a case acts. wait() runs the event
        // loop and returns at the signal, or after 5 seconds at the latest.
        checked.wait(5000);
    }

    // The cases start the sandbox before they build a client on it, since its address and key are
    // read here.
    explicit Client(test::SandboxProcess &sandbox)
        : Client(sandbox.baseUrl(), sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration())
    {
    }

    bool login(const QString &phone, const QString &password)
    {
        // The optional separates "not answered yet" from "refused" while waiting. For the caller
        // both a refusal and a timeout end as false.
        std::optional<bool> result;
        auth->login(phone, password, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    bool registerPatient(const QString &phone)
    {
        std::optional<bool> result;
        // The name is the same for each patient registered here, so the caller's phone is what
        // tells them apart.
        auth->registerPatient(QStringLiteral("ريم"), QStringLiteral("F"), QStringLiteral("الحداد"), phone, phone,
                              [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // Waits until a load has finished its current fetch.
    static bool settled(Load *load)
    {
        // Idle has to be excluded because a load that has not started is not loading either. Ready
        // and failed both count as settled, so callers check which one it is. qWaitFor tests the
        // condition before it waits: a call right after refresh() or a filter change relies on the
        // load being marked as loading by then, or it would accept the old result.
        return QTest::qWaitFor([load] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    // Cancels through the shared action; nothing when it did not finish.
    std::optional<bool> cancel(const QString &id)
    {
        std::optional<bool> result;
        // The callback is only waited for when the action accepted the request. A request that is
        // not taken and one that times out both give nothing, so a comparison with a present false
        // proves that an answer came.
        if (!state->shared<CommerceActions>()->cancelOrder(id, [&](bool ok) { result = ok; }))
            return std::nullopt;
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000))
            qWarning("the cancellation did not finish");
        return result;
    }

    // Purchases, cancellations and payment proofs report through this one state, so its error text
    // belongs to whichever ran last.
    Action *action() { return state->shared<CommerceActions>()->state(); }
    MarketOrders *orders() { return state->shared<MarketOrders>(); }

    std::unique_ptr<StateContainer> state;
    // Borrowed, like auth: both live as long as the container above.
    MemorySecureStore *store = nullptr;
    AuthService *auth = nullptr;
};

QByteArray envelope(const Json &data, const char *status = "success", const Json &message = nullptr)
{
    // The status in the body is independent of the HTTP status, so a case can send a refusal with
    // 200. Without a message the field is present as null, not left out.
    return QByteArray::fromStdString(Json{{"status", status}, {"data", data}, {"message", message}}.dump());
}

// The decoded query of a request target ("/path?a=1&b=2"), as "a=1&b=2".
QString decodedQuery(const QByteArray &target)
{
    const qsizetype mark = target.indexOf('?');
    if (mark < 0)
        return {};
    QStringList pairs;
    // The pairs are split before they are decoded, so an encoded "&" inside a value cannot break
    // it in two: "q=a%26b&c=1" gives the pairs "q=a&b" and "c=1".
    for (const QByteArray &pair : target.mid(mark + 1).split('&'))
        pairs.append(QUrl::fromPercentEncoding(pair));
    return pairs.join(u'&');
}

// Cuts off the query, so that requestsTo finds all the requests for a resource whatever filter
// they carried.
QByteArray pathOf(const QByteArray &target)
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

QList<test::FakeHttpServer::Request> requestsTo(const test::FakeHttpServer &fake, const QByteArray &method,
                                                 const QByteArray &path)
{
    QList<test::FakeHttpServer::Request> found;
    // Keeps the order of the server's log, so constFirst() is the earliest match and constLast()
    // the latest. The path is compared without its query, but a trailing slash counts.
    for (const auto &request : fake.requests())
        if (request.method == method && pathOf(request.path) == path)
            found.append(request);
    return found;
}

// Enough for a checkout without fetching anything: the id is what the purchase sends as
// listing_id, and the remaining fields keep their defaults.
Listing sampleListing(const QString &id)
{
    Listing listing;
    listing.id = id;
    listing.title = QStringLiteral("جهاز قياس ضغط");
    listing.basePrice = 100;
    return listing;
}

QStringList idsOf(const QList<MarketOrder> &orders)
{
    QStringList ids;
    for (const MarketOrder &order : orders)
        ids.append(order.id);
    return ids;
}

// The demo patient of the sandbox. The journeys pass this number as the password as well.
const QString demoPhone = QStringLiteral("774234456");

} // namespace

// Each case builds its own server and client, so nothing carries over and the cases can run in any
// order or alone. Canned replies cover what the sandbox would not send; the sandbox covers whole
// journeys.
class TestMarketplaceFlow : public QObject
{
    Q_OBJECT

private slots:
    // Each step changes the filter once; the last request carries the
    // filter's query in its fixed order.
    void catalogueQueryFollowsTheFilter_data()
    {
        // A step is "kind:value", where the kind is search, category or stock. An empty value
        // clears that part of the filter.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("query");

        // The sort parameter is sent even when no filter is set.
        QTest::newRow("initial") << QStringList() << "sort=-created_at";
        QTest::newRow("blank search") << QStringList{"search:   "} << "sort=-created_at";
        QTest::newRow("search trimmed") << QStringList{"search:  جهاز "} << "q=جهاز&sort=-created_at";
        QTest::newRow("search cleared") << QStringList{"search:جهاز", "search:"} << "sort=-created_at";
        QTest::newRow("in stock") << QStringList{"stock:1"} << "in_stock=1&sort=-created_at";
        QTest::newRow("in stock off again") << QStringList{"stock:1", "stock:0"} << "sort=-created_at";
        // The query's order is fixed as q, category, in_stock, sort, whatever the order of the
        // steps. The next row sets the category first and still expects q in front.
        QTest::newRow("search, category and stock")
            << QStringList{"search:ضغط الدم", "category:devices", "stock:1"}
            << "q=ضغط الدم&category=devices&in_stock=1&sort=-created_at";
        QTest::newRow("category then search") << QStringList{"category:devices", "search:أومرون"}
                                              << "q=أومرون&category=devices&sort=-created_at";
        QTest::newRow("all categories again") << QStringList{"category:devices", "category:"} << "sort=-created_at";
        // Setting the same text again still counts as a change: the case expects 1 + 2 = 3
        // requests for this row.
        QTest::newRow("same search again") << QStringList{"search:شاش", "search:شاش"} << "q=شاش&sort=-created_at";
    }

    void catalogueQueryFollowsTheFilter()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, query);
        test::FakeHttpServer fake;
        fake.enqueue({200, envelope(Json::array())});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        ListingListModel model(*c.state->shared<ListingsSource>());
        // The first load must finish before the steps begin. It is the 1 in the expected 1 +
        // steps.size(), and a change made while it ran could blur that count.
        QVERIFY(Client::settled(model.load()));

        ListingFilter *filter = c.state->shared<ListingFilter>();
        for (const QString &step : steps) {
            // Takes everything after the first colon, so a value may itself hold colons, and
            // "search:" gives an empty value.
            const QString value = step.section(u':', 1);
            if (step.startsWith(u"search:"))
                filter->setSearch(value);
            else if (step.startsWith(u"category:"))
                filter->setCategory(value);
            else
                filter->setInStockOnly(value == u"1");
        }
        // Every change asks again.
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(fake, "GET", "/commerce/api/listings/").size(), 1 + steps.size(), 15000);
        QVERIFY(Client::settled(model.load()));
        const auto sent = requestsTo(fake, "GET", "/commerce/api/listings/");
        QCOMPARE(decodedQuery(sent.constLast().path), query);
        // A switched-off stock filter is expressed by leaving the parameter out, not by sending 0.
        // This holds for each request of the case, not just the last.
        for (const auto &request : sent)
            QVERIFY2(!decodedQuery(request.path).contains(u"in_stock=0"), request.path.constData());
    }

    // Every failure empties the listings (and the categories) instead of
    // showing an error.
    void listingsThatCannotBeReadAreEmpty_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("categoryCount"); // the same reply read as categories

        // One id is a number and the other a string; both forms have to be readable.
        const Json good = Json::array({{{"id", 1}, {"title", "أ"}}, {{"id", "2"}, {"title", "ب"}}});
        QTest::newRow("two listings") << 200 << envelope(good) << 2 << 2;
        QTest::newRow("data missing") << 200 << QByteArray(R"({"status": "success"})") << 0 << 0;
        // One record that cannot be read empties the whole list of listings, including the good
        // one before it. Read as categories, the same reply gives 2, because price_tiers plays no
        // part there.
        QTest::newRow("tiers as an object")
            << 200 << envelope(Json::array({{{"id", 1}}, {{"id", 2}, {"price_tiers", {{"min_quantity", 1}}}}})) << 0
            << 2;
        // The data is good, but the status in the body decides: a refused reply shows nothing.
        QTest::newRow("refused") << 200 << envelope(good, "error", "ممنوع") << 0 << 0;
        QTest::newRow("server error") << 500 << QByteArray("<html>oops</html>") << 0 << 0;
        QTest::newRow("data an object") << 200 << envelope(Json{{"results", good}}) << 0 << 0;
    }

    void listingsThatCannotBeReadAreEmpty()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        test::FakeHttpServer fake;
        // The only reply queued. The categories below are read from it as well, which is why each
        // row carries a count for both lists.
        fake.enqueue({status, body, status == 500 ? QByteArray("text/html") : QByteArray("application/json")});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());

        ListingListModel listings(*c.state->shared<ListingsSource>());
        QVERIFY(Client::settled(listings.load()));
        // Ready and not failed: a reply that cannot be read looks to the view like an empty shop
        // and not like an error.
        QVERIFY(listings.load()->isReady());
        QCOMPARE(listings.rowCount(), count);

        CategoryListModel categories(*c.state->shared<CategoriesSource>());
        QVERIFY(Client::settled(categories.load()));
        QVERIFY(categories.load()->isReady());
        QFETCH(int, categoryCount);
        QCOMPARE(categories.rowCount(), categoryCount);
        // The categories are asked for once and without parameters, as the filter does not concern
        // them.
        QCOMPARE(requestsTo(fake, "GET", "/commerce/api/categories/").size(), qsizetype(1));
        QCOMPARE(decodedQuery(requestsTo(fake, "GET", "/commerce/api/categories/").constFirst().path), QString());
    }

    // A listing's page: the refusal's own words, or the default text.
    void listingRefusalIsAnError_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("with message") << envelope(nullptr, "error", "الصنف موقوف") << "الصنف موقوف";
        QTest::newRow("without message") << envelope(nullptr, "error") << "تعذر تحميل تفاصيل الصنف";
        // The status is success here, but the data is no listing. The server sent no words to
        // show, so the default text stands in.
        QTest::newRow("unreadable") << envelope(Json{{"price_tiers", "x"}}) << "تعذر تحميل تفاصيل الصنف";
    }

    void listingRefusalIsAnError()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        test::FakeHttpServer fake;
        fake.enqueue({200, body});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        ListingSource source(*c.state->shared<ListingDetails>());
        // The slash in the slug would add a segment to the path if it were sent as it is, and the
        // Arabic letters need encoding too.
        source.setSlug(QStringLiteral("جهاز/ضغط"));
        QVERIFY(Client::settled(source.load()));
        QVERIFY(source.load()->isFailed());
        QCOMPARE(source.load()->errorText(), text);
        // The slug stays one segment of the path.
        QCOMPARE(fake.requests().constLast().path,
                 QByteArray("/commerce/api/listings/") + QUrl::toPercentEncoding(QStringLiteral("جهاز/ضغط")) + '/');
    }

    void purchaseSendsTheFormInOrder()
    {
        test::FakeHttpServer fake;
        // The id is a number in the reply, and the order received below carries it as the text
        // "77".
        fake.enqueue({201, envelope(Json{{"id", 77}, {"order_number", "ORD-77"}, {"status", "pending_payment"}})});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        CheckoutForm form;
        form.start(*c.state);
        form.setListing(sampleListing(QStringLiteral("17")));
        form.open();
        // An opened form starts at a quantity of 1, so two increases give the 3 expected in the
        // body.
        form.increase();
        form.increase();
        form.setAddress(QStringLiteral("  عدن، كريتر  "));
        form.setPhone(QStringLiteral(" 771234567 "));
        form.setNotes(QStringLiteral("\tبعد العصر "));
        // The spy has to exist before submit(), or a quick reply could be missed.
        QSignalSpy bought(&form, &CheckoutForm::ordered);
        form.submit();
        // Both flags must be up as soon as submit() returns, before the event loop has run, so
        // that a second press finds the form busy.
        QVERIFY(form.busy());
        QVERIFY(c.action()->isRunning());
        QVERIFY(bought.wait(15000));
        QVERIFY(!form.busy());
        QVERIFY(!c.action()->isFailed());
        QCOMPARE(bought.at(0).at(0).value<MarketOrder>().id, QStringLiteral("77"));
        QCOMPARE(form.failureText(), QString());

        const auto posts = requestsTo(fake, "POST", "/commerce/api/checkout/buy-now/");
        QCOMPARE(posts.size(), qsizetype(1));
        // Compared byte by byte, which fixes the order and names of the fields. The id is text and
        // the quantity a number, the surrounding blanks and the tab are gone, and the recipient's
        // name is sent although it is empty.
        QCOMPARE(posts.constFirst().body,
                 QByteArray(R"({"listing_id":"17","quantity":3,"delivery_address":"عدن، كريتر",)"
                            R"("delivery_phone":"771234567","delivery_recipient_name":"","customer_notes":"بعد العصر"})"));
    }

    // A failed purchase keeps the sheet's fields as typed and its text.
    void failedPurchaseKeepsTheSheet_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused with words") << 400 << envelope(nullptr, "error", "الكمية المطلوبة أكبر من المتوفر")
                                            << "الكمية المطلوبة أكبر من المتوفر";
        // The words of a refusal are shown even when the HTTP status is 200. A cancellation
        // behaves differently, see cancellationRefusalOnSuccessStatus.
        QTest::newRow("refusal on success status") << 200 << envelope(nullptr, "error", "نفد المخزون")
                                                   << "نفد المخزون";
        QTest::newRow("refusal without words") << 200 << envelope(nullptr, "failed")
                                               << "فشلت عملية الشراء المباشر";
        // The items are an object where a list belongs, so the order cannot be read. The purchase
        // counts as failed even though the server answered 201.
        QTest::newRow("order unreadable") << 201 << envelope(Json{{"id", 5}, {"items", {{"a", 1}}}})
                                          << "فشلت عملية الشراء المباشر";
        QTest::newRow("order not an object") << 201 << envelope(Json::array()) << "فشلت عملية الشراء المباشر";
    }

    void failedPurchaseKeepsTheSheet()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        test::FakeHttpServer fake;
        fake.enqueue({status, body});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        CheckoutForm form;
        form.start(*c.state);
        form.setListing(sampleListing(QStringLiteral("3")));
        form.open();
        form.setAddress(QStringLiteral(" صنعاء "));
        form.setPhone(QStringLiteral("77"));
        form.setNotes(QStringLiteral("ملاحظة "));
        QSignalSpy bought(&form, &CheckoutForm::ordered);
        QSignalSpy failureChanged(&form, &CheckoutForm::failureTextChanged);
        form.submit();
        // The case waits for the text and not for ordered(), which must not come at all.
        QVERIFY(failureChanged.wait(15000));
        QCOMPARE(form.failureText(), text);
        QVERIFY(c.action()->isFailed());
        // The form and the shared action hold the same text, so a view may show either.
        QCOMPARE(c.action()->errorText(), text);
        QVERIFY(!form.busy());
        QCOMPARE(bought.size(), 0);
        QVERIFY(form.isOpen());
        // The blanks typed around the address are still there. Trimming applies to what is sent,
        // not to what the sheet shows.
        QCOMPARE(form.address(), QStringLiteral(" صنعاء "));
        QCOMPARE(form.phone(), QStringLiteral("77"));
        QCOMPARE(form.notes(), QStringLiteral("ملاحظة "));
        QCOMPARE(form.quantity(), 1);

        // The next opening of the sheet starts clean.
        form.open();
        QCOMPARE(form.failureText(), QString());
    }

    // An order that arrives after the sheet closed opens nothing.
    void lateOrderAfterTheSheetClosed()
    {
        test::FakeHttpServer fake;
        fake.enqueue({201, envelope(Json{{"id", 12}})});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        CheckoutForm form;
        form.start(*c.state);
        form.setListing(sampleListing(QStringLiteral("3")));
        form.open();
        QSignalSpy bought(&form, &CheckoutForm::ordered);
        form.submit();
        // Closing does not withdraw the purchase. The request runs on and succeeds; only the
        // form's signal is held back, so that no order page opens over whatever the user went on
        // to.
        form.close();
        // The action is watched because the closed form gives no sign of its own.
        QVERIFY(QTest::qWaitFor([&] { return !c.action()->isRunning(); }, 15000));
        QVERIFY(!c.action()->isFailed());
        QCOMPARE(bought.size(), 0);
    }

    // A refusal of a cancellation on a success status is the fixed text.
    void cancellationRefusalOnSuccessStatus()
    {
        test::FakeHttpServer fake;
        fake.enqueue({200, envelope(nullptr, "error", "لا يمكن")});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        QCOMPARE(c.cancel(QStringLiteral("41")), std::optional<bool>(false));
        // The server's own words are not shown here, unlike those of a purchase refused with 200.
        QCOMPARE(c.action()->errorText(), QStringLiteral("فشل إلغاء الطلب"));
        const auto posts = requestsTo(fake, "POST", "/commerce/api/orders/41/cancel/");
        QCOMPARE(posts.size(), qsizetype(1));
        // The order's id stands in the path, so the request needs no body.
        QCOMPARE(posts.constFirst().body, QByteArray());
    }

    void searchAgainstTheSandbox()
    {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        Client c(sandbox);
        ListingListModel model(*c.state->shared<ListingsSource>());
        QVERIFY(Client::settled(model.load()));
        const int all = model.rowCount();
        QVERIFY(all > 0);

        ListingFilter *filter = c.state->shared<ListingFilter>();
        // The blanks around the word must be trimmed before the server sees it; the query compared
        // further down holds the bare word.
        filter->setSearch(QStringLiteral(" جهاز "));
        QVERIFY(Client::settled(model.load()));
        QVERIFY(model.rowCount() > 0);
        // Strictly fewer than before: a server that ignored the search would return them all and
        // pass the check above.
        QVERIFY(model.rowCount() < all);
        for (const Listing &listing : model.records())
            QVERIFY2(listing.title.contains(QStringLiteral("جهاز")) || listing.description.contains(QStringLiteral("جهاز")),
                     qPrintable(listing.title));

        filter->setCategory(QStringLiteral("devices"));
        // Two changes, so two requests. The rows checked below must belong to the second, which
        // has both conditions.
        filter->setInStockOnly(true);
        QVERIFY(Client::settled(model.load()));
        QVERIFY(model.rowCount() > 0);
        for (const Listing &listing : model.records()) {
            QVERIFY2(listing.inStock && listing.availableStock > 0, qPrintable(listing.title));
            QVERIFY(listing.title.contains(QStringLiteral("جهاز")) || listing.description.contains(QStringLiteral("جهاز")));
        }

        // What the server received last.
        Json last;
        // The log is in the order of arrival, so the last match to overwrite the variable is the
        // newest. Paths in the sandbox's log have no leading slash.
        for (const Json &entry : sandbox.requests())
            if (entry.at("path") == "commerce/api/listings/")
                last = entry.at("query");
        // The text is compared whole, so the order of the parameters counts as well as their
        // values, and no parameter may be added unnoticed.
        QCOMPARE(QString::fromStdString(last.dump()),
                 QStringLiteral(R"({"q":"جهاز","category":"devices","in_stock":"1","sort":"-created_at"})"));

        CategoryListModel categories(*c.state->shared<CategoriesSource>());
        QVERIFY(Client::settled(categories.load()));
        QStringList slugs;
        for (const ListingCategory &category : categories.records())
            slugs.append(category.slug);
        // Makes sure that the category used in the filter above is one the server really offers.
        QVERIFY2(slugs.contains(QStringLiteral("devices")), qPrintable(slugs.join(u',')));
    }

    // Buy within stock, see the order under its status and the stock go
    // down; a quantity above the stock is refused with the server's words;
    // another patient can neither read nor cancel the order.
    void purchaseJourneyAgainstTheSandbox()
    {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        Client c(sandbox);
        QVERIFY(c.login(demoPhone, demoPhone));
        const UserProfile profile = c.auth->user();

        ListingSource listing(*c.state->shared<ListingDetails>());
        listing.setSlug(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(Client::settled(listing.load()));
        QVERIFY(listing.load()->isReady());
        // Copied now, because the listing is fetched again after the purchase.
        const qint64 stock = listing.listing().availableStock;
        // The case buys 2 and needs at least 1 to remain.
        QVERIFY(stock >= 3);

        MyOrdersModel pending(*c.orders(), QStringLiteral("pending_payment"));
        // An empty status means the orders of all statuses.
        MyOrdersModel all(*c.orders(), QString());
        QVERIFY(Client::settled(pending.load()));
        QVERIFY(Client::settled(all.load()));
        // What the patient already had, so that the case needs no empty account and can expect
        // exactly one more.
        const QStringList pendingBefore = idsOf(pending.records());
        for (const MarketOrder &order : pending.records())
            QCOMPARE(order.status, QStringLiteral("pending_payment"));

        CheckoutForm form;
        form.start(*c.state);
        form.setListing(listing.listing());
        form.open();
        const QString city = profile.cityText();
        // Opening the form fills in the profile's city, or the fixed text when the profile has
        // none.
        QCOMPARE(form.address(), city.isEmpty() ? QStringLiteral("صنعاء، اليمن") : city);
        QCOMPARE(form.phone(), profile.phone);
        form.setAddress(QStringLiteral("صنعاء - شارع الزبيري"));
        form.increase();
        QCOMPARE(form.quantity(), 2);
        QSignalSpy bought(&form, &CheckoutForm::ordered);
        form.submit();
        QVERIFY(bought.wait(15000));
        const MarketOrder order = bought.at(0).at(0).value<MarketOrder>();
        QVERIFY(!order.id.isEmpty());
        QCOMPARE(order.status, QStringLiteral("pending_payment"));
        QCOMPARE(order.items.size(), qsizetype(1));
        QCOMPARE(order.items.constFirst().quantity, qint64(2));
        // The unit price can depend on the quantity, so it is looked up for 2 pieces and then
        // multiplied, instead of doubling the price of one.
        QCOMPARE(order.grandTotal, unitPriceFor(listing.listing(), 2) * 2);

        // The lists shown were stale and ask again by themselves.
        QTRY_VERIFY_WITH_TIMEOUT(idsOf(pending.records()).contains(order.id), 15000);
        // The list of all orders must notice the purchase too, not only the one for its status.
        QTRY_VERIFY_WITH_TIMEOUT(idsOf(all.records()).contains(order.id), 15000);
        QCOMPARE(pending.records().size(), pendingBefore.size() + 1);
        MyOrdersModel dispatched(*c.orders(), QStringLiteral("dispatched"));
        QVERIFY(Client::settled(dispatched.load()));
        // Shows that the status really filters: a server that ignored it would list the new order
        // here as well.
        QVERIFY(!idsOf(dispatched.records()).contains(order.id));

        // The case refreshes the listing itself before it compares the stock. With 10 in stock
        // before the purchase, 8 must remain.
        listing.load()->refresh();
        QVERIFY(Client::settled(listing.load()));
        QCOMPARE(listing.listing().availableStock, stock - 2);

        OrderSource detail(*c.orders());
        detail.setOrderId(order.id);
        QVERIFY(Client::settled(detail.load()));
        QVERIFY(detail.load()->isReady());
        QCOMPARE(detail.order().orderNumber, order.orderNumber);
        // An order still waiting for payment must have a countdown text to show.
        QVERIFY(!c.orders()->countdown(detail.order()).isEmpty());

        // More than is left: the server's words, the fields as typed.
        const qint64 left = listing.listing().availableStock;
        // The form lets a quantity above the stock through, so the refusal, with the number left
        // in it, is the server's.
        form.setQuantity(int(left + 1));
        form.submit();
        QTRY_VERIFY_WITH_TIMEOUT(!form.failureText().isEmpty(), 15000);
        QCOMPARE(form.failureText(),
                 QStringLiteral("الكمية المطلوبة أكبر من المتوفر بالمخزون، المتوفر حالياً %1 فقط").arg(left));
        QCOMPARE(c.action()->errorText(), form.failureText());
        QCOMPARE(form.address(), QStringLiteral("صنعاء - شارع الزبيري"));
        // Still the one signal of the first purchase; the refused one must not add another.
        QCOMPARE(bought.size(), 1);

        // Another patient can neither read nor cancel it.
        Client other(sandbox);
        // "77" and seven digits make nine, as many as in the demo number. The upper bound is
        // exclusive, so the digits run from 1000000 to 9999998.
        const QString phone = QStringLiteral("77%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
        QVERIFY(other.registerPatient(phone));
        OrderSource foreign(*other.orders());
        foreign.setOrderId(order.id);
        QVERIFY(Client::settled(foreign.load()));
        QVERIFY(foreign.load()->isFailed());
        // The refusal says that the order was not found, not that it belongs to someone else.
        QCOMPARE(foreign.load()->errorText(), QStringLiteral("الطلب غير موجود"));
        QCOMPARE(other.cancel(order.id), std::optional<bool>(false));
        QVERIFY(other.action()->isFailed());
        MyOrdersModel theirs(*other.orders(), QString());
        QVERIFY(Client::settled(theirs.load()));
        // The order must not show up in the other patient's own list either.
        QVERIFY(!idsOf(theirs.records()).contains(order.id));
        QCOMPARE(other.action()->errorText(), QStringLiteral("الطلب غير موجود"));
        // Asks the server again, since the buyer's copy could not show whether the refused
        // cancellation had taken effect.
        detail.load()->refresh();
        QVERIFY(Client::settled(detail.load()));
        QCOMPARE(detail.order().status, QStringLiteral("pending_payment"));

        // The buyer cancels it: the stock comes back.
        const qint64 before = listing.listing().availableStock;
        // Cancelled through the buyer's client. The two pieces must return to the stock: 8 before
        // gives 10 after.
        QCOMPARE(c.cancel(order.id), std::optional<bool>(true));
        detail.load()->refresh();
        QVERIFY(Client::settled(detail.load()));
        QCOMPARE(detail.order().status, QStringLiteral("cancelled"));
        listing.load()->refresh();
        QVERIFY(Client::settled(listing.load()));
        QCOMPARE(listing.listing().availableStock, before + 2);
    }

    // The proof of a new order: the store's accounts, the form sent to the
    // first account with the order's total, the file part named after the
    // path's last component, and the order and lists fetched again.
    void paymentProofJourneyAgainstTheSandbox()
    {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        Client c(sandbox);
        QVERIFY(c.login(demoPhone, demoPhone));

        ListingSource listing(*c.state->shared<ListingDetails>());
        listing.setSlug(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(Client::settled(listing.load()));
        // Bought through the action directly, as the checkout form has its own cases. One piece
        // keeps the price simple; the proof must later carry the order's total.
        BuyNowRequest purchase{.deliveryAddress = QStringLiteral("صنعاء"), .deliveryPhone = demoPhone,
                               .listingId = listing.listing().id, .customerNotes = {}, .quantity = 1};
        std::optional<MarketOrder> bought;
        // A flag of its own, because a refused purchase calls back without an order. Waiting for
        // the order itself would then run into the timeout instead of failing at once on the next
        // line.
        bool finished = false;
        QVERIFY(c.state->shared<CommerceActions>()->buyNow(purchase, [&](std::optional<MarketOrder> order) {
            bought = order;
            finished = true;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(finished, 15000);
        QVERIFY(bought);
        const MarketOrder order = *bought;

        MyOrdersModel pending(*c.orders(), QStringLiteral("pending_payment"));
        MyOrdersModel submitted(*c.orders(), QStringLiteral("payment_submitted"));
        QVERIFY(Client::settled(pending.load()));
        QVERIFY(Client::settled(submitted.load()));
        // The order must be in this list now, or its disappearance after the proof would prove
        // nothing.
        QVERIFY(idsOf(pending.records()).contains(order.id));
        OrderSource detail(*c.orders());
        detail.setOrderId(order.id);
        // The form takes its order from this source, so the order has to be loaded before
        // setOrder().
        QVERIFY(Client::settled(detail.load()));

        PaymentProofForm form;
        form.start(*c.state);
        form.setOrder(detail.order());
        // The form derives the store from the order; this key decides whose accounts are fetched.
        QCOMPARE(form.storeKey(), QStringLiteral("al-razi-devices"));
        QTRY_VERIFY_WITH_TIMEOUT(form.accounts()->isLoaded(), 15000);
        QCOMPARE(form.accounts()->rowCount(), 3);
        // The first account is selected without any action by the user, and the proof sent below
        // must name it.
        QCOMPARE(form.selectedIndex(), 0);
        const StoreAccount first = form.accounts()->records().at(0);

        // A file whose name holds backslashes: its last part names the upload.
        QTemporaryDir dir;
        // On Linux a backslash is an ordinary character, so this is a single file in the temporary
        // folder. The label must still be cut at the backslashes and show "receipt.pdf" alone.
        const QString path = dir.filePath(QStringLiteral("C:\\Users\\p\\receipt.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content begins like a PDF and is 109 bytes long: 9 for the header line and 100 of
        // filling.
        file.write("%PDF-1.4\n" + QByteArray(100, 'x'));
        // Closing writes the buffered bytes out, so the form finds the complete file.
        file.close();
        form.choosePath(path);
        QCOMPARE(form.fileLabel(), QStringLiteral("receipt.pdf"));
        form.setTransferNumber(QStringLiteral("  TRX-4471 "));
        form.setSenderName(QStringLiteral(" محمد أحمد"));
        form.setSenderPhone(QStringLiteral("774234456 "));
        // Removes the login and the purchase from the log, so that the proof is the only POST
        // expected below.
        QVERIFY(sandbox.clearRequests());
        QSignalSpy sent(&form, &PaymentProofForm::submitted);
        // submit() tells only whether the sending began; the outcome comes by signal.
        QVERIFY(form.submit());
        QVERIFY(sent.wait(15000));

        QList<Json> posts;
        for (const Json &entry : sandbox.requests())
            if (entry.at("method") == "POST")
                posts.append(entry);
        QCOMPARE(posts.size(), qsizetype(1));
        const Json &post = posts.at(0);
        QCOMPARE(post.at("path"), Json("commerce/api/orders/" + order.id.toStdString() + "/submit-proof/"));
        QCOMPARE(post.at("status"), Json(200));
        const Json &fields = post.at("form");
        QCOMPARE(fields.at("destination_account_id"), Json(first.id.toStdString()));
        // The blanks typed above are gone from what was sent, while the form keeps them, as the
        // end of the case shows.
        QCOMPARE(fields.at("transaction_reference"), Json("TRX-4471"));
        QCOMPARE(fields.at("sender_full_name"), Json("محمد أحمد"));
        QCOMPARE(fields.at("sender_phone"), Json("774234456"));
        // The amount travels as text in the form. It is compared as a number, so the count of
        // decimals is left open.
        QCOMPARE(QString::fromStdString(fields.at("deposited_amount").get<std::string>()).toDouble(), order.grandTotal);
        // A whole total must still be written with a decimal point.
        QVERIFY(QString::fromStdString(fields.at("deposited_amount").get<std::string>()).contains(u'.'));
        QCOMPARE(post.at("files").size(), std::size_t(1));
        QCOMPARE(post.at("files").at(0).at("name"), Json("receipt_image"));
        QCOMPARE(post.at("files").at(0).at("filename"), Json("receipt.pdf"));
        // The order and the lists come again with the server's new status.
        QTRY_COMPARE_WITH_TIMEOUT(detail.order().status, QStringLiteral("payment_submitted"), 15000);
        // The order must leave the old list as well as enter the new one, so both have to be
        // fetched again without the case asking.
        QTRY_VERIFY_WITH_TIMEOUT(!idsOf(pending.records()).contains(order.id), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(idsOf(submitted.records()).contains(order.id), 15000);
        QVERIFY(!c.action()->isFailed());

        // A second proof is refused in the server's words; the entries stay.
        QSignalSpy refused(&form, &PaymentProofForm::refused);
        // Taking the same order with its new status must not clear the entries or the chosen file.
        form.setOrder(detail.order());
        // True, although the order no longer awaits payment: the form does not judge the status
        // and leaves the refusal to the server.
        QVERIFY(form.submit());
        QVERIFY(refused.wait(15000));
        QCOMPARE(form.failureText(), QStringLiteral("لا يمكن رفع سند لهذا الطلب، فهو ليس بانتظار السداد"));
        QCOMPARE(form.transferNumber(), QStringLiteral("  TRX-4471 "));
        QCOMPARE(form.filePath(), path);
    }

    // Signed out, the orders are empty and nothing is asked.
    void signedOutOrdersAskNothing()
    {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        Client c(sandbox);
        // Cleared after the client was built, so requests from its startup do not count.
        QVERIFY(sandbox.clearRequests());
        MyOrdersModel all(*c.orders(), QString());
        QVERIFY(Client::settled(all.load()));
        // Signed out is an ordinary ready state with no rows, not an error.
        QVERIFY(all.load()->isReady());
        QCOMPARE(all.rowCount(), 0);
        // A round trip the server answers, then the log.
        CategoryListModel categories(*c.state->shared<CategoriesSource>());
        // The answer gives an orders request, had one been sent before it, time to reach the log.
        // Checked at once, the log could be empty merely because the request was still on its way.
        QVERIFY(Client::settled(categories.load()));
        QVERIFY(categories.rowCount() > 0);
        for (const Json &entry : sandbox.requests())
            QVERIFY2(entry.at("path") != "commerce/api/my-orders/", entry.dump().c_str());
    }
};

// The forms and models need an event loop but no window system, so a QCoreApplication is enough
// here.
QTEST_GUILESS_MAIN(TestMarketplaceFlow)
#include "tst_marketplaceflow.moc"

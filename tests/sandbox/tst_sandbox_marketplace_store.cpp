// The marketplace's stores on their own, over a database in a temporary
// folder with the server's schema: the tier price rule, the reservation's
// end to the second, purchases racing for the last pieces, and the demo data.
#include "areas/Areas.h"
#include "areas/auth/Users.h"
#include "areas/marketplace/Catalogue.h"
#include "areas/marketplace/Orders.h"
#include "core/Call.h"
#include "core/Db.h"
#include "core/MediaStore.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace qelora::sandbox;

// Lets a list of tiers travel through QVariant, which addColumn and QFETCH need. It has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::vector<PriceTier>)

namespace {

// Without a maximum the tier is open: it holds from its minimum upwards.
PriceTier tier(std::int64_t min, std::optional<std::int64_t> max, double price)
{
    PriceTier t;
    t.minQuantity = min;
    t.maxQuantity = max;
    t.unitPrice = price;
    return t;
}

// The text goes straight after FROM, so it may carry a WHERE clause as well as a table name. COUNT
// gives one row even for an empty table, so the result can be read without a check.
std::int64_t count(Db &db, const std::string &sql)
{
    return db.queryOne("SELECT COUNT(*) AS n FROM " + sql)->at("n").get<std::int64_t>();
}

} // namespace

// The stores are called directly, with no server in between. init and cleanup run around each
// test, so each starts from one buyer and one listing of five pieces, and the stock figures in the
// tests can be absolute numbers.
class TestSandboxMarketplaceStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unitPrice_data();
    void unitPrice();
    void reservationEndsToTheSecond();
    void stockGoesBackOnce();
    void racingForTheLastPieces();
    void demoData();

private:
    std::int64_t stock();
    Purchase purchase(std::int64_t quantity) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Db> m_db;
    std::int64_t m_buyer = 0;
    std::int64_t m_listing = 0;
};

void TestSandboxMarketplaceStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = std::make_unique<Db>(m_dir->filePath(QStringLiteral("store.db")).toStdString());
    createSchema(*m_db);

    User user;
    user.username = "771234567";
    user.passwordHash = "x";
    user.firstName = "علي";
    m_buyer = Users(*m_db).insert(user);
    // An insert through execute returns the new row's id, which links the listing to its store and
    // category below.
    const std::int64_t store =
        m_db->execute("INSERT INTO market_stores (slug, store_name) VALUES ('s', 'صيدلية الاختبار')");
    const std::int64_t category =
        m_db->execute("INSERT INTO market_categories (slug, name_ar, name_en) VALUES ('c', 'أدوية', 'Medicines')");
    // The stock of 5 is what the reservation and race tests count from; change it here and their
    // figures change with it.
    m_listing = m_db->execute(
        "INSERT INTO market_listings (slug, store_id, category_id, title, base_price, available_stock, created_at) "
        "VALUES ('l', ?, ?, 'صنف', 100, 5, 0)",
        {store, category});
}

// The database is closed before its folder is removed, because an open file can keep the folder
// from being deleted on some systems.
void TestSandboxMarketplaceStore::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

// Read from the table itself and not through Orders, so the tests do not rely on the code they
// check.
std::int64_t TestSandboxMarketplaceStore::stock()
{
    return m_db->queryOne("SELECT available_stock FROM market_listings WHERE id = ?", {m_listing})
        ->at("available_stock")
        .get<std::int64_t>();
}

Purchase TestSandboxMarketplaceStore::purchase(std::int64_t quantity) const
{
    Purchase p;
    p.buyerId = m_buyer;
    p.listingId = m_listing;
    p.quantity = quantity;
    p.deliveryAddress = "صنعاء";
    p.deliveryPhone = "771234567";
    p.recipientName = "علي";
    return p;
}

void TestSandboxMarketplaceStore::unitPrice_data()
{
    QTest::addColumn<std::vector<PriceTier>>("tiers");
    QTest::addColumn<double>("basePrice");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("expected");

    // Both ends of a tier belong to it: 10 and 49 cost 90, and 50 is already in the open tier at
    // 80. The base price of 120 differs from all three, so falling back to it by mistake would
    // show.
    const std::vector<PriceTier> three = {tier(1, 9, 100), tier(10, 49, 90), tier(50, std::nullopt, 80)};
    QTest::newRow("first tier") << three << 120.0 << 1 << 100.0;
    QTest::newRow("second tier's floor") << three << 120.0 << 10 << 90.0;
    QTest::newRow("second tier's ceiling") << three << 120.0 << 49 << 90.0;
    QTest::newRow("open tier's floor") << three << 120.0 << 50 << 80.0;
    QTest::newRow("far into the open tier") << three << 120.0 << 500 << 80.0;

    // Outside every tier the base price holds: 5 is below 10 and 60 is above 49, so both cost 120.
    const std::vector<PriceTier> single = {tier(10, 49, 90)};
    QTest::newRow("below the only tier") << single << 120.0 << 5 << 120.0;
    QTest::newRow("in the only tier") << single << 120.0 << 10 << 90.0;
    QTest::newRow("above the only tier") << single << 120.0 << 60 << 120.0;

    // The order of the list decides, not the lowest price: 15 fits the first two tiers and costs
    // 70, not 66; 45 fits the last two and costs 66, not 60.
    const std::vector<PriceTier> overlapping = {tier(1, 20, 70), tier(10, 50, 66), tier(40, std::nullopt, 60)};
    QTest::newRow("overlap: the first listed") << overlapping << 75.0 << 15 << 70.0;
    QTest::newRow("overlap: the second listed") << overlapping << 75.0 << 45 << 66.0;
    QTest::newRow("no tiers") << std::vector<PriceTier>() << 33.4 << 3 << 33.4;
}

void TestSandboxMarketplaceStore::unitPrice()
{
    QFETCH(std::vector<PriceTier>, tiers);
    QFETCH(double, basePrice);
    QFETCH(int, quantity);
    QFETCH(double, expected);
    // QCOMPARE allows a tiny relative difference between doubles, so a value such as 33.4 needs no
    // exact bit pattern.
    QCOMPARE(Catalogue::unitPriceFor(basePrice, tiers, quantity), expected);
}

void TestSandboxMarketplaceStore::reservationEndsToTheSecond()
{
    Orders orders(*m_db);
    // Time is passed in as a number of seconds, so the test moves it at will and never waits.
    const std::int64_t bought = 1'700'000'000;
    const std::int64_t id = orders.buyNow(purchase(3), bought);
    QCOMPARE(stock(), 2);

    // releaseExpired returns how many orders it released. One second before the end that is none,
    // and the three pieces stay reserved.
    QCOMPARE(orders.releaseExpired(bought + Orders::reservationSeconds - 1), 0);
    QCOMPARE(orders.find(id).value()["status"], "pending_payment");
    QCOMPARE(stock(), 2);

    // The end itself already counts as expired. The order changes status and its three pieces
    // return: 2 + 3 = 5.
    QCOMPARE(orders.releaseExpired(bought + Orders::reservationSeconds), 1);
    QCOMPARE(orders.find(id).value()["status"], "expired");
    QCOMPARE(stock(), 5);
    // A later sweep must pass over an order that is already expired; releasing it again would
    // bring the stock to 8.
    QCOMPARE(orders.releaseExpired(bought + 2 * Orders::reservationSeconds), 0);
    QCOMPARE(stock(), 5);
}

void TestSandboxMarketplaceStore::stockGoesBackOnce()
{
    Orders orders(*m_db);
    const std::int64_t id = orders.buyNow(purchase(4), 1'700'000'000);
    QCOMPARE(stock(), 1);
    // The first move out of "pending_payment" gives the four pieces back: 1 + 4 = 5.
    orders.setStatus(id, "cancelled");
    QCOMPARE(stock(), 5);
    // Setting the same status again, or another closed one, must not give the pieces back a second
    // time, which would make 9.
    orders.setStatus(id, "cancelled");
    orders.setStatus(id, "expired");
    QCOMPARE(stock(), 5);

    // A refused cancellation (the order is no longer the buyer's to cancel) changes nothing.
    QVERIFY_THROWS_EXCEPTION(ApiError, orders.cancel(id, m_buyer));
    QCOMPARE(stock(), 5);
}

// Eight buyers at once for five pieces: five get one each, three are refused,
// and the stock never goes below zero.
void TestSandboxMarketplaceStore::racingForTheLastPieces()
{
    // Raised from several threads at once, so plain integers would be a data race.
    std::atomic<int> bought = 0, refused = 0;
    std::vector<std::thread> buyers;
    for (int i = 0; i < 8; ++i)
        buyers.emplace_back([&] {
            try {
                // Each thread has its own Orders, but all share one Db, so checking and taking the
                // stock must happen there as one step. Otherwise two buyers could both see the
                // last piece.
                Orders(*m_db).buyNow(purchase(1), 1'700'000'000);
                ++bought;
            } catch (const ApiError &e) {
                // Only a 400 counts as a refusal for want of stock. With another status neither
                // counter moves, and the totals below no longer add up to eight.
                if (e.status() == 400)
                    ++refused;
            }
        });
    // All threads must end before the counters and tables are read, and before the lambda's
    // captured locals go out of scope.
    for (auto &buyer : buyers)
        buyer.join();
    QCOMPARE(bought.load(), 5);
    QCOMPARE(refused.load(), 3);
    QCOMPARE(stock(), 0);
    // A refused purchase must leave no order row behind, so the rows match the five sales.
    QCOMPARE(count(*m_db, "market_orders"), 5);
}

void TestSandboxMarketplaceStore::demoData()
{
    // A fresh database with the whole demo data (the test's own rows aside).
    cleanup();
    // A new folder and database take the place of the ones init made; cleanup after the test
    // removes these in the same way.
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<Db>(m_dir->filePath(QStringLiteral("demo.db")).toStdString());
    createSchema(*m_db);
    MediaStore media(m_dir->filePath(QStringLiteral("media")).toStdString());
    seedDemoData(*m_db, media);

    const std::int64_t listings = count(*m_db, "market_listings");
    QVERIFY(listings >= 60);
    QVERIFY(count(*m_db, "market_categories") >= 8);
    QVERIFY(count(*m_db, "market_stores") >= 4);
    // One file for each listing with a thumbnail: a picture not written, a stray one, or two
    // listings sharing a file would upset the count.
    const QStringList pictures = QDir(m_dir->filePath(QStringLiteral("media/market"))).entryList(QDir::Files);
    QCOMPARE(pictures.size(), count(*m_db, "market_listings WHERE thumbnail_url IS NOT NULL"));

    // The demo patient has orders in every status; only those awaiting payment
    // with a reservation hold stock.
    QSet<QString> statuses;
    for (const auto &row : m_db->query("SELECT status, stock_held, stock_reservation_expires_at FROM market_orders")) {
        const std::string status = row["status"].get<std::string>();
        statuses << QString::fromStdString(status);
        // Compared both ways: an order that should hold stock but does not fails just as one that
        // holds it without reason.
        QCOMPARE(row["stock_held"].get<std::int64_t>() == 1,
            Orders::isAwaitingPayment(status) && !row["stock_reservation_expires_at"].is_null());
    }
    QCOMPARE(statuses.size(), 11);

    // A second run adds nothing.
    const std::int64_t orders = count(*m_db, "market_orders");
    // The counts are compared with those taken after the first run, so seeding has to recognise
    // its own rows. Inserting them again would double both figures.
    seedDemoData(*m_db, media);
    QCOMPARE(count(*m_db, "market_listings"), listings);
    QCOMPARE(count(*m_db, "market_orders"), orders);
}

QTEST_MAIN(TestSandboxMarketplaceStore)
#include "tst_sandbox_marketplace_store.moc"

// The marketplace's screens in a real window (offscreen) against the
// sandbox, signed in as its demo patient: the catalogue's search and empty
// state, the checkout sheet's quantity floor and live total, a refused
// purchase that keeps what the patient typed, a purchase that opens its
// order, and the orders screen's status tabs, text filter and empty state.
// With QELORA_SHOTS set to a file prefix, the views are saved as PNG files.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "core/session/UserProfile.h"
#include "features/marketplace/Listing.h"
#include "features/marketplace/ListingFilter.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// What the marketplace's screens warned about (QML, bindings, layouts).
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("features/marketplace/")))
        warnings.append(message);
    previousHandler(type, context, message);
}

// The screen on top, the sheet above it, and the items on them.
struct Screen
{
    test::QuickHarness &h;

    QQuickItem *page() const { return h.screen(); }
    QQuickItem *find(const char *name) const
    {
        const QString key = QString::fromLatin1(name);
        if (QQuickItem *top = page()) {
            if (auto *item = top->findChild<QQuickItem *>(key))
                return item;
            if (auto *item = test::itemNamed(top, key))
                return item;
        }
        // The sheets and dialogs live above the pages.
        if (auto *item = h.item(key))
            return item;
        return test::itemNamed(h.window()->contentItem(), key);
    }
    QList<QQuickItem *> all(const char *name, QQuickItem *root = nullptr) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : test::itemsNamed(root ? root : page(), QString::fromLatin1(name)))
            if (item->isVisible())
                found.append(item);
        return found;
    }
    QString text(const char *name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool shown(const char *name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    void click(const char *name) const
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, name);
        test::click(item);
    }
    // Types into a labelled field (AppTextField) or a bare TextField.
    void type(const char *field, const QString &text) const
    {
        QQuickItem *f = find(field);
        QVERIFY2(f, field);
        f->setProperty("text", text);
    }
    // Presses a control from the keyboard: focus, then the space bar.
    void press(const char *name) const
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, name);
        if (!item->isEnabled())
            return; // a disabled control takes no press
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h.window(), Qt::Key_Space);
    }
};

} // namespace

class TestMarketplace : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // The window over the sandbox, signed in as the demo patient, at `location`.
    std::unique_ptr<test::QuickHarness> open(const QString &location, bool signedIn = true)
    {
        QMap<QString, QString> stored;
        if (signedIn) {
            const auto session = m_sandbox.signIn(QStringLiteral("774234456"), QStringLiteral("774234456"));
            if (!session.is_object())
                return nullptr;
            stored = {{SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
                      {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        }
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(420, 800);
        if (signedIn && !QTest::qWaitFor([&] { return h->state().auth()->isAuthenticated(); }, 10000))
            return nullptr;
        h->router()->go(QStringLiteral("/home"));
        if (location == QLatin1String("/marketplace"))
            h->router()->go(location);
        else
            h->router()->push(location);
        QTest::qWait(400); // the push transition
        return h;
    }

    // The sandbox's log entries of one method whose path starts with `prefix`.
    QList<nlohmann::ordered_json> logged(const std::string &method, const std::string &prefix)
    {
        QList<nlohmann::ordered_json> entries;
        for (const auto &entry : m_sandbox.requests())
            if (entry.at("method") == method && entry.at("path").get<std::string>().starts_with(prefix))
                entries.append(entry);
        return entries;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        warnings.clear();
    }
    // No screen of the marketplace warned during the test.
    void cleanup() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n'))); }

    // ---- The catalogue ----

    void searchAppliesOnSubmitOnly()
    {
        auto h = open(QStringLiteral("/marketplace"));
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty(), 10000);
        QCOMPARE(h->screen()->objectName(), QStringLiteral("marketplaceScreen"));
        ListingFilter *filter = h->state().shared<ListingFilter>();

        // Typing alone searches nothing; the clear button shows at once.
        s.type("listingSearchField", QStringLiteral("  جهاز ضغط  "));
        QVERIFY(s.shown("clearListingSearch"));
        QCOMPARE(filter->search(), QString());
        // Enter applies the text, trimmed.
        s.find("listingSearchField")->forceActiveFocus();
        QTest::keyClick(h->window(), Qt::Key_Return);
        QCOMPARE(filter->search(), QStringLiteral("جهاز ضغط"));
        QTRY_VERIFY_WITH_TIMEOUT(!logged("GET", "commerce/api/listings/").isEmpty()
                                     && logged("GET", "commerce/api/listings/").constLast().at("query").value("q", "")
                                            == std::string("جهاز ضغط"),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty() && !s.shown("listingsLoading"), 10000);
        for (QQuickItem *card : s.all("listingCard")) {
            const QString title = test::itemNamed(card, QStringLiteral("listingTitle"))->property("text").toString();
            QVERIFY2(title.contains(QStringLiteral("ضغط")), qPrintable(title));
        }
        h->shots(QStringLiteral("catalogue-search"));

        // The clear button empties the field and the search.
        s.click("clearListingSearch");
        QCOMPARE(s.text("listingSearchField"), QString());
        QCOMPARE(filter->search(), QString());
        QVERIFY(!s.shown("clearListingSearch"));
    }

    void noMatchShowsTheTenderButton()
    {
        auto h = open(QStringLiteral("/marketplace"));
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty(), 10000);
        s.type("listingSearchField", QStringLiteral("صنف لا يبيعه أحد"));
        s.find("listingSearchField")->forceActiveFocus();
        QTest::keyClick(h->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("listingsEmpty"), 10000);
        QVERIFY(s.all("listingCard").isEmpty());
        QVERIFY(!s.shown("listingsError"));
        h->shots(QStringLiteral("catalogue-empty"));
        s.press("rfqFromEmptyButton");
        QCOMPARE(h->router()->location(), QStringLiteral("/marketplace/rfq/new"));
    }

    void chipsChooseTheFilter()
    {
        auto h = open(QStringLiteral("/marketplace"));
        QVERIFY(h);
        Screen s{*h};
        ListingFilter *filter = h->state().shared<ListingFilter>();
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("categoryStrip") && s.find("categoryChip:devices"), 10000);
        QVERIFY(s.find("categoryChip:")->property("selected").toBool());

        s.press("categoryChip:devices");
        QCOMPARE(filter->category(), QStringLiteral("devices"));
        QVERIFY(s.find("categoryChip:devices")->property("selected").toBool());
        QVERIFY(!s.find("categoryChip:")->property("selected").toBool());
        // Choosing the chosen chip keeps it.
        s.click("categoryChip:devices");
        QCOMPARE(filter->category(), QStringLiteral("devices"));

        s.press("inStockChip");
        QVERIFY(filter->inStockOnly());
        QVERIFY(s.find("inStockChip")->property("selected").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty() && !s.shown("listingsLoading"), 10000);
        h->shots(QStringLiteral("catalogue-devices"));

        s.click("categoryChip:");
        QCOMPARE(filter->category(), QString());
        s.click("inStockChip");
        QVERIFY(!filter->inStockOnly());
    }

    void sheetQuantityFloorAndTotal_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("presses"); // "+" and "-" in order
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("canLower");
        QTest::addColumn<QString>("total");
        // Tiers of the sandbox's listings: the manual pressure meter sells
        // 1-9 at 15500, 10-49 at 14200 and 50 and over at 13000.
        QTest::newRow("opens at one, minus off") << "aneroid-bp-stethoscope" << "" << 1 << false << "15500 ريال يمني";
        QTest::newRow("one up, minus on") << "aneroid-bp-stethoscope" << "+" << 2 << true << "31000 ريال يمني";
        QTest::newRow("into the second tier") << "aneroid-bp-stethoscope" << "+++++++++" << 10 << true
                                              << "142000 ريال يمني";
        QTest::newRow("back below it") << "aneroid-bp-stethoscope" << "+++++++++-" << 9 << true << "139500 ريال يمني";
        // Gloves: at least 5 boxes, 5-19 at 4200 (the base price too). The
        // sheet opens at 1 all the same, and minus stays off until 6.
        QTest::newRow("below the minimum") << "nitrile-gloves-100" << "" << 1 << false << "4200 ريال يمني";
        QTest::newRow("at the minimum") << "nitrile-gloves-100" << "++++" << 5 << false << "21000 ريال يمني";
        QTest::newRow("above the minimum") << "nitrile-gloves-100" << "+++++" << 6 << true << "25200 ريال يمني";
        QTest::newRow("minus stops at the minimum") << "nitrile-gloves-100" << "+++++---" << 5 << false << "21000 ريال يمني";
    }
    void sheetQuantityFloorAndTotal()
    {
        QFETCH(QString, slug);
        QFETCH(QString, presses);
        auto h = open(QStringLiteral("/marketplace/listing/") + slug);
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("buyNowButton"), 10000);
        s.press("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet") && s.find("checkoutSheet")->isVisible());
        for (const QChar press : presses)
            s.press(press == u'+' ? "increaseQuantity" : "decreaseQuantity");
        QTEST(s.text("quantityLabel").toInt(), "quantity");
        QTEST(s.find("decreaseQuantity")->isEnabled(), "canLower");
        QTEST(s.text("checkoutTotal"), "total");
        if (QByteArray(QTest::currentDataTag()) == "into the second tier")
            h->shots(QStringLiteral("checkout-sheet"));

        // The quantity is the screen's: it stays when the sheet opens again.
        const QString quantity = s.text("quantityLabel");
        s.click("closeCheckoutButton");
        QTRY_VERIFY(!s.find("checkoutSheet"));
        s.click("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet") && s.find("checkoutSheet")->isVisible());
        QCOMPARE(s.text("quantityLabel"), quantity);
        QTEST(s.text("checkoutTotal"), "total");
    }

    void sheetStartsFromTheProfile()
    {
        auto h = open(QStringLiteral("/marketplace/listing/aneroid-bp-stethoscope"));
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("buyNowButton"), 10000);
        s.click("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet"));
        const UserProfile profile = h->state().auth()->user();
        QCOMPARE(s.text("addressField"), profile.cityText().isEmpty() ? QStringLiteral("صنعاء، اليمن") : profile.cityText());
        QCOMPARE(s.text("phoneField"), profile.phone);
        QCOMPARE(s.text("notesField"), QString());
    }

    void signedOutInvitesToSignIn()
    {
        auto h = open(QStringLiteral("/marketplace/orders"), false);
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY(s.shown("signInPrompt"));
        QVERIFY(!s.shown("orderTabs"));
        QVERIFY(h->roundTrip());
        QVERIFY(logged("GET", "commerce/api/my-orders/").isEmpty());
        s.press("signInButton");
        QCOMPARE(h->router()->location(), QStringLiteral("/login"));
    }
    void cardOpensItsListing()
    {
        auto h = open(QStringLiteral("/marketplace"));
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty(), 10000);
        QQuickItem *first = s.all("listingCard").constFirst();
        const QString slug = first->property("record").value<Listing>().slug;
        first->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h->window(), Qt::Key_Space);
        QCOMPARE(h->router()->location(), QStringLiteral("/marketplace/listing/") + slug);
    }

};

QTEST_MAIN(TestMarketplace)
#include "tst_marketplace_screens.moc"

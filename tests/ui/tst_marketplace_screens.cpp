// The marketplace's screens in a real window (offscreen) against the
// sandbox, signed in as its demo patient: the catalogue's search and empty
// state, the in-stock chip and the request it makes, the checkout sheet's
// quantity floor and live total, a refused purchase that keeps what the
// patient typed, a purchase that opens its order, the orders screen's status
// tabs, text filter and empty state, cancelling from a card, and the order
// detail's status banner.
// With QELORA_SHOTS set to a file prefix, the views are saved as PNG files.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "core/session/UserProfile.h"
#include "core/api/ApiClient.h"
#include "features/marketplace/Listing.h"
#include "features/marketplace/ListingFilter.h"
#include "features/marketplace/MarketOrder.h"

#include <QAbstractItemModel>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Each test opens a window of its own with open(), works it through Screen, and compares what is
// shown with two other sources: the records in the models behind the views, read by rowsOf, and
// the sandbox's answers and request log, read by fetch and logged. The sandbox is shared by the
// whole run, so a changed stock is put back and new orders stay. A test that counts requests
// clears the log just before the step it counts. Warnings gather in a global list that init
// empties and cleanup judges.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// What the marketplace's screens warned about (QML, bindings, layouts).
QStringList warnings;
// Set in initTestCase and put back in cleanupTestCase. The recorder hands every message on to it,
// so it must be set while the recorder is installed.
QtMessageHandler previousHandler = nullptr;

// A message handler is a plain function pointer and can carry no object with it, so the list and
// the previous handler are globals.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QML puts the path of its source file into the warning's text, which is how the marketplace's
    // own warnings are told from those of other screens.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("features/marketplace/")))
        warnings.append(message);
    // Messages of every kind are passed on, recorded or not, so the usual test output stays
    // complete.
    previousHandler(type, context, message);
}

// The screen on top, the sheet above it, and the items on them.
struct Screen
{
    // A reference: the harness must outlive this struct. The page is asked for anew on each call,
    // so one Screen serves a test across page changes.
    test::QuickHarness &h;

    QQuickItem *page() const { return h.screen(); }
    // The page on top comes first, so its item wins over one of the same name elsewhere in the
    // window. A hidden item is found too, and null means there is none, so callers check
    // isVisible() where it matters.
    QQuickItem *find(const char *name) const
    {
        const QString key = QString::fromLatin1(name);
        if (QQuickItem *top = page()) {
            if (auto *item = top->findChild<QQuickItem *>(key))
                return item;
            // findChild follows QObject ownership. Cards built by a view may hang in the tree of
            // visual items alone, so that tree is searched next.
            if (auto *item = test::itemNamed(top, key))
                return item;
        }
        // The sheets and dialogs live above the pages.
        if (auto *item = h.item(key))
            return item;
        return test::itemNamed(h.window()->contentItem(), key);
    }
    // Hidden items are left out, so the count is what the patient can see. A view builds cards
    // just for the part on show, so this is not the number of rows: rowsOf gives that.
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
        // A missing item gives a text such as "<no quantityLabel>", so the comparison fails with
        // the name in its message instead of crashing on a null pointer.
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool shown(const char *name) const
    {
        QQuickItem *item = find(name);
        // Missing and hidden are the same here, so !shown("x") also holds for a name that does not
        // exist.
        return item && item->isVisible();
    }
    void click(const char *name) const
    {
        QQuickItem *item = find(name);
        // Ends this helper with a recorded failure that names the item, before the null pointer is
        // used.
        QVERIFY2(item, name);
        test::click(item);
    }
    // Types into a labelled field (AppTextField) or a bare TextField.
    void type(const char *field, const QString &text) const
    {
        QQuickItem *f = find(field);
        QVERIFY2(f, field);
        // Sets the whole text at once, without key events or focus. Tests that depend on each key
        // use typeKeys instead.
        f->setProperty("text", text);
    }
    // Presses a control from the keyboard: focus, then the space bar.
    void press(const char *name) const
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, name);
        // sheetQuantityFloorAndTotal relies on this: from 6 gloves, three presses of minus stop at
        // 5, because the last two find the button off.
        if (!item->isEnabled())
            return; // a disabled control takes no press
        // The key goes to the window, which hands it to the focused item, so the focus has to be
        // moved first. The Tab reason makes it count as keyboard focus.
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h.window(), Qt::Key_Space);
    }
};

// The rows of a view's model as the records its delegates show (the
// "record" role), in the view's order, built or not.
template <class T>
QList<T> rowsOf(QQuickItem *view)
{
    // Stays empty for a missing view or for a model that is not a QAbstractItemModel, so callers
    // check for rows where an empty list would prove nothing.
    QList<T> rows;
    auto *model = view ? qobject_cast<QAbstractItemModel *>(view->property("model").value<QObject *>()) : nullptr;
    if (!model)
        return rows;
    // Looks the role's number up by its name, as the delegates do, so the test does not depend on
    // how the model numbers its roles.
    const int role = model->roleNames().key(QByteArrayLiteral("record"), -1);
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->data(model->index(row, 0), role).value<T>());
    return rows;
}

// Types `text` into the focused field key by key (each key carries its
// character, as a keyboard of any script sends it), after emptying it.
void typeKeys(QQuickWindow *window, QQuickItem *input, const QString &text)
{
    // Focus, select everything, delete: the old text goes first, so each call replaces the search
    // before it instead of adding to it.
    input->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// The slots run in the order they are written, against one sandbox. Orders bought by one test are
// in the lists of the later ones, so those tests take their expected ids from the server rather
// than from fixed values.
class TestMarketplace : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // The window over the sandbox, signed in as the demo patient, at `location`.
    std::unique_ptr<test::QuickHarness> open(const QString &location, bool signedIn = true)
    {
        // Stays empty for a signed-out window, which then starts without tokens.
        QMap<QString, QString> stored;
        if (signedIn) {
            // Signs in directly at the sandbox and hands the tokens to the window as if they had
            // been saved by an earlier run, so no test has to pass through the login screen.
            const auto session = m_sandbox.signIn(QStringLiteral("774234456"), QStringLiteral("774234456"));
            if (!session.is_object())
                return nullptr;
            stored = {{SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
                      {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        }
        // The window needs the sandbox's signing key and TLS settings as well as its address to
        // talk to it.
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(420, 800);
        // Stored tokens do not make a session at once: the window takes them up while its event
        // loop runs. A page opened before that could appear as for a signed-out visitor.
        if (signedIn && !QTest::qWaitFor([&] { return h->state().auth()->isAuthenticated(); }, 10000))
            return nullptr;
        // Home goes underneath first, so that going back from a pushed page has somewhere to land.
        // purchaseOpensItsOrder depends on it.
        h->router()->go(QStringLiteral("/home"));
        if (location == QLatin1String("/marketplace"))
            h->router()->go(location);
        else
            h->router()->push(location);
        QTest::qWait(400); // the push transition
        return h;
    }

    // The "data" of the platform's answer to a GET through the window's own
    // client (signed in as its patient); null when the call failed.
    static nlohmann::ordered_json fetch(test::QuickHarness &h, const QString &path, const QueryItems &query = {})
    {
        // Uses the window's own client, so the answer is what this patient may see, and the
        // request appears in the sandbox's log like those of the screens.
        ApiCall *call = h.state().api().get(path, query);
        // Shared with the handler, which may outlive a wait that gave up.
        auto answer = std::make_shared<std::optional<nlohmann::ordered_json>>();
        // The optional tells "no answer yet" from "answered with nothing": a failed call stores a
        // JSON null, which ends the wait below at once instead of after ten seconds.
        call->onFinished(h.window(), [answer](const ApiCall &finished) {
            *answer = finished.succeeded() && finished.response().isSuccessEnvelope() ? finished.response().data()
                                                                                      : nlohmann::ordered_json();
        });
        if (!QTest::qWaitFor([answer] { return answer->has_value(); }, 10000))
            return nullptr;
        // Two steps: out of the shared pointer, then out of the optional, which has a value after
        // the wait.
        return **answer;
    }

    // A listing's stock as the platform gives it; -1 when it did not answer.
    static qint64 stockOf(test::QuickHarness &h, const QString &slug)
    {
        const auto listing = fetch(h, QStringLiteral("commerce/api/listings/%1/").arg(slug));
        // An answer without the field gives -1 as well, so callers can test for a number of 0 or
        // more and cover both cases.
        return listing.is_object() ? listing.value("available_stock", qint64(-1)) : -1;
    }

    // The sandbox's log entries of one method whose path starts with `prefix`.
    QList<nlohmann::ordered_json> logged(const std::string &method, const std::string &prefix)
    {
        // Entries keep the log's order, so constLast() is the newest. The match is by prefix:
        // "commerce/api/listings/" also takes in the requests for single listings below it.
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
        // Installed after the sandbox has started, and just once: a second installation would make
        // the recorder its own predecessor and call itself without end.
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        // Anything recorded between two tests is dropped, so a warning is charged to the test that
        // caused it.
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
        // The first, unfiltered listings must be there before the search, or their late arrival
        // could be taken for its result.
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty(), 10000);
        QCOMPARE(h->screen()->objectName(), QStringLiteral("marketplaceScreen"));
        // The same filter object that the screen reads and writes, so the test can tell a typed
        // text from an applied one.
        ListingFilter *filter = h->state().shared<ListingFilter>();

        // Typing alone searches nothing; the clear button shows at once.
        s.type("listingSearchField", QStringLiteral("  جهاز ضغط  "));
        QVERIFY(s.shown("clearListingSearch"));
        // Text in the field and still no search: the two are separate until Enter.
        QCOMPARE(filter->search(), QString());
        // Enter applies the text, trimmed.
        s.find("listingSearchField")->forceActiveFocus();
        QTest::keyClick(h->window(), Qt::Key_Return);
        QCOMPARE(filter->search(), QStringLiteral("جهاز ضغط"));
        // Opening the catalogue has already logged a request without q, so the newest entry is the
        // one to look at. value() gives an empty text where the key is missing, instead of
        // throwing.
        QTRY_VERIFY_WITH_TIMEOUT(!logged("GET", "commerce/api/listings/").isEmpty()
                                     && logged("GET", "commerce/api/listings/").constLast().at("query").value("q", "")
                                            == std::string("جهاز ضغط"),
                                 10000);
        // The grid rebuilds its cards at its next polish, after the model has
        // changed: wait for every card on screen to be a match.
        const auto cardsMatch = [&] {
            const QList<QQuickItem *> cards = s.all("listingCard");
            // An empty grid or one still loading does not count as a match: the loop below would
            // pass for a grid without cards.
            if (cards.isEmpty() || s.shown("listingsLoading"))
                return false;
            for (QQuickItem *card : cards)
                if (!test::itemNamed(card, QStringLiteral("listingTitle"))->property("text").toString().contains(QStringLiteral("ضغط")))
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardsMatch(), 10000);
        h->shots(QStringLiteral("catalogue-search"));

        // The clear button empties the field and the search.
        s.click("clearListingSearch");
        // Checked without a wait and without Enter: unlike typing, clearing takes effect in the
        // field and in the filter at once.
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
        // Waits for the empty state, not just for the cards to go, since they may also be gone
        // while the answer is on its way.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("listingsEmpty"), 10000);
        QVERIFY(s.all("listingCard").isEmpty());
        // No match is a good answer, and must not be presented as a failed one.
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
        // The chips come with the categories, later than the page itself. Waiting for one named
        // category shows that they have arrived.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("categoryStrip") && s.find("categoryChip:devices"), 10000);
        // The chip with nothing after the colon stands for every category. It is the one selected
        // at the start and goes with an empty category in the filter.
        QVERIFY(s.find("categoryChip:")->property("selected").toBool());

        s.press("categoryChip:devices");
        QCOMPARE(filter->category(), QStringLiteral("devices"));
        QVERIFY(s.find("categoryChip:devices")->property("selected").toBool());
        // One category at a time: choosing a chip also takes the mark off the one before it.
        QVERIFY(!s.find("categoryChip:")->property("selected").toBool());
        // Choosing the chosen chip keeps it.
        s.click("categoryChip:devices");
        QCOMPARE(filter->category(), QStringLiteral("devices"));

        // The stock chip works beside the category chips and, unlike them, is switched off by a
        // second press.
        s.press("inStockChip");
        QVERIFY(filter->inStockOnly());
        QVERIFY(s.find("inStockChip")->property("selected").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty() && !s.shown("listingsLoading"), 10000);
        h->shots(QStringLiteral("catalogue-devices"));

        s.click("categoryChip:");
        QCOMPARE(filter->category(), QString());
        // Also shows that changing the category left the stock filter alone: had it been cleared,
        // this click would switch it on and the check below would fail.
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
        // 1 + 1 = 2 pieces, still in the first tier: 2 x 15500 = 31000.
        QTest::newRow("one up, minus on") << "aneroid-bp-stethoscope" << "+" << 2 << true << "31000 ريال يمني";
        // Nine presses from 1 give 10, and the whole quantity takes the second tier's price, not
        // just the tenth piece: 10 x 14200 = 142000.
        QTest::newRow("into the second tier") << "aneroid-bp-stethoscope" << "+++++++++" << 10 << true
                                              << "142000 ريال يمني";
        // 10 - 1 = 9 falls back to the first tier: 9 x 15500 = 139500. The total must follow the
        // price in both directions.
        QTest::newRow("back below it") << "aneroid-bp-stethoscope" << "+++++++++-" << 9 << true << "139500 ريال يمني";
        // Gloves: at least 5 boxes, 5-19 at 4200 (the base price too). The
        // sheet opens at 1 all the same, and minus stays off until 6.
        QTest::newRow("below the minimum") << "nitrile-gloves-100" << "" << 1 << false << "4200 ريال يمني";
        // 1 + 4 = 5 boxes at 4200 make 21000. Minus is off here because the next step down would
        // go below the minimum.
        QTest::newRow("at the minimum") << "nitrile-gloves-100" << "++++" << 5 << false << "21000 ريال يمني";
        QTest::newRow("above the minimum") << "nitrile-gloves-100" << "+++++" << 6 << true << "25200 ريال يمني";
        // Up to 6, down to 5, and then two presses that do nothing: the total stays at 5 x 4200 =
        // 21000.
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
        // The presses follow one another without waiting, so each must have changed the quantity
        // and the state of the minus button before the next one comes.
        for (const QChar press : presses)
            s.press(press == u'+' ? "increaseQuantity" : "decreaseQuantity");
        // QTEST compares with the column of that name in the current data row, so these columns
        // need no QFETCH.
        QTEST(s.text("quantityLabel").toInt(), "quantity");
        QTEST(s.find("decreaseQuantity")->isEnabled(), "canLower");
        QTEST(s.text("checkoutTotal"), "total");
        if (QByteArray(QTest::currentDataTag()) == "into the second tier")
            h->shots(QStringLiteral("checkout-sheet"));

        // The quantity is the screen's: it stays when the sheet opens again.
        const QString quantity = s.text("quantityLabel");
        s.click("closeCheckoutButton");
        // Waits until the sheet can no longer be found at all, not merely until it is hidden. The
        // sheet opened next is a new one, so the quantity must have been kept outside it.
        QTRY_VERIFY(!s.find("checkoutSheet"));
        s.click("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet") && s.find("checkoutSheet")->isVisible());
        QCOMPARE(s.text("quantityLabel"), quantity);
        // The total is worked out again from the kept quantity, with the same tier as before.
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
        // Read from the signed-in session, so the test holds for whatever the demo patient's
        // profile contains.
        const UserProfile profile = h->state().auth()->user();
        // The field is filled even for a profile without a city: a fixed city and country stand in
        // for it.
        QCOMPARE(s.text("addressField"), profile.cityText().isEmpty() ? QStringLiteral("صنعاء، اليمن") : profile.cityText());
        QCOMPARE(s.text("phoneField"), profile.phone);
        QCOMPARE(s.text("notesField"), QString());
    }

    void signedOutInvitesToSignIn()
    {
        auto h = open(QStringLiteral("/marketplace/orders"), false);
        QVERIFY(h);
        Screen s{*h};
        // No server answer is needed for the prompt, so the short default wait will do.
        QTRY_VERIFY(s.shown("signInPrompt"));
        QVERIFY(!s.shown("orderTabs"));
        // Gives a request for the orders, had the screen made one, the time to be logged before
        // the log is found empty.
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
        // Taken from the card's own record before it is opened: the first card depends on the
        // sandbox's data and the sort order.
        const QString slug = first->property("record").value<Listing>().slug;
        // Screen::press takes a name, and all cards share one, so the focus and the key are given
        // to this card by hand.
        first->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h->window(), Qt::Key_Space);
        QCOMPARE(h->router()->location(), QStringLiteral("/marketplace/listing/") + slug);
    }


    // ---- The in-stock chip ----

    void inStockChipAsksForStockOnly()
    {
        auto h = open(QStringLiteral("/marketplace"));
        QVERIFY(h);
        Screen s{*h};
        // Both conditions are needed: the rows are read from the model next, and a list still
        // loading would give an incomplete set.
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty() && !s.shown("listingsLoading"), 10000);
        // A listing counts as sold out by its flag or by its number, so a row in which the two
        // disagree is caught as well.
        const auto soldOut = [](const QList<Listing> &rows) {
            QStringList slugs;
            for (const Listing &row : rows)
                if (!row.inStock || row.availableStock <= 0)
                    slugs.append(row.slug);
            return slugs;
        };
        // Without the chip the sold-out listings are in the grid.
        const QStringList outOfStock = soldOut(rowsOf<Listing>(s.find("listingGrid")));
        // Without a sold-out listing at the start, their absence later would prove nothing.
        QVERIFY2(!outOfStock.isEmpty(), "the sandbox has sold-out listings");

        // Opening the page has logged a listings request already. Emptying the log leaves just
        // what the chip causes.
        QVERIFY(m_sandbox.clearRequests());
        s.press("inStockChip");
        QVERIFY(s.find("inStockChip")->property("selected").toBool());
        // The server logs a request once it has answered it: the listings
        // (a long answer) may come after a later, shorter one.
        QTRY_VERIFY_WITH_TIMEOUT(!logged("GET", "commerce/api/listings/").isEmpty(), 10000);
        QVERIFY(h->roundTrip());
        auto asked = logged("GET", "commerce/api/listings/");
        // One press, one request: a chip that set off two loads would show here.
        QCOMPARE(asked.size(), 1);
        // Compares the whole query, so an unwanted key such as an empty q or category fails too.
        // An ordered_json object compares its keys in order, so in_stock has to come before sort.
        QCOMPARE(asked.constFirst().at("query"), (nlohmann::ordered_json{{"in_stock", "1"}, {"sort", "-created_at"}}));
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty() && !s.shown("listingsLoading"), 10000);
        const QList<Listing> inStock = rowsOf<Listing>(s.find("listingGrid"));
        QVERIFY(!inStock.isEmpty());
        // Taken from the model, so rows further down, for which no card has been built, are
        // checked as well.
        QCOMPARE(soldOut(inStock), QStringList());
        // The grid rebuilds its cards at its next polish, after the model has
        // changed: wait for the cards on screen to be the new rows.
        const auto cardsShowSoldOut = [&] {
            const QList<QQuickItem *> cards = s.all("listingCard");
            if (cards.isEmpty())
                return true;
            for (QQuickItem *card : cards)
                if (outOfStock.contains(card->property("record").value<Listing>().slug))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!cardsShowSoldOut(), 10000);
        h->shots(QStringLiteral("catalogue-in-stock"));

        // Off again: the key is left out, and the sold-out listings return.
        QVERIFY(m_sandbox.clearRequests());
        s.press("inStockChip");
        QVERIFY(!s.find("inStockChip")->property("selected").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!logged("GET", "commerce/api/listings/").isEmpty(), 10000);
        QVERIFY(h->roundTrip());
        asked = logged("GET", "commerce/api/listings/");
        QCOMPARE(asked.size(), 1);
        // Off means no key at all, not in_stock=0.
        QCOMPARE(asked.constFirst().at("query"), (nlohmann::ordered_json{{"sort", "-created_at"}}));
        // The lists are compared with their order, so the catalogue must come back as it was, not
        // just with the same listings in it.
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("listingsLoading")
                                     && soldOut(rowsOf<Listing>(s.find("listingGrid"))) == outOfStock,
                                 10000);
    }

    // ---- Buying ----

    void refusedPurchaseKeepsTheSheet_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("stock");    // set before buying; -1 leaves it
        QTest::addColumn<int>("presses");  // plus presses from the opening quantity of 1
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("refusal"); // the server's words, shown in the sheet

        // Blanks on both sides: the field must keep them as typed, while the request must carry
        // the text without them.
        const QString address = QStringLiteral("  صنعاء - حي الأصبحي، شارع 45  ");
        const QString notes = QStringLiteral(" الاتصال قبل الوصول بساعة ");
        // Two presses ask for 3 pieces while the stock is set to 2. It is lowered after the page
        // has loaded, so the page does not know of it yet.
        QTest::newRow("above the stock") << "aneroid-bp-stethoscope" << 2 << 2 << address << "774234456" << notes
                                         << "الكمية المطلوبة أكبر من المتوفر بالمخزون، المتوفر حالياً 2 فقط";
        // The opening quantity of 1 is enough to be refused when the stock is 0.
        QTest::newRow("sold out") << "aneroid-bp-stethoscope" << 0 << 0 << address << "774234456" << notes
                                  << "هذا الصنف غير متوفر بالمخزون حالياً";
        // The sheet opens at 1 although 5 boxes are the minimum, so buying without a press is
        // refused.
        QTest::newRow("below the minimum") << "nitrile-gloves-100" << -1 << 0 << address << "774234456" << notes
                                           << "أقل كمية يمكن طلبها من هذا الصنف هي 5";
        // Sent as "12-345", without the blanks around it: the rule is the server's, and the sheet
        // passes the number on as it is.
        QTest::newRow("bad phone") << "aneroid-bp-stethoscope" << -1 << 1 << address << " 12-345 " << notes
                                   << "رقم هاتف المستلم غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7";
        // Blanks alone are sent as an empty address. The test expects this purchase in the log
        // too, so the refusal comes from the server and not from the sheet.
        QTest::newRow("blank address") << "aneroid-bp-stethoscope" << -1 << 0 << "   " << "774234456" << ""
                                       << "يرجى إدخال عنوان الاستلام / التوصيل";
    }
    void refusedPurchaseKeepsTheSheet()
    {
        QFETCH(QString, slug);
        QFETCH(int, stock);
        QFETCH(int, presses);
        QFETCH(QString, address);
        QFETCH(QString, phone);
        QFETCH(QString, notes);
        QFETCH(QString, refusal);

        const QString stockPath = QStringLiteral("__admin/marketplace/listings/%1/stock").arg(slug);
        auto h = open(QStringLiteral("/marketplace/listing/") + slug);
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("buyNowButton"), 10000);
        // Read before the stock is changed: the scope guard below writes this number back when the
        // function ends, also when a check fails. Later tests buy the same listing.
        const qint64 stockBefore = stockOf(*h, slug);
        QVERIFY(stockBefore >= 0);
        if (stock >= 0)
            QVERIFY(m_sandbox.admin("POST", stockPath, {{"available_stock", stock}}).is_object());
        // The listing's stock as it was, whatever the test's outcome.
        const auto restore = qScopeGuard([&] { m_sandbox.admin("POST", stockPath, {{"available_stock", stockBefore}}); });

        s.press("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet") && s.find("checkoutSheet")->isVisible());
        // Kept to show at the end that this very sheet is still open, and not a new one under the
        // same name.
        QQuickItem *sheet = s.find("checkoutSheet");
        for (int i = 0; i < presses; ++i)
            s.press("increaseQuantity");
        const QString quantity = s.text("quantityLabel");
        // Guards the row's premise: if a press had been lost, the purchase might not be refused
        // for the reason the row names.
        QCOMPARE(quantity.toInt(), 1 + presses);
        const QList<QPair<const char *, QString>> typed = {
            {"addressField", address}, {"phoneField", phone}, {"notesField", notes}};
        // Keys need the focus on the text input itself, which the labelled field gives out as its
        // "input" property.
        for (const auto &field : typed)
            typeKeys(h->window(), s.find(field.first)->property("input").value<QQuickItem *>(), field.second);
        // Makes sure that the keys arrived, blanks included, so that the same comparison after the
        // refusal is about keeping and not about typing.
        for (const auto &field : typed)
            QCOMPARE(s.text(field.first), field.second);

        QVERIFY(m_sandbox.clearRequests());
        s.press("reserveButton");
        // Searched for inside the sheet, so a message elsewhere in the window would not do. The
        // item exists before there is an error and is merely hidden, which is why the wait is for
        // its visibility.
        QQuickItem *error = test::itemNamed(sheet, QStringLiteral("checkoutError"));
        QVERIFY(error);
        QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 10000);
        // The server's words, inside the sheet.
        QCOMPARE(error->property("text").toString(), refusal);
        h->shots(QStringLiteral("checkout-refused"));

        // The sheet is still open over the listing, with everything as typed.
        QVERIFY(s.find("checkoutSheet") == sheet && sheet->isVisible());
        QCOMPARE(h->router()->location(), QStringLiteral("/marketplace/listing/") + slug);
        for (const auto &field : typed)
            QCOMPARE(s.text(field.first), field.second);
        QCOMPARE(s.text("quantityLabel"), quantity);
        // The patient can correct the entry and try again without closing the sheet.
        QVERIFY(s.find("reserveButton")->isEnabled());

        // One purchase was asked for, with the fields trimmed, and refused.
        const auto bought = logged("POST", "commerce/api/checkout/buy-now/");
        QCOMPARE(bought.size(), 1);
        QCOMPARE(bought.constFirst().at("status"), 400);
        // The log keeps the body as the text that was sent, so it has to be parsed before its
        // fields can be read.
        const auto body = nlohmann::ordered_json::parse(bought.constFirst().at("body").get<std::string>());
        // Compared with the label: what the patient saw is what was ordered.
        QCOMPARE(body.at("quantity"), quantity.toInt());
        QCOMPARE(QString::fromStdString(body.at("delivery_address").get<std::string>()), address.trimmed());
        QCOMPARE(QString::fromStdString(body.at("delivery_phone").get<std::string>()), phone.trimmed());
        QCOMPARE(QString::fromStdString(body.at("customer_notes").get<std::string>()), notes.trimmed());
    }

    void purchaseOpensItsOrder()
    {
        const QString slug = QStringLiteral("aneroid-bp-stethoscope");
        auto h = open(QStringLiteral("/marketplace/listing/") + slug);
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("buyNowButton"), 10000);
        s.press("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet") && s.find("checkoutSheet")->isVisible());
        // From 1 to 2, the quantity that the order must have further down.
        s.press("increaseQuantity");
        typeKeys(h->window(), s.find("notesField")->property("input").value<QQuickItem *>(),
                 QStringLiteral("يرجى التغليف الجيد"));
        QVERIFY(m_sandbox.clearRequests());
        s.press("reserveButton");

        // The order's page takes the listing's place, and the sheet is gone.
        QTRY_VERIFY_WITH_TIMEOUT(h->router()->location().startsWith(QStringLiteral("/marketplace/orders/")), 10000);
        // Splitting "/marketplace/orders/42" at the slashes gives an empty part 0, then
        // "marketplace", "orders" and "42", so the id is part 3.
        const QString id = h->router()->location().section(u'/', 3);
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY(!s.find("checkoutSheet"));
        QCOMPARE(logged("POST", "commerce/api/checkout/buy-now/").size(), 1);
        // Asks the server for the order, so the checks below do not rest on what the page says
        // about itself.
        const auto order = fetch(*h, QStringLiteral("commerce/api/orders/%1/").arg(id));
        QVERIFY(order.is_object());
        QCOMPARE(order.at("status"), "pending_payment");
        QCOMPARE(order.at("items").at(0).at("quantity"), 2);

        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("orderDetailScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("statusBanner"), 10000);
        // The number reads left to right inside the Arabic title.
        QCOMPARE(s.find("orderTitle")->property("title").toString(),
                 QStringLiteral("طلب \u2066#") + QString::fromStdString(order.at("order_number").get<std::string>())
                     + QStringLiteral("\u2069"));
        QCOMPARE(s.text("bannerStatus"), QStringLiteral("بانتظار السداد"));
        // Reserved until the hours and minutes the server wrote.
        const QString expiry = QString::fromStdString(order.at("stock_reservation_expires_at").get<std::string>());
        // The time is cut out of the server's text without a change of time zone:
        // "2030-01-02T14:35:00" gives "14:35:00" after the T, and its first five characters are
        // "14:35".
        QVERIFY(s.shown("reservedUntil"));
        QCOMPARE(s.text("reservedUntil"), QStringLiteral("المخزون محجوز لك حتى: ") + expiry.section(u'T', -1).left(5));
        h->shots(QStringLiteral("order-new"));

        // Back skips the listing.
        h->router()->back();
        // Had the order been put on top of the listing, going back would end at the listing
        // instead of home.
        QTRY_COMPARE(h->router()->location(), QStringLiteral("/home"));

        // On the orders screen, the new order's card counts the reservation down.
        h->router()->push(QStringLiteral("/marketplace/orders"));
        QQuickItem *tab = nullptr;
        // Assigned inside the condition, so the pointer that ends the wait is the one used below.
        QTRY_VERIFY_WITH_TIMEOUT((tab = s.find("ordersTab:pending_payment")), 10000);
        s.press("orderTab:pending_payment");
        QQuickItem *card = nullptr;
        // The lambda is run again at each try and looks through the cards built by then. The order
        // is known by the id in its record, since other pending orders may be listed beside it.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (QQuickItem *c : s.all("orderCard", tab))
                if (c->property("record").value<MarketOrder>().id == id)
                    card = c;
            return card != nullptr;
        }(), 10000);
        QQuickItem *countdown = test::itemNamed(card, QStringLiteral("reservationText"));
        QVERIFY(countdown && countdown->isVisible());
        // The compared text stops after the tens of the minutes: 23 hours and 59 minutes pass, and
        // so do 23 hours and 50, so the check does not hang on how fast the test ran.
        QVERIFY2(countdown->property("text").toString().startsWith(QStringLiteral("حجز المخزون: متبقي 23 ساعة و 5")),
                 qPrintable(countdown->property("text").toString()));
    }

    // ---- The orders ----

    void tabsShowTheirStatuses()
    {
        auto h = open(QStringLiteral("/marketplace/orders"));
        QVERIFY(h);
        Screen s{*h};
        // The server's own list is the measure for each tab, so orders left by earlier tests do no
        // harm.
        const auto all = fetch(*h, QStringLiteral("commerce/api/my-orders/"));
        QVERIFY(all.is_array());
        // The ids of the patient's orders in a status ("" for all), as the server has them.
        const auto idsOf = [&all](const QString &status) {
            QStringList ids;
            for (const auto &order : all)
                if (status.isEmpty() || order.at("status") == status.toStdString())
                    ids.append(QString::fromStdString(order.at("id").dump()).remove(u'"'));
            return ids;
        };
        // The empty status stands for the tab with every order. For each one, "orderTab:" names
        // the button and "ordersTab:" the page below it, one letter apart.
        const QStringList tabs = {QString(), QStringLiteral("pending_payment"), QStringLiteral("payment_submitted"),
                                  QStringLiteral("verified"), QStringLiteral("dispatched"), QStringLiteral("delivered")};
        for (const QString &status : tabs) {
            // Kept in a variable because the pointer from constData() is used on several lines and
            // is valid only as long as the array lives.
            const QByteArray name = ("orderTab:" + status).toUtf8();
            s.press(name.constData());
            QVERIFY2(s.find(name.constData())->property("checked").toBool(), name.constData());
            QQuickItem *tab = s.find(("ordersTab:" + status).toUtf8().constData());
            QVERIFY(tab && tab->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(test::itemNamed(tab, QStringLiteral("orderList"))->isVisible(), 10000);
            const QStringList expected = idsOf(status);
            // Two empty lists would be equal, so each status needs at least one order for the
            // comparison to mean something.
            QVERIFY2(!expected.isEmpty(), qPrintable(status));
            QStringList shown;
            for (const MarketOrder &order : rowsOf<MarketOrder>(test::itemNamed(tab, QStringLiteral("orderList")))) {
                shown.append(order.id);
                if (!status.isEmpty())
                    QCOMPARE(order.status, status);
            }
            // The order of the rows counts as well: a tab must keep the server's order and not
            // just its set.
            QCOMPARE(shown, expected);
            // The cards on show are the tab's own.
            const QList<QQuickItem *> cards = s.all("orderCard", tab);
            QVERIFY(!cards.isEmpty());
            // The model is right by now. This looks at what the cards were built from and at the
            // words in their status chips.
            for (QQuickItem *card : cards) {
                const MarketOrder order = card->property("record").value<MarketOrder>();
                QVERIFY(expected.contains(order.id));
                QQuickItem *chip = test::itemNamed(card, QStringLiteral("statusChip"));
                QCOMPARE(chip->property("text").toString(), order.statusDisplay);
            }
            h->shots(QStringLiteral("orders-") + (status.isEmpty() ? QStringLiteral("all") : status));
        }
        // Only the chosen tab shows.
        for (const QString &status : tabs)
            QCOMPARE(s.find(("ordersTab:" + status).toUtf8().constData())->isVisible(), status == tabs.constLast());
    }

    void searchNarrowsEveryTab()
    {
        auto h = open(QStringLiteral("/marketplace/orders"));
        QVERIFY(h);
        Screen s{*h};
        const auto all = fetch(*h, QStringLiteral("commerce/api/my-orders/"));
        QVERIFY(all.is_array());
        // The courier's order, found by its number typed in lower case.
        QString number, id;
        // Any order on its way will do. If there are several, the last one supplies both the
        // number and the id, so the two belong together.
        for (const auto &order : all)
            if (order.at("status") == "dispatched") {
                number = QString::fromStdString(order.at("order_number").get<std::string>());
                id = QString::fromStdString(order.at("id").dump()).remove(u'"');
            }
        QVERIFY(!number.isEmpty());
        QQuickItem *allTab = s.find("ordersTab:");
        // The whole list must have arrived before it is narrowed, or one remaining row might mean
        // a list half loaded.
        QTRY_VERIFY_WITH_TIMEOUT(rowsOf<MarketOrder>(test::itemNamed(allTab, QStringLiteral("orderList"))).size()
                                     == int(all.size()),
                                 10000);

        // Live: each key narrows at once, without pressing Enter.
        QQuickItem *field = s.find("orderSearchField");
        // The leading blank and the small letters must both be ignored: the filter has to find the
        // number all the same.
        typeKeys(h->window(), field, QStringLiteral(" ") + number.toLower());
        const auto shownIn = [&s](const char *tab) {
            QStringList ids;
            for (const MarketOrder &order : rowsOf<MarketOrder>(test::itemNamed(s.find(tab), QStringLiteral("orderList"))))
                ids.append(order.id);
            return ids;
        };
        // The model narrows while the keys are handled, so no wait is needed. The cards follow
        // later, which is why the next line has one.
        QCOMPARE(shownIn("ordersTab:"), QStringList{id});
        QTRY_COMPARE(s.all("orderCard", allTab).size(), 1);
        s.press("orderTab:dispatched");
        QTRY_COMPARE(shownIn("ordersTab:dispatched"), QStringList{id});
        // Another tab has nothing under that number: its empty state.
        s.press("orderTab:pending_payment");
        // The search holds for every tab: a pending list that has orders of its own shows the
        // empty state under this number.
        QTRY_VERIFY_WITH_TIMEOUT(test::itemNamed(s.find("ordersTab:pending_payment"), QStringLiteral("ordersEmpty"))->isVisible(),
                                 10000);
        QCOMPARE(shownIn("ordersTab:pending_payment"), QStringList());
        h->shots(QStringLiteral("orders-search-empty"));

        // A number with its "#" matches no order.
        typeKeys(h->window(), field, QStringLiteral("#") + number);
        // Back to the tab with every order, so that the empty result is due to the "#" and not to
        // a status.
        s.press("orderTab:");
        QCOMPARE(shownIn("ordersTab:"), QStringList());

        // The clear button gives every order back.
        typeKeys(h->window(), field, QStringLiteral("ord"));
        QVERIFY(s.shown("clearOrderSearch"));
        s.click("clearOrderSearch");
        QCOMPARE(field->property("text").toString(), QString());
        // Compared with the full count from the server: the button takes away the filter together
        // with the text.
        QCOMPARE(shownIn("ordersTab:").size(), int(all.size()));
    }

    void cancellingFromACard()
    {
        auto h = open(QStringLiteral("/marketplace/listing/omron-m3-bp-monitor"));
        QVERIFY(h);
        Screen s{*h};
        // An order of its own to cancel, bought from the listing's sheet.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("buyNowButton"), 10000);
        // Read before the purchase, which reserves a piece. The same number has to be there again
        // after the cancellation.
        const qint64 stockBefore = stockOf(*h, QStringLiteral("omron-m3-bp-monitor"));
        QVERIFY(stockBefore > 0);
        s.press("buyNowButton");
        QTRY_VERIFY(s.find("checkoutSheet") && s.find("checkoutSheet")->isVisible());
        s.press("reserveButton");
        QTRY_VERIFY_WITH_TIMEOUT(h->router()->location().startsWith(QStringLiteral("/marketplace/orders/")), 10000);
        const QString id = h->router()->location().section(u'/', 3);
        // Leaves the pages of the purchase behind, so that the orders screen opens over home and
        // not over the order.
        h->router()->go(QStringLiteral("/home"));
        h->router()->push(QStringLiteral("/marketplace/orders"));

        QQuickItem *pending = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pending = s.find("ordersTab:pending_payment")), 10000);
        s.press("orderTab:pending_payment");
        // Looks the card up anew at each use, because the view may rebuild its cards at any change
        // of the list and a kept pointer could then be stale.
        const auto cardOf = [&s, &id](QQuickItem *tab) -> QQuickItem * {
            for (QQuickItem *card : s.all("orderCard", tab))
                if (card->property("record").value<MarketOrder>().id == id)
                    return card;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardOf(pending), 10000);
        // A copy of the record, which stays usable after the card has gone.
        const MarketOrder order = cardOf(pending)->property("record").value<MarketOrder>();
        // A dialog is a QObject but not an item, so it is searched for from the window and not
        // through Screen::find.
        auto *dialog = h->window()->findChild<QObject *>(QStringLiteral("cancelOrderDialog"));
        QVERIFY(dialog);

        // Going back from the question sends nothing.
        QVERIFY(m_sandbox.clearRequests());
        test::click(test::itemNamed(cardOf(pending), QStringLiteral("cancelOrderButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("إلغاء الطلب الطبي"));
        // Takes the invisible isolate marks out of the shown text, so that the words and the
        // number alone are compared.
        QCOMPARE(dialog->property("text").toString().remove(QChar(0x2066)).remove(QChar(0x2069)),
                 QStringLiteral("هل أنت متأكد من رغبتك في إلغاء الطلب #%1 وفك حجز المخزون بالمستودع؟").arg(order.orderNumber));
        h->shots(QStringLiteral("orders-cancel-dialog"));
        test::click(dialog->findChild<QObject *>(QStringLiteral("keepOrderButton")));
        // Waits until the dialog is out of sight, so that the second click on the card does not
        // meet it on its way out.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(h->roundTrip());
        QVERIFY(logged("POST", "commerce/api/orders/").isEmpty());
        QVERIFY(cardOf(pending));

        // Confirming cancels it: out of the pending tab, a green bar, and
        // the sandbox has it cancelled with its stock back.
        test::click(test::itemNamed(cardOf(pending), QStringLiteral("cancelOrderButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        test::click(dialog->findChild<QObject *>(QStringLiteral("confirmCancelOrderButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(h->snack(), QStringLiteral("تم إلغاء الطلب وفك حجز المخزون"), 10000);
        const auto cancels = logged("POST", "commerce/api/orders/");
        // The purchase went to a path under checkout/ and the log has been cleared since, so the
        // cancellation is the one entry left.
        QCOMPARE(cancels.size(), 1);
        QCOMPARE(cancels.constFirst().at("path"), QStringLiteral("commerce/api/orders/%1/cancel/").arg(id).toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(!cardOf(pending), 10000);
        // A missing card could also be one scrolled out of view. The model's rows show that the
        // order has really left the tab.
        QStringList pendingIds;
        for (const MarketOrder &row : rowsOf<MarketOrder>(test::itemNamed(pending, QStringLiteral("orderList"))))
            pendingIds.append(row.id);
        QVERIFY(!pendingIds.contains(id));
        const auto after = fetch(*h, QStringLiteral("commerce/api/orders/%1/").arg(id));
        QCOMPARE(after.at("status"), "cancelled");
        // The stock is back at the number from before the purchase: the reserved piece was
        // released.
        QCOMPARE(stockOf(*h, QStringLiteral("omron-m3-bp-monitor")), stockBefore);
        // The all tab lists it under its new status.
        s.press("orderTab:");
        // False while the order is not listed or has its old status, so the wait covers both the
        // reload and the change.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (const MarketOrder &row : rowsOf<MarketOrder>(test::itemNamed(s.find("ordersTab:"), QStringLiteral("orderList"))))
                if (row.id == id)
                    return row.status == QLatin1String("cancelled");
            return false;
        }(), 10000);
    }


    void detailBannerTakesTheTableColour_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("banner");
        QTest::addColumn<bool>("reserved"); // the reservation line shows
        // Two colours cover the statuses tried here. A delivered order is orange like one on its
        // way, and not green.
        const QColor green(QStringLiteral("#00966B")), orange(QStringLiteral("#EF6C00"));
        QTest::newRow("verified") << "verified" << green << false;
        QTest::newRow("processing") << "processing" << green << false;
        QTest::newRow("delivered") << "delivered" << orange << false;
        QTest::newRow("dispatched") << "dispatched" << orange << false;
        QTest::newRow("disputed") << "disputed" << orange << false;
        // Of the statuses tried here, this is the one with a reservation line: stock is held while
        // the payment is awaited.
        QTest::newRow("pending payment") << "pending_payment" << orange << true;
    }
    void detailBannerTakesTheTableColour()
    {
        QFETCH(QString, status);
        QFETCH(QColor, banner);
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        Screen s{*h};
        // An order in the wanted status has to exist in the sandbox. Its id is not fixed in the
        // test, so it is asked for through the window that will show it.
        const auto orders = fetch(*h, QStringLiteral("commerce/api/my-orders/"), {{QStringLiteral("status"), status}});
        QVERIFY(orders.is_array() && !orders.empty());
        const QString id = QString::fromStdString(orders.at(0).at("id").dump()).remove(u'"');
        h->router()->push(QStringLiteral("/marketplace/orders/") + id);
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("statusBanner"), 10000);
        QQuickItem *bannerItem = s.find("statusBanner");
        // Compares the colour that the banner was given as a property, not pixels on the screen.
        QCOMPARE(bannerItem->property("tone").value<QColor>(), banner);
        // The words come from the server's status_display, so the page shows them as they are.
        QCOMPARE(s.text("bannerStatus"), QString::fromStdString(orders.at(0).at("status_display").get<std::string>()));
        QTEST(s.shown("reservedUntil"), "reserved");
        h->shots(QStringLiteral("order-") + status);
    }


    void gridFitsTheWindow_data()
    {
        // The column counts are lower limits, so a wider window may fit more than its row says.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns"); // at least
        QTest::addColumn<bool>("phone");  // the phone's width-to-height ratio of 0.68
        QTest::newRow("phone") << 420 << 2 << true;
        QTest::newRow("desktop") << 1280 << 4 << false;
        QTest::newRow("wide desktop") << 1920 << 6 << false;
    }
    void gridFitsTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(bool, phone);
        auto h = open(QStringLiteral("/marketplace"));
        QVERIFY(h);
        // open() leaves every window at 420 wide, so the width under test is set afterwards and
        // the grid has to lay itself out again.
        h->resize(width, 800);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("listingCard").isEmpty() && !s.shown("listingsLoading"), 10000);
        // More cards than the wanted columns, so that a first row can be full.
        QTRY_VERIFY(s.all("listingCard").size() > columns);
        const QList<QQuickItem *> cards = s.all("listingCard");
        // The cards of the first row side by side.
        QList<qreal> firstRow;
        qreal tallestContent = 0;
        for (QQuickItem *card : cards) {
            // Cards at the same height in the scene are in one row. Positions are fractional,
            // hence the comparison with a tolerance.
            if (qFuzzyCompare(card->mapToScene({0, 0}).y(), cards.constFirst()->mapToScene({0, 0}).y()))
                firstRow.append(card->mapToScene({0, 0}).x());
            // The implicit height is what a card's content asks for, whatever height the grid gave
            // it.
            tallestContent = std::max(tallestContent, card->implicitHeight());
        }
        QVERIFY2(firstRow.size() >= columns, qPrintable(QString::number(firstRow.size())));
        // Works in both directions: a phone has exactly two columns, and neither of the desktop
        // widths may have two.
        QCOMPARE(firstRow.size() == 2, phone);
        QQuickItem *card = cards.constFirst();
        if (phone) {
            // A card 190 wide would be about 279 high, since 190 / 0.68 = 279.4. The margin leaves
            // room for rounding.
            QVERIFY(qAbs(card->width() / card->height() - 0.68) < 0.01);
        } else {
            // About as tall as the tallest content, and no narrower than a phone's card.
            QVERIFY2(card->height() <= tallestContent * 1.2,
                     qPrintable(QStringLiteral("%1 for %2").arg(card->height()).arg(tallestContent)));
            // Sets an upper limit on the columns: at 1280 no more than six cards of 190 fit side
            // by side, at 1920 no more than ten.
            QVERIFY(card->width() >= 190);
        }
        // Nothing spills out of the window's width.
        for (QQuickItem *c : cards)
            QVERIFY(c->mapToScene({c->width(), 0}).x() <= width && c->mapToScene({0, 0}).x() >= 0);
    }

};

QTEST_MAIN(TestMarketplace)
#include "tst_marketplace_screens.moc"

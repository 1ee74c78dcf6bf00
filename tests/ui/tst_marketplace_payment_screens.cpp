// The payment section of an order awaiting payment, in a real window
// (offscreen) against the sandbox: the store's accounts and their copy
// buttons (the clipboard replaced), a store without accounts, the proof
// sheet sent to the first account when none was chosen with a receipt
// picked through the application's one file picker (replaced), a blank
// transfer number that sends nothing and says what is missing, a refused
// proof that keeps every entry and shows the server's words, and an order
// under review that shows neither the accounts nor the button.
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "core/platform/DesktopServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Checks the proof sheet from both ends: what the page shows, and which requests the sandbox
// logged. Most tests buy a fresh order straight from the server, open its page with openOrder,
// fill the sheet with fill and read the log afterwards. One sandbox serves the whole run, so
// orders made by one test are still there for the next, while the log, the copied texts and the
// file picks are emptied in init. A test's window is destroyed when its function returns, before
// cleanup looks at the warnings.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

// Passed both to the window and to the direct requests, so that an order made by buy() belongs to
// the patient whose page is opened.
const QString demoPhone = QStringLiteral("774234456");

// Takes an id as a JSON string or as a number: 42 and "42" both give "42", so ids compare alike
// wherever they come from. A null value throws in get().
QString idText(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::number(value.get<qint64>());
}

// Null or a value of another type becomes an empty text instead of an exception, so a missing
// field shows up as a failed comparison with the text on screen.
QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The log keeps paths without a leading slash, so none is put here: order 42 gives
// "commerce/api/orders/42/submit-proof/".
std::string proofPath(const QString &orderId)
{
    return "commerce/api/orders/" + orderId.toStdString() + "/submit-proof/";
}

} // namespace

class TestMarketplacePaymentScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Made at the end of initTestCase, once the set-up has succeeded, and used through take()
    // before and after each test.
    std::unique_ptr<test::AreaWarnings> m_warnings;
    // Deletes the folder and the receipt in it when the test object goes, so the file is there for
    // every test.
    QTemporaryDir m_files;
    QString m_receipt;
    // What the copy buttons handed to the replaced clipboard, in the order of the presses.
    QStringList m_copied;
    // One entry for each time the application asked for a file, which shows that a press asks
    // once.
    QList<FilePickRequest> m_picks;

    std::unique_ptr<test::QuickHarness> open(const QString &where)
    {
        // The callback replaces both services on this window's own state. The lambdas keep a
        // pointer to the test object and write into its lists, so the window must not outlive it.
        return test::openOverSandbox(m_sandbox, where, demoPhone, [this](test::QuickHarness &h) {
            DesktopServices *desktop = h.state().shared<DesktopServices>();
            desktop->setCopier([this](const QString &text) { m_copied.append(text); });
            desktop->setFilePicker([this](const FilePickRequest &request, std::function<void(const QString &)> deliver) {
                m_picks.append(request);
                // Delivers before the picker returns, so no file dialog has to be waited for. The
                // path is read at that moment, not when the picker is installed.
                deliver(m_receipt);
            });
        });
    }

    // A new order of the demo patient for one piece of the listing.
    Json buy(const QString &slug)
    {
        // The checkout takes the listing's id, not its slug, so the listing is looked up first.
        const Json listing =
            test::patientRequest(m_sandbox, demoPhone, "GET", QStringLiteral("commerce/api/listings/%1/").arg(slug));
        // nullptr turns into a JSON null, which the callers catch with is_object().
        if (!listing.is_object())
            return nullptr;
        return test::patientRequest(m_sandbox, demoPhone, "POST", QStringLiteral("commerce/api/checkout/buy-now/"),
            {{"listing_id", std::to_string(listing["id"].get<qint64>())}, {"quantity", 1},
             {"delivery_address", "صنعاء"}, {"delivery_phone", "774234456"}, {"delivery_recipient_name", ""},
             {"customer_notes", ""}});
    }

    Json accounts(const QString &store)
    {
        // Read from the server rather than written into the test, so the expected titles and
        // numbers follow the sandbox's data.
        return test::patientRequest(m_sandbox, demoPhone, "GET",
                                    QStringLiteral("commerce/api/stores/%1/accounts/").arg(store));
    }

    // The order's page, with its accounts loaded.
    std::unique_ptr<test::QuickHarness> openOrder(const QString &id)
    {
        auto h = open(QStringLiteral("/marketplace/orders/") + id);
        if (!h)
            return nullptr;
        test::ScreenProbe s{*h};
        // Waits for the order alone. The accounts come with a request of their own, so the tests
        // wait for the rows, the notice or the button themselves.
        if (!QTest::qWaitFor([&] { return s.shown("statusBanner"); }, 10000))
            return nullptr;
        return h;
    }

    // Opens the sheet and fills it.
    static void fill(const test::ScreenProbe &s, const QString &transfer, bool attach)
    {
        s.press("attachProofButton");
        // This macro returns from the function it stands in when the wait fails, which is why the
        // helper returns void.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("paymentProofSheet"), 5000);
        s.type("transferNumberField", transfer);
        s.type("senderNameField", QStringLiteral("محمد أحمد"));
        s.type("senderPhoneField", QStringLiteral("774234456"));
        // The press goes through the replaced picker, so it adds one entry to m_picks and attaches
        // m_receipt.
        if (attach)
            s.press("attachReceiptFileButton");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
        // QFile does not create missing folders. The extra folder also gives the path a part that
        // the sheet's label and the uploaded file name must leave out.
        QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("slips")));
        m_receipt = m_files.filePath(QStringLiteral("slips/transfer-slip.pdf"));
        QFile file(m_receipt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A small file that starts as a PDF does: 9 bytes of header and 120 of filler, 129 in all.
        file.write(QByteArray("%PDF-1.4\n") + QByteArray(120, 's'));
        file.close();
        m_warnings = std::make_unique<test::AreaWarnings>(QStringList{QStringLiteral("features/marketplace/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        m_copied.clear();
        m_picks.clear();
        // The result is dropped on purpose: a test answers just for the warnings that come after
        // this point.
        m_warnings->take();
    }
    void cleanup()
    {
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The accounts in the server's order, each with its copy button; then
    // the attach button.
    void accountsAndCopy()
    {
        const Json order = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(order.is_object());
        const Json expected = accounts(QStringLiteral("al-razi-devices"));
        // The type is spelled out because QCOMPARE wants the same type on both sides, and the size
        // of a JSON value is a std::size_t.
        QCOMPARE(expected.size(), std::size_t(3));
        auto h = openOrder(idText(order["id"]));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        // The rows arrive after the order, hence the wait. Once they are there, the titles and
        // buttons inside them are read without another one.
        QTRY_COMPARE_WITH_TIMEOUT(s.all("storeAccountRow").size(), qsizetype(3), 10000);
        QVERIFY(s.shown("attachProofButton"));
        QVERIFY(!s.shown("noStoreAccounts"));
        QVERIFY(!s.shown("storeAccountsLoading"));
        const QList<QQuickItem *> titles = s.all("accountTitle");
        QCOMPARE(titles.size(), qsizetype(3));
        // Compared index by index, so accounts in another order fail. A channel "Bank" with the
        // title "Main" must read "Bank (Main)".
        for (int i = 0; i < 3; ++i)
            QCOMPARE(titles.at(i)->property("text").toString(),
                     str(expected[i]["channel_type_display"]) + QStringLiteral(" (") + str(expected[i]["account_title"])
                         + QLatin1Char(')'));
        const QList<QQuickItem *> copies = s.all("copyAccountButton");
        QCOMPARE(copies.size(), qsizetype(3));
        // The middle one of three, so that a button tied to the first or the last account would be
        // noticed. The copied text is the bare number, without the channel or the title.
        s.press(copies.at(1), "copyAccountButton");
        QCOMPARE(m_copied, QStringList{str(expected[1]["account_number"])});
        h->shots(QStringLiteral("order-payment"));
    }

    void storeWithoutAccounts()
    {
        // This listing's store has no accounts, unlike the store of the other purchases here.
        const Json order = buy(QStringLiteral("pulse-oximeter-fingertip"));
        QVERIFY(order.is_object());
        auto h = openOrder(idText(order["id"]));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("noStoreAccounts"), 10000);
        QCOMPARE(s.text("noStoreAccounts"), QStringLiteral("يرجى التواصل مع البائع لتزويدكم بالحسابات."));
        QVERIFY(s.all("storeAccountRow").isEmpty());
        QVERIFY(s.shown("attachProofButton"));
        // Nothing to send to: the sheet says so and sends nothing.
        fill(s, QStringLiteral("TRX-1"), true);
        // The number, the sender and the receipt are all filled in, so the missing account is what
        // is left to complain about.
        s.press("sendProofButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("proofProblem"), 5000);
        // An empty log proves something only after a while. The round trip gives a proof sent by
        // the press the time to be logged before the log is read.
        QVERIFY(h->roundTrip());
        QVERIFY(test::loggedRequests(m_sandbox, "POST", proofPath(idText(order["id"]))).isEmpty());
    }

    // No account chosen: the drop-down shows the first, and the proof goes
    // to it; the sheet closes and the order shows its new status.
    void proofGoesToTheFirstAccount()
    {
        const Json order = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(order.is_object());
        const QString id = idText(order["id"]);
        const Json expected = accounts(QStringLiteral("al-razi-devices"));
        auto h = openOrder(id);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("attachProofButton"), 10000);
        // The blanks around the number are there to be trimmed: "  TRX-7781 " must reach the
        // server as "TRX-7781".
        fill(s, QStringLiteral("  TRX-7781 "), true);
        QCOMPARE(m_picks.size(), qsizetype(1));
        // The two characters are Unicode's left-to-right isolate and its end. They keep the digits
        // in order inside the right-to-left line and are part of the text to compare.
        QCOMPARE(s.find("proofAccountBox")->property("displayText").toString(),
                 str(expected[0]["channel_type_display"]) + QStringLiteral(": ") + QChar(0x2066)
                     + str(expected[0]["account_number"]) + QChar(0x2069));
        QCOMPARE(s.text("receiptFileLabel"), QStringLiteral("transfer-slip.pdf"));
        h->shots(QStringLiteral("order-proof-sheet"));
        s.press("sendProofButton");
        // The sheet closes once the proof has gone through, so the log can be read right after
        // this wait.
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("paymentProofSheet"), 10000);
        const QList<Json> sent = test::loggedRequests(m_sandbox, "POST", proofPath(id));
        QCOMPARE(sent.size(), qsizetype(1));
        // Form fields travel as text, so the id is compared as a string even if the account list
        // gives it as a number.
        QCOMPARE(sent.at(0).at("form").at("destination_account_id"), Json(idText(expected[0]["id"]).toStdString()));
        QCOMPARE(sent.at(0).at("form").at("transaction_reference"), Json("TRX-7781"));
        // Compared as numbers, because "15500" and "15500.00" are the same amount written
        // differently.
        QCOMPARE(str(sent.at(0).at("form").at("deposited_amount")).toDouble(), str(order["grand_total"]).toDouble());
        QCOMPARE(sent.at(0).at("files").at(0).at("filename"), Json("transfer-slip.pdf"));
        QTRY_COMPARE_WITH_TIMEOUT(s.text("bannerStatus"), QStringLiteral("تم رفع السند - قيد التدقيق"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("paymentSection"), 10000);
    }

    // A transfer number of blanks: nothing is sent, and the sheet says what
    // is missing; the entries stay.
    void blankTransferSendsNothing()
    {
        const Json order = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(order.is_object());
        const QString id = idText(order["id"]);
        auto h = openOrder(id);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("attachProofButton"), 10000);
        // Three blanks are not an empty field, but nothing is left of them after trimming. The
        // receipt is attached, so the number alone is missing.
        fill(s, QStringLiteral("   "), true);
        s.press("sendProofButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("proofProblem"), 5000);
        QCOMPARE(s.find("proofProblem")->property("text").toString(),
                 QStringLiteral("يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي"));
        QVERIFY(s.shown("paymentProofSheet"));
        QVERIFY(h->roundTrip());
        QVERIFY(test::loggedRequests(m_sandbox, "POST", proofPath(id)).isEmpty());
        // The receipt stays attached after the complaint, so the patient has just the number left
        // to enter.
        QCOMPARE(s.text("receiptFileLabel"), QStringLiteral("transfer-slip.pdf"));
    }

    // The order stopped awaiting payment meanwhile: the server's words in
    // the sheet, every entry kept (also after closing and opening it again),
    // the button ready again.
    void refusedProofKeepsTheEntry()
    {
        const Json order = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(order.is_object());
        const QString id = idText(order["id"]);
        auto h = openOrder(id);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("attachProofButton"), 10000);
        // Changed behind the window's back, after the page has loaded: the page still offers the
        // button, and the refusal has to come from the server.
        const Json moved = m_sandbox.admin("POST", QStringLiteral("__admin/marketplace/orders/%1/status").arg(id),
                                           {{"status", "verified"}});
        QVERIFY(moved.is_object() && moved["status"] == "success");
        fill(s, QStringLiteral("TRX-3301"), true);
        s.press("sendProofButton");
        // The server's refusal has an item of its own. What the sheet finds missing by itself is
        // shown in proofProblem instead.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("proofFailure"), 10000);
        QCOMPARE(s.find("proofFailure")->property("text").toString(),
                 QStringLiteral("لا يمكن رفع سند لهذا الطلب، فهو ليس بانتظار السداد"));
        QTRY_VERIFY_WITH_TIMEOUT(s.find("sendProofButton")->isEnabled(), 5000);
        QCOMPARE(s.text("transferNumberField"), QStringLiteral("TRX-3301"));
        s.press("closeProofButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("paymentProofSheet"), 5000);
        // Opened by the button and not through fill(), which would type the entries again and hide
        // a loss.
        s.press("attachProofButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("paymentProofSheet"), 5000);
        QCOMPARE(s.text("transferNumberField"), QStringLiteral("TRX-3301"));
        QCOMPARE(s.text("senderNameField"), QStringLiteral("محمد أحمد"));
        QCOMPARE(s.text("receiptFileLabel"), QStringLiteral("transfer-slip.pdf"));
    }

    // Under review: no accounts card and no button, though the accounts are
    // still asked for.
    void submittedOrderShowsNoPayment()
    {
        // No purchase here: a new order awaits payment, and this test needs one whose proof has
        // already been sent.
        const Json orders =
            test::patientRequest(m_sandbox, demoPhone, "GET", QStringLiteral("commerce/api/my-orders/"));
        QVERIFY(orders.is_array());
        Json order;
        for (const Json &each : orders)
            if (each["status"] == "payment_submitted")
                order = each;
        // If no order has that status, the value is still null and the test stops here. With
        // several, the last one is taken.
        QVERIFY(order.is_object());
        auto h = openOrder(idText(order["id"]));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        const std::string accountsPath = "commerce/api/stores/" + order["seller_store_slug"].get<std::string>()
            + "/accounts/";
        // The checks below are for things that are absent, and a page still loading would pass
        // them too. Once this request is logged, the page has got as far as the accounts.
        QTRY_VERIFY_WITH_TIMEOUT(!test::loggedRequests(m_sandbox, "GET", accountsPath).isEmpty(), 10000);
        QVERIFY(h->roundTrip());
        QVERIFY(!s.shown("paymentSection"));
        QVERIFY(!s.shown("storeAccountsCard"));
        QVERIFY(!s.shown("attachProofButton"));
    }
};

QTEST_MAIN(TestMarketplacePaymentScreens)
#include "tst_marketplace_payment_screens.moc"

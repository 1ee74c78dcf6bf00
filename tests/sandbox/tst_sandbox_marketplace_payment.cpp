// The marketplace's payment proofs through HTTPS and the request signature:
// the stores' accounts (by slug, by the buyer's own order id, none for a
// store without accounts), the refusals of a proof (another buyer's order,
// an amount that is not the order's total, an order no longer awaiting
// payment, an account of another store, no reference, no receipt), each
// leaving the order as it was, and the proof that moves the order to
// "payment_submitted" with its receipt kept under /media/.
#include "SandboxClient.h"

#include <QDateTime>
#include <QHttpMultiPart>
#include <QtTest>

using namespace qelora::test;

namespace {

// Used as both phone number and password at sign-in, so the seeded data must hold this patient
// with the two equal.
const QString secondPhone = QStringLiteral("771000002");
// The refusal texts are compared whole with the server's message, so rewording one on the server
// fails a test here even when the status stays right.
const QString noSuchOrder = QStringLiteral("الطلب غير موجود");
const QString notAwaiting = QStringLiteral("لا يمكن رفع سند لهذا الطلب، فهو ليس بانتظار السداد");
const QString otherStore = QStringLiteral("الحساب المختار لا يتبع متجر هذا الطلب، يرجى اختيار أحد حسابات البائع");
const QString wrongAmount = QStringLiteral("المبلغ المودع لا يطابق إجمالي الطلب");
const QString noReference = QStringLiteral("يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي");
const QString noReceipt = QStringLiteral("يرجى إرفاق صورة السند أو الإشعار");

// A null or a number gives a null QString instead of an exception, so a field of the wrong type
// shows up as a failed comparison and not as a crash of the run.
QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Ids may come as text or as a number. Both end as the same text, ready for a URL or a form field.
// A null id throws in get.
QString idText(const Json &value)
{
    return value.is_string() ? str(value) : QString::number(value.get<qint64>());
}

QHttpPart textPart(const QByteArray &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
    part.setBody(value.toUtf8());
    return part;
}

// 73 bytes: the nine of the PDF signature line and 64 of filler. No viewer would open it, but the
// bytes are the same at each call, so the file served back can be compared with a fresh one.
QByteArray smallPdf()
{
    return QByteArray("%PDF-1.4\n") + QByteArray(64, 'x');
}

// The reference and the file start out valid. Each test fills in the account and the amount, then
// spoils at most the part it is about.
struct Proof
{
    QString accountId;
    QString reference = QStringLiteral("TRX-55021");
    QString amount; // the order's total unless set
    QByteArray fileName = "receipt.pdf"; // empty: no file part
    QByteArray content = smallPdf();
};

// Returns the server's reply whatever its status, so refusals and successes go through the same
// path. The amount is sent as it stands in the proof: callers copy the order's grand_total into it
// themselves.
Reply submit(Client &client, const QByteArray &access, const QString &orderId, const Proof &p)
{
    // Qt reads the parts while the request is being sent, so the form has to outlive this setup;
    // it is on the heap and is handed to client.send with the request.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart("destination_account_id", p.accountId));
    form->append(textPart("transaction_reference", p.reference));
    form->append(textPart("sender_full_name", QStringLiteral("محمد أحمد")));
    form->append(textPart("sender_phone", QStringLiteral("774234456")));
    form->append(textPart("deposited_amount", p.amount));
    // Without a file name the part is left out altogether, which is how the "no receipt" row is
    // made. Empty content under a name would still send a part.
    if (!p.fileName.isEmpty()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            "form-data; name=\"receipt_image\"; filename=\"" + p.fileName + "\"");
        // The same neutral type goes with any file, so it tells the server nothing: "r.exe"
        // carries the same PDF bytes as an accepted receipt and differs only in its name.
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        part.setBody(p.content);
        form->append(part);
    }
    // Read once and used twice. The header and the signature must carry the same time, or the
    // signature would not match the timestamp sent.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = client.request(QStringLiteral("commerce/api/orders/%1/submit-proof/").arg(orderId), access);
    request.setRawHeader("X-Is-Multipart", "true");
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    // Signed over an empty body: Qt puts the multipart bytes and their boundary together only when
    // sending, so they are not at hand here.
    request.setRawHeader("X-Request-Signature", client.signature(now, QByteArray()));
    return client.send(request, "POST", form);
}

} // namespace

// One server process and one database serve the whole class, so what a test changes stays for the
// next. The tests that need an unpaid order therefore buy their own. One full run orders ten
// pieces of the same listing (seven for the rows of refused, three elsewhere) and cancels none, so
// the seeded stock must cover that.
class TestSandboxMarketplacePayment : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxProcess> m_sandbox;
    // Declared after m_sandbox and so destroyed before it: the client goes while the process it
    // was made from still exists.
    std::unique_ptr<Client> m_client;
    // Access tokens of the two patients, kept from initTestCase. An empty token stands for a
    // caller who is not signed in.
    QByteArray m_demo;
    QByteArray m_second;

    // The key is a store's slug or an order's id. A refusal gives null while a store without
    // accounts gives an empty array, so the callers can tell the two apart.
    Json accounts(const QString &key, const QByteArray &token = {})
    {
        Reply reply = m_client->get(QStringLiteral("commerce/api/stores/%1/accounts/").arg(key), token);
        // The reply is deliberately not const: operator[] on a missing key then yields null, while
        // on a const object it would be undefined.
        return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
    }

    // A new order of the demo patient for one piece of the listing.
    Json buy(const QString &slug)
    {
        // Checkout takes the listing's id and not its slug, so the listing is looked up first.
        const Reply listing = m_client->get(QStringLiteral("commerce/api/listings/%1/").arg(slug));
        if (listing.status != 200)
            return nullptr;
        // The id goes out as text although the listing gives it as a number. The recipient's name
        // and the notes are sent empty, which the checkout accepts.
        const Json body = {{"listing_id", std::to_string(listing.json["data"]["id"].get<qint64>())},
            {"quantity", 1}, {"delivery_address", "صنعاء - شارع الزبيري"}, {"delivery_phone", "774234456"},
            {"delivery_recipient_name", ""}, {"customer_notes", ""}};
        // Anything but 201 becomes null. The callers check is_object() before reading the id or
        // the total, so a failed purchase stops the test there.
        Reply reply = m_client->post(QStringLiteral("commerce/api/checkout/buy-now/"), body, m_demo);
        return reply.status == 201 ? reply.json["data"] : Json(nullptr);
    }

    // Null when the server refuses the order to this token. The tests read orders back through it
    // instead of relying on the reply to the proof.
    Json order(const QString &id, const QByteArray &token)
    {
        Reply reply = m_client->get(QStringLiteral("commerce/api/orders/%1/").arg(id), token);
        return reply.status == 200 ? reply.json["data"] : Json(nullptr);
    }

    // An order of the demo patient in that status, from the seeded ones.
    QString seededOrder(const QString &status)
    {
        Reply reply = m_client->get(QStringLiteral("commerce/api/my-orders/?status=") + status, m_demo);
        // Takes the first order listed, so which one it is depends on the server's sorting. An
        // empty string means the demo patient has none in that status.
        return reply.status == 200 && !reply.json["data"].empty() ? idText(reply.json["data"][0]["id"]) : QString();
    }

private slots:
    // Runs once before the tests. When a check fails here Qt Test runs none of them, so the tests
    // may take the process and both tokens for granted.
    void initTestCase()
    {
        m_sandbox = std::make_unique<SandboxProcess>();
        QVERIFY(m_sandbox->start());
        m_client = std::make_unique<Client>(*m_sandbox);
        m_demo = m_client->login(demoPhone, demoPhone).first;
        QVERIFY(!m_demo.isEmpty());
        m_second = m_client->login(secondPhone, secondPhone).first;
        QVERIFY(!m_second.isEmpty());
    }

    void storeAccounts()
    {
        const Json list = accounts(QStringLiteral("al-razi-devices"));
        QVERIFY(list.is_array());
        QCOMPARE(list.size(), std::size_t(3));
        QStringList channels;
        for (const Json &account : list) {
            std::vector<std::string> keys;
            for (auto it = account.begin(); it != account.end(); ++it)
                keys.push_back(it.key());
            // Compares the order of the keys as well as their names, so it relies on Json keeping
            // them as received. A field added, dropped or moved on the server fails it.
            QCOMPARE(keys, (std::vector<std::string>{"id", "channel_type", "channel_type_display", "account_title",
                "account_number", "bank_or_exchange_name", "deposit_instructions_ar", "qr_code_url",
                "supported_currency", "currency_display"}));
            QVERIFY(hasArabic(str(account["channel_type_display"])));
            QVERIFY(hasArabic(str(account["account_title"])));
            QVERIFY(!str(account["account_number"]).isEmpty());
            channels << str(account["channel_type"]);
        }
        // The order of the channels matters beyond this test: proofMovesTheOrder takes index 1 of
        // the same list as the exchange account.
        QCOMPARE(channels, (QStringList{"bank", "exchange", "wallet"}));

        // A store without accounts, and an unknown store.
        QCOMPARE(accounts(QStringLiteral("hadramout-medical")), Json::array());
        // Asked directly and not through accounts(), which turns any refusal into null and would
        // hide the status and the message.
        Reply unknown = m_client->get(QStringLiteral("commerce/api/stores/no-such-store/accounts/"));
        QCOMPARE(unknown.status, 404);
        QCOMPARE(unknown.message(), QStringLiteral("المتجر غير موجود"));
    }

    // An order's id stands for its store, for its buyer only.
    void accountsByOrderId()
    {
        const Json bought = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(bought.is_object());
        const QString id = idText(bought["id"]);
        // The buyer gets the very list that the store's slug gives, element by element.
        QCOMPARE(accounts(id, m_demo), accounts(QStringLiteral("al-razi-devices")));
        // An empty array and not null: the server answers a stranger, and a caller without a
        // token, with success and no accounts, not with an error.
        QCOMPARE(accounts(id, m_second), Json::array());
        QCOMPARE(accounts(id), Json::array());
    }

    // Each row departs from a valid proof in one point only, so the expected status and message
    // can be put down to that point.
    void refused_data()
    {
        QTest::addColumn<QString>("slug");       // the order's listing
        QTest::addColumn<QString>("accountStore"); // the store whose first account is named
        QTest::addColumn<QString>("amount");     // "" : the order's total
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<bool>("asSecond");      // sent by another patient
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString razi = QStringLiteral("al-razi-devices");
        const QString bp = QStringLiteral("omron-rs2-wrist-bp");
        // Order, account, amount and receipt are all valid; only the sender differs, so the 404
        // comes from ownership alone.
        QTest::newRow("another buyer's order") << bp << razi << "" << "TRX-1" << QByteArray("r.pdf") << true << 404
                                                << noSuchOrder;
        // A well-formed number that is not the total. The row relies on the listing costing more
        // than 1.0.
        QTest::newRow("amount below the total") << bp << razi << "1.0" << "TRX-1" << QByteArray("r.pdf") << false
                                                 << 400 << wrongAmount;
        // Text that cannot be read as a number has a message of its own, apart from the one for a
        // wrong sum.
        QTest::newRow("amount not a number") << bp << razi << "مئة" << "TRX-1" << QByteArray("r.pdf") << false << 400
                                              << QStringLiteral("المبلغ المودع غير صحيح");
        // The account is a real one, taken from the other store's list, so the refusal is about
        // whose it is and not whether it exists. That store needs at least one seeded account.
        QTest::newRow("account of another store") << bp << QStringLiteral("al-shifa-pharmacy") << "" << "TRX-1"
                                                   << QByteArray("r.pdf") << false << 400 << otherStore;
        // Three spaces count as no reference. proofMovesTheOrder shows the other side: spaces
        // around a real reference are dropped.
        QTest::newRow("blank reference") << bp << razi << "" << "   " << QByteArray("r.pdf") << false << 400
                                          << noReference;
        // The empty file name makes submit leave out the receipt part.
        QTest::newRow("no receipt") << bp << razi << "" << "TRX-1" << QByteArray() << false << 400 << noReceipt;
        QTest::newRow("receipt of another type") << bp << razi << "" << "TRX-1" << QByteArray("r.exe") << false
                                                  << 400
                                                  << QStringLiteral("صيغة السند غير مدعومة، يرجى إرفاق صورة JPG أو PNG أو ملف PDF");
    }
    void refused()
    {
        QFETCH(QString, slug);
        QFETCH(QString, accountStore);
        QFETCH(QString, amount);
        QFETCH(QString, reference);
        QFETCH(QByteArray, fileName);
        QFETCH(bool, asSecond);
        // A new order for each row, bought by the demo patient even when the second one sends the
        // proof. A row that wrongly succeeded would not spoil the next.
        const Json bought = buy(slug);
        QVERIFY(bought.is_object());
        const QString id = idText(bought["id"]);
        Proof proof;
        proof.accountId = idText(accounts(accountStore)[0]["id"]);
        // The total is passed on as the text the server wrote, without a detour through double
        // that could change its digits.
        proof.amount = amount.isEmpty() ? str(bought["grand_total"]) : amount;
        proof.reference = reference;
        proof.fileName = fileName;
        Reply reply = submit(*m_client, asSecond ? m_second : m_demo, id, proof);
        // QTEST compares with the row's column of that name, which is why status and message are
        // not fetched above.
        QTEST(reply.status, "status");
        QTEST(reply.message(), "message");
        // Nothing changed.
        const Json after = order(id, m_demo);
        // Read as the buyer whoever sent the proof, since the order is hidden from the second
        // patient.
        QCOMPARE(after["status"], Json("pending_payment"));
        QVERIFY(after["payment_proof"].is_null());
    }

    void notAwaitingPayment()
    {
        // Comes from the seeded data because no call in this class can bring an order to
        // "verified".
        const QString id = seededOrder(QStringLiteral("verified"));
        QVERIFY(!id.isEmpty());
        const Json before = order(id, m_demo);
        Proof proof;
        // Account and amount are filled in as for a valid proof, which leaves the order's status
        // as the reason for the 409.
        proof.accountId = idText(accounts(QStringLiteral("ibn-sina-ortho"))[0]["id"]);
        proof.amount = str(before["grand_total"]);
        Reply reply = submit(*m_client, m_demo, id, proof);
        QCOMPARE(reply.status, 409);
        QCOMPARE(reply.message(), notAwaiting);
        // The whole order is compared, so a refused proof may not touch a single field of it.
        QCOMPARE(order(id, m_demo), before);
    }

    void proofMovesTheOrder()
    {
        const Json bought = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(bought.is_object());
        const QString id = idText(bought["id"]);
        // The second account and not the first, so that the stored channel type proves the server
        // used the account that was chosen and not a default.
        const Json exchange = accounts(QStringLiteral("al-razi-devices"))[1];
        Proof proof;
        proof.accountId = idText(exchange["id"]);
        proof.amount = str(bought["grand_total"]);
        // Sent with two spaces on each side and expected back as "TRX-9931": the server trims
        // before it stores.
        proof.reference = QStringLiteral("  TRX-9931  ");
        Reply reply = submit(*m_client, m_demo, id, proof);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json["status"], Json("success"));
        QCOMPARE(reply.json["data"]["status"], Json("payment_submitted"));
        QCOMPARE(reply.json["data"]["status_display"], Json("تم رفع السند - قيد التدقيق"));

        const Json after = order(id, m_demo);
        QCOMPARE(after["status"], Json("payment_submitted"));
        const Json stored = after["payment_proof"];
        QCOMPARE(stored["transaction_reference"], Json("TRX-9931"));
        QCOMPARE(stored["channel_type"], exchange["channel_type"]);
        // Uploading a proof only submits it; verification is a separate step that has not happened
        // yet.
        QCOMPARE(stored["is_verified"], Json(false));
        QCOMPARE(str(stored["deposited_amount"]), str(bought["grand_total"]));
        const QString receipt = str(stored["receipt_image_url"]);
        // Only the folder and the extension are fixed. The name in between is the server's choice,
        // so the test does not depend on it.
        QVERIFY2(receipt.startsWith(QStringLiteral("/media/payment-proofs/")) && receipt.endsWith(QStringLiteral(".pdf")),
                 qPrintable(receipt));
        // The URL starts with a slash while the client's paths do not:
        // "/media/payment-proofs/x.pdf" is asked for as "media/payment-proofs/x.pdf".
        Reply file = m_client->get(receipt.mid(1));
        QCOMPARE(file.status, 200);
        QCOMPARE(file.body, smallPdf());

        // Listed under review, no longer as awaiting payment; a second proof is refused.
        Reply pending = m_client->get(QStringLiteral("commerce/api/my-orders/?status=pending_payment"), m_demo);
        for (const Json &o : pending.json["data"])
            QVERIFY(idText(o["id"]) != id);
        // The very proof that was accepted a moment ago. Nothing in it is wrong, so the 409 comes
        // from the order having left "pending_payment".
        Reply again = submit(*m_client, m_demo, id, proof);
        QCOMPARE(again.status, 409);
        QCOMPARE(again.message(), notAwaiting);
    }

    void needsSignIn()
    {
        const Json bought = buy(QStringLiteral("omron-rs2-wrist-bp"));
        QVERIFY(bought.is_object());
        Proof proof;
        // The proof is complete and correct, so the missing token is the only ground for the 401.
        proof.accountId = idText(accounts(QStringLiteral("al-razi-devices"))[0]["id"]);
        proof.amount = str(bought["grand_total"]);
        Reply reply = submit(*m_client, QByteArray(), idText(bought["id"]), proof);
        QCOMPARE(reply.status, 401);
        QVERIFY(hasArabic(reply.message()));
        // Read with the buyer's own token, as the order would be refused without one.
        QCOMPARE(order(idText(bought["id"]), m_demo)["status"], Json("pending_payment"));
    }
};

// Gives the network calls an event loop without needing a display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSandboxMarketplacePayment)
#include "tst_sandbox_marketplace_payment.moc"

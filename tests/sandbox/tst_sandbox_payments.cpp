// The appointment fee through HTTPS and the request signature: the clinic's
// accounts, the seeded pending transfer, the refusals of a notice (another
// patient's appointment, an amount that is not the fee, a transfer without
// reference or receipt, an account of another provider), each with nothing
// stored, and the state that the hospital's decision moves.
#include "SandboxClient.h"

#include <QHttpMultiPart>
#include <QtTest>

using namespace qelora::test;

namespace {

// A second patient who signs in without being registered here first, with the number as password
// too; the stranger who must not reach the demo patient's appointments.
const QString secondPhone = QStringLiteral("771000002");

QString statusPath(qint64 id)
{
    return QStringLiteral("api/appointments/%1/payment-status/").arg(id);
}

QString submitPath(qint64 id)
{
    return QStringLiteral("api/appointments/%1/submit-payment/").arg(id);
}

QHttpPart textPart(const QByteArray &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
    part.setBody(value.toUtf8());
    return part;
}

// The 8 signature bytes of a PNG and 64 filler bytes, 72 in all. No decoder could read a picture
// from them, so transferThenDecisions rests on the receipt being accepted without being decoded.
QByteArray smallPng()
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x');
}

// The defaults make up a bank transfer that lacks only the amount and the account id, so a test
// sets the fee and then changes just what it is about.
struct Notice
{
    QString provider = QStringLiteral("kuraimi_bank");
    QString reference = QStringLiteral("KRM-1001");
    QString amount;
    QString methodId; // empty: not sent
    QByteArray fileName = "receipt.png"; // empty: no file part
    QByteArray content = smallPng();
};

// A notice as the client sends it: a multipart POST signed over an empty body.
Reply submit(Client &client, const QByteArray &access, qint64 appointmentId, const Notice &n)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart("provider_type", n.provider));
    form->append(textPart("transaction_reference", n.reference));
    form->append(textPart("amount", n.amount));
    if (!n.methodId.isEmpty())
        form->append(textPart("payment_method_id", n.methodId));
    form->append(textPart("sender_name", QString()));
    form->append(textPart("sender_phone", QString()));
    // The name alone decides: with an empty fileName no file goes out, even though content still
    // holds bytes. The row "transfer without receipt" and the cash desk test use this.
    if (!n.fileName.isEmpty()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            "form-data; name=\"receipt_image\"; filename=\"" + n.fileName + "\"");
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        part.setBody(n.content);
        form->append(part);
    }
    // Read once and used twice, because the timestamp header and the signature must carry the same
    // value; a second reading could already be a millisecond later.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = client.request(submitPath(appointmentId), access);
    request.setRawHeader("X-Is-Multipart", "true");
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    request.setRawHeader("X-Request-Signature", client.signature(now, QByteArray()));
    return client.send(request, "POST", form);
}

QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

// One sandbox process and two signed-in patients serve all the tests, so stored data lasts from
// one test to the next. Each test that sends a notice therefore makes an appointment of its own,
// to which no earlier payment is attached.
class TestSandboxPayments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void clinicMethods();
    void unknownClinicHasNone();
    // Qt Test runs the slots in the order of declaration. This one looks for a scheduled
    // appointment in the demo patient's record, so it stands before the tests that add more of
    // them without a seeded payment.
    void seededPendingTransfer();
    void needsSignIn();
    void anotherPatientsAppointment();
    void refused_data();
    void refused();
    void transferThenDecisions();
    void cashDeskNeedsNoReceipt();

private:
    // A new scheduled appointment of the patient; its {"id", "fees_collected"}.
    Json newAppointment(const QString &phone);
    Json statusOf(qint64 id, const QByteArray &token);
    QString methodIdOf(const std::string &provider);

    // Declared before m_client, so it is destroyed after it: the client is built on *m_sandbox.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
    QByteArray m_second;
    int m_slot = 0;
};

// Runs once before the tests. If the process does not start or a sign-in gives no token, the
// failed QVERIFY makes Qt Test skip them all.
void TestSandboxPayments::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    m_demo = m_client->login(demoPhone, demoPhone).first;
    QVERIFY(!m_demo.isEmpty());
    m_second = m_client->login(secondPhone, secondPhone).first;
    QVERIFY(!m_second.isEmpty());
}

Json TestSandboxPayments::newAppointment(const QString &phone)
{
    // Slots are 20 minutes apart from 06:00: slot 0 gives 360, "06:00", and slot 4 gives 440,
    // "07:20". A full run asks for 14 appointments, the last at 620, "10:20". Slot 53 is "23:40"
    // and slot 54 would be "24:00", so there is room for 54.
    const int minutes = 6 * 60 + 20 * m_slot++;
    const QString time = QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
    const Json reply = m_sandbox->admin("POST", QStringLiteral("__admin/appointments"),
        {{"phone", phone.toStdString()}, {"doctor_id", 1}, {"date", "today"}, {"time", time.toStdString()}});
    // Null means that the appointment was not made; refused() checks for it with is_object()
    // before it reads the id.
    return reply.is_object() && reply["status"] == "success" ? reply["data"] : Json(nullptr);
}

// Any answer but 200 with success becomes null. A has_payment read from that is not equal to
// false, so a failed read cannot pass for the proof that nothing was stored.
Json TestSandboxPayments::statusOf(qint64 id, const QByteArray &token)
{
    Reply reply = m_client->get(statusPath(id), token);
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

// Ids are looked up by provider instead of being written into the tests. The first match wins;
// without one the result is empty, and submit() then leaves the field out.
QString TestSandboxPayments::methodIdOf(const std::string &provider)
{
    Reply reply = m_client->get(QStringLiteral("api/clinics/default/payment-methods/"));
    for (const Json &method : reply.json["data"])
        if (method["provider"] == provider)
            return QString::number(method["id"].get<qint64>());
    return {};
}

void TestSandboxPayments::clinicMethods()
{
    Reply reply = m_client->get(QStringLiteral("api/clinics/default/payment-methods/"));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], Json("success"));
    const Json &methods = reply.json["data"];
    QVERIFY(methods.is_array());
    // One cash desk, two banks and two wallets. The counts at the end check the split: a provider
    // with neither suffix would be in neither count, and the two could not both reach 2.
    QCOMPARE(methods.size(), std::size_t(5));
    QCOMPARE(methods[0]["provider"], Json("cash_desk"));
    int banks = 0, wallets = 0;
    for (const Json &method : methods) {
        std::vector<std::string> keys;
        for (auto it = method.begin(); it != method.end(); ++it)
            keys.push_back(it.key());
        // The keys are compared in sequence. The expected list is not alphabetical, so this holds
        // only as long as Json keeps the order in which the server wrote them.
        QCOMPARE(keys, (std::vector<std::string>{"id", "provider", "provider_display", "bank_name", "account_name",
                                                 "account_number", "instructions"}));
        QVERIFY(hasArabic(str(method["provider_display"])));
        const std::string provider = method["provider"].get<std::string>();
        if (provider == "cash_desk")
            continue;
        QVERIFY(!str(method["account_number"]).isEmpty());
        QVERIFY(hasArabic(str(method["account_name"])));
        banks += provider.ends_with("_bank");
        wallets += provider.ends_with("_wallet");
    }
    QCOMPARE(banks, 2);
    QCOMPARE(wallets, 2);
}

void TestSandboxPayments::unknownClinicHasNone()
{
    Reply reply = m_client->get(QStringLiteral("api/clinics/elsewhere/payment-methods/"));
    // Not a 404: a clinic the sandbox does not know is answered like one without accounts, with
    // 200 and an empty list.
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["data"], Json::array());
}

void TestSandboxPayments::seededPendingTransfer()
{
    Reply record = m_client->get(QStringLiteral("api/patient/my-health-record/"), m_demo);
    // Stays 0 when no appointment is scheduled, which the check after the loop catches. With
    // several, the last in the list is taken.
    qint64 scheduled = 0;
    for (const Json &appointment : record.json["data"]["appointments"])
        if (appointment["status"] == "scheduled")
            scheduled = appointment["id"].get<qint64>();
    QVERIFY(scheduled > 0);
    const Json state = statusOf(scheduled, m_demo);
    QCOMPARE(state["has_payment"], Json(true));
    QCOMPARE(state["status"], Json("pending"));
    QCOMPARE(state["status_display"], Json("بانتظار التحقق"));
    QCOMPARE(state["transaction_reference"], Json("KRM-58820417"));
    QVERIFY(str(state["receipt_image"]).startsWith(QStringLiteral("/media/payments/")));
    QCOMPARE(m_client->get(str(state["receipt_image"]).mid(1)).status, 200);
}

void TestSandboxPayments::needsSignIn()
{
    const Json appointment = newAppointment(demoPhone);
    const qint64 id = appointment["id"].get<qint64>();
    QCOMPARE(m_client->get(statusPath(id)).status, 401);
    Notice notice;
    // One decimal and no exponent: a fee of 3000 is sent as "3000.0". The default format would
    // turn 1234567 into "1.23457e+06".
    notice.amount = QString::number(appointment["fees_collected"].get<double>(), 'f', 1);
    QCOMPARE(submit(*m_client, QByteArray(), id, notice).status, 401);
    QCOMPARE(statusOf(id, m_demo)["has_payment"], Json(false));
}

void TestSandboxPayments::anotherPatientsAppointment()
{
    const Json appointment = newAppointment(demoPhone);
    const qint64 id = appointment["id"].get<qint64>();
    Reply status = m_client->get(statusPath(id), m_second);
    // 404 and not 403, with the message that the appointment does not exist: the stranger is not
    // told that it is there.
    QCOMPARE(status.status, 404);
    QCOMPARE(status.message(), QStringLiteral("الموعد غير موجود"));
    Notice notice;
    notice.amount = QString::number(appointment["fees_collected"].get<double>(), 'f', 1);
    Reply reply = submit(*m_client, m_second, id, notice);
    QCOMPARE(reply.status, 404);
    QCOMPARE(reply.message(), QStringLiteral("الموعد غير موجود"));
    QCOMPARE(statusOf(id, m_demo)["has_payment"], Json(false));
    QCOMPARE(submit(*m_client, m_demo, 999999, notice).status, 404);
}

// Each row spoils one thing and keeps the rest right, so the expected message shows which check
// refused the notice. Qt Test compares the type of each value with its column: offsets must be
// doubles, 0.0 and not 0, and file names must be wrapped in QByteArray, while a plain literal is
// taken as QString.
void TestSandboxPayments::refused_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("amountOffset"); // added to the fee; NaN: "abc"
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("methodProvider"); // whose account id is sent; empty: none
    QTest::addColumn<QString>("message");

    const QByteArray png = smallPng();
    // With a fee of 3000 the offset -1 sends "2999.0" and the next row's 500 sends "3500.0";
    // paying too much is refused just like paying too little.
    QTest::newRow("amount below the fee") << "kuraimi_bank" << "K1" << -1.0 << QByteArray("r.png") << png << "kuraimi_bank"
                                          << "المبلغ المرسل لا يطابق رسوم الكشف المستحقة لهذا الموعد";
    QTest::newRow("amount above the fee") << "kuraimi_bank" << "K1" << 500.0 << QByteArray("r.png") << png << "kuraimi_bank"
                                          << "المبلغ المرسل لا يطابق رسوم الكشف المستحقة لهذا الموعد";
    QTest::newRow("amount not a number") << "kuraimi_bank" << "K1" << qQNaN() << QByteArray("r.png") << png << "kuraimi_bank"
                                         << "المبلغ المرسل غير صالح";
    QTest::newRow("transfer without receipt") << "kuraimi_bank" << "K1" << 0.0 << QByteArray() << png << "kuraimi_bank"
                                              << "يرجى إرفاق صورة سند التحويل";
    // Three spaces, not an empty string: a blank reference has to count as none.
    QTest::newRow("transfer without reference") << "jaib_wallet" << "   " << 0.0 << QByteArray("r.png") << png << "jaib_wallet"
                                                << "يرجى إدخال رقم الإشعار أو رقم الحوالة";
    QTest::newRow("receipt of another type") << "kuraimi_bank" << "K1" << 0.0 << QByteArray("r.exe") << png << "kuraimi_bank"
                                             << "صيغة السند غير مدعومة، يرجى اختيار صورة JPG أو PNG أو ملف PDF";
    // PNG bytes under a .jpg name: either is acceptable by itself, and only comparing the two can
    // refuse it. In the row above the extension alone is enough.
    QTest::newRow("receipt that is no picture") << "kuraimi_bank" << "K1" << 0.0 << QByteArray("r.jpg") << png << "kuraimi_bank"
                                                << "محتوى السند لا يطابق صيغته";
    QTest::newRow("account of another provider") << "kuraimi_bank" << "K1" << 0.0 << QByteArray("r.png") << png << "jaib_wallet"
                                                 << "حساب الدفع المختار غير متاح";
    QTest::newRow("unknown provider") << "paypal" << "K1" << 0.0 << QByteArray("r.png") << png << ""
                                      << "طريقة الدفع غير صالحة";
}

void TestSandboxPayments::refused()
{
    QFETCH(QString, provider);
    QFETCH(QString, reference);
    QFETCH(double, amountOffset);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, methodProvider);
    QFETCH(QString, message);

    const Json appointment = newAppointment(demoPhone);
    QVERIFY(appointment.is_object());
    const qint64 id = appointment["id"].get<qint64>();
    const double fee = appointment["fees_collected"].get<double>();
    QVERIFY(fee > 0);
    Notice notice;
    notice.provider = provider;
    notice.reference = reference;
    // NaN has to be caught before the sum, which would stay NaN and be sent as "nan".
    notice.amount = qIsNaN(amountOffset) ? QStringLiteral("abc") : QString::number(fee + amountOffset, 'f', 1);
    notice.fileName = fileName;
    notice.content = content;
    if (!methodProvider.isEmpty())
        notice.methodId = methodIdOf(methodProvider.toStdString());
    Reply reply = submit(*m_client, m_demo, id, notice);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.message(), message);
    QCOMPARE(statusOf(id, m_demo)["has_payment"], Json(false));
}

// One appointment goes from pending to rejected, to pending again and to verified. Each step
// starts from the state that the one before left, so they cannot be reordered; the references
// KRM-2002 to KRM-2004 tell which notice is the current payment.
void TestSandboxPayments::transferThenDecisions()
{
    const Json appointment = newAppointment(demoPhone);
    const qint64 id = appointment["id"].get<qint64>();
    Notice notice;
    notice.amount = QString::number(appointment["fees_collected"].get<double>(), 'f', 1);
    notice.methodId = methodIdOf("kuraimi_bank");
    notice.reference = QStringLiteral("KRM-2002");
    Reply reply = submit(*m_client, m_demo, id, notice);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["data"]["status"], Json("pending"));
    QCOMPARE(statusOf(id, m_demo)["transaction_reference"], Json("KRM-2002"));
    // Another patient cannot read it.
    QCOMPARE(m_client->get(statusPath(id), m_second).status, 404);

    // The id in the path is the appointment's, not a payment's, so the decision falls on the
    // appointment's current payment. After the second notice that is KRM-2003, as the later checks
    // show.
    Json admin = m_sandbox->admin("POST", QStringLiteral("__admin/payments/%1/status").arg(id),
                                  {{"status", "rejected"}, {"reason", "المبلغ لم يصل إلى الحساب"}});
    QCOMPARE(admin["status"], Json("success"));
    Json state = statusOf(id, m_demo);
    QCOMPARE(state["status"], Json("rejected"));
    QCOMPARE(state["status_display"], Json("مرفوض"));
    QCOMPARE(state["rejection_reason"], Json("المبلغ لم يصل إلى الحساب"));

    // A rejected payment may be sent again; the newest is the payment.
    notice.reference = QStringLiteral("KRM-2003");
    QCOMPARE(submit(*m_client, m_demo, id, notice).status, 201);
    state = statusOf(id, m_demo);
    QCOMPARE(state["status"], Json("pending"));
    QCOMPARE(state["rejection_reason"], Json(nullptr));

    admin = m_sandbox->admin("POST", QStringLiteral("__admin/payments/%1/status").arg(id), {{"status", "verified"}});
    QCOMPARE(admin["status"], Json("success"));
    state = statusOf(id, m_demo);
    QCOMPARE(state["status"], Json("verified"));
    QCOMPARE(state["status_display"], Json("تم التحقق"));
    QCOMPARE(state["transaction_reference"], Json("KRM-2003"));

    // A verified appointment takes no other payment.
    notice.reference = QStringLiteral("KRM-2004");
    reply = submit(*m_client, m_demo, id, notice);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.message(), QStringLiteral("تم التحقق من سداد رسوم هذا الموعد مسبقاً"));
    QCOMPARE(statusOf(id, m_demo)["transaction_reference"], Json("KRM-2003"));

    // The admin channel refuses a status it does not know, and an appointment without payment.
    QCOMPARE(m_sandbox->admin("POST", QStringLiteral("__admin/payments/%1/status").arg(id), {{"status", "paid"}})["status"],
             Json("error"));
    // A fresh appointment, since the one above already has a payment and could not show the second
    // refusal.
    const Json unpaid = newAppointment(demoPhone);
    QCOMPARE(m_sandbox->admin("POST", QStringLiteral("__admin/payments/%1/status").arg(unpaid["id"].get<qint64>()),
                              {{"status", "verified"}})["status"],
             Json("error"));
}

// A payment at the desk goes through the same endpoint as a transfer and also waits as pending. A
// fixed text stands where the bank's reference would be, and the account id is that of the cash
// desk, as provider and account must agree.
void TestSandboxPayments::cashDeskNeedsNoReceipt()
{
    const Json appointment = newAppointment(demoPhone);
    const qint64 id = appointment["id"].get<qint64>();
    Notice notice;
    notice.provider = QStringLiteral("cash_desk");
    notice.reference = QStringLiteral("CASH-ON-ARRIVAL");
    notice.methodId = methodIdOf("cash_desk");
    notice.fileName.clear();
    notice.amount = QString::number(appointment["fees_collected"].get<double>(), 'f', 1);
    Reply reply = submit(*m_client, m_demo, id, notice);
    QCOMPARE(reply.status, 201);
    const Json state = statusOf(id, m_demo);
    QCOMPARE(state["status"], Json("pending"));
    QCOMPARE(state["transaction_reference"], Json("CASH-ON-ARRIVAL"));
    QCOMPARE(state["receipt_image"], Json(nullptr));
}

// The guiless main starts a QCoreApplication, enough for the network. The moc file below is needed
// because the Q_OBJECT class stands in a .cpp; without it the program would not link.
QTEST_GUILESS_MAIN(TestSandboxPayments)
#include "tst_sandbox_payments.moc"

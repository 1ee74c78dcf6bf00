// The appointment fee screen in a real window (offscreen) against the
// sandbox: the fee card and the clinic's accounts, an account chosen and its
// number copied (the clipboard replaced), a receipt picked through the
// application's one file picker (replaced), the notice sent with its fields
// and the screen closed, then the pending banner; the two checks that stop
// a notice with nothing sent; a refused notice that keeps every entry and
// says why; and the banner of a rejected payment with its reason.
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "core/platform/DesktopServices.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Walks the fee screen through its outcomes, each on an appointment created for that test, and
// compares what the window shows with what the sandbox received. newAppointment() gives the id and
// the fee, location() turns them into the screen's address, open() shows it with the clipboard and
// file picker replaced, and sent() reads back the notices posted for that id. The replacements
// write into m_copied and m_picks, which init() empties along with the faults and the request log.
// The sandbox itself runs through all the tests and keeps its appointments.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

// Appointments are created for this phone and the window is signed in with it, so the screen
// always deals with the patient's own appointment.
const QString demoPhone = QStringLiteral("774234456");
// Reaches the screen through the address, and the screen puts the doctor's title in front of it.
const QString doctorName = QStringLiteral("خالد عبد الله");

// Used both to send a payment directly and to search the request log, so the two can't drift
// apart.
std::string submitPath(qint64 id)
{
    return "api/appointments/" + std::to_string(id) + "/submit-payment/";
}

} // namespace

class TestPaymentScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Created in initTestCase() and released in cleanupTestCase(), so its lifetime sets how long
    // warnings of the payments area are watched.
    std::unique_ptr<test::AreaWarnings> m_warnings;
    QTemporaryDir m_files;
    // The path that the replaced file picker hands over, whatever the request asks for.
    QString m_receipt;
    QStringList m_copied;
    QList<FilePickRequest> m_picks;
    // Deliberately not reset by init(): it counts through the whole run, so no two appointments
    // ask for the same time.
    int m_slot = 0;

    // A new scheduled appointment of the demo patient: {"id", "fees_collected", ...}.
    Json newAppointment()
    {
        // Slots start at 06:00 and lie 20 minutes apart: slot 0 is 360 minutes, "06:00", and slot
        // 4 is 440 minutes, "07:20". Slot 53 is the last of the day at "23:40"; one more would
        // give "24:00".
        const int minutes = 6 * 60 + 20 * m_slot++;
        const QString time = QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
        const Json reply = m_sandbox.admin("POST", QStringLiteral("__admin/appointments"),
            {{"phone", demoPhone.toStdString()}, {"doctor_id", 3}, {"date", "today"}, {"time", time.toStdString()}});
        // A refused request comes back as null JSON, so is_object() on the result tells whether
        // there is an appointment to work with.
        return reply.is_object() && reply["status"] == "success" ? reply["data"] : Json(nullptr);
    }

    static QString location(qint64 id, double fee)
    {
        // The doctor's name has spaces and Arabic letters, so it is percent-encoded to survive as
        // one query value. Its "%20" also looks like a marker to arg(), but arg() fills the lowest
        // number first, so the fee still lands in %3. One decimal is written, 3000 becoming
        // "3000.0".
        return QStringLiteral("/payment/%1?doctor=%2&fee=%3")
            .arg(id)
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(doctorName)))
            .arg(fee, 0, 'f', 1);
    }

    // The window with the clipboard and the file picker replaced.
    std::unique_ptr<test::QuickHarness> open(const QString &where)
    {
        return test::openOverSandbox(m_sandbox, where, demoPhone, [this](test::QuickHarness &h) {
            // The replacements go into the DesktopServices shared by this window's state, so they
            // last as long as the window. They capture the test object, which outlives each window
            // opened here.
            DesktopServices *desktop = h.state().shared<DesktopServices>();
            desktop->setCopier([this](const QString &text) { m_copied.append(text); });
            // Delivers within the same call, with no dialog and no wait, so the request is already
            // recorded when the key press returns.
            desktop->setFilePicker([this](const FilePickRequest &request, std::function<void(const QString &)> deliver) {
                m_picks.append(request);
                deliver(m_receipt);
            });
        });
    }

    static QQuickItem *card(const test::ScreenProbe &s, int index)
    {
        // Cards are numbered from 0 in their object names. Null while the card does not exist,
        // which lets tests wait for the accounts to load by waiting on this result.
        const QByteArray name = "paymentMethodCard" + QByteArray::number(index);
        const QList<QQuickItem *> cards = s.all(name.constData());
        return cards.isEmpty() ? nullptr : cards.first();
    }

    static QString inCard(QQuickItem *card, const char *name)
    {
        // Searches inside one card because the same names occur in every card. A missing item
        // gives an empty string.
        QQuickItem *item = test::itemNamed(card, QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }

    // The appointment's id is part of the path, so notices sent for other appointments are not
    // counted.
    QList<Json> sent(qint64 id) { return test::loggedRequests(m_sandbox, "POST", submitPath(id)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
        m_receipt = m_files.filePath(QStringLiteral("bank-slip.png"));
        QFile file(m_receipt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A PNG signature followed by 120 filler bytes: enough to pass for an image by its first
        // bytes, though it can't be drawn.
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(120, 's'));
        file.close();
        m_warnings = std::make_unique<test::AreaWarnings>(QStringList{QStringLiteral("features/payments/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        m_copied.clear();
        m_picks.clear();
        // Drops whatever was gathered before the test, so that cleanup() reports only the test's
        // own warnings.
        m_warnings->take();
    }
    void cleanup()
    {
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Choose a bank, copy its number, pick the receipt, send: the fields as
    // the server got them, the message, the screen closed; opened again it
    // shows the pending payment.
    void payByTransfer()
    {
        const Json appointment = newAppointment();
        QVERIFY(appointment.is_object());
        const qint64 id = appointment["id"].get<qint64>();
        // Taken from the server's reply, because a notice is accepted only if its amount equals
        // the appointment's fee; refusedKeepsEntries() shows the other case.
        const double fee = appointment["fees_collected"].get<double>();
        auto h = open(location(id, fee));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->screen()->objectName(), QStringLiteral("feePaymentScreen"));
        // Waiting for the fifth card makes sure that the accounts read below are there.
        QTRY_VERIFY_WITH_TIMEOUT(card(s, 4), 10000);
        QCOMPARE(s.find("feePaymentTitle")->property("title").toString(), QStringLiteral("سداد رسوم الكشف الطبي"));
        QCOMPARE(s.text("feeDoctorName"), QStringLiteral("د. ") + doctorName);
        // The display rounds to whole rials, so 3000.0 reads "3000 YER", while the notice itself
        // keeps one decimal.
        QCOMPARE(s.text("feeAmount"), QString::number(qRound64(fee)) + QStringLiteral(" YER"));
        // The checks that follow are for absent items and would pass too early on a page still
        // waiting for its answer, so an exchange with the server is completed first.
        QVERIFY(h->roundTrip());
        QVERIFY(!s.shown("paymentStatusBanner"));
        QVERIFY(!s.shown("receiptSection"));
        QVERIFY(!s.shown("paymentMethodsEmpty"));

        // The cash desk shows no number and no copy button; a bank does.
        QVERIFY(!test::itemNamed(card(s, 0), QStringLiteral("copyAccountButton"))->isVisible());
        QQuickItem *bank = card(s, 1);
        QVERIFY(test::itemNamed(bank, QStringLiteral("copyAccountButton"))->isVisible());
        // The expected account comes from the server. Entry 1 belongs to card 1 because the screen
        // keeps the server's order.
        const Json methods = test::patientRequest(m_sandbox, demoPhone, "GET", QStringLiteral("api/clinics/default/payment-methods/"));
        const QString number = QString::fromStdString(methods.at(1).at("account_number").get<std::string>());
        QCOMPARE(inCard(bank, "accountNumberText"), number);
        QCOMPARE(inCard(bank, "accountNameText"), QString::fromStdString(methods.at(1).at("account_name").get<std::string>()));

        s.press(bank, "bank card");
        QTRY_VERIFY(s.shown("receiptSection"));
        // The radio is drawn from an icon name held in its text, so its state can be read as text.
        // Card 0 is checked too, to show that a single account is marked.
        QCOMPARE(inCard(bank, "paymentMethodRadio"), QStringLiteral("radio_button_checked"));
        QCOMPARE(inCard(card(s, 0), "paymentMethodRadio"), QStringLiteral("radio_button_unchecked"));
        QCOMPARE(s.text("submitPaymentButton"), QStringLiteral("إرسال إشعار السداد للمراجعة"));

        s.press(test::itemNamed(bank, QStringLiteral("copyAccountButton")), "copyAccountButton");
        // Compares the whole list, so a second copy from the same press would fail as well.
        QCOMPARE(m_copied, QStringList{number});
        QTRY_COMPARE(h->snack(), QStringLiteral("تم نسخ رقم الحساب (%1) للحافظة بنجاح").arg(number));

        // Typed with a space at each end; the server must receive "TRX-4410" without them, as
        // checked on the posted form.
        s.type("paymentReferenceField", QStringLiteral(" TRX-4410 "));
        QCOMPARE(s.text("receiptFileLabel"), QStringLiteral("إرفاق صورة سند الإيداع أو لقطة الشاشة *"));
        s.press("attachReceiptButton");
        QCOMPARE(m_picks.size(), 1);
        QCOMPARE(m_picks.first().extensions, (QStringList{"jpg", "png", "jpeg", "pdf"}));
        QTRY_COMPARE(s.text("receiptFileLabel"), QStringLiteral("bank-slip.png"));

        s.press("submitPaymentButton");
        QTRY_VERIFY_WITH_TIMEOUT(h->snack() == QStringLiteral("تم إرسال إشعار السداد بنجاح إلى المستشفى للمراجعة والاعتماد"), 10000);
        QTRY_VERIFY(h->screen()->objectName() != QStringLiteral("feePaymentScreen"));
        const QList<Json> posts = sent(id);
        QCOMPARE(posts.size(), 1);
        // Form fields arrive as text, so the amount and the account's id are compared as strings
        // and not as numbers.
        const Json &form = posts.first().at("form");
        QCOMPARE(form.at("provider_type"), methods.at(1).at("provider"));
        QCOMPARE(form.at("transaction_reference"), Json("TRX-4410"));
        QCOMPARE(QString::fromStdString(form.at("amount").get<std::string>()), QString::number(fee, 'f', 1));
        QCOMPARE(form.at("payment_method_id"), Json(std::to_string(methods.at(1).at("id").get<qint64>())));
        QCOMPARE(posts.first().at("files").at(0).at("filename"), Json("bank-slip.png"));

        // The same address once more, but now the server holds a payment for the appointment, so
        // the new screen has to show its state.
        h->router()->push(location(id, fee));
        QTRY_VERIFY_WITH_TIMEOUT(h->screen()->objectName() == QStringLiteral("feePaymentScreen") && s.shown("paymentStatusBanner"), 10000);
        QCOMPARE(s.text("paymentStatusLine"), QStringLiteral("حالة الدفعة: بانتظار التحقق"));
        QCOMPARE(s.text("paymentReferenceLine"), QStringLiteral("رقم الإشعار: TRX-4410"));
        QVERIFY(!s.shown("paymentRejectionLine"));
        QCOMPARE(s.find("paymentStatusIcon")->property("name").toString(), QStringLiteral("pending"));
    }

    // No account chosen, then a transfer without its reference and receipt:
    // the red message, and nothing reaches the server.
    void checksSendNothing()
    {
        const Json appointment = newAppointment();
        const qint64 id = appointment["id"].get<qint64>();
        auto h = open(location(id, appointment["fees_collected"].get<double>()));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(card(s, 2), 10000);

        s.press("submitPaymentButton");
        QTRY_COMPARE(h->snack(), QStringLiteral("يرجى اختيار طريقة الدفع أو البنك"));

        s.press(card(s, 3), "wallet card");
        QTRY_VERIFY(s.shown("receiptSection"));
        // The reference is filled in and the receipt is not, so this shows that a reference alone
        // does not pass the check.
        s.type("paymentReferenceField", QStringLiteral("W-1"));
        s.press("submitPaymentButton");
        QTRY_COMPARE(h->snack(), QStringLiteral("يرجى إدخال رقم الإشعار/الحوالة وإرفاق صورة السند"));

        // Gives a wrongly sent notice time to reach the log before the log is found empty.
        QVERIFY(h->roundTrip());
        QVERIFY(sent(id).isEmpty());
        QCOMPARE(h->screen()->objectName(), QStringLiteral("feePaymentScreen"));
    }

    // The cash desk: its own button label, no receipt section, sent without a file.
    void cashDesk()
    {
        const Json appointment = newAppointment();
        const qint64 id = appointment["id"].get<qint64>();
        auto h = open(location(id, appointment["fees_collected"].get<double>()));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(card(s, 0), 10000);
        s.press(card(s, 0), "cash card");
        QTRY_COMPARE(s.text("submitPaymentButton"), QStringLiteral("تأكيد السداد نقداً عند الحضور"));
        QVERIFY(!s.shown("receiptSection"));
        s.press("submitPaymentButton");
        QTRY_VERIFY_WITH_TIMEOUT(h->screen()->objectName() != QStringLiteral("feePaymentScreen"), 10000);
        const QList<Json> posts = sent(id);
        QCOMPARE(posts.size(), 1);
        // The patient types no reference for cash; the application fills in this fixed one.
        QCOMPARE(posts.first().at("form").at("transaction_reference"), Json("CASH-ON-ARRIVAL"));
        QVERIFY(posts.first().at("files").empty());
    }

    // A fee that is not the appointment's: the server refuses; the screen
    // stays with the reference, the file and the account, says why, and the
    // button can be pressed again.
    void refusedKeepsEntries()
    {
        const Json appointment = newAppointment();
        const qint64 id = appointment["id"].get<qint64>();
        // The screen sends the fee from its address, so raising it there by 250 is enough to be
        // refused: for a fee of 3000 the notice would say 3250.0.
        auto h = open(location(id, appointment["fees_collected"].get<double>() + 250));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(card(s, 1), 10000);
        s.press(card(s, 1), "bank card");
        QTRY_VERIFY(s.shown("receiptSection"));
        s.type("paymentReferenceField", QStringLiteral("TRX-9"));
        s.press("attachReceiptButton");
        QTRY_COMPARE(s.text("receiptFileLabel"), QStringLiteral("bank-slip.png"));
        QVERIFY(!s.shown("paymentFailure"));

        s.press("submitPaymentButton");
        const QString refusal = QStringLiteral("المبلغ المرسل لا يطابق رسوم الكشف المستحقة لهذا الموعد");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("paymentFailure"), 10000);
        QCOMPARE(s.find("paymentFailure")->property("text").toString(), refusal);
        QCOMPARE(h->screen()->objectName(), QStringLiteral("feePaymentScreen"));
        QCOMPARE(s.text("paymentReferenceField"), QStringLiteral("TRX-9"));
        QCOMPARE(s.text("receiptFileLabel"), QStringLiteral("bank-slip.png"));
        QCOMPARE(inCard(card(s, 1), "paymentMethodRadio"), QStringLiteral("radio_button_checked"));
        // Waits instead of checking once, since the button may come back slightly after the
        // message.
        QTRY_VERIFY(s.find("submitPaymentButton")->isEnabled());
        QCOMPARE(sent(id).size(), 1);
        h->shots(QStringLiteral("fee-payment-refused"), [&s] {
            QQuickItem *flick = s.find("feePaymentFlick");
            // Scrolls to the end so that the lower part is in the picture. Content of 900 in a
            // view of 800 gives 100; content shorter than the view would give a negative position,
            // so 0 is the floor.
            flick->setProperty("contentY", qMax(0.0, flick->property("contentHeight").toReal() - flick->height()));
        });

        s.press("submitPaymentButton");
        // The second press has to reach the server as a new notice, which brings the count for
        // this appointment to 2.
        QTRY_COMPARE_WITH_TIMEOUT(sent(id).size(), 2, 10000);
        QTRY_VERIFY(s.shown("paymentFailure"));
    }

    // A rejected payment: the red banner with the reason and the reference.
    void rejectedBanner()
    {
        const Json appointment = newAppointment();
        const qint64 id = appointment["id"].get<qint64>();
        // Paid with a direct request and rejected through the sandbox's admin call, both before
        // the window opens, so the screen finds the rejected payment on its first load.
        const Json paid = test::patientRequest(m_sandbox, demoPhone, "POST",
            QString::fromStdString(submitPath(id)),
            {{"provider_type", "cash_desk"}, {"transaction_reference", "CASH-ON-ARRIVAL"},
             {"amount", appointment["fees_collected"].get<double>()}});
        QVERIFY(paid.is_object());
        m_sandbox.admin("POST", QStringLiteral("__admin/payments/%1/status").arg(id),
                        {{"status", "rejected"}, {"reason", "لم يُدفع المبلغ في الصندوق"}});
        auto h = open(location(id, appointment["fees_collected"].get<double>()));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("paymentStatusBanner"), 10000);
        QCOMPARE(s.text("paymentStatusLine"), QStringLiteral("حالة الدفعة: مرفوض"));
        QCOMPARE(s.text("paymentRejectionLine"), QStringLiteral("سبب الرفض: لم يُدفع المبلغ في الصندوق"));
        QCOMPARE(s.text("paymentReferenceLine"), QStringLiteral("رقم الإشعار: CASH-ON-ARRIVAL"));
        QCOMPARE(s.find("paymentStatusIcon")->property("name").toString(), QStringLiteral("cancel"));
    }
};

// Supplies main(); the .moc include that follows is required by the Q_OBJECT class defined in this
// file.
QTEST_MAIN(TestPaymentScreens)
#include "tst_payment_screens.moc"

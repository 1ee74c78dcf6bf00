// The appointment fee against the sandbox: the clinic's accounts (an unknown
// clinic is an empty list, never an error), a transfer paid through the form
// with a receipt file from disk (its fields and values, the file under its
// own name), the appointment's state fetched again as pending, then verified by
// the hospital; a rejected payment carries its reason; a refused notice
// keeps every entry and holds the server's words.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/payments/PaymentSources.h"
#include "features/payments/PaymentSubmitter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

const QString demoPhone = QStringLiteral("774234456");

// One running app for a test, with its own container and session. Forms and models refer to its
// shared objects, so tests create them after the Client and they go before it.
struct Client
{
    explicit Client(test::SandboxProcess &sandbox)
    {
        state = std::make_unique<StateContainer>(sandbox.containerOptions());
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        checked.wait(5000);
    }

    // The phone is also the password here. False stands for a refusal as well as for no answer
    // within 15 seconds.
    bool login(const QString &phone)
    {
        std::optional<bool> result;
        auth->login(phone, phone, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // Watches the load and waits until a fetch has ended.
    static bool settled(Load *load)
    {
        // Watching comes first, because a load that nobody uses may still be Idle, and the wait
        // below does not accept Idle as an end. A failed fetch does count as an end, so callers
        // check isReady themselves.
        load->watch();
        return QTest::qWaitFor([&] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    PaymentMethodsSource *methods() { return state->shared<PaymentMethodsSource>(); }
    PaymentStatusSource *statuses() { return state->shared<PaymentStatusSource>(); }
    PaymentSubmitter *submitter() { return state->shared<PaymentSubmitter>(); }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

// Collects the payment notices for one appointment in the order of the log. The id is part of the
// path, so notices for other appointments cannot slip into the count.
QList<Json> submissions(test::SandboxProcess &sandbox, qint64 appointmentId)
{
    const std::string path = "api/appointments/" + std::to_string(appointmentId) + "/submit-payment/";
    QList<Json> found;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == "POST" && entry.at("path") == path)
            found.append(entry);
    return found;
}

// A value that is not a string becomes an empty QString, so a wrong type shows up as a failed
// comparison with both values printed, not as an exception from get().
QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

// The functions share one server and one receipt file. init() empties the request log before each
// function and cleanup() removes any fault after it, even when a check has failed, so a fault set
// in one function does not reach the next.
class TestPaymentFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
        m_receipt = m_files.filePath(QStringLiteral("transfer-receipt.png"));
        QFile file(m_receipt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The 8 bytes of the PNG signature and 300 filler bytes make 308, the size that
        // transferPendingThenVerified expects the server to report. Changing one means changing
        // the other.
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, 'r'));
    }
    void init() { QVERIFY(m_sandbox.clearRequests()); }
    void cleanup() { QVERIFY(m_sandbox.clearFault()); }

    // There is no login here: the clinic's accounts can be read while signed out.
    void clinicAccounts()
    {
        Client c(m_sandbox);
        ListLoad<PaymentMethod> *load = c.methods()->methods(QStringLiteral("default"));
        QVERIFY(Client::settled(load));
        QVERIFY(load->isReady());
        const QList<PaymentMethod> &methods = load->value().items;
        QCOMPARE(methods.size(), 5);
        // The order of the list matters to the other tests as well: they take position 0 as the
        // cash desk and position 1 as an account to transfer to.
        QVERIFY(methods.first().isCashDesk());
        QVERIFY(!methods.first().showsAccountNumber());
        QVERIFY(methods.at(1).showsAccountNumber());

        PaymentMethodsModel model(*c.methods(), QStringLiteral("default"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // No wait is needed, since the model reads the same clinic's load, which has already
        // ended.
        QCOMPARE(model.count(), 5);

        // An unknown clinic, and a server that fails: an empty list, no error.
        ListLoad<PaymentMethod> *none = c.methods()->methods(QStringLiteral("elsewhere"));
        QVERIFY(Client::settled(none));
        QVERIFY(none->isReady());
        QVERIFY(none->value().items.isEmpty());
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", Json::array({"api/clinics/"})}}));
        // A clinic that was not asked for before, so its fetch happens while the fault is set; the
        // accounts of the first clinic are already loaded.
        ListLoad<PaymentMethod> *failing = c.methods()->methods(QStringLiteral("another"));
        QVERIFY(Client::settled(failing));
        QVERIFY(failing->isReady());
        QVERIFY(failing->value().items.isEmpty());
    }

    // Keeps one status load through the whole story: no payment, then pending after the form was
    // sent, then verified after the hospital's decision.
    void transferPendingThenVerified()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        const Json appointment = newAppointment();
        QVERIFY(appointment.is_object());
        const qint64 id = appointment["id"].get<qint64>();
        const double fee = appointment["fees_collected"].get<double>();

        LoadOf<PaymentStatus> *status = c.statuses()->status(id);
        QVERIFY(Client::settled(status));
        // Asked before paying, so the load holds an answer without a payment. The pending state
        // further down can then only appear if the load is fetched again.
        QVERIFY(!status->value().hasPayment);

        ListLoad<PaymentMethod> *methods = c.methods()->methods(QStringLiteral("default"));
        QVERIFY(Client::settled(methods));
        const PaymentMethod bank = methods->value().items.at(1);
        QVERIFY(!bank.isCashDesk());

        FeePaymentForm form(*c.submitter());
        // The form takes the id as a double, which holds whole numbers exactly up to 2^53, so the
        // id comes through unchanged.
        form.setAppointmentIdNumber(double(id));
        form.setFee(fee);
        form.select(bank);
        // The spaces around the reference must not reach the server, which is expected to receive
        // TRX-7788.
        form.setReference(QStringLiteral("  TRX-7788 "));
        form.chooseReceipt(m_receipt);
        QSignalSpy sent(&form, &FeePaymentForm::sent);
        QVERIFY(form.submit());
        QVERIFY(sent.wait(15000));
        QVERIFY(!c.submitter()->state()->isFailed());

        const QList<Json> posted = submissions(m_sandbox, id);
        QCOMPARE(posted.size(), 1);
        const Json &entry = posted.first();
        QCOMPARE(entry["form"]["provider_type"], Json(bank.providerType.toStdString()));
        QCOMPARE(entry["form"]["transaction_reference"], Json("TRX-7788"));
        // The amount travels as text with one decimal, so a fee of 5000 is sent as 5000.0. A
        // different format would fail here even though the number is equal.
        QCOMPARE(str(entry["form"]["amount"]), QString::number(fee, 'f', 1));
        QCOMPARE(str(entry["form"]["payment_method_id"]), QString::number(bank.id));
        // The form never set a sender. Both fields are still sent, as empty strings, and not left
        // out.
        QCOMPARE(entry["form"]["sender_name"], Json(""));
        QCOMPARE(entry["form"]["sender_phone"], Json(""));
        QCOMPARE(entry["files"].size(), std::size_t(1));
        QCOMPARE(entry["files"][0]["name"], Json("receipt_image"));
        QCOMPARE(entry["files"][0]["filename"], Json("transfer-receipt.png"));
        QCOMPARE(entry["files"][0]["size"], Json(308));
        // The state was marked stale and comes back pending.
        QVERIFY(QTest::qWaitFor([&] { return status->isReady() && status->value().hasPayment; }, 15000));
        QCOMPARE(status->value().status, QStringLiteral("pending"));
        QCOMPARE(status->value().statusDisplay, QStringLiteral("بانتظار التحقق"));
        QCOMPARE(status->value().transactionReference, QStringLiteral("TRX-7788"));

        QCOMPARE(m_sandbox.admin("POST", QStringLiteral("__admin/payments/%1/status").arg(id), {{"status", "verified"}})["status"],
                 Json("success"));
        // The decision was made on the server behind the client's back, so the client has to ask
        // again to see it. The wait then looks for the new value, because the load may still be
        // ready with the old one.
        status->refresh();
        QVERIFY(QTest::qWaitFor([&] { return status->isReady() && status->value().status == "verified"; }, 15000));
        QCOMPARE(status->value().statusDisplay, QStringLiteral("تم التحقق"));
        QCOMPARE(status->value().tone(), QStringLiteral("verified"));
    }

    // Pays at the cash desk, lets the hospital reject the payment with a reason, and follows that
    // reason to the line shown to the patient.
    void rejectedCarriesItsReason()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        const Json appointment = newAppointment();
        const qint64 id = appointment["id"].get<qint64>();
        ListLoad<PaymentMethod> *methods = c.methods()->methods(QStringLiteral("default"));
        QVERIFY(Client::settled(methods));

        // The cash desk, after a receipt was picked for a transfer: the file goes along.
        FeePaymentForm form(*c.submitter());
        form.setAppointmentIdNumber(double(id));
        form.setFee(appointment["fees_collected"].get<double>());
        form.select(methods->value().items.at(2));
        form.chooseReceipt(m_receipt);
        form.select(methods->value().items.at(0));
        QSignalSpy sent(&form, &FeePaymentForm::sent);
        QVERIFY(form.submit());
        QVERIFY(sent.wait(15000));
        const QList<Json> posted = submissions(m_sandbox, id);
        QCOMPARE(posted.size(), 1);
        // No reference was typed; choosing the cash desk makes the form send this fixed one.
        QCOMPARE(posted.first()["form"]["transaction_reference"], Json("CASH-ON-ARRIVAL"));
        QCOMPARE(posted.first()["files"].size(), std::size_t(1));

        const std::string reason = "لم يتم الدفع في صندوق العيادة";
        m_sandbox.admin("POST", QStringLiteral("__admin/payments/%1/status").arg(id),
                        {{"status", "rejected"}, {"reason", reason}});
        LoadOf<PaymentStatus> *status = c.statuses()->status(id);
        status->refresh();
        QVERIFY(Client::settled(status));
        // settled() accepts any finished fetch, so this wait names the state it needs before the
        // reason is read.
        QVERIFY(QTest::qWaitFor([&] { return status->isReady() && status->value().status == "rejected"; }, 15000));
        QCOMPARE(status->value().rejectionReason, std::optional<QString>(QString::fromStdString(reason)));
        QCOMPARE(rejectionLine(status->value()), QStringLiteral("سبب الرفض: ") + QString::fromStdString(reason));
    }

    // A refusal must leave the form ready for another try: the reference, the receipt and the
    // chosen account stay, and correcting the fee alone is enough for the second submit.
    void refusedKeepsEntries()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        const Json appointment = newAppointment();
        const qint64 id = appointment["id"].get<qint64>();
        ListLoad<PaymentMethod> *methods = c.methods()->methods(QStringLiteral("default"));
        QVERIFY(Client::settled(methods));

        FeePaymentForm form(*c.submitter());
        form.setAppointmentIdNumber(double(id));
        // 1000 more than the appointment costs. The form does not know the real fee and sends the
        // amount, so the server is the one that refuses.
        form.setFee(appointment["fees_collected"].get<double>() + 1000); // not the appointment's fee
        form.select(methods->value().items.at(1));
        form.setReference(QStringLiteral("TRX-1"));
        form.chooseReceipt(m_receipt);
        QSignalSpy refused(&form, &FeePaymentForm::refused);
        QVERIFY(form.submit());
        QVERIFY(refused.wait(15000));
        const QString expected = QStringLiteral("المبلغ المرسل لا يطابق رسوم الكشف المستحقة لهذا الموعد");
        QCOMPARE(refused.first().first().toString(), expected);
        QCOMPARE(form.failure(), expected);
        QVERIFY(c.submitter()->state()->isFailed());
        QCOMPARE(form.reference(), QStringLiteral("TRX-1"));
        QCOMPARE(form.receiptPath(), m_receipt);
        QVERIFY(form.hasSelection());

        // The status stays without payment.
        LoadOf<PaymentStatus> *status = c.statuses()->status(id);
        QVERIFY(Client::settled(status));
        QVERIFY(!status->value().hasPayment);

        // Pressed again with the right fee, it goes through.
        form.setFee(appointment["fees_collected"].get<double>());
        QSignalSpy sent(&form, &FeePaymentForm::sent);
        QVERIFY(form.submit());
        QVERIFY(sent.wait(15000));
        // A success also clears the words of the earlier refusal; otherwise the form would show an
        // error next to a payment that went through.
        QCOMPARE(form.failure(), QString());
        QVERIFY(!c.submitter()->state()->isFailed());
    }

private:
    // Books an appointment for the demo patient through the sandbox's admin path and returns its
    // data, with the id and the fee. The result is a null Json when the booking did not succeed,
    // which a caller can tell by is_object().
    Json newAppointment()
    {
        // Each call takes the next 20 minutes from 06:00 on: slot 0 gives 06:00, slot 1 gives
        // 06:20 and slot 3 gives 07:00. Slot 53, at 23:40, is the last one within the day.
        const int minutes = 6 * 60 + 20 * m_slot++;
        const QString time = QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
        const Json reply = m_sandbox.admin("POST", QStringLiteral("__admin/appointments"),
            {{"phone", demoPhone.toStdString()}, {"doctor_id", 2}, {"date", "today"}, {"time", time.toStdString()}});
        return reply.is_object() && reply["status"] == "success" ? reply["data"] : Json(nullptr);
    }

    test::SandboxProcess m_sandbox;
    QTemporaryDir m_files;
    QString m_receipt;
    // Grows over the whole run and is not reset in init(), because the server keeps the
    // appointments of earlier functions and the same doctor and day are used for each.
    int m_slot = 0;
};

QTEST_MAIN(TestPaymentFlow)
#include "tst_paymentflow.moc"

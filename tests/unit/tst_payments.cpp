// The fee payment's pure rules: the readers of a payment account and of a
// payment's state (defaults, nulls, an "id" without "has_payment"), the
// route's arguments, the amount's text, the banner's lines, and the
// multipart fields of a notice in their order.
#include "features/payments/PaymentRecords.h"
#include "features/payments/PaymentSubmitter.h"

#include <QtTest>

using namespace qelora;
using Json = json::Json;

// Lets the records be used as columns in the data tables. The macro has to stand outside any
// namespace, which is why the type names are written in full.
Q_DECLARE_METATYPE(qelora::PaymentMethod)
Q_DECLARE_METATYPE(qelora::PaymentStatus)

namespace {

// Sets the fields that come from the JSON. position is left at its default, because it describes a
// row's place in a list.
PaymentMethod method(qint64 id, const QString &provider, const QString &display, const QString &accountName,
                     const QString &accountNumber, const QString &bankName, const QString &instructions)
{
    PaymentMethod m;
    m.id = id;
    m.providerType = provider;
    m.providerDisplay = display;
    m.accountName = accountName;
    m.accountNumber = accountNumber;
    m.bankName = bankName;
    m.instructions = instructions;
    return m;
}

// Leaving out reason means that no rejection reason was given, which is kept apart from an empty
// one by the optional.
PaymentStatus status(bool has, const QString &code, const QString &display, const QString &reference,
                     std::optional<QString> reason = std::nullopt)
{
    PaymentStatus s;
    s.hasPayment = has;
    s.status = code;
    s.statusDisplay = display;
    s.transactionReference = reference;
    s.rejectionReason = std::move(reason);
    return s;
}

using Fields = QList<std::pair<QString, QString>>;

} // namespace

// Apart from formChecks(), which walks one form through several steps, the tests call plain
// functions on values built on the spot, so no server or file is needed.
class PaymentsTest : public QObject
{
    Q_OBJECT

private slots:
    void methodReader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PaymentMethod>("expected");

        QTest::newRow("empty object: the defaults")
            << QByteArray("{}") << method(0, "cash_desk", "طريقة دفع", "", "", "", "");
        // A null must act like a missing key, so this row expects exactly the record of the empty
        // object.
        QTest::newRow("nulls: the defaults")
            << QByteArray("{\"id\": null, \"provider\": null, \"provider_display\": null, \"account_name\": null,"
                          " \"account_number\": null, \"bank_name\": null, \"instructions\": null}")
            << method(0, "cash_desk", "طريقة دفع", "", "", "", "");
        QTest::newRow("a bank account")
            << QByteArray("{\"id\": 4, \"provider\": \"kuraimi_bank\", \"provider_display\": \"بنك الكريمي\","
                          " \"account_name\": \"مستشفى قيلورا\", \"account_number\": \"3012457896\","
                          " \"bank_name\": \"فرع صنعاء\", \"instructions\": \"حوّل المبلغ كاملاً\"}")
            << method(4, "kuraimi_bank", "بنك الكريمي", "مستشفى قيلورا", "3012457896", "فرع صنعاء", "حوّل المبلغ كاملاً");
        // The reader converts in both directions: the id "7" becomes the number 7, and the account
        // number 774500321 becomes text. Keys that are missing still take their defaults.
        QTest::newRow("numbers in text form")
            << QByteArray("{\"id\": \"7\", \"provider\": \"jaib_wallet\", \"account_number\": 774500321}")
            << method(7, "jaib_wallet", "طريقة دفع", "", "774500321", "", "");
        QTest::newRow("an id that is no whole number is 0")
            << QByteArray("{\"id\": \"abc\", \"provider\": \"x\"}") << method(0, "x", "طريقة دفع", "", "", "", "");
        // 2.5 is not cut down to 2, which could be the id of a different account.
        QTest::newRow("an id with a fraction is 0")
            << QByteArray("{\"id\": 2.5}") << method(0, "cash_desk", "طريقة دفع", "", "", "", "");
    }

    void methodReader()
    {
        QFETCH(QByteArray, json);
        QFETCH(PaymentMethod, expected);
        // The reader takes a list, so the single object is wrapped in brackets to make a list of
        // one.
        const auto methods = readPaymentMethods(Json::parse("[" + json.toStdString() + "]"));
        // The result is an optional; it has to be checked before the lines below reach into it.
        QVERIFY(methods);
        QCOMPARE(methods->size(), 1);
        QCOMPARE(methods->constFirst(), expected);
    }

    void methodList()
    {
        // A null in place of the list means no accounts and is a valid, empty result. An object in
        // its place is an error and gives no value.
        QCOMPARE(readPaymentMethods(Json(nullptr)), std::optional<QList<PaymentMethod>>(QList<PaymentMethod>{}));
        QVERIFY(!readPaymentMethods(Json::parse("{}")));
        // One entry that is not an object rejects the whole list; it is not skipped.
        QVERIFY(!readPaymentMethods(Json::parse("[1]")));
        // Two accounts with one id stay two rows, in the server's order.
        const auto twins = readPaymentMethods(Json::parse("[{\"id\": 3, \"provider\": \"a\"}, {\"id\": 3, \"provider\": \"b\"}]"));
        QVERIFY(twins);
        QCOMPARE(twins->size(), 2);
        QCOMPARE(twins->at(0).providerType, QStringLiteral("a"));
        QCOMPARE(twins->at(1).providerType, QStringLiteral("b"));
        // As the ids are equal, position is what tells the two rows apart.
        QVERIFY(twins->at(0).position != twins->at(1).position);
    }

    void methodFlags()
    {
        // The account number is filled in on purpose: a cash desk hides it even when there is one.
        const PaymentMethod cash = method(1, "cash_desk", "نقداً", "", "123", "", "");
        QVERIFY(cash.isCashDesk());
        QVERIFY(!cash.showsAccountNumber());
        QVERIFY(method(2, "bank", "بنك", "", "55", "", "").showsAccountNumber());
        // Outside the cash desk, the number is shown only if there is one to show.
        QVERIFY(!method(2, "bank", "بنك", "", "", "", "").showsAccountNumber());
    }

    void statusReader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PaymentStatus>("expected");

        QTest::newRow("empty object: no payment") << QByteArray("{}") << status(false, "none", "غير مسدد", "");
        QTest::newRow("has_payment false") << QByteArray("{\"has_payment\": false}") << status(false, "none", "غير مسدد", "");
        // Only a real JSON true counts. The text "true" is not converted, although ids and account
        // numbers are accepted in either form.
        QTest::newRow("has_payment as text is not true")
            << QByteArray("{\"has_payment\": \"true\"}") << status(false, "none", "غير مسدد", "");
        QTest::newRow("id null is no payment")
            << QByteArray("{\"id\": null}") << status(false, "none", "غير مسدد", "");
        // Without has_payment, an id that is not null is proof enough of a payment. The default
        // status then changes from "none" to "pending", together with its display text.
        QTest::newRow("an id without has_payment is a payment")
            << QByteArray("{\"id\": 12}") << status(true, "pending", "بانتظار التحقق", "");
        QTest::newRow("has_payment true alone")
            << QByteArray("{\"has_payment\": true}") << status(true, "pending", "بانتظار التحقق", "");
        QTest::newRow("nulls take the defaults")
            << QByteArray("{\"has_payment\": true, \"status\": null, \"status_display\": null,"
                          " \"transaction_reference\": null, \"rejection_reason\": null}")
            << status(true, "pending", "بانتظار التحقق", "");
        QTest::newRow("verified")
            << QByteArray("{\"has_payment\": true, \"id\": 3, \"status\": \"verified\", \"status_display\": \"تم التحقق\","
                          " \"transaction_reference\": \"KRM-1\"}")
            << status(true, "verified", "تم التحقق", "KRM-1");
        // The payment is recognised by its id here, as has_payment is missing, and the numeric
        // reference 5501 is turned into text.
        QTest::newRow("rejected with its reason")
            << QByteArray("{\"id\": 3, \"status\": \"rejected\", \"status_display\": \"مرفوض\","
                          " \"transaction_reference\": 5501, \"rejection_reason\": \"المبلغ غير مطابق\"}")
            << status(true, "rejected", "مرفوض", "5501", QStringLiteral("المبلغ غير مطابق"));
        // The defaults apply field by field: the given status "odd" is kept, while the display
        // text still falls back to the one for no payment.
        QTest::newRow("a status without a payment keeps its text")
            << QByteArray("{\"status\": \"odd\"}") << status(false, "odd", "غير مسدد", "");
    }

    void statusReader()
    {
        QFETCH(QByteArray, json);
        QFETCH(PaymentStatus, expected);
        const auto read = readPaymentStatusData(Json::parse(json.toStdString()));
        QVERIFY(read);
        QCOMPARE(*read, expected);
    }

    void statusNotAnObject()
    {
        QVERIFY(!readPaymentStatusData(Json::parse("[]")));
        // Unlike the list of methods, where null means empty, a null state is an error and gives
        // no value.
        QVERIFY(!readPaymentStatusData(Json(nullptr)));
        // The ready-made empty state must equal what the reader returns for an empty object, so
        // both lead to the same display.
        QCOMPARE(emptyPaymentStatus(), status(false, "none", "غير مسدد", ""));
    }

    void bannerLines_data()
    {
        QTest::addColumn<PaymentStatus>("state");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("stateLine");
        QTest::addColumn<QString>("rejection");
        QTest::addColumn<QString>("reference");

        QTest::newRow("pending with reference")
            << status(true, "pending", "بانتظار التحقق", "KRM-1") << "pending"
            << "حالة الدفعة: بانتظار التحقق" << "" << "رقم الإشعار: KRM-1";
        // Only "verified" and "rejected" have a tone of their own; another code falls back to
        // "pending". The line still shows the display text that came with it.
        QTest::newRow("any other status waits")
            << status(true, "under_review", "قيد المراجعة", "") << "pending" << "حالة الدفعة: قيد المراجعة" << "" << "";
        QTest::newRow("verified") << status(true, "verified", "تم التحقق", "") << "verified"
                                  << "حالة الدفعة: تم التحقق" << "" << "";
        QTest::newRow("rejected with reason")
            << status(true, "rejected", "مرفوض", "R9", QStringLiteral("السند غير واضح")) << "rejected"
            << "حالة الدفعة: مرفوض" << "سبب الرفض: السند غير واضح" << "رقم الإشعار: R9";
        // With no reason the line is empty, not a label with nothing after it. The reference line
        // follows the same rule.
        QTest::newRow("rejected without reason") << status(true, "rejected", "مرفوض", "") << "rejected"
                                                 << "حالة الدفعة: مرفوض" << "" << "";
        // The reason is tied to the rejected status, so one left over from earlier is held back
        // once the payment is pending.
        QTest::newRow("a reason on a pending payment is not shown")
            << status(true, "pending", "بانتظار التحقق", "", QStringLiteral("قديم")) << "pending"
            << "حالة الدفعة: بانتظار التحقق" << "" << "";
    }

    void bannerLines()
    {
        QFETCH(PaymentStatus, state);
        QFETCH(QString, tone);
        QFETCH(QString, stateLine);
        QFETCH(QString, rejection);
        QFETCH(QString, reference);
        QCOMPARE(state.tone(), tone);
        QCOMPARE(paymentStateLine(state), stateLine);
        QCOMPARE(rejectionLine(state), rejection);
        QCOMPARE(referenceLine(state), reference);
    }

    void routeArgs_data()
    {
        // The pairs are kept flat so that a row stays short; routeArgs() builds the hash from
        // them.
        QTest::addColumn<QStringList>("query"); // key, value, key, value ...
        QTest::addColumn<QString>("clinicId");
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<double>("fee");

        QTest::newRow("nothing: the defaults") << QStringList{} << "default" << "الطبيب المعالج" << 5000.0;
        QTest::newRow("fee not a number") << QStringList{"fee", "abc"} << "default" << "الطبيب المعالج" << 5000.0;
        QTest::newRow("fee empty") << QStringList{"fee", ""} << "default" << "الطبيب المعالج" << 5000.0;
        // Qt's conversion from text to double accepts "inf" as a number, so a successful
        // conversion is not enough and the value must also be finite.
        QTest::newRow("fee not finite") << QStringList{"fee", "inf"} << "default" << "الطبيب المعالج" << 5000.0;
        QTest::newRow("fee with a fraction") << QStringList{"fee", "7500.5"} << "default" << "الطبيب المعالج" << 7500.5;
        QTest::newRow("all three")
            << QStringList{"clinicId", "c2", "doctor", "خالد المقطري", "fee", "3000"} << "c2" << "خالد المقطري" << 3000.0;
    }

    void routeArgs()
    {
        QFETCH(QStringList, query);
        QFETCH(QString, clinicId);
        QFETCH(QString, doctor);
        QFETCH(double, fee);
        QHash<QString, QString> q;
        // The step of 2 reads a key and its value together, and the test on i + 1 leaves out a
        // last key that has no value.
        for (qsizetype i = 0; i + 1 < query.size(); i += 2)
            q.insert(query.at(i), query.at(i + 1));
        const FeePaymentArgs args = feePaymentArgs(9, q);
        QCOMPARE(args.appointmentId, qint64(9));
        QCOMPARE(args.clinicId, clinicId);
        QCOMPARE(args.doctorName, doctor);
        QCOMPARE(args.fee, fee);
    }

    void amountText_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        // The two texts serve different uses: the amount that is sent keeps a decimal even for
        // whole numbers, while the one shown is rounded and carries the currency.
        QTest::newRow("whole") << 5000.0 << "5000.0" << "5000 YER";
        // A half is rounded up on screen. Rounding to the nearest even number would give 5000
        // here, so this row fixes the rule. The sent amount keeps the .5.
        QTest::newRow("half") << 5000.5 << "5000.5" << "5001 YER";
        QTest::newRow("small fraction") << 2500.25 << "2500.25" << "2500 YER";
        QTest::newRow("zero") << 0.0 << "0.0" << "0 YER";
    }

    void amountText()
    {
        QFETCH(double, fee);
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        QCOMPARE(paymentAmountText(fee), amount);
        QCOMPARE(feeDisplayText(fee), shown);
    }

    void formFields_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<qint64>("methodId"); // 0: none given
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("filePath");

        // For the cash desk the typed reference is replaced by a fixed text, so "ignored" must not
        // appear among the fields.
        QTest::newRow("cash desk without file")
            << "cash_desk" << qint64(1) << "ignored" << ""
            << Fields{{"provider_type", "cash_desk"}, {"transaction_reference", "CASH-ON-ARRIVAL"},
                      {"amount", "5000.0"}, {"payment_method_id", "1"}, {"sender_name", ""}, {"sender_phone", ""}}
            << "";
        // The cash desk does not require a receipt, but a file that has been picked is still sent
        // along.
        QTest::newRow("cash desk keeps a picked file")
            << "cash_desk" << qint64(1) << "" << "/tmp/r/slip.png"
            << Fields{{"provider_type", "cash_desk"}, {"transaction_reference", "CASH-ON-ARRIVAL"},
                      {"amount", "5000.0"}, {"payment_method_id", "1"}, {"sender_name", ""}, {"sender_phone", ""}}
            << "/tmp/r/slip.png";
        // Spaces and the line break around the reference are removed before it is sent.
        QTest::newRow("transfer with receipt, reference trimmed")
            << "kuraimi_bank" << qint64(2) << "  KRM-55 \n" << "/home/p/receipt.jpg"
            << Fields{{"provider_type", "kuraimi_bank"}, {"transaction_reference", "KRM-55"},
                      {"amount", "5000.0"}, {"payment_method_id", "2"}, {"sender_name", ""}, {"sender_phone", ""}}
            << "/home/p/receipt.jpg";
        QTest::newRow("transfer without receipt")
            << "jaib_wallet" << qint64(4) << "77" << ""
            << Fields{{"provider_type", "jaib_wallet"}, {"transaction_reference", "77"}, {"amount", "5000.0"},
                      {"payment_method_id", "4"}, {"sender_name", ""}, {"sender_phone", ""}}
            << "";
        // The whole payment_method_id field is missing here, not sent with an empty value as the
        // sender fields are.
        QTest::newRow("method id 0 is left out")
            << "jaib_wallet" << qint64(0) << "77" << ""
            << Fields{{"provider_type", "jaib_wallet"}, {"transaction_reference", "77"}, {"amount", "5000.0"},
                      {"sender_name", ""}, {"sender_phone", ""}}
            << "";
        // Unlike 0, the value -3 is really set on the submission, so it is paymentForm() itself
        // that drops it.
        QTest::newRow("negative method id is left out")
            << "jaib_wallet" << qint64(-3) << "77" << ""
            << Fields{{"provider_type", "jaib_wallet"}, {"transaction_reference", "77"}, {"amount", "5000.0"},
                      {"sender_name", ""}, {"sender_phone", ""}}
            << "";
    }

    void formFields()
    {
        QFETCH(QString, provider);
        QFETCH(qint64, methodId);
        QFETCH(QString, reference);
        QFETCH(QString, receipt);
        QFETCH(Fields, fields);
        QFETCH(QString, filePath);
        PaymentSubmission submission;
        submission.appointmentId = 12;
        // In the table 0 stands for "not given", so methodId stays unset in that row.
        if (methodId != 0)
            submission.methodId = methodId;
        submission.providerType = provider;
        submission.reference = reference;
        submission.receiptPath = receipt;
        // The table has no column for the amount: this whole number is the source of the "5000.0"
        // in each row.
        submission.amount = 5000;
        const MultipartForm form = paymentForm(submission);
        // The fields are a list of pairs and not a map, so this compares their order as well as
        // their content.
        QCOMPARE(form.fields, fields);
        if (filePath.isEmpty()) {
            QVERIFY(form.files.isEmpty());
        } else {
            // The file travels apart from the text fields, under its own field name, with the path
            // exactly as it was picked.
            QCOMPARE(form.files.size(), 1);
            QCOMPARE(form.files.constFirst().field, QStringLiteral("receipt_image"));
            QCOMPARE(form.files.constFirst().path, filePath);
        }
        QCOMPARE(submitPaymentPath(12), QStringLiteral("api/appointments/12/submit-payment/"));
    }

    void formChecks()
    {
        // The steps below share this one form and build on each other, so their order matters.
        // Before a method is selected, its labels are already those of a bank transfer.
        FeePaymentForm form;
        QCOMPARE(form.validationMessage(), QStringLiteral("يرجى اختيار طريقة الدفع أو البنك"));
        QCOMPARE(form.submitLabel(), QStringLiteral("إرسال إشعار السداد للمراجعة"));
        QCOMPARE(form.receiptLabel(), QStringLiteral("إرفاق صورة سند الإيداع أو لقطة الشاشة *"));

        form.select(method(2, "kuraimi_bank", "بنك", "", "1", "", ""));
        QVERIFY(form.needsReceipt());
        // One message covers both the reference and the receipt, so it stays the same until both
        // are present.
        const QString missing = QStringLiteral("يرجى إدخال رقم الإشعار/الحوالة وإرفاق صورة السند");
        QCOMPARE(form.validationMessage(), missing);
        // Spaces alone do not count as a reference. The receipt is chosen next, so that the blank
        // reference is the only thing left to complain about.
        form.setReference(QStringLiteral("   "));
        form.chooseReceipt(QStringLiteral("C:\\Users\\p\\slip.png"));
        QCOMPARE(form.validationMessage(), missing); // a blank reference
        // The label shows only the file name, and a path with backslashes has to be split
        // correctly on systems that use forward slashes too.
        QCOMPARE(form.receiptLabel(), QStringLiteral("slip.png"));
        form.setReference(QStringLiteral("KRM-1"));
        QCOMPARE(form.validationMessage(), QString());
        form.chooseReceipt(QString()); // a cancelled picker changes nothing
        // The earlier choice survives, so opening the picker again and cancelling it does not lose
        // the receipt.
        QCOMPARE(form.receiptPath(), QStringLiteral("C:\\Users\\p\\slip.png"));

        // Two accounts with the same id are both chosen.
        QVERIFY(form.isSelected(method(2, "other", "آخر", "", "", "", "")));
        QVERIFY(!form.isSelected(method(3, "kuraimi_bank", "بنك", "", "1", "", "")));

        // Switching to the cash desk changes the rules for the same form: no receipt is asked for
        // and the button's text changes.
        form.select(method(1, "cash_desk", "نقداً", "", "", "", ""));
        QVERIFY(!form.needsReceipt());
        QCOMPARE(form.submitLabel(), QStringLiteral("تأكيد السداد نقداً عند الحضور"));
        // The reference is cleared to show that the form passes without one when paying at the
        // desk.
        form.setReference(QString());
        QCOMPARE(form.validationMessage(), QString());
    }
};

// Although the form is tested, nothing is drawn, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(PaymentsTest)
#include "tst_payments.moc"

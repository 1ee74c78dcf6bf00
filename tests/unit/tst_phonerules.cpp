// The phone number rules of sign-in and registration, and the form messages.
#include "core/session/PhoneRules.h"
#include "features/auth/AuthForms.h"

#include <QtTest>

using namespace qelora;

// Runs typed phone numbers and form inputs through the sign-in and registration rules and compares
// the results with tables. Each row of phones_data() goes through normalizePhone(),
// isValidYemeniMobile() and registrationPhone() together, so one row shows where the two ways of
// cutting a number differ. formMessages() uses a rule name in the row to pick the AuthForms
// function to call. The tests share no state, and their order does not matter.
class TestPhoneRules : public QObject
{
    Q_OBJECT

private slots:
    void phones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("forRegistration");
        QTest::newRow("nine digits") << "774234456" << "774234456" << true << "774234456";
        QTest::newRow("with +967") << "+967774234456" << "774234456" << true << "774234456";
        QTest::newRow("with 967") << "967774234456" << "774234456" << true << "774234456";
        QTest::newRow("+967 spaced") << "+967 77 423 4456" << "774234456" << true << "774234456";
        QTest::newRow("dashes") << "967-774-234-456" << "774234456" << true << "774234456";
        QTest::newRow("leading 0") << "0774234456" << "774234456" << true << "774234456";
        // The two rules part here: sign-in leaves the 14 digits as they are, so the number is
        // refused, while registration takes off one leading zero and gives 0967774234456.
        QTest::newRow("00967 stays") << "00967774234456" << "00967774234456" << false << "0967774234456";
        QTest::newRow("prefix 70") << "701234567" << "701234567" << true << "701234567";
        QTest::newRow("prefix 71") << "711234567" << "711234567" << true << "711234567";
        QTest::newRow("prefix 73") << "731234567" << "731234567" << true << "731234567";
        QTest::newRow("prefix 77") << "771234567" << "771234567" << true << "771234567";
        QTest::newRow("prefix 78") << "781234567" << "781234567" << true << "781234567";
        QTest::newRow("prefix 72") << "721234567" << "721234567" << false << "721234567";
        QTest::newRow("prefix 76") << "761234567" << "761234567" << false << "761234567";
        QTest::newRow("eight digits") << "77123456" << "77123456" << false << "77123456";
        QTest::newRow("ten digits not 0") << "7712345678" << "7712345678" << false << "7712345678";
        // With 967 in front of eight digits, sign-in keeps the whole text of 11 digits, but
        // registration still cuts the 967 and leaves 77123456.
        QTest::newRow("967 short") << "96777123456" << "96777123456" << false << "77123456";
        QTest::newRow("letters dropped") << "77a423b4456" << "774234456" << true << "774234456";
        // These are Unicode digits, so a filter built on QChar::isDigit() would keep them; the
        // rules expect 0 to 9 and are left with an empty text.
        QTest::newRow("arabic digits are not digits") << "٧٧٤٢٣٤٤٥٦" << "" << false << "";
        QTest::newRow("empty") << "" << "" << false << "";
    }
    void phones()
    {
        QFETCH(QString, typed);
        QTEST(normalizePhone(typed), "normalized");
        QTEST(isValidYemeniMobile(typed), "valid");
        QTEST(registrationPhone(typed), "forRegistration");
    }

    // Traced: 0774234456 loses its zero, becomes +967774234456 with the code in front, and comes
    // back as 774234456. If the zero stayed, the joined text would hold 967 and ten digits.
    void registrationSignsInWithTheCountryCode()
    {
        // Registration signs in with "+967" and the nine digits, which the
        // sign-in rule turns back into the nine digits.
        QCOMPARE(normalizePhone("+967" + registrationPhone("0774234456")), QStringLiteral("774234456"));
    }

    void formMessages_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        // An empty message means that the input is accepted.
        QTest::addColumn<QString>("message");
        QTest::newRow("login phone empty") << "loginPhone" << "   " << "يرجى إدخال رقم الهاتف";
        QTest::newRow("login phone invalid") << "loginPhone" << "721234567" << "يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7";
        QTest::newRow("login phone ok") << "loginPhone" << " +967 774234456 " << "";
        QTest::newRow("login password 5") << "loginPassword" << "12345" << "كلمة المرور لا تقل عن 6 خانات";
        QTest::newRow("login password 6") << "loginPassword" << "123456" << "";
        QTest::newRow("required empty") << "required" << "  " << "مطلوب";
        QTest::newRow("required ok") << "required" << "أحمد" << "";
        QTest::newRow("registration phone empty") << "registrationPhone" << "" << "مطلوب";
        QTest::newRow("registration phone invalid") << "registrationPhone" << "761234567" << "رقم يمني غير صحيح (7x-xxxxxxx)";
        QTest::newRow("registration phone ok") << "registrationPhone" << "0731234567" << "";
        QTest::newRow("registration password 5") << "registrationPassword" << "abcde" << "يجب أن لا تقل عن 6 خانات";
        QTest::newRow("registration password 6") << "registrationPassword" << "abcdef" << "";
        QTest::newRow("confirmation empty") << "confirmation" << "" << "مطلوب";
        // confirmationError() gets the confirmation text alone, so it can tell that something was
        // typed but not whether it equals the password.
        QTest::newRow("confirmation given") << "confirmation" << "x" << "";
    }
    void formMessages()
    {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, message);
        QString actual;
        // A name with no branch of its own ends in confirmationError(), so a new rule needs a
        // branch before the last one.
        if (rule == "loginPhone")
            actual = AuthForms::loginPhoneError(input);
        else if (rule == "loginPassword")
            actual = AuthForms::loginPasswordError(input);
        else if (rule == "required")
            actual = AuthForms::requiredError(input);
        else if (rule == "registrationPhone")
            actual = AuthForms::registrationPhoneError(input);
        else if (rule == "registrationPassword")
            actual = AuthForms::registrationPasswordError(input);
        else
            actual = AuthForms::confirmationError(input);
        QCOMPARE(actual, message);
    }
};

// No application object is made, as the rules are plain calls that need no event loop here.
QTEST_APPLESS_MAIN(TestPhoneRules)
#include "tst_phonerules.moc"

// The drug tenders in a real window (offscreen) against the sandbox: the
// list's cards with the server's titles, lines and offer counts (the badge
// counts quotes_count); the empty text when the list fails; the form with
// its defaults, also after a publication; a publication (the body sent, the
// green bar, the form closed and the list showing the new request); a
// refusal that keeps every field and shows the server's words; a visitor
// asked to sign in with nothing sent; the request's screen with its quotes,
// and an unknown id.
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>

// Runs the tender screens against one sandbox and takes the expected texts from the server's own
// JSON, so screen and server are compared directly. openRequests() reads the server's list, open()
// starts the application at a location, ScreenProbe finds and drives the items, and logged() tells
// which requests arrived. The sandbox lives through the whole class, so a request published in one
// test is still listed in later ones. init() clears faults, the request log and old warnings
// before each test, and cleanup() fails a test whose screens have warned.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
// Without a leading slash. The same spelling serves for the direct request, the fault's path and
// the search in the log, so the three have to agree.
const std::string rfqPath = "commerce/api/tenders/rfq/";

// at() and get() throw when the key is missing or its value is not a string, so a changed server
// field cannot pass as an empty text.
QString textOf(const Json &record, const char *key)
{
    return QString::fromStdString(record.at(key).get<std::string>());
}

} // namespace

class TestTendersScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Made once the sandbox runs and dropped in cleanupTestCase(), so it is there for each init()
    // and cleanup().
    std::unique_ptr<test::AreaWarnings> m_warnings;

    // Opens the application at `location`, signed in as the demo patient unless told otherwise. An
    // empty phone means a visitor without a session.
    std::unique_ptr<test::QuickHarness> open(const QString &location, const QString &phone = demoPhone)
    {
        return test::openOverSandbox(m_sandbox, location, phone);
    }

    // The list as the server gives it at this moment. Tests use it instead of fixed data, because
    // earlier publications change it.
    Json openRequests()
    {
        return test::patientRequest(m_sandbox, demoPhone, "GET", QString::fromStdString(rfqPath));
    }

    QList<Json> logged(const std::string &method, const std::string &path)
    {
        return test::loggedRequests(m_sandbox, method, path);
    }

    // The cards as (title, line, badge), in screen order.
    static QList<QStringList> cards(const test::ScreenProbe &s)
    {
        QList<QStringList> rows;
        QList<QQuickItem *> shown = s.all("rfqCard");
        // The list's delegates in the order they stand on the screen, top first.
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        for (QQuickItem *card : shown)
            rows.append({test::itemNamed(card, QStringLiteral("rfqTitle"))->property("text").toString(),
                         test::itemNamed(card, QStringLiteral("rfqLine"))->property("text").toString(),
                         test::itemNamed(card, QStringLiteral("rfqBadge"))->property("text").toString()});
        return rows;
    }

    // The server's list as the cards should show it.
    static QList<QStringList> expectedCards(const Json &requests)
    {
        QList<QStringList> rows;
        // The row for a quantity of 60, a destination and no quotes has the title, then a line
        // with 60 and the city, then a badge with 0. The badge takes quotes_count as sent and does
        // not count the quotes array.
        for (const Json &r : requests)
            rows.append({textOf(r, "title"),
                         QStringLiteral("المطلوب: %1 وحدة • إلى: %2")
                             .arg(r.at("required_quantity").get<qint64>())
                             .arg(textOf(r, "destination_city")),
                         QStringLiteral("%1 عروض").arg(r.at("quotes_count").get<qint64>())});
        return rows;
    }

    static QString fieldText(const test::ScreenProbe &s, const char *name)
    {
        return s.find(name)->property("text").toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        // Limits the watch to the tenders' own QML, so that warnings from other areas do not fail
        // these tests.
        m_warnings = std::make_unique<test::AreaWarnings>(QStringList{QStringLiteral("features/tenders/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        // The tests count the logged requests exactly, one POST for instance, so what an earlier
        // test has sent must not be in the log.
        QVERIFY(m_sandbox.clearRequests());
        // Discards what has come in since the last test, such as late messages from a harness
        // being torn down.
        m_warnings->take();
    }
    void cleanup()
    {
        // Runs after a failed test too, so the warnings of its screens are reported as well.
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void listShowsTheOpenRequests()
    {
        const Json requests = openRequests();
        // The seeded list is large enough to make the comparison meaningful; an empty one would
        // match an empty screen.
        QVERIFY(requests.is_array() && requests.size() >= 5);
        auto h = open(QStringLiteral("/marketplace/rfq"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->screen()->objectName(), QStringLiteral("rfqListScreen"));
        QCOMPARE(s.find("rfqListTitle")->property("title").toString(), QStringLiteral("مناقصات الأدوية (RFQ)"));
        // The cards arrive with the server's answer, so their number is awaited before their texts
        // are compared.
        QTRY_VERIFY_WITH_TIMEOUT(s.all("rfqCard").size() == qsizetype(requests.size()), 10000);
        QCOMPARE(cards(s), expectedCards(requests));
        QVERIFY(!s.shown("rfqEmpty"));
        // The seeded requests have from none to three offers.
        QStringList badges;
        for (const QStringList &card : cards(s))
            badges.append(card.last());
        // Both ends of the range must occur, which shows that the badge follows the data and is
        // not a constant.
        QVERIFY(badges.contains(QStringLiteral("0 عروض")));
        QVERIFY(badges.contains(QStringLiteral("3 عروض")));
        QCOMPARE(s.find("newRfqAction")->property("tip").toString(), QStringLiteral("نشر طلب استفسار جديد"));
        h->shots(QStringLiteral("rfq-list"));

        // A card opens its request from the keyboard; the bar's button the form.
        s.press(s.all("rfqCard").first(), "rfqCard");
        QTRY_COMPARE(h->router()->location(),
                     QStringLiteral("/marketplace/rfq/%1").arg(requests.front().at("id").get<qint64>()));
        // Coming back must show the list again before its bar button can be pressed.
        h->router()->back();
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqListScreen"));
        s.press("newRfqAction");
        QTRY_COMPARE(h->router()->location(), QStringLiteral("/marketplace/rfq/new"));
    }

    void failedListShowsTheEmptyText()
    {
        // The fault covers this path alone and stays until the next init() clears it.
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {rfqPath}}}));
        auto h = open(QStringLiteral("/marketplace/rfq"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("rfqEmpty"), 10000);
        QCOMPARE(s.text("rfqEmpty"), QStringLiteral("لا توجد مناقصات نشطة حالياً."));
        QVERIFY(s.all("rfqCard").isEmpty());
        // A failed load looks the same as an empty list: the empty text is shown and no separate
        // error.
        QVERIFY(!s.shown("rfqError"));
        // Proves that the list really asked the server, and that the empty text is not just the
        // state before any request.
        QVERIFY(!logged("GET", rfqPath).isEmpty());
    }

    void catalogueLinksOpenTheTenders()
    {
        auto h = open(QStringLiteral("/marketplace"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.find("newRfqAction"), 10000);
        s.press("newRfqAction");
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));
        h->router()->back();
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("marketplaceScreen"));
        // The list is pushed onto the router directly here, on top of the catalogue that back()
        // has returned to.
        h->router()->push(QStringLiteral("/marketplace/rfq"));
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqListScreen"));
    }

    void formOpensWithItsDefaults()
    {
        auto h = open(QStringLiteral("/marketplace/rfq/new"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));
        QCOMPARE(s.find("rfqFormTitle")->property("title").toString(), QStringLiteral("طلب دواء أو مستلزم خاص"));
        QCOMPARE(fieldText(s, "rfqTitleField"), QString());
        QCOMPARE(fieldText(s, "rfqQuantityField"), QStringLiteral("100"));
        QCOMPARE(fieldText(s, "rfqCityField"), QStringLiteral("صنعاء"));
        QCOMPARE(fieldText(s, "rfqSpecsField"), QString());
        QCOMPARE(s.find("rfqTitleField")->property("label").toString(), QStringLiteral("اسم الدواء أو المستلزم المطلوب *"));
        QCOMPARE(s.find("rfqQuantityField")->property("label").toString(), QStringLiteral("الكمية المطلوبة *"));
        QCOMPARE(s.find("rfqCityField")->property("label").toString(), QStringLiteral("المدينة / المحافظة المقصودة *"));
        QCOMPARE(s.text("publishRfqButton"), QStringLiteral("نشر الطلب لشبكة الموردين"));
        QVERIFY(!s.shown("rfqFormError"));
        QVERIFY(!s.shown("signInPrompt"));
        h->shots(QStringLiteral("rfq-new"));

        // The quantity takes digits only.
        QQuickItem *quantity = s.find("rfqQuantityField")->property("input").value<QQuickItem *>();
        QVERIFY(quantity);
        // Cleared first, or the typed digits would join the default 100.
        quantity->setProperty("text", QString());
        quantity->forceActiveFocus();
        // Real key events pass through the input's filter, which setting the property might
        // bypass. Of the six keys, the minus, the point and the letter are dropped one by one and
        // the digits around them stay: 125.
        for (const char c : {'1', '-', '2', '.', '5', 'a'})
            QTest::keyClick(h->window(), c);
        QCOMPARE(fieldText(s, "rfqQuantityField"), QStringLiteral("125"));
    }

    void publishShowsItAndTheFormStartsAfresh()
    {
        auto h = open(QStringLiteral("/marketplace/rfq"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("rfqCard").isEmpty(), 10000);
        // Counted before publishing, as the number depends on what earlier tests have added.
        const qsizetype before = s.all("rfqCard").size();
        s.press("newRfqAction");
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));

        s.type("rfqTitleField", QStringLiteral("سيكلوفوسفاميد 500 ملغ حقن"));
        // type() replaces the default 100 and does not append to it; the body checked below
        // carries 60.
        s.type("rfqQuantityField", QStringLiteral("60"));
        s.type("rfqCityField", QStringLiteral("عدن"));
        s.type("rfqSpecsField", QStringLiteral("فيال بودرة للحقن"));
        s.press("publishRfqButton");
        QTRY_COMPARE_WITH_TIMEOUT(h->snack(), QStringLiteral("تم إرسال الطلب لجميع الموردين المعتمدين"), 10000);
        // The form closes by itself and uncovers the list it was opened from.
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqListScreen"));

        const QList<Json> sent = logged("POST", rfqPath);
        // One press, one request: a second POST would publish the tender twice.
        QCOMPARE(sent.size(), 1);
        // Compared as text, so the order of the keys counts too; ordered_json keeps the order
        // written here, where the plain json type would sort them. The quantity must be a number
        // and not a string, and dump() writes no spaces.
        QCOMPARE(sent.first().at("body").get<std::string>(),
                 Json({{"title", "سيكلوفوسفاميد 500 ملغ حقن"},
                       {"required_quantity", 60},
                       {"destination_city", "عدن"},
                       {"specifications_description", "فيال بودرة للحقن"}})
                     .dump());

        // The list fetched again, the new request first.
        QTRY_VERIFY_WITH_TIMEOUT(s.all("rfqCard").size() == before + 1, 10000);
        QCOMPARE(cards(s).first(), (QStringList{QStringLiteral("سيكلوفوسفاميد 500 ملغ حقن"),
                                                QStringLiteral("المطلوب: 60 وحدة • إلى: عدن"),
                                                QStringLiteral("0 عروض")}));

        // Opened again, the form has its defaults.
        s.press("newRfqAction");
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));
        QCOMPARE(fieldText(s, "rfqTitleField"), QString());
        QCOMPARE(fieldText(s, "rfqQuantityField"), QStringLiteral("100"));
        QCOMPARE(fieldText(s, "rfqCityField"), QStringLiteral("صنعاء"));
        QCOMPARE(fieldText(s, "rfqSpecsField"), QString());
    }

    void refusalKeepsEveryField()
    {
        auto h = open(QStringLiteral("/marketplace/rfq/new"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));
        s.type("rfqTitleField", QStringLiteral("أنسولين"));
        // Zero consists of digits, so the field accepts it and the refusal has to come from the
        // server.
        s.type("rfqQuantityField", QStringLiteral("0"));
        s.type("rfqCityField", QStringLiteral("مأرب"));
        s.type("rfqSpecsField", QStringLiteral("أقلام"));
        s.press("publishRfqButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("rfqFormError"), 10000);
        // The words of the server's refusal, shown as they are.
        QCOMPARE(s.find("rfqFormError")->property("text").toString(),
                 QStringLiteral("الكمية المطلوبة يجب أن تكون عدداً صحيحاً أكبر من صفر"));
        QCOMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));
        // No green bar either: success and refusal must not appear together.
        QCOMPARE(h->snack(), QString());
        QCOMPARE(fieldText(s, "rfqTitleField"), QStringLiteral("أنسولين"));
        QCOMPARE(fieldText(s, "rfqQuantityField"), QStringLiteral("0"));
        QCOMPARE(fieldText(s, "rfqCityField"), QStringLiteral("مأرب"));
        QCOMPARE(fieldText(s, "rfqSpecsField"), QStringLiteral("أقلام"));
        // The form did send the request; it did not hold it back by a check of its own.
        QCOMPARE(logged("POST", rfqPath).size(), 1);

        // Mended, it goes through and the words are gone.
        s.type("rfqQuantityField", QStringLiteral("30"));
        s.press("publishRfqButton");
        QTRY_COMPARE_WITH_TIMEOUT(h->snack(), QStringLiteral("تم إرسال الطلب لجميع الموردين المعتمدين"), 10000);
    }

    void visitorIsAskedToSignIn()
    {
        auto h = open(QStringLiteral("/marketplace/rfq/new"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqFormScreen"));
        QTRY_VERIFY(s.shown("signInPrompt"));
        // The prompt takes the place of the publish button, so a visitor has nothing to send with.
        QVERIFY(!s.shown("publishRfqButton"));
        // The fields can still be filled in without a session, and a title entered here must not
        // lead to a request by itself.
        s.type("rfqTitleField", QStringLiteral("كرسي متحرك"));
        s.press("signInButton");
        QTRY_COMPARE(h->router()->location(), QStringLiteral("/login"));
        // The log is read after a completed round trip; an empty log seen too early would prove
        // little.
        QVERIFY(h->roundTrip());
        QVERIFY(logged("POST", rfqPath).isEmpty());
    }

    void detailShowsTheQuotes()
    {
        // Stays a null value if no request has three quotes, which the is_object() check turns
        // into a clear failure. With several matches the last one is taken. It is a copy, because
        // the list lives no longer than the loop.
        Json withQuotes;
        for (const Json &r : openRequests())
            if (r.at("quotes").size() == 3)
                withQuotes = r;
        QVERIFY(withQuotes.is_object());
        const QString id = QString::number(withQuotes.at("id").get<qint64>());
        // Opened directly: the list is fetched for it.
        auto h = open(QStringLiteral("/marketplace/rfq/") + id, QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqDetailScreen"));
        // The quotes come with the fetched list, so once three cards stand there the other fields
        // can be compared without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(s.all("quoteCard").size() == 3, 10000);
        QCOMPARE(s.text("rfqDetailName"), textOf(withQuotes, "title"));
        QCOMPARE(s.find("rfqQuantity")->property("value").toString(),
                 QStringLiteral("%1 وحدة").arg(withQuotes.at("required_quantity").get<qint64>()));
        QCOMPARE(s.find("rfqCity")->property("value").toString(), textOf(withQuotes, "destination_city"));
        QCOMPARE(s.find("rfqBuyer")->property("value").toString(), textOf(withQuotes, "buyer_display_name"));
        QCOMPARE(s.find("rfqExpiry")->property("value").toString(), textOf(withQuotes, "expiry_date"));
        QCOMPARE(s.find("rfqStatus")->property("text").toString(), textOf(withQuotes, "status_display"));
        QCOMPARE(s.text("rfqSpecifications"), textOf(withQuotes, "specifications_description"));
        QVERIFY(s.shown("rfqTargetPrice"));
        // Prices are shown as whole numbers: qRound64 rounds to the nearest, so 1499.5 would be
        // shown as 1500.
        QCOMPARE(s.find("rfqTargetPrice")->property("value").toString(),
                 QStringLiteral("%1 ريال يمني").arg(qRound64(withQuotes.at("target_unit_price").get<double>())));
        const QList<QQuickItem *> quotes = s.all("quoteCard");
        for (qsizetype i = 0; i < quotes.size(); ++i) {
            // Cards and quotes are paired by index, so the screen must keep the server's order.
            const Json &q = withQuotes.at("quotes").at(std::size_t(i));
            QCOMPARE(test::itemNamed(quotes[i], QStringLiteral("quoteStore"))->property("text").toString(),
                     textOf(q, "seller_store_name"));
            QCOMPARE(test::itemNamed(quotes[i], QStringLiteral("quotePrice"))->property("text").toString(),
                     QStringLiteral("سعر الوحدة: %1 ريال يمني").arg(qRound64(q.at("offered_unit_price").get<double>())));
            QCOMPARE(test::itemNamed(quotes[i], QStringLiteral("quoteLeadTime"))->property("text").toString(),
                     QStringLiteral("التوريد خلال %1 أيام").arg(q.at("available_lead_time_days").get<qint64>()));
            QCOMPARE(test::itemNamed(quotes[i], QStringLiteral("quoteValidUntil"))->property("text").toString(),
                     QStringLiteral("العرض ساري حتى ") + QChar(0x2066) + textOf(q, "quote_valid_until") + QChar(0x2069));
            // The mark is present on each card and merely hidden for a quote that has not been
            // accepted.
            QCOMPARE(test::itemNamed(quotes[i], QStringLiteral("quoteAccepted"))->isVisible(),
                     q.at("is_accepted").get<bool>());
        }
        QVERIFY(!s.shown("rfqNotFound"));
        QVERIFY(!s.shown("rfqNoQuotes"));
        h->shots(QStringLiteral("rfq-detail"));
    }

    void unknownIdSaysSo()
    {
        // An id that the server's list does not contain. The screen must first wait for the list,
        // so the message is awaited and not expected at once.
        auto h = open(QStringLiteral("/marketplace/rfq/987654"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("rfqDetailScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("rfqNotFound"), 10000);
        QCOMPARE(s.text("rfqNotFound"), QStringLiteral("لم يتم العثور على هذا الطلب، ربما أُغلق أو لم يعد متاحاً."));
        // Neither quotes nor leftovers of another request may stand next to the message.
        QVERIFY(s.all("quoteCard").isEmpty());
    }
};

QTEST_MAIN(TestTendersScreens)
#include "tst_tenders_screens.moc"

// The drug tenders against the sandbox: the open requests read by the list
// model (quotes and their count), a request published through the form (the
// exact body signed and sent, the list fetched again and showing it first,
// found by id), a refusal that keeps the fields and holds the server's
// words, a visitor whose form sends nothing, and a failed list that is an
// empty list.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/tenders/RfqForm.h"
#include "features/tenders/RfqRequests.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// Runs the tenders feature through real HTTP against one sandbox process shared by all tests,
// while each test builds its own Client, a fresh app with its own state. A form submits through
// the publisher, the publisher's success makes the list source fetch again, and the model and the
// record both read from that same source. What the sandbox did is checked in its request log,
// which lasts from test to test until cleared. Tests therefore compare with counts taken
// beforehand, clear the log first, or rely on no earlier test having posted.
const QString demoPhone = QStringLiteral("774234456");
// Written as the sandbox logs it, without a leading slash; it also names the path that
// failedListIsEmpty() breaks.
const std::string rfqPath = "commerce/api/tenders/rfq/";

struct Client
{
    // Waits for the check of the stored session, so that a test starts with the signed-in state
    // settled.
    explicit Client(test::SandboxProcess &sandbox)
    {
        state = std::make_unique<StateContainer>(sandbox.containerOptions());
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        checked.wait(5000);
    }

    bool login(const QString &phone)
    {
        // Empty means no answer yet, which keeps a pending login apart from a refused one. The
        // caller gets false for a refusal and for a timeout alike.
        std::optional<bool> result;
        auth->login(phone, phone, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    RfqListSource *source() { return state->shared<RfqListSource>(); }

    // Watches the list and waits until its fetch has ended.
    bool settled()
    {
        Load *load = source()->load();
        load->watch();
        // Idle is excluded because a load that has not begun is not loading either. A failed fetch
        // counts as ended too, so callers check the outcome themselves.
        return QTest::qWaitFor([&] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    // A request the server answers, so that anything sent before has arrived.
    bool roundTrip()
    {
        bool answered = false;
        state->api().get(QStringLiteral("api/public/doctors/1/schedules/"))->onFinished(state.get(), [&](const ApiCall &) {
            answered = true;
        });
        return QTest::qWaitFor([&] { return answered; }, 10000);
    }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

// The POSTs to the tenders in the log.
QList<Json> posts(test::SandboxProcess &sandbox)
{
    QList<Json> found;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == "POST" && entry.at("path") == rfqPath)
            found.append(entry);
    return found;
}

// Counts since the log was last cleared, so a single value says little; compare one taken before a
// step with one taken after.
int listFetches(test::SandboxProcess &sandbox)
{
    int count = 0;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == "GET" && entry.at("path") == rfqPath)
            ++count;
    return count;
}

} // namespace

class TestTendersFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
    }
    // Lifts a fault left by the test before, even one that stopped halfway. The request log is
    // left alone.
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
    }

    void listReadsOpenRequests()
    {
        Client client(m_sandbox);
        RfqListModel model(*client.source());
        // Attached before the list arrives, so it also checks the signals the model sends while
        // filling.
        QAbstractItemModelTester tester(&model);
        QVERIFY(client.settled());
        // A lower bound, since the sandbox keeps requests published by other tests.
        QVERIFY(model.rowCount() >= 5);
        bool sawThree = false;
        for (const RfqRequest &request : model.records()) {
            QVERIFY(!request.id.isEmpty());
            QCOMPARE(request.quotesCount, request.quotes.size());
            sawThree = sawThree || request.quotes.size() == 3;
        }
        // Without a request that has three quotes, the count check above could pass on empty lists
        // alone.
        QVERIFY(sawThree);
        // Signed out: the list is public.
        QVERIFY(!client.auth->isAuthenticated());
    }

    void publishAndFindItListed()
    {
        Client client(m_sandbox);
        QVERIFY(client.login(demoPhone));
        QVERIFY(client.settled());
        const qsizetype before = client.source()->load()->value().items.size();
        const int fetchesBefore = listFetches(m_sandbox);

        RfqForm form(*client.state->shared<RfqPublisher>());
        // The form starts with a quantity and a city filled in; refusalKeepsTheFields() relies on
        // the same two values.
        QCOMPARE(form.property("quantity").toString(), QStringLiteral("100"));
        QCOMPARE(form.property("destination").toString(), QStringLiteral("صنعاء"));
        form.setProperty("title", QStringLiteral("دواء نادر للتجربة التكاملية"));
        form.setProperty("quantity", QStringLiteral("35"));
        form.setProperty("destination", QStringLiteral("ذمار"));
        form.setProperty("specifications", QStringLiteral("عبوات 10 مل"));
        QSignalSpy published(&form, &RfqForm::published);
        QVERIFY(form.submit());
        QVERIFY(published.wait(15000));
        QCOMPARE(form.failure(), QString());

        const QList<Json> sent = posts(m_sandbox);
        // Counts every tender POST in the log, so no test that runs before this one may submit a
        // request.
        QCOMPARE(sent.size(), 1);
        // Compared as text, not as parsed JSON, so the order of the keys counts too. The quantity
        // typed as "35" has to leave as the number 35.
        QCOMPARE(QByteArray::fromStdString(sent.first().at("body").get<std::string>()),
                 QByteArray("{\"title\":\"دواء نادر للتجربة التكاملية\",\"required_quantity\":35,"
                            "\"destination_city\":\"ذمار\",\"specifications_description\":\"عبوات 10 مل\"}"));
        QCOMPARE(sent.first().at("signature_ok"), Json(true));

        // The list was marked stale and, watched, fetched again.
        QTRY_VERIFY_WITH_TIMEOUT(listFetches(m_sandbox) > fetchesBefore, 10000);
        // The sandbox logs the GET before the client has read the reply, so the new list may not
        // be in place yet.
        QVERIFY(client.settled());
        const QList<RfqRequest> items = client.source()->load()->value().items;
        QCOMPARE(items.size(), before + 1);
        const RfqRequest &first = items.first();
        QCOMPARE(first.title, QStringLiteral("دواء نادر للتجربة التكاملية"));
        QCOMPARE(first.requiredQuantity, 35);
        QCOMPARE(first.destinationCity, QStringLiteral("ذمار"));
        QCOMPARE(first.quotesCount, 0);

        // Looks the id up in the source's list: the request just listed is found, while an id that
        // is not there gives isFound() false.
        RfqRecord record(*client.source());
        record.setRfqId(first.id);
        QVERIFY(record.isFound());
        QCOMPARE(record.request().title, first.title);
        record.setRfqId(QStringLiteral("999999"));
        QVERIFY(!record.isFound());
    }

    void refusalKeepsTheFields()
    {
        Client client(m_sandbox);
        QVERIFY(client.login(demoPhone));
        RfqForm form(*client.state->shared<RfqPublisher>());
        // Three spaces pass the form, so submit() returns true and the refusal comes from the
        // server. The title must come back untrimmed.
        form.setProperty("title", QStringLiteral("   "));
        form.setProperty("specifications", QStringLiteral("نص يبقى"));
        QSignalSpy refused(&form, &RfqForm::refused);
        QVERIFY(form.submit());
        QVERIFY(refused.wait(15000));
        QCOMPARE(form.failure(), QStringLiteral("يرجى كتابة اسم الدواء أو المستلزم المطلوب"));
        QCOMPARE(form.property("title").toString(), QStringLiteral("   "));
        QCOMPARE(form.property("quantity").toString(), QStringLiteral("100"));
        QCOMPARE(form.property("destination").toString(), QStringLiteral("صنعاء"));
        QCOMPARE(form.property("specifications").toString(), QStringLiteral("نص يبقى"));
    }

    void visitorSendsNothing()
    {
        Client client(m_sandbox);
        QVERIFY(!client.auth->isAuthenticated());
        // Removes the POSTs of earlier tests, so that the empty log at the end speaks for this
        // visitor alone.
        QVERIFY(m_sandbox.clearRequests());
        RfqForm form(*client.state->shared<RfqPublisher>());
        form.setProperty("title", QStringLiteral("كرسي متحرك"));
        QSignalSpy needed(&form, &RfqForm::signInNeeded);
        QVERIFY(!form.submit());
        // Already emitted when submit() returns, so no wait is needed.
        QCOMPARE(needed.size(), 1);
        QVERIFY(client.roundTrip());
        QVERIFY(posts(m_sandbox).isEmpty());
    }

    void failedListIsEmpty()
    {
        // Set before the client exists, so its first fetch meets the fault. Only the tenders path
        // is affected.
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {rfqPath}}}));
        Client client(m_sandbox);
        QVERIFY(client.settled());
        // The source turns a failed fetch into a ready, empty list, so a reader cannot tell the
        // failure from having no requests.
        QVERIFY(client.source()->load()->isReady());
        QVERIFY(client.source()->load()->value().items.isEmpty());
    }

private:
    test::SandboxProcess m_sandbox;
};

QTEST_MAIN(TestTendersFlow)
#include "tst_tendersflow.moc"

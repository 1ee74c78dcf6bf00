// The adherence log and the dose logger against the sandbox: nothing asked
// while signed out, the log in the server's order through its model, one
// dose at a time for every medication, the log fetched again after a dose
// and not after a refusal, and a failed log told apart from an empty one.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/medications/AdherenceLog.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const std::string logPath = "api/patient/adherence/";

struct Client
{
    explicit Client(test::SandboxProcess &sandbox)
    {
        state = std::make_unique<StateContainer>(sandbox.containerOptions());
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        checked.wait(5000);
    }

    bool login(const QString &phone)
    {
        std::optional<bool> result;
        auth->login(phone, phone, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // A request of this client that the server answers: whatever it sent
    // before has reached the server's log once this returns true.
    bool roundTrip(test::SandboxProcess &sandbox)
    {
        const QString probe = QStringLiteral("api/public/doctors/1/schedules/");
        bool answered = false;
        state->api().get(probe)->onFinished(state.get(), [&](const ApiCall &) { answered = true; });
        return QTest::qWaitFor([&] { return answered; }, 10000)
            && QTest::qWaitFor([&] {
                   for (const Json &entry : sandbox.requests())
                       if (entry.at("path") == probe.toStdString())
                           return true;
                   return false;
               }, 5000);
    }

    AdherenceLogSource *log() { return state->shared<AdherenceLogSource>(); }
    DoseLogger *doses() { return state->shared<DoseLogger>(); }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

int logged(test::SandboxProcess &sandbox, const std::string &method)
{
    int count = 0;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == method && entry.at("path") == logPath)
            ++count;
    return count;
}

} // namespace

class TestAdherenceFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    void signedOutAsksNothing()
    {
        Client c(m_sandbox);
        AdherenceLogModel model(*c.log());
        QVERIFY(QTest::qWaitFor([&] { return c.log()->load()->isReady(); }, 5000));
        QCOMPARE(model.count(), 0);
        QVERIFY(c.roundTrip(m_sandbox));
        QCOMPARE(logged(m_sandbox, "GET"), 0);
    }

    // The model shows the server's log in its order; one dose at a time
    // (a second is not started while the first is sent); a recorded dose
    // fetches the log again, with the dose first.
    void oneDoseAtATimeThenTheLogAgain()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        AdherenceLogModel model(*c.log());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(QTest::qWaitFor([&] { return c.log()->load()->isReady(); }, 10000));
        const int before = model.count();
        QVERIFY(before > 0);
        QCOMPARE(model.records(), c.log()->entries());

        QVERIFY(m_sandbox.setFault({{"delay_ms", 800}, {"paths", {logPath}}, {"times", 1}}));
        std::optional<bool> first;
        QVERIFY(c.doses()->logDose(QStringLiteral("أسبرين (Aspirin)"), doseTaken, {}, [&](bool ok) { first = ok; }));
        QVERIFY(c.doses()->state()->isRunning());
        bool secondCalled = false;
        QVERIFY(!c.doses()->logDose(QStringLiteral("ميتفورمين"), doseSkipped, skippedDoseNotes(),
                                    [&](bool) { secondCalled = true; }));
        QVERIFY(QTest::qWaitFor([&] { return first.has_value(); }, 10000));
        QVERIFY(*first);
        QVERIFY(!secondCalled);
        QVERIFY(!c.doses()->state()->isFailed());
        QVERIFY(QTest::qWaitFor([&] { return model.count() == before + 1; }, 10000));
        QCOMPARE(model.records().first().medicationName, QStringLiteral("أسبرين (Aspirin)"));
        QVERIFY(model.records().first().taken());
        QCOMPARE(logged(m_sandbox, "POST"), 1);
    }

    // A refused dose keeps the server's words and does not fetch the log.
    void refusedDoseKeepsItsText()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        c.log()->load()->watch();
        QVERIFY(QTest::qWaitFor([&] { return c.log()->load()->isReady(); }, 10000));
        QVERIFY(m_sandbox.clearRequests());
        std::optional<bool> ok;
        QVERIFY(c.doses()->logDose(QStringLiteral("   "), doseTaken, {}, [&](bool done) { ok = done; }));
        QVERIFY(QTest::qWaitFor([&] { return ok.has_value(); }, 10000));
        QVERIFY(!*ok);
        QVERIFY(c.doses()->state()->isFailed());
        QCOMPARE(c.doses()->state()->errorText(), QStringLiteral("اسم الدواء مطلوب"));
        QVERIFY(c.roundTrip(m_sandbox));
        QCOMPARE(logged(m_sandbox, "GET"), 0);
        c.log()->load()->unwatch();
    }

    // A log the server does not give is the load's failure, with no entries.
    void failedLogIsNotAnEmptyLog()
    {
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {logPath}}, {"times", 1}}));
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        c.log()->load()->watch();
        QVERIFY(QTest::qWaitFor([&] { return !c.log()->load()->isLoading() && c.log()->load()->status() != Load::Status::Idle; }, 10000));
        QVERIFY(c.log()->load()->isFailed());
        QVERIFY(c.log()->entries().isEmpty());
        c.log()->load()->refresh();
        QVERIFY(QTest::qWaitFor([&] { return c.log()->load()->isReady(); }, 10000));
        QVERIFY(!c.log()->entries().isEmpty());
        c.log()->load()->unwatch();
    }

private:
    test::SandboxProcess m_sandbox;
};

QTEST_MAIN(TestAdherenceFlow)
#include "tst_adherenceflow.moc"

// The vital signs against the sandbox: nothing asked while signed out, each
// type's list fetched with its own query and kept per type, a reading saved
// through the add form and listed back with the server's BMI and flag (and
// every type's list fetched again), a refused save that keeps the entries
// and says why in the server's words, and a failed load that is an error
// (not an empty list) while other readers see an empty list.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/vitals/VitalReadingForm.h"
#include "features/vitals/VitalReadings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
const std::string vitalsPath = "api/patient/vitals/";
const QStringList typeCodes = {"blood_pressure", "glucose", "weight_bmi", "spo2", "temperature"};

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

    VitalReadingsSource *source() { return state->shared<VitalReadingsSource>(); }
    VitalReadingSaver *saver() { return state->shared<VitalReadingSaver>(); }

    // Watches the type's list and waits until its fetch has ended.
    bool settled(const QString &type)
    {
        Load *load = source()->readings(type);
        load->watch();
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

// The GETs of the readings in the log, by the "vital_type" each asked for
// ("" when the key was left out).
QStringList askedTypes(test::SandboxProcess &sandbox)
{
    QStringList asked;
    for (const Json &entry : sandbox.requests()) {
        if (entry.at("method") != "GET" || entry.at("path") != vitalsPath)
            continue;
        const Json &query = entry.at("query");
        asked << (query.contains("vital_type") ? QString::fromStdString(query.at("vital_type").get<std::string>())
                                               : QString());
    }
    return asked;
}

QList<Json> posts(test::SandboxProcess &sandbox)
{
    QList<Json> found;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == "POST" && entry.at("path") == vitalsPath)
            found.append(entry);
    return found;
}

} // namespace

class TestVitalsFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init() { QVERIFY(m_sandbox.clearRequests()); }
    void cleanup() { QVERIFY(m_sandbox.clearFault()); }

    // Signed out every list is empty and nothing is asked.
    void signedOutSendsNothing()
    {
        Client c(m_sandbox);
        for (const QString &type : typeCodes) {
            QVERIFY(c.settled(type));
            QVERIFY(c.source()->readings(type)->isReady());
            QVERIFY(c.source()->readingsOf(type).isEmpty());
        }
        QVERIFY(c.roundTrip());
        QVERIFY(QTest::qWaitFor([&] { return !m_sandbox.requests().empty(); }, 5000));
        QCOMPARE(askedTypes(m_sandbox), QStringList());
    }

    // Each type is fetched once with its own query, holds only its own
    // readings, and is kept: showing it again asks nothing.
    void eachTypeItsOwnQuery()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        for (const QString &type : typeCodes) {
            QVERIFY(c.settled(type));
            const QList<VitalReading> readings = c.source()->readingsOf(type);
            QVERIFY2(readings.size() >= 5, qPrintable(type));
            for (const VitalReading &r : readings)
                QCOMPARE(r.vitalType, type);
        }
        QCOMPARE(askedTypes(m_sandbox), typeCodes);

        // A model of one type, checked as a model, shows that type's list.
        VitalReadingsModel model(*c.source(), QStringLiteral("glucose"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.records(), c.source()->readingsOf(QStringLiteral("glucose")));
        model.setVitalType(QStringLiteral("spo2"));
        QCOMPARE(model.records(), c.source()->readingsOf(QStringLiteral("spo2")));
        QVERIFY(c.roundTrip());
        QCOMPARE(askedTypes(m_sandbox), typeCodes);
    }

    // A reading saved through the form: its body as typed, the lists
    // fetched again, and the reading listed first with the server's BMI.
    void savedReadingIsListed()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(secondPhone));
        QVERIFY(c.settled(QStringLiteral("weight_bmi")));
        QVERIFY(c.settled(QStringLiteral("spo2")));
        const qsizetype before = c.source()->readingsOf(QStringLiteral("weight_bmi")).size();
        QCOMPARE(c.saver()->saveState(), VitalReadingSaver::SaveState::Done);

        VitalReadingForm form(*c.saver());
        form.setProperty("vitalType", QStringLiteral("weight_bmi"));
        form.setProperty("weight", QStringLiteral(" 70 "));
        form.setProperty("height", QStringLiteral("175"));
        form.setProperty("notes", QStringLiteral("  بعد الإفطار "));
        QSignalSpy saved(&form, &VitalReadingForm::saved);
        QVERIFY(form.submit());
        QCOMPARE(c.saver()->saveState(), VitalReadingSaver::SaveState::Running);
        QVERIFY(saved.wait(15000));
        QCOMPARE(c.saver()->saveState(), VitalReadingSaver::SaveState::Done);

        const QList<Json> sent = posts(m_sandbox);
        QCOMPARE(sent.size(), qsizetype(1));
        QCOMPARE(sent.constFirst().at("body").get<std::string>(),
                 std::string(R"({"vital_type":"weight_bmi","notes":"بعد الإفطار","weight_kg":70.0,"height_cm":175.0})"));

        QVERIFY(QTest::qWaitFor(
            [&] { return c.source()->readingsOf(QStringLiteral("weight_bmi")).size() == before + 1; }, 15000));
        const VitalReading newest = c.source()->readingsOf(QStringLiteral("weight_bmi")).constFirst();
        QCOMPARE(newest.weightKg, std::optional<double>(70.0));
        QCOMPARE(newest.bmi, std::optional<double>(22.9));
        QVERIFY(!newest.isCritical);
        QCOMPARE(newest.notes, QStringLiteral("بعد الإفطار"));
        QCOMPARE(newest.valueLine(), QStringLiteral("الوزن: 70.0 kg • BMI: 22.9"));
        // The other type shown was fetched again too.
        QVERIFY(QTest::qWaitFor([&] { return askedTypes(m_sandbox).count(QStringLiteral("spo2")) == 2; }, 15000));

        // A critical oxygen reading comes back flagged.
        form.setProperty("vitalType", QStringLiteral("spo2"));
        form.setProperty("spo2", QStringLiteral("87"));
        form.setProperty("notes", QString());
        QVERIFY(form.submit());
        QVERIFY(saved.wait(15000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto list = c.source()->readingsOf(QStringLiteral("spo2"));
                return !list.isEmpty() && list.constFirst().spo2Percent == 87;
            },
            15000));
        QVERIFY(c.source()->readingsOf(QStringLiteral("spo2")).constFirst().isCritical);
    }

    // A refusal keeps the entries and gives the server's message; nothing
    // is fetched again.
    void refusedSaveKeepsTheEntries()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(secondPhone));
        QVERIFY(c.settled(QStringLiteral("blood_pressure")));
        const QList<VitalReading> before = c.source()->readingsOf(QStringLiteral("blood_pressure"));

        VitalReadingForm form(*c.saver());
        form.setProperty("systolic", QStringLiteral("120.5"));
        form.setProperty("diastolic", QStringLiteral("80"));
        form.setProperty("notes", QStringLiteral("قياس بعد الدواء"));
        QSignalSpy refused(&form, &VitalReadingForm::refused);
        QVERIFY(form.submit());
        QVERIFY(refused.wait(15000));
        const QString text = refused.constFirst().constFirst().toString();
        QVERIFY2(text.contains(QStringLiteral("الضغط الانقباضي")), qPrintable(text));
        QCOMPARE(form.failure(), text);
        QCOMPARE(c.saver()->saveState(), VitalReadingSaver::SaveState::Failed);
        QCOMPARE(form.property("systolic").toString(), QStringLiteral("120.5"));
        QCOMPARE(form.property("diastolic").toString(), QStringLiteral("80"));
        QCOMPARE(form.property("notes").toString(), QStringLiteral("قياس بعد الدواء"));
        QCOMPARE(QByteArray::fromStdString(posts(m_sandbox).constFirst().at("body").get<std::string>()),
                 QByteArray(R"({"vital_type":"blood_pressure","notes":"قياس بعد الدواء","systolic_bp":null,"diastolic_bp":80})"));
        QVERIFY(c.roundTrip());
        QCOMPARE(askedTypes(m_sandbox), QStringList{QStringLiteral("blood_pressure")});
        QCOMPARE(c.source()->readingsOf(QStringLiteral("blood_pressure")), before);
    }

    // A failed load is the load's error with a text, which a retry clears;
    // readingsOf gives the empty list meanwhile.
    void failedLoadIsAnError()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {vitalsPath}}}));
        QVERIFY(c.settled(QStringLiteral("temperature")));
        Load *load = c.source()->readings(QStringLiteral("temperature"));
        QVERIFY(load->isFailed());
        QVERIFY(!load->errorText().isEmpty());
        QVERIFY(c.source()->readingsOf(QStringLiteral("temperature")).isEmpty());
        QVERIFY(m_sandbox.clearFault());
        load->refresh();
        QVERIFY(QTest::qWaitFor([&] { return load->isReady(); }, 15000));
        QVERIFY(!c.source()->readingsOf(QStringLiteral("temperature")).isEmpty());
    }

private:
    test::SandboxProcess m_sandbox;
};

QTEST_MAIN(TestVitalsFlow)
#include "tst_vitalsflow.moc"

// The emergency card against the sandbox: the demo patient's card through
// the run's source, the pass and the safety check that follow it and the
// medical file, a save through the edit form (its body in order, the card,
// the pass and the check made again), a refused save that keeps the entries,
// a patient without a card, and nothing asked while signed out.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/emergency/EmergencyRecordSource.h"
#include "features/emergency/HealthPassSource.h"
#include "features/medicalfile/MedicalFileSource.h"
#include "features/medications/SafetyReportSource.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
const QString cardPath = QStringLiteral("api/patient/emergency-id/");
const QString allergyTitle = QStringLiteral("تحذير حساسية دوائية خطيرة!");
const QString interactionTitle = QStringLiteral("تعارض دوائي حرج!");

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

    EmergencyRecordSource *card() { return state->shared<EmergencyRecordSource>(); }
    HealthPassSource *pass() { return state->shared<HealthPassSource>(); }
    SafetyReportSource *safety() { return state->shared<SafetyReportSource>(); }
    MedicalFileSource *file() { return state->shared<MedicalFileSource>(); }

    // Waits until the watched ones among the loads the pass is made from
    // have finished fetching.
    bool settled()
    {
        const auto done = [](Load *load) {
            return load->watchers() == 0 || (!load->isLoading() && load->status() != Load::Status::Idle);
        };
        Load *card = this->card()->load();
        Load *file = this->file()->load();
        return QTest::qWaitFor([&] { return done(card) && done(file); }, 15000);
    }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

QList<Json> logged(test::SandboxProcess &sandbox, const QString &method, const QString &path)
{
    QList<Json> entries;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == method.toStdString() && entry.at("path") == path.toStdString())
            entries.append(entry);
    return entries;
}

QStringList titles(const SafetyReport &report)
{
    QStringList list;
    for (const SafetyAlert &alert : report.alerts)
        list << alert.title;
    return list;
}

} // namespace

class TestEmergencyFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init() { QVERIFY(m_sandbox.clearRequests()); }

    // Signed out there is no card, no pass and no request for either.
    void signedOutAsksNothing()
    {
        Client c(m_sandbox);
        c.pass()->watch();
        c.safety()->watch();
        QVERIFY(!c.card()->hasRecord());
        QVERIFY(!c.pass()->present());
        QCOMPARE(c.pass()->payload(), QString());
        QVERIFY(!c.safety()->hasAlert());
        // A round trip of the same client that the server answers (so that
        // nothing sent before is still on its way), then the log.
        const QString probe = QStringLiteral("api/public/doctors/1/schedules/");
        bool answered = false;
        c.state->api().get(probe)->onFinished(c.state.get(), [&](const ApiCall &) { answered = true; });
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !logged(m_sandbox, "GET", probe).isEmpty(); }, 5000));
        QVERIFY(logged(m_sandbox, "GET", cardPath).isEmpty());
        c.pass()->unwatch();
        c.safety()->unwatch();
    }

    // The demo patient's card as the server keeps it; the pass made from it,
    // the profile and the file; the check raising its allergy alert first.
    void demoPatientCardPassAndCheck()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        c.pass()->watch();
        c.safety()->watch();
        QVERIFY(c.settled());

        QVERIFY(c.card()->hasRecord());
        const EmergencyRecord record = *c.card()->record();
        QCOMPARE(record.bloodGroup, QStringLiteral("O+"));
        QCOMPARE(record.contactPhone, QStringLiteral("777123456"));
        QVERIFY(record.isOrganDonor);
        QVERIFY(!c.card()->hasNoCard());

        QVERIFY(c.pass()->present());
        const HealthPass pass = *c.pass()->pass();
        QCOMPARE(pass.patientCode, demoPhone);
        QCOMPARE(pass.bloodGroup, QStringLiteral("O+"));
        QCOMPARE(pass.allergies, splitMedicalList(record.severeAllergies));
        QCOMPARE(pass.allergies.size(), qsizetype(3));
        QCOMPARE(pass.icePhone, QStringLiteral("777123456"));
        QVERIFY(pass.isOrganDonor);
        QCOMPARE(pass.activePrescriptionCount, int(c.file()->file().prescriptions.size()));
        QVERIFY(pass.activePrescriptionCount > 0);
        QVERIFY(c.pass()->payload().startsWith(QStringLiteral("QELORA:{\"app\":\"QELORA\",\"ver\":\"1.0\",\"pid\":\"")
                                               + demoPhone + QLatin1Char('"')));

        // One allergy alert at least, ahead of at least one interaction.
        const QStringList raised = titles(c.safety()->report());
        QVERIFY2(raised.contains(allergyTitle) && raised.contains(interactionTitle), qPrintable(raised.join(u'|')));
        QCOMPARE(raised.constFirst(), allergyTitle);
        QCOMPARE(c.safety()->firstAlert().title, allergyTitle);

        // Nothing changed: the pass stays the same one (its time of issue too).
        const QString payload = c.pass()->payload();
        c.card()->load()->refresh();
        QVERIFY(c.settled());
        QCOMPARE(c.pass()->payload(), payload);
        c.pass()->unwatch();
        c.safety()->unwatch();
    }

    // A save sends the form's entries trimmed, keys in order; the card, the
    // pass and the check are made again from the saved card.
    void saveIsFollowedByThePassAndTheCheck()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        c.pass()->watch();
        c.safety()->watch();
        QVERIFY(c.settled());
        const EmergencyRecord before = *c.card()->record();

        EmergencyRecordForm form(*c.card());
        form.startFrom(before);
        form.setProperty("severeAllergies", QStringLiteral("  لا شيء  "));
        form.setProperty("contactPhone", QStringLiteral(" 770000111 "));
        form.setProperty("isOrganDonor", false);
        QSignalSpy saved(&form, &EmergencyRecordForm::saved);
        QVERIFY(form.submit());
        QVERIFY(saved.wait(15000));

        const QList<Json> patches = logged(m_sandbox, "PATCH", cardPath);
        QCOMPARE(patches.size(), qsizetype(1));
        const Json body = Json::parse(patches.constFirst().at("body").get<std::string>());
        QStringList keys;
        for (const auto &item : body.items())
            keys << QString::fromStdString(item.key());
        QCOMPARE(keys, (QStringList{"blood_group", "severe_allergies", "chronic_conditions",
                                    "current_life_support_meds", "emergency_contact_name", "emergency_contact_phone",
                                    "emergency_contact_relation", "critical_notes", "is_organ_donor"}));
        QCOMPARE(body.at("severe_allergies"), "لا شيء");
        QCOMPARE(body.at("emergency_contact_phone"), "770000111");
        QCOMPARE(body.at("is_organ_donor"), false);

        QVERIFY(QTest::qWaitFor([&] { return c.pass()->present() && c.pass()->pass()->icePhone == u"770000111"; },
                                15000));
        QCOMPARE(c.card()->record()->severeAllergies, QStringLiteral("لا شيء"));
        QCOMPARE(c.pass()->pass()->allergies, QStringList{QStringLiteral("لا شيء")});
        QVERIFY(!c.pass()->pass()->isOrganDonor);
        // No allergy left to match: interactions only.
        QVERIFY(QTest::qWaitFor([&] { return !titles(c.safety()->report()).contains(allergyTitle); }, 15000));
        QVERIFY(titles(c.safety()->report()).contains(interactionTitle));

        // The card as it was, for the tests that follow.
        form.startFrom(before);
        QVERIFY(form.submit());
        QVERIFY(saved.wait(15000));
        c.pass()->unwatch();
        c.safety()->unwatch();
    }

    // A refusal keeps the form's entries and the card shown, and says why
    // in the server's words.
    void refusedSaveKeepsEverything()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        c.card()->load()->watch();
        QVERIFY(c.settled());
        const EmergencyRecord before = *c.card()->record();

        EmergencyRecordForm form(*c.card());
        form.startFrom(before);
        form.setProperty("bloodGroup", QStringLiteral("Z+"));
        form.setProperty("criticalNotes", QStringLiteral("ملاحظة جديدة"));
        QSignalSpy refused(&form, &EmergencyRecordForm::refused);
        QVERIFY(form.submit());
        QVERIFY(refused.wait(15000));
        const QString text = refused.constFirst().constFirst().toString();
        QVERIFY2(!text.isEmpty() && text.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))),
                 qPrintable(text));
        QCOMPARE(form.property("bloodGroup").toString(), QStringLiteral("Z+"));
        QCOMPARE(form.property("criticalNotes").toString(), QStringLiteral("ملاحظة جديدة"));
        QCOMPARE(*c.card()->record(), before);
        c.card()->load()->unwatch();
    }

    // A patient without a card: the load says so (not an error to retry),
    // the pass is made without one, and a save creates it.
    void patientWithoutACard()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(secondPhone));
        c.pass()->watch();
        QVERIFY(c.settled());
        QVERIFY(!c.card()->hasRecord());
        QVERIFY(c.card()->hasNoCard());

        QVERIFY(c.pass()->present());
        const HealthPass pass = *c.pass()->pass();
        const UserProfile profile = *c.auth->state().user();
        QCOMPARE(pass.bloodGroup, QStringLiteral("UNKNOWN"));
        QVERIFY(pass.allergies.isEmpty() && pass.chronicConditions.isEmpty());
        QCOMPARE(pass.icePhone, profile.phone);
        QVERIFY(!pass.isOrganDonor);

        EmergencyRecordForm form(*c.card());
        form.startFrom(EmergencyRecord());
        form.setProperty("bloodGroup", QStringLiteral("A-"));
        QSignalSpy saved(&form, &EmergencyRecordForm::saved);
        QVERIFY(form.submit());
        QVERIFY(saved.wait(15000));
        QVERIFY(QTest::qWaitFor([&] { return c.card()->hasRecord(); }, 15000));
        QCOMPARE(c.card()->record()->bloodGroup, QStringLiteral("A-"));
        QVERIFY(!c.card()->hasNoCard());
        QVERIFY(QTest::qWaitFor([&] { return c.pass()->pass()->bloodGroup == u"A-"; }, 15000));
        // The contact phone saved is empty, and the pass says so.
        QCOMPARE(c.card()->record()->contactPhone, QString());
        QCOMPARE(c.pass()->pass()->icePhone, QString());
        c.pass()->unwatch();
    }

    // A failed load (the server's error page) is the load's error, not
    // a missing card; the pass is then made without a card.
    void failedLoadIsNotAMissingCard()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {cardPath.toStdString()}}}));
        c.card()->load()->watch();
        QVERIFY(c.settled());
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(c.card()->load()->isFailed());
        QVERIFY(!c.card()->hasNoCard());
        QVERIFY(!c.card()->hasRecord());
        QVERIFY(c.pass()->present());
        QCOMPARE(c.pass()->pass()->bloodGroup, QStringLiteral("UNKNOWN"));
        c.card()->load()->unwatch();
    }

private:
    test::SandboxProcess m_sandbox;
};

QTEST_MAIN(TestEmergencyFlow)
#include "tst_emergencyflow.moc"

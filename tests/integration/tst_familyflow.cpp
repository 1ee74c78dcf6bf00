// The family vault against the sandbox: a member added through the form is
// listed back with the server's words (its body all texts, trimmed), a blank
// name sends nothing, a member's file read with the patient's own records,
// the vaccination schedules of the patient and of a member (the query key
// only for the member), and nothing asked while signed out.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/family/DependantFileSource.h"
#include "features/family/FamilyMembersSource.h"
#include "features/vaccinations/VaccinationSchedule.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
const std::string familyPath = "api/patient/family/";
const std::string vaccinationsPath = "api/patient/vaccinations/";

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

    FamilyMembersSource *members() { return state->shared<FamilyMembersSource>(); }

    // Waits until a watched load has finished fetching.
    static bool settled(Load *load)
    {
        return QTest::qWaitFor([&] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    // A round trip the server answers, so that nothing sent before is still on its way.
    bool roundTrip(test::SandboxProcess &sandbox)
    {
        const QString probe = QStringLiteral("api/public/doctors/1/schedules/");
        bool answered = false;
        state->api().get(probe)->onFinished(state.get(), [&](const ApiCall &) { answered = true; });
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            return false;
        return QTest::qWaitFor(
            [&] {
                for (const Json &entry : sandbox.requests())
                    if (entry.at("path") == probe.toStdString())
                        return true;
                return false;
            },
            5000);
    }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

QList<Json> logged(test::SandboxProcess &sandbox, const std::string &method, const std::string &path)
{
    QList<Json> entries;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == method && entry.at("path") == path)
            entries.append(entry);
    return entries;
}

const FamilyMember *named(const QList<FamilyMember> &members, const QString &name)
{
    for (const FamilyMember &member : members)
        if (member.fullName == name)
            return &member;
    return nullptr;
}

} // namespace

class TestFamilyFlow : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init() { QVERIFY(m_sandbox.clearRequests()); }

    // Signed out: no members, no file, no schedule, and nothing asked.
    void signedOutAsksNothing()
    {
        Client c(m_sandbox);
        FamilyMembersModel model(*c.members());
        DependantFile file(*c.state->shared<DependantFileSource>(), QStringLiteral("DEP-0002"));
        VaccinationScheduleModel schedule(*c.state->shared<VaccinationScheduleSource>());
        file.load()->watch();
        QVERIFY(c.roundTrip(m_sandbox));
        QCOMPARE(model.count(), 0);
        QVERIFY(file.file().isEmpty());
        QCOMPARE(schedule.count(), 0);
        for (const std::string &path : {familyPath, vaccinationsPath, familyPath + "DEP-0002/dossier/"})
            QVERIFY2(logged(m_sandbox, "GET", path).isEmpty(), path.c_str());
        file.load()->unwatch();
    }

    // An add through the form is listed back; a blank name sends nothing.
    void addedMemberIsListed()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(secondPhone));
        FamilyMembersModel model(*c.members());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(Client::settled(model.load()));
        const int before = model.count();

        FamilyMemberAdder adder(*c.members());
        adder.setProperty("fullName", QStringLiteral("   "));
        QVERIFY(!adder.submit());
        QVERIFY(adder.nameMissing());
        QVERIFY(c.roundTrip(m_sandbox));
        QVERIFY(logged(m_sandbox, "POST", familyPath).isEmpty());

        adder.setProperty("fullName", QStringLiteral("  عمر خالد  "));
        adder.setProperty("relationIndex", 3); // sibling
        adder.setProperty("genderIndex", 0);
        adder.setProperty("age", QStringLiteral(" 12 "));
        QSignalSpy added(&adder, &FamilyMemberAdder::added);
        QVERIFY(adder.submit());
        QVERIFY(!adder.nameMissing());
        QVERIFY(added.wait(15000));

        const QList<Json> posts = logged(m_sandbox, "POST", familyPath);
        QCOMPARE(posts.size(), qsizetype(1));
        const Json body = Json::parse(posts.constFirst().at("body").get<std::string>());
        QCOMPARE(body, Json::parse(R"({"full_name":"عمر خالد","relation_type":"sibling","gender":"M","age":"12"})"));

        QVERIFY(QTest::qWaitFor([&] { return model.count() == before + 1; }, 15000));
        const FamilyMember *member = named(model.records(), QStringLiteral("عمر خالد"));
        QVERIFY(member);
        QCOMPARE(member->relationLabel, QStringLiteral("أخ / أخت"));
        QCOMPARE(member->subtitle(), QStringLiteral("أخ / أخت • العمر: 12 سنة"));
        QVERIFY(!member->dependentId.isEmpty());
        // The list was fetched again after the add.
        QCOMPARE(logged(m_sandbox, "GET", familyPath).size(), qsizetype(2));

        // Its file is there, empty.
        DependantFile file(*c.state->shared<DependantFileSource>(), member->dependentId);
        file.load()->watch();
        QVERIFY(Client::settled(file.load()));
        QVERIFY(file.load()->isReady());
        QVERIFY(file.file().isEmpty());
        file.load()->unwatch();
    }

    // The son's file as the server keeps it, read as the patient's own; another
    // patient's member is a failure, not an empty file.
    void memberFile()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        FamilyMembersModel model(*c.members());
        QVERIFY(Client::settled(model.load()));
        const FamilyMember *son = named(model.records(), QStringLiteral("يوسف محمد أحمد العبسي"));
        QVERIFY(son);
        DependantFile file(*c.state->shared<DependantFileSource>(), son->dependentId);
        file.load()->watch();
        QVERIFY(Client::settled(file.load()));
        const MedicalFile got = file.file();
        QCOMPARE(got.prescriptions.size(), 2);
        QCOMPARE(got.prescriptions.first().dose, QStringLiteral("5 مل"));
        QCOMPARE(got.labResults.size(), 1);
        QVERIFY(got.labResults.first().hasReportFile());
        QCOMPARE(got.radiologyReports.size(), 1);
        QCOMPARE(got.radiologyReports.first().modality, QStringLiteral("أشعة سينية (X-Ray)"));
        file.load()->unwatch();

        Client other(m_sandbox);
        QVERIFY(other.login(secondPhone));
        DependantFile refused(*other.state->shared<DependantFileSource>(), son->dependentId);
        refused.load()->watch();
        QVERIFY(Client::settled(refused.load()));
        QVERIFY(refused.load()->isFailed());
        QCOMPARE(refused.load()->failureText(), QStringLiteral("لم يتم العثور على فرد العائلة"));
        QVERIFY(refused.file().isEmpty());
        refused.load()->unwatch();
    }

    // The patient's own schedule without the query key; a member's with it,
    // each its own request and its own groups.
    void schedules()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone));
        FamilyMembersModel members(*c.members());
        QVERIFY(Client::settled(members.load()));
        const FamilyMember *girl = named(members.records(), QStringLiteral("ريم محمد أحمد العبسي"));
        QVERIFY(girl);

        VaccinationScheduleModel schedule(*c.state->shared<VaccinationScheduleSource>());
        QAbstractItemModelTester tester(&schedule, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(Client::settled(schedule.load()));
        QVERIFY(schedule.count() > 0);
        for (const VaccinationEntry &entry : schedule.rows())
            QVERIFY(entry.ageMonths >= 216);
        QList<Json> asked = logged(m_sandbox, "GET", vaccinationsPath);
        QCOMPARE(asked.size(), qsizetype(1));
        QVERIFY(!asked.constFirst().at("query").contains("patient_id"));

        schedule.setPatientId(girl->dependentId);
        QVERIFY(Client::settled(schedule.load()));
        QCOMPARE(schedule.count(), 10);
        asked = logged(m_sandbox, "GET", vaccinationsPath);
        QCOMPARE(asked.size(), qsizetype(2));
        QCOMPARE(asked.constLast().at("query").at("patient_id"), girl->dependentId.toStdString());

        // Rows by milestone, a heading on the first of each group.
        QStringList headings;
        int previous = -1;
        for (int row = 0; row < schedule.count(); ++row) {
            const QModelIndex index = schedule.index(row);
            const auto entry = index.data(VaccinationScheduleModel::RecordRole).value<VaccinationEntry>();
            QVERIFY(entry.ageMonths >= previous);
            const bool first = index.data(VaccinationScheduleModel::FirstOfGroupRole).toBool();
            QCOMPARE(first, entry.ageMonths != previous);
            if (first)
                headings << index.data(VaccinationScheduleModel::HeadingRole).toString();
            previous = entry.ageMonths;
        }
        QCOMPARE(headings.size(), 7);
        QCOMPARE(headings.constFirst(), QStringLiteral("عند الولادة (حديثي الولادة)"));

        // Back to the patient: the cached schedule, no new request.
        schedule.setPatientId(QString());
        QVERIFY(schedule.count() > 0 && schedule.rows().constFirst().ageMonths >= 216);
        QVERIFY(c.roundTrip(m_sandbox));
        QCOMPARE(logged(m_sandbox, "GET", vaccinationsPath).size(), qsizetype(2));
    }
};

QTEST_MAIN(TestFamilyFlow)
#include "tst_familyflow.moc"

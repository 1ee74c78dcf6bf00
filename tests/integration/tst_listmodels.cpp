// The areas' list models against the sandbox, each under
// QAbstractItemModelTester: the doctor directory page after page as a view
// scrolls, a new search starting again from the first page, and the
// patient's appointments following the sign-in state.
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"
#include "features/appointments/MyAppointmentsModel.h"
#include "features/appointments/PatientAppointments.h"
#include "features/doctors/DoctorDirectory.h"
#include "features/doctors/DoctorListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;

class TestListModels : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    std::unique_ptr<StateContainer> container()
    {
        return std::make_unique<StateContainer>(m_sandbox.containerOptions());
    }

    static QStringList column(const QAbstractItemModel &model, const QByteArray &role)
    {
        const int key = model.roleNames().key(role, -1);
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.index(row, 0).data(key).toString());
        return values;
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void directoryPagesAsTheViewScrolls()
    {
        auto state = container();
        DoctorDirectory *directory = state->shared<DoctorDirectory>();
        DoctorListModel model(*directory);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY_WITH_TIMEOUT(directory->list()->isReady(), 10000);
        // The model tester itself asks for more, as a view does at the end
        // of the list; ask until every page is in.
        QTRY_VERIFY_WITH_TIMEOUT((model.fetchMore({}), !model.canFetchMore({}) && !model.isLoadingMore()), 20000);
        const QStringList ids = column(model, "id");
        QCOMPARE(ids.size(), 42);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 42);

        // A new search replaces the rows with its first page.
        directory->setSpecialty(QStringLiteral("cardiology"));
        QTRY_VERIFY_WITH_TIMEOUT(directory->list()->isReady() && model.rowCount() < 42 && model.rowCount() > 0, 10000);
        for (const QString &specialty : column(model, "specialization"))
            QCOMPARE(specialty.toLower(), QStringLiteral("cardiology"));
    }

    void appointmentsFollowThePatient()
    {
        auto state = container();
        PatientAppointments *patient = state->shared<PatientAppointments>();
        MyAppointmentsModel model(*patient);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Signed out: empty, without a request.
        QTRY_VERIFY_WITH_TIMEOUT(patient->appointments()->isReady(), 10000);
        QCOMPARE(model.rowCount(), 0);

        state->auth()->login(QStringLiteral("774234456"), QStringLiteral("774234456"));
        QTRY_VERIFY_WITH_TIMEOUT(state->auth()->isAuthenticated(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(model.rowCount() > 0, 10000);
        const QStringList doctors = column(model, "doctorName");
        QVERIFY(!doctors.contains(QString()));

        state->auth()->logout();
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 0, 10000);
    }
};

QTEST_MAIN(TestListModels)
#include "tst_listmodels.moc"

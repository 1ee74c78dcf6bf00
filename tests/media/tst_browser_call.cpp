// A video visit between a stock browser and the application: Debian's
// Chromium, headless with a fake camera and microphone, loads the sandbox's
// doctor page and calls; the patient's session of the application (signed in
// as the demo patient, with the GStreamer engine on test sources) answers
// through the relay. Each side must receive the other: the patient's engine
// counts the browser's video frames and audio buffers and its renderer gets
// a frame; the page reports the frames of the patient's video it showed and
// the patient's audio packets (its report, read through the admin channel).
// The patient hangs up, and the page must say so.
#include "ChromiumProcess.h"
#include "GstMediaEngine.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"
#include "features/telemedicine/TelemedicineSession.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// Generous: two cores shared with builds and other tests.
constexpr int kCallTimeoutMs = 90000;

const QString demoPhone = QStringLiteral("774234456");
const QString khaledPhone = QStringLiteral("780000001"); // the demo doctor; the password is the phone
const QString khaledNameAr = QStringLiteral("خالد المقطري");

} // namespace

class TestBrowserCall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void browserDoctorCallsThePatient();

private:
    // The doctor page's latest report, or null (the admin channel).
    Json pageReport(qint64 appointmentId);
    Json callStatus(qint64 appointmentId);

    std::unique_ptr<test::SandboxProcess> m_sandbox;
    QString m_browserErrors; // the browser's error output of the last test, for a failure's log
};

void TestBrowserCall::initTestCase()
{
    // Not a skip: the install script installs the browser, and without it this
    // test would prove nothing.
    if (test::ChromiumProcess::executable().isEmpty())
        QFAIL("chromium is not installed: run scripts/install-deps");
    test::SandboxProcess::Options options;
    options.doctorPort = 0;
    m_sandbox = std::make_unique<test::SandboxProcess>(options);
    QVERIFY(m_sandbox->start());
    QVERIFY(m_sandbox->doctorBaseUrl().isValid());
}

void TestBrowserCall::cleanup()
{
    if (QTest::currentTestFailed() && !m_browserErrors.isEmpty())
        qWarning("--- chromium's error output ---\n%s\n-------------------------------", qPrintable(m_browserErrors));
    m_browserErrors.clear();
}

Json TestBrowserCall::pageReport(qint64 appointmentId)
{
    const Json queued = m_sandbox->admin("GET", QStringLiteral("__admin/telemedicine/%1").arg(appointmentId));
    return queued.is_object() && queued.contains("doctor_report") ? queued["doctor_report"] : Json(nullptr);
}

Json TestBrowserCall::callStatus(qint64 appointmentId)
{
    const Json queued = m_sandbox->admin("GET", QStringLiteral("__admin/telemedicine/%1").arg(appointmentId));
    return queued.is_object() && queued.contains("session") ? queued["session"] : Json(nullptr);
}

void TestBrowserCall::browserDoctorCallsThePatient()
{
    // The patient signs in through the application's own services.
    StateContainer state(m_sandbox->containerOptions());
    QSignalSpy checked(state.auth(), &AuthService::sessionChecked);
    checked.wait(5000);
    std::optional<bool> signedIn;
    state.auth()->login(demoPhone, demoPhone, [&](bool ok) { signedIn = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(signedIn.has_value(), 20000);
    QVERIFY(*signedIn);

    // The demo patient's coming visit with the demo doctor, from the
    // application's list of appointments.
    ListLoad<Appointment> *appointments = state.shared<PatientAppointments>()->appointments();
    appointments->watch();
    QTRY_VERIFY_WITH_TIMEOUT(appointments->isReady(), 20000);
    qint64 appointmentId = 0;
    for (const Appointment &a : appointments->value().items)
        if (a.status == QLatin1String("scheduled") && a.doctorName.contains(khaledNameAr))
            appointmentId = a.id;
    QVERIFY2(appointmentId > 0, "the demo patient has no scheduled visit with the demo doctor");

    // The patient's side: the application's session over the real engine.
    telemedicine::GstMediaEngine *engine = nullptr; // owned by the session until it ends
    QVideoSink remoteSink;
    int remoteFramesShown = 0;
    QVideoFrame lastRemoteFrame;
    connect(&remoteSink, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame &frame) {
        ++remoteFramesShown;
        lastRemoteFrame = frame;
    });
    TelemedicineSession session(state.api(), [&engine]() -> std::unique_ptr<telemedicine::MediaEngine> {
        auto made = std::make_unique<telemedicine::GstMediaEngine>(telemedicine::GstMediaEngine::loopbackTestSources());
        engine = made.get();
        return made;
    });
    session.setAppointmentId(QString::number(appointmentId));
    session.setIceServers({});
    session.setRemoteVideoSink(&remoteSink);
    session.startSession();
    QTRY_VERIFY_WITH_TIMEOUT(!session.isConnecting() || !session.failure().isEmpty(), 30000);
    QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
    QVERIFY(engine);

    // The doctor's side: the stock browser on the doctor's page, calling at once.
    QUrl page = m_sandbox->doctorBaseUrl().resolved(QUrl(QStringLiteral("doctor/")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phone"), khaledPhone);
    query.addQueryItem(QStringLiteral("password"), khaledPhone);
    query.addQueryItem(QStringLiteral("appointment"), QString::number(appointmentId));
    query.addQueryItem(QStringLiteral("autostart"), QStringLiteral("1"));
    page.setQuery(query);
    test::ChromiumProcess browser; // killed with its whole process group on every way out
    const bool started = browser.start(page);
    m_browserErrors = browser.errorText();
    QVERIFY2(started, qPrintable(browser.errorText()));
    const auto noteBrowser = [&] { m_browserErrors = browser.errorText(); };

    // The browser's offer reached the patient, who joined its media.
    QTRY_VERIFY_WITH_TIMEOUT((noteBrowser(), session.remoteJoined()), kCallTimeoutMs);
    QVERIFY(browser.isRunning());
    // The browser's video and audio arrive at the patient's engine...
    QTRY_VERIFY_WITH_TIMEOUT(engine->stats().remoteVideoFrames > 0, kCallTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(engine->stats().remoteAudioBuffers > 0, kCallTimeoutMs);
    // ... and its picture reaches the patient's renderer.
    QTRY_VERIFY_WITH_TIMEOUT(remoteFramesShown > 0, kCallTimeoutMs);
    QVERIFY(lastRemoteFrame.isValid());
    QVERIFY(lastRemoteFrame.width() > 0 && lastRemoteFrame.height() > 0);

    // The page shows the patient's video and receives the patient's audio.
    const auto reportedFrames = [&]() -> qint64 {
        const Json report = pageReport(appointmentId);
        return report.is_object() && report["remote_video_frames"].is_number_integer()
            ? report["remote_video_frames"].get<qint64>()
            : -1;
    };
    const auto reportedAudioConnected = [&] {
        const Json report = pageReport(appointmentId);
        return report.is_object() && report["remote_audio"] == true && report["state"] == "connected";
    };
    QTRY_VERIFY_WITH_TIMEOUT(reportedFrames() > 0, kCallTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(reportedAudioConnected(), kCallTimeoutMs);
    QCOMPARE(pageReport(appointmentId)["attempt"], 1);
    // Frames keep coming: a later report counts more than an earlier one.
    const qint64 framesBefore = reportedFrames();
    QTRY_VERIFY_WITH_TIMEOUT(reportedFrames() > framesBefore, kCallTimeoutMs);
    noteBrowser();

    // The patient hangs up; the page notices and says so.
    session.endSession();
    QVERIFY(session.isReleased());
    engine = nullptr; // gone with the session's release
    QTRY_COMPARE_WITH_TIMEOUT(callStatus(appointmentId)["ended_by"], Json("patient"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(pageReport(appointmentId)["state"], Json("patient-ended"), kCallTimeoutMs);
    noteBrowser();
    QVERIFY(browser.isRunning());
    browser.stop();
    QVERIFY(!browser.isRunning());
}

QTEST_MAIN(TestBrowserCall)
#include "tst_browser_call.moc"

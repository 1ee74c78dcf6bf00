// The call screen over the sandbox, signed in as the demo patient, with a
// recording media engine: waiting for the doctor, the doctor's picture, the
// controls, the hang-up question, and what leaving sends and releases.
#include "RecordingMediaEngine.h"
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "core/navigation/AppRouter.h"
#include "features/telemedicine/TelemedicineSession.h"

#include <QtTest>

using namespace qelora;
using namespace qelora::test;

namespace {

const QString demoPhone = QStringLiteral("774234456");

// The demo patient's upcoming visit.
QString scheduledVisit(SandboxProcess &sandbox)
{
    // A reply without an appointments list falls back to an empty array, so the loop finds nothing
    // and the result is an empty string. With several scheduled visits, the first in the server's
    // order is taken.
    const auto record = patientRequest(sandbox, demoPhone, "GET", QStringLiteral("api/patient/my-health-record/"));
    for (const auto &appointment : record.value("appointments", nlohmann::ordered_json::array()))
        if (appointment.value("status", "") == "scheduled")
            return QString::number(appointment.value("id", 0));
    return {};
}

} // namespace

class VideoCallScreensTest : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    QString visit;
    // Belongs to the test object rather than the engine, so entries such as "destroyed" can still
    // be read once the engine is gone.
    QStringList log;
    // Not owned: the factory hands the engine over to its caller, so this pointer is good only
    // while the call keeps that engine alive.
    RecordingEngine *engine = nullptr;
    // Copied into an engine when the factory makes it; changing it later affects only engines made
    // afterwards.
    bool noCamera = false;

    std::unique_ptr<QuickHarness> open()
    {
        log.clear();
        engine = nullptr;
        // Must be installed before the screen opens, so that the call picks up the recording
        // engine. The raw pointer is taken before ownership leaves with the return.
        setMediaEngineFactory([this] {
            auto made = std::make_unique<RecordingEngine>(&log);
            made->noCamera = noCamera;
            engine = made.get();
            return made;
        });
        return openOverSandbox(sandbox, QStringLiteral("/telemedicine/") + visit, demoPhone);
    }
    QList<nlohmann::ordered_json> endNotices()
    {
        // The sandbox is shared by all the tests here, so callers compare this count with one
        // taken earlier instead of expecting an absolute number.
        return loggedRequests(sandbox, "POST", "api/telemedicine/session/" + visit.toStdString() + "/status/");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sandbox.start());
        visit = scheduledVisit(sandbox);
        QVERIFY(!visit.isEmpty());
    }
    // The installed factory captures this object, so it is replaced with an empty one before the
    // object goes away.
    void cleanupTestCase() { setMediaEngineFactory({}); }

    void waitsThenShowsTheDoctor()
    {
        auto h = open();
        QVERIFY(h);
        ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("waitingPanel"));
        QVERIFY(!s.shown("connectingPanel"));
        QVERIFY(!s.shown("remoteVideo"));
        QVERIFY(s.text("virtualClinicTitle").startsWith(QStringLiteral("عيادة ")));
        QVERIFY(s.shown("localPreview"));
        // The clock already runs while the patient waits. U+2066 and U+2069 isolate the digits as
        // left-to-right inside the Arabic layout.
        QTRY_COMPARE(s.text("callClock"), QStringLiteral("\u206600:01\u2069"));

        // The doctor's video arrives: it replaces the waiting panel.
        QVERIFY(engine);
        // Sound alone must not replace the waiting panel; only the video track does.
        engine->onRemoteTrack(telemedicine::TrackKind::Audio);
        QVERIFY(s.shown("waitingPanel"));
        engine->onRemoteTrack(telemedicine::TrackKind::Video);
        QTRY_VERIFY(s.shown("remoteVideo"));
        QVERIFY(!s.shown("waitingPanel"));

        // The microphone and the camera, and their names for screen readers.
        s.click("micButton");
        // The label names what the next click will do: once muted, it offers to turn the
        // microphone on.
        QTRY_COMPARE(s.find("micButton")->property("text").toString(), QStringLiteral("تشغيل الميكروفون"));
        s.click("cameraButton");
        QTRY_COMPARE(s.find("cameraButton")->property("text").toString(), QStringLiteral("تشغيل الكاميرا"));
        QVERIFY(!s.find("localVideo")->isVisible());
        s.click("micButton");
        QTRY_COMPARE(s.find("micButton")->property("text").toString(), QStringLiteral("كتم الميكروفون"));
        QVERIFY(log.contains("setTrackEnabled audio0 0"));
        QVERIFY(log.contains("setTrackEnabled video0 0"));
        QVERIFY(log.contains("setTrackEnabled audio0 1"));
    }

    // "متابعة المكالمة" changes nothing; "إنهاء المكالمة" tells the server,
    // releases the camera and goes back.
    void hangUpAsksFirst()
    {
        auto h = open();
        QVERIFY(h);
        ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("waitingPanel"));
        const auto before = endNotices().size();
        s.click("hangUpButton");
        QTRY_VERIFY(s.shown("dismissButton"));
        QCOMPARE(s.find("dismissButton")->property("text").toString(), QStringLiteral("متابعة المكالمة"));
        s.click("dismissButton");
        QTRY_VERIFY(!s.shown("dismissButton"));
        // A notice sent by mistake could still be on its way; a round trip to the server first
        // makes the unchanged count meaningful.
        QVERIFY(h->roundTrip());
        QCOMPARE(endNotices().size(), before);
        QVERIFY(!log.contains("destroyed"));

        s.click("hangUpButton");
        QTRY_VERIFY(s.shown("confirmButton"));
        s.click("confirmButton");
        QTRY_VERIFY(s.page() && s.page()->objectName() != QLatin1String("videoCallScreen"));
        // The notice travels asynchronously, hence the wait; exactly one more is expected,
        // although the question was opened twice.
        QTRY_COMPARE(endNotices().size(), before + 1);
        QVERIFY(log.contains("releaseLocalMedia"));
        QVERIFY(log.contains("destroyed"));
    }

    // Going back sends no end notice but still releases the camera.
    void backReleasesWithoutNotice()
    {
        auto h = open();
        QVERIFY(h);
        ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("waitingPanel"));
        const auto before = endNotices().size();
        h->router()->back();
        QTRY_VERIFY(log.contains("destroyed"));
        // Exactly one stop: the track is neither left running nor stopped a second time during
        // teardown.
        QCOMPARE(log.count("stopTrack audio0"), 1);
        QVERIFY(h->roundTrip());
        QCOMPARE(endNotices().size(), before);
    }

    void noCameraSaysSoAndRetries()
    {
        noCamera = true;
        auto h = open();
        // Reset once the first engine has copied the flag, so an engine made for the retry finds a
        // camera.
        noCamera = false;
        QVERIFY(h);
        ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("retryCallButton"));
        QVERIFY(s.text("connectingText").contains(QStringLiteral("الكاميرا")));
        QVERIFY(!s.shown("waitingPanel"));
        QVERIFY(!s.shown("callControls"));
        s.click("retryCallButton");
        QTRY_VERIFY(s.shown("waitingPanel"));
        // One failed attempt plus one retry; open() emptied the log, so earlier tests add nothing.
        QCOMPARE(log.count("openUserMedia"), 2);
    }
};

QTEST_MAIN(VideoCallScreensTest)
#include "tst_videocall_screens.moc"

// The patient's side of a video visit against a relay that this test plays
// (a plain-HTTP fake answering by path) and a media engine that records what
// it is asked to do: the order of the steps, what is sent, what is released.
#include "FakeHttpServer.h"
#include "RecordingMediaEngine.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"
#include "features/telemedicine/SignalMessage.h"
#include "features/telemedicine/TelemedicineSession.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;
using namespace telemedicine;
using qelora::test::RecordingEngine;

namespace {

// Plays whole video visits through a real TelemedicineSession, with only the HTTP peer and the
// media engine replaced. A Relay queues signal batches and keeps what was sent to it, and a Call
// wires a StateContainer, the session and the engine to that relay. A test fills the batches,
// starts the call, polls by hand, then compares the engine's log with the relay's requests. The
// two records meet in answersSent, through which the engine stamps each added candidate with the
// number of answers posted so far. The relay must be built before the Call and outlive it, as the
// Call's callbacks hold a reference to it.
Json offer(const char *sdp) { return Json{{"sdp_type", "offer"}, {"payload", {{"sdp", sdp}, {"type", "offer"}}}}; }
// The mid is fixed at "0" and only the line index varies, so candidate("c2", 1) shows up in the
// engine's log as "addIceCandidate c2 0 1".
Json candidate(const char *text, int index = 0)
{
    return Json{{"sdp_type", "ice_candidate"}, {"payload", {{"candidate", text}, {"sdpMid", "0"}, {"sdpMLineIndex", index}}}};
}

// The relay: each GET of the signal path hands out the next queued batch
// (then empty lists); every POST succeeds.
struct Relay
{
    // The handler captures this, so a Relay has to stay where it was built; tests hand it around
    // by reference.
    Relay()
    {
        server.setHandler([this](const test::FakeHttpServer::Request &request) {
            test::FakeHttpServer::Reply reply;
            // Matches on the end of the path, so the appointment id plays no part. Anything else,
            // such as a status POST or the probe GET, gets a bare success without data.
            if (request.method == "GET" && request.path.endsWith("/signal/")) {
                // takeFirst() must not be called on an empty list, hence the check. With two
                // batches queued, the third GET and later ones get [].
                Json data = batches.isEmpty() ? Json::array() : batches.takeFirst();
                reply.body = QByteArray::fromStdString(Json{{"status", "success"}, {"data", data}}.dump());
            } else {
                reply.body = R"({"status": "success"})";
            }
            return reply;
        });
    }
    // Matches by path suffix and keeps the order of the server's log. A suffix of "/" therefore
    // finds requests to every path that ends in a slash.
    QList<test::FakeHttpServer::Request> requests(const QByteArray &method, const QByteArray &pathEnd) const
    {
        QList<test::FakeHttpServer::Request> found;
        for (const auto &r : server.requests())
            if (r.method == method && r.path.endsWith(pathEnd))
                found.append(r);
        return found;
    }
    // Counts only answers: a candidate goes to the same path by POST but adds 0, and so does a
    // body without "sdp_type".
    int answersPosted() const
    {
        int n = 0;
        for (const auto &r : requests("POST", "/signal/"))
            n += Json::parse(r.body.toStdString()).value("sdp_type", "") == "answer";
        return n;
    }
    test::FakeHttpServer server;
    QList<Json> batches;
};

// One patient's app with a session for appointment 41. Its callbacks capture this, so it must not
// be moved after construction.
struct Call
{
    // noCamera is handed to every engine the factory makes, so a retry within the same Call meets
    // the same missing camera.
    explicit Call(Relay &relay, bool noCamera = false)
    {
        StateContainer::Options options;
        options.api.baseUrl = relay.server.baseUrl();
        options.api.signingKey = "k";
        options.api.tls = QSslConfiguration::defaultConfiguration();
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        // Has to exist before the session, which is built on its api().
        state = std::make_unique<StateContainer>(std::move(options));
        // The session calls this factory when it needs an engine, not here, so whatever it
        // captures must still be alive during a later start.
        session = std::make_unique<TelemedicineSession>(state->api(), [this, &relay, noCamera] {
            auto e = std::make_unique<RecordingEngine>(&log);
            e->noCamera = noCamera;
            // Evaluated when the engine asks, not when it is made; that makes the "answers-sent"
            // number in the log a proof of order.
            e->answersSent = [&relay] { return relay.answersPosted(); };
            engine = e.get();
            return e;
        });
        session->setAppointmentId(QStringLiteral("41"));
        session->setIceServers({});
        // One hour, far longer than any wait in these tests, so the number of GETs depends on
        // pollSignals() alone. Tests of the timer itself set 20 ms instead.
        session->setPollInterval(60 * 60 * 1000); // the test polls by hand
    }
    // True once the session stops connecting within 5 seconds. A start that fails stays in the
    // connecting state, so this would wait out the time and return false; the no-camera test calls
    // startSession() itself for that reason.
    bool started()
    {
        session->startSession();
        return QTest::qWaitFor([this] { return !session->isConnecting(); }, 5000);
    }
    // Polls once and waits until the reply has been applied.
    void pollAndSettle(Relay &relay, int expectedGets)
    {
        session->pollSignals();
        // expectedGets is the total since the relay was made, not the number for this poll: a test
        // that polls twice passes 1, then 2.
        QTRY_COMPARE_WITH_TIMEOUT(int(relay.requests("GET", "/signal/").size()), expectedGets, 5000);
        // The relay counts a request on arrival, before the session has its reply. The pause lets
        // the reply travel back and be applied, which matters most when the test then expects that
        // nothing happened.
        QTest::qWait(50);
    }
    // Leaves out the lines written by a normal start, so tests list only what follows it. Right
    // after started() the log holds four lines and this returns none.
    QStringList engineSteps() const
    {
        QStringList steps;
        for (const QString &line : log)
            if (!line.startsWith(QLatin1String("openUserMedia")) && !line.startsWith(QLatin1String("createConnection"))
                && !line.startsWith(QLatin1String("addTrack")))
                steps.append(line);
        return steps;
    }
    QStringList log; // outlives the engine, which writes to it while released
    // Declared before the session so that it is destroyed after it; the session uses its api().
    std::unique_ptr<StateContainer> state;
    std::unique_ptr<TelemedicineSession> session;
    RecordingEngine *engine = nullptr;
};

} // namespace

// Each test that needs a call builds its own Relay and Call, so no queued batch, log line or
// request carries over to the next.
class TelemedicineTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs the raw "data" value of a reply with one text line per message expected from
    // it; readsMessages() turns the parsed messages into the same lines.
    void readsMessages_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("read");
        const auto row = [](const char *name, const char *data, QStringList read) {
            QTest::newRow(name) << QByteArray(data) << read;
        };
        row("null data", "null", {});
        row("not a list", R"({"sdp_type": "offer"})", {});
        row("offer and answer",
            R"([{"sdp_type": "offer", "payload": {"sdp": "v=0 o", "type": "offer"}},
                {"sdp_type": "answer", "payload": {"sdp": "v=0 a", "type": "answer"}}])",
            {"offer offer v=0 o", "answer answer v=0 a"});
        // The index arrives as the text "1" and must be read as the number 1, the last part of the
        // expected line.
        row("candidate, index as text",
            R"([{"sdp_type": "ice_candidate", "payload": {"candidate": "candidate:1 1 UDP 1 127.0.0.1 5000 typ host", "sdpMid": "0", "sdpMLineIndex": "1"}}])",
            {"candidate candidate:1 1 UDP 1 127.0.0.1 5000 typ host|0|1"});
        // A missing mid becomes empty text and a missing index 0, which gives "c||0".
        row("candidate without mid or index",
            R"([{"sdp_type": "ice_candidate", "payload": {"candidate": "c"}}])", {"candidate c||0"});
        // Six entries in, six out: a bare number, an unknown type, an offer without payload, one
        // without sdp and a candidate that is not text each become "other", and the valid answer
        // keeps the sixth place.
        row("malformed messages stay in place as skipped ones",
            R"([7, {"sdp_type": "renegotiate", "payload": {}}, {"sdp_type": "offer"},
                {"sdp_type": "offer", "payload": {"type": "offer"}}, {"sdp_type": "ice_candidate", "payload": {"candidate": 5}},
                {"sdp_type": "answer", "payload": {"sdp": "v=0 a", "type": "answer"}}])",
            {"other", "other", "other", "other", "other", "answer answer v=0 a"});
    }
    void readsMessages()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, read);
        QStringList got;
        for (const SignalMessage &m : readSignalMessages(Json::parse(data.toStdString()))) {
            switch (m.kind) {
            case SignalMessage::Kind::Offer: got << "offer " + m.description.type + " " + m.description.sdp; break;
            case SignalMessage::Kind::Answer: got << "answer " + m.description.type + " " + m.description.sdp; break;
            case SignalMessage::Kind::IceCandidate:
                got << QStringLiteral("candidate %1|%2|%3").arg(m.candidate.candidate, m.candidate.sdpMid).arg(m.candidate.sdpMLineIndex);
                break;
            case SignalMessage::Kind::Other: got << "other"; break;
            }
        }
        QCOMPARE(got, read);
    }

    // The index is written as a number, though reading also accepts text. The paths carry no
    // leading slash; the base URL supplies it, as the path checked in hangingUpSendsTheEndNotice
    // shows.
    void writesMessages()
    {
        const Json answer = answerSignal({QStringLiteral("v=0 x"), QStringLiteral("answer")});
        QCOMPARE(answer, Json::parse(R"({"sdp_type": "answer", "payload": {"sdp": "v=0 x", "type": "answer"}})"));
        const Json c = candidateSignal({QStringLiteral("candidate:9"), QStringLiteral("1"), 1});
        QCOMPARE(c, Json::parse(R"({"sdp_type": "ice_candidate", "payload": {"candidate": "candidate:9", "sdpMid": "1", "sdpMLineIndex": 1}})"));
        QCOMPARE(endSessionBody(), Json::parse(R"({"action": "end"})"));
        QCOMPARE(signalPath("41"), QStringLiteral("api/telemedicine/session/41/signal/"));
        QCOMPARE(sessionStatusPath("41"), QStringLiteral("api/telemedicine/session/41/status/"));
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("65") << qint64(65) << "01:05";
        QTest::newRow("3599") << qint64(3599) << "59:59";
        // Minutes never roll over into hours: 3600 / 60 gives "60:00", and 6000 / 60 gives
        // "100:00", where the minutes simply grow a third digit.
        QTest::newRow("3600") << qint64(3600) << "60:00";
        QTest::newRow("over 99 minutes") << qint64(6000) << "100:00";
    }
    void durationText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(callDurationText(seconds), text);
    }

    void startsAudioBeforeVideo()
    {
        Relay relay;
        Call call(relay);
        QVERIFY(call.started());
        // Compares the raw log, because engineSteps() would drop exactly these lines.
        QCOMPARE(call.log, (QStringList{"openUserMedia", "createConnection", "addTrack audio0", "addTrack video0"}));
        QVERIFY(call.session->failure().isEmpty());
    }

    // The answer reaches the relay before any candidate of the same reply is
    // added, and each message is applied once, in order.
    void answersBeforeAddingCandidates()
    {
        Relay relay;
        relay.batches = {Json::array({offer("v=0 doctor"), candidate("c1"), candidate("c2", 1)})};
        Call call(relay);
        QVERIFY(call.started());
        call.pollAndSettle(relay, 1);
        // Three steps for the offer plus one for each of the two candidates.
        QTRY_COMPARE(call.engineSteps().size(), 5);
        // "answers-sent=1" on both candidates shows that the relay already had the answer; a
        // candidate added too early would read 0.
        QCOMPARE(call.engineSteps(), (QStringList{"setRemoteDescription offer v=0 doctor", "createAnswer",
                                                 "setLocalDescription answer", "addIceCandidate c1 0 0 answers-sent=1",
                                                 "addIceCandidate c2 0 1 answers-sent=1"}));
        const auto posts = relay.requests("POST", "/signal/");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(Json::parse(posts.first().body.toStdString()),
                 Json::parse(R"({"sdp_type": "answer", "payload": {"sdp": "v=0 answer", "type": "answer"}})"));
    }

    // Candidates that arrive before the offer are kept, not lost, and a
    // refused message does not take the rest of its reply with it.
    void keepsEarlyCandidatesAndSurvivesARefusal()
    {
        Relay relay;
        // Two batches, so the early candidate and the offer come from different polls.
        relay.batches = {Json::array({candidate("early")}),
                         Json::array({offer("v=0 doctor"), candidate("bad one"), candidate("late")})};
        Call call(relay);
        QVERIFY(call.started());
        call.pollAndSettle(relay, 1);
        QCOMPARE(call.engineSteps(), QStringList{}); // nothing can be applied before the offer
        call.pollAndSettle(relay, 2);
        QTRY_COMPARE(call.engineSteps().size(), 6);
        // The held candidate goes in first, ahead of those that came with the offer. The refused
        // one is logged too, and "late" after it shows that the batch went on.
        QCOMPARE(call.engineSteps(), (QStringList{"setRemoteDescription offer v=0 doctor", "createAnswer",
                                                 "setLocalDescription answer", "addIceCandidate early 0 0 answers-sent=1",
                                                 "addIceCandidate bad one 0 0 answers-sent=1",
                                                 "addIceCandidate late 0 0 answers-sent=1"}));
    }

    void nullDataAppliesNothingAndPollingGoesOn()
    {
        Relay relay;
        Call call(relay);
        // Replaces the relay's own handler, so the batches are out of play and every request gets
        // null data. requests() still works, since it reads the server's log.
        relay.server.setHandler([](const test::FakeHttpServer::Request &) {
            return test::FakeHttpServer::Reply{200, R"({"status": "success", "data": null})", "application/json"};
        });
        QVERIFY(call.started());
        call.session->setPollInterval(20);
        call.session->startSession(); // a no-op once started
        QTRY_VERIFY(relay.requests("GET", "/signal/").size() >= 1);
        call.session->pollSignals();
        // The first timer poll and the one by hand make two at most, so a third GET means the
        // timer kept running after null data.
        QTRY_VERIFY_WITH_TIMEOUT(relay.requests("GET", "/signal/").size() >= 3, 10000);
        QCOMPARE(call.engineSteps(), QStringList{});
    }

    void togglesTracks()
    {
        Relay relay;
        Call call(relay);
        QVERIFY(call.started());
        call.session->toggleMic();
        QVERIFY(call.session->isMicMuted());
        call.session->toggleMic();
        QVERIFY(!call.session->isMicMuted());
        call.session->toggleCamera();
        QVERIFY(call.session->isCameraOff());
        call.session->switchCamera();
        // The last figure is the enabled flag, the reverse of muted: muting logs 0 and unmuting 1.
        // Switching cameras reaches the engine even while the camera is off.
        QCOMPARE(call.engineSteps(), (QStringList{"setTrackEnabled audio0 0", "setTrackEnabled audio0 1",
                                                 "setTrackEnabled video0 0", "switchCamera video0"}));
    }

    // Leaving without hanging up: no end notice, every track stopped (audio
    // first), the media and connection released, once.
    void leavingReleasesOnceWithoutNotice()
    {
        Relay relay;
        Call call(relay);
        QVERIFY(call.started());
        // Attached after the start, so it counts only what releasing emits.
        QSignalSpy changed(call.session.get(), &TelemedicineSession::changed);
        call.session->releaseSession();
        call.session->releaseSession();
        QCOMPARE(changed.size(), 1);
        // The second release adds no step and no signal. "destroyed" is written as the engine goes
        // away, so the log also proves that the session let go of it.
        QCOMPARE(call.engineSteps(), (QStringList{"stopTrack audio0", "stopTrack video0", "releaseLocalMedia",
                                                 "closeConnection", "destroyed"}));
        call.session->toggleMic(); // nothing left to toggle
        QVERIFY(!call.session->isMicMuted());
        call.session->pollSignals(); // released: does not poll
        // A round trip the relay answers, then its log: no end notice, no poll.
        ApiCall *probe = call.state->api().get(QStringLiteral("api/probe/"));
        QSignalSpy finished(probe, &ApiCall::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(relay.requests("POST", "/status/").size(), 0);
        QCOMPARE(relay.requests("GET", "/signal/").size(), 0);
    }

    void hangingUpSendsTheEndNotice()
    {
        Relay relay;
        Call call(relay);
        QVERIFY(call.started());
        call.session->endSession();
        // Checked with no event loop in between: the session is released at once and does not wait
        // for the notice to be answered, which is why the POST below needs a timed wait.
        QVERIFY(call.session->isReleased());
        QTRY_COMPARE(relay.requests("POST", "/status/").size(), 1);
        const auto end = relay.requests("POST", "/status/").first();
        QCOMPARE(end.path, QByteArray("/api/telemedicine/session/41/status/"));
        QCOMPARE(Json::parse(end.body.toStdString()), endSessionBody());
        QVERIFY(call.log.contains("destroyed"));
    }

    // Without a camera the call stops at its start, says why, and sends
    // nothing; a retry starts again.
    void noCameraStopsTheStart()
    {
        Relay relay;
        Call call(relay, true);
        // Short enough that a poll timer started by mistake would show in the relay's log during
        // the probe.
        call.session->setPollInterval(20);
        call.session->startSession();
        QTRY_VERIFY(!call.session->failure().isEmpty());
        // A failed start still counts as connecting, so failure() is what tells it from one in
        // progress.
        QVERIFY(call.session->isConnecting());
        QVERIFY(call.session->failure().contains(QStringLiteral("الكاميرا")));
        ApiCall *probe = call.state->api().get(QStringLiteral("api/probe/"));
        QSignalSpy finished(probe, &ApiCall::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(relay.requests("GET", "/signal/").size(), 0);
        // The suffix "/" covers the signal and the status path at once.
        QCOMPARE(relay.requests("POST", "/").size(), 0);
        call.engine = nullptr;
        call.session->startSession();
        // count() matches whole lines: one from the failed start and one from the retry.
        QTRY_COMPARE(call.log.count("openUserMedia"), 2);
    }

    // A session whose screen closes during the start does nothing afterwards.
    void releasedDuringStartStaysReleased()
    {
        Relay relay;
        Call call(relay);
        call.session->startSession();
        // Follows the start without returning to the event loop, so the rest of the start finds
        // the session already released.
        call.session->releaseSession();
        // Gives the interrupted start time to go on, if it were going to.
        QTest::qWait(50);
        QVERIFY(call.session->isConnecting());
        QVERIFY(!call.log.contains("createConnection"));
    }
};

QTEST_MAIN(TelemedicineTest)
#include "tst_telemedicine.moc"

// The GStreamer media engine: two real engines in one process call each other
// over loopback with test sources (a test pattern, a tone, a silent speaker),
// and the error paths that must report rather than crash.
#include "GstMediaEngine.h"

#include <QColor>
#include <QDir>
#include <QLibrary>
#include <QImage>
#include <QRegularExpression>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <memory>

using namespace telemedicine;

namespace {

// Upper limit for one wait, not for a whole test. The QTRY macros return as soon as their
// condition holds, so the size matters only to a run that fails.
constexpr int kMediaTimeoutMs = 60000;


// Rewrites one payload type of an SDP text: the media line's format list and
// the rtpmap, fmtp and rtcp-fb lines that name it.
QString renumberPayload(const QString &sdp, int from, int to)
{
  // Splitting and joining on the same CRLF keeps the empty last piece, so the text's final line
  // break survives.
  QStringList lines = sdp.split(QStringLiteral("\r\n"));
  const QString old = QString::number(from);
  const QString now = QString::number(to);
  // The lookahead demands white space after the number without consuming it, so renumbering 9
  // leaves "a=rtpmap:96 ..." alone and the space stays in the line.
  const QRegularExpression attribute(QStringLiteral("^a=(rtpmap|fmtp|rtcp-fb):%1(?=\\s)").arg(from));
  for (QString &line : lines) {
    if (line.startsWith(QLatin1String("m="))) {
      QStringList parts = line.split(QLatin1Char(' '));
      // In "m=video 9 UDP/TLS/RTP/SAVPF 96 97" the parts 0 to 2 are kind, port and protocol; the
      // formats start at 3. Starting earlier could rewrite a port that equals the payload number.
      for (int i = 3; i < parts.size(); ++i)
        if (parts[i] == old)
          parts[i] = now;
      line = parts.join(QLatin1Char(' '));
    } else {
      // The captured name is put back, so with 96 to 120 "a=rtpmap:96 VP8/90000" becomes
      // "a=rtpmap:120 VP8/90000", and an fmtp line stays an fmtp line.
      line.replace(attribute, QStringLiteral("a=\\1:%1").arg(to));
    }
  }
  return lines.join(QStringLiteral("\r\n"));
}

// The payload types on the media line of a kind ("video", "audio").
QStringList mediaFormats(const QString &sdp, const QString &kind)
{
  for (const QString &line : sdp.split(QStringLiteral("\r\n"))) {
    // Only the first media line of the kind counts. "m=audio 9 UDP/TLS/RTP/SAVPF 111 63" gives
    // "111" and "63"; without such a line the list is empty.
    if (line.startsWith(QStringLiteral("m=%1 ").arg(kind)))
      return line.split(QLatin1Char(' ')).mid(3);
  }
  return {};
}

// Samples every eighth pixel both ways, 40 by 30 points for a 320x240 frame, and fails on the
// first channel above 40. The margin is needed because VP8 is lossy and black does not come back
// as exact zero. A missing frame counts as not black, so a caller testing for the opposite must
// first know that a frame arrived.
bool nearlyBlack(const QVideoFrame &frame)
{
  if (!frame.isValid())
    return false;
  const QImage image = frame.toImage();
  if (image.isNull())
    return false;
  for (int y = 0; y < image.height(); y += 8) {
    for (int x = 0; x < image.width(); x += 8) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 40 || c.green() > 40 || c.blue() > 40)
        return false;
    }
  }
  return true;
}

// One side of a call: an engine, its two renderers and what it reported.
struct Peer {
  // The sinks and callbacks are in place before any media is opened, so the first frame and the
  // first candidate are counted. The lambdas hold this, so a Peer must stay at its address for as
  // long as its engine lives.
  explicit Peer(const MediaSources &sources = GstMediaEngine::loopbackTestSources())
      : engine(std::make_unique<GstMediaEngine>(sources))
  {
    engine->attachLocalVideo(&localSink);
    engine->attachRemoteVideo(&remoteSink);
    QObject::connect(&remoteSink, &QVideoSink::videoFrameChanged, [this] { ++remoteFramesShown; });
    QObject::connect(&localSink, &QVideoSink::videoFrameChanged, [this] { ++localFramesShown; });
    engine->onRemoteTrack = [this](TrackKind kind) {
      remoteKinds << kind;
      // The flag only ever goes from false to true: one callback on a wrong thread is still
      // visible when the test checks it at the end.
      offThread = offThread || QThread::currentThread() != qApp->thread();
    };
    engine->onLocalCandidate = [this](const IceCandidate &c) {
      candidates << c;
      offThread = offThread || QThread::currentThread() != qApp->thread();
    };
  }
  // The engine goes first, while the sinks and lists its callbacks write to still exist. Left to
  // the members' reverse order, candidates, remoteKinds and media would be destroyed before it.
  ~Peer() { engine.reset(); }

  QVideoSink localSink;
  QVideoSink remoteSink;
  std::unique_ptr<GstMediaEngine> engine;
  LocalMedia media;
  // Set by the openUserMedia callback. A test that opens media a second time must clear it first,
  // or its wait would pass on the earlier result.
  bool mediaDone = false;
  QList<TrackKind> remoteKinds;
  QList<IceCandidate> candidates;
  // An index into candidates, which only grows: entries before it have been handed over, those
  // from it on are still to go.
  int forwarded = 0;  // candidates already given to the other side
  int remoteFramesShown = 0;
  int localFramesShown = 0;
  bool offThread = false;  // a callback came on another thread than the owner's

  // The id of the first opened track of the kind, or an empty string if there is none. Ids change
  // when media is reopened, so fetch it again after that.
  QString trackId(TrackKind kind) const
  {
    for (const auto &t : media.tracks)
      if (t.kind == kind)
        return t.id;
    return {};
  }
};

// Waits for a Done; the error text it carried.
struct DoneWait {
  bool called = false;
  QString error;
  bool wrongThread = false;
  // The callback writes into this object, which must therefore stay in place until it has run. Use
  // a fresh DoneWait for each operation: called is never reset, so a reused one would end the next
  // wait at once.
  MediaEngine::Done done()
  {
    return [this](const QString &e) {
      called = true;
      error = e;
      wrongThread = QThread::currentThread() != qApp->thread();
    };
  }
};

// The counterpart of DoneWait for createOffer and createAnswer. The description is worth reading
// only once called is true and error is empty.
struct DescriptionWait {
  bool called = false;
  SessionDescription description;
  QString error;
  bool wrongThread = false;
  MediaEngine::DescriptionDone done()
  {
    return [this](const SessionDescription &d, const QString &e) {
      called = true;
      description = d;
      error = e;
      wrongThread = QThread::currentThread() != qApp->thread();
    };
  }
};

}  // namespace

// The helpers stand outside the slots section because Qt Test runs private slots as tests. A
// failing QVERIFY or QTRY macro returns only from the function it stands in, so a test that uses
// these helpers has to ask currentTestFailed() before it goes on.
class tst_MediaEngine : public QObject {
  Q_OBJECT

private:
  // Opens the media of a peer, its connection and its tracks.
  void prepare(Peer &peer)
  {
    peer.engine->openUserMedia([&peer](const LocalMedia &m) {
      peer.media = m;
      peer.mediaDone = true;
      peer.offThread = peer.offThread || QThread::currentThread() != qApp->thread();
    });
    QTRY_VERIFY_WITH_TIMEOUT(peer.mediaDone, kMediaTimeoutMs);
    QVERIFY2(peer.media.ok(), qPrintable(peer.media.detail));
    // Audio first, then video: releaseTwiceIsHarmless relies on this order when it reads
    // tracks[1].
    QCOMPARE(peer.media.tracks.size(), 2);
    QCOMPARE(peer.media.tracks[0].kind, TrackKind::Audio);
    QCOMPARE(peer.media.tracks[1].kind, TrackKind::Video);
    // The return value is an error text, so an empty string means success.
    QCOMPARE(peer.engine->createConnection({}), QString());
    // The tracks join the connection before any offer or answer is created, so that the
    // description covers them.
    for (const auto &t : peer.media.tracks)
      peer.engine->addTrack(t.id);
  }

  // Gives each side the candidates the other gathered so far.
  static void exchangeCandidates(Peer &a, Peer &b)
  {
    // Two passes, A to B and then B to A, with the same loop body.
    for (auto [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
      // Only candidates not yet handed over are sent, which makes it right to call this again and
      // again from a polling condition while gathering goes on.
      while (from->forwarded < from->candidates.size()) {
        // The outcome is dropped on purpose; the callback captures nothing, so it may arrive after
        // this function has returned.
        to->engine->addIceCandidate(from->candidates[from->forwarded++], [](const QString &) {});
      }
    }
  }

  // A offers (its offer passed through `rewrite`), B answers; candidates go
  // both ways once both descriptions are set.
  void negotiate(Peer &a, Peer &b, QString *answerSdp = nullptr,
                 const std::function<QString(const QString &)> &rewrite = {})
  {
    DescriptionWait offer;
    a.engine->createOffer(offer.done());
    QTRY_VERIFY_WITH_TIMEOUT(offer.called, kMediaTimeoutMs);
    QVERIFY2(offer.error.isEmpty(), qPrintable(offer.error));
    QCOMPARE(offer.description.type, QStringLiteral("offer"));
    QVERIFY(!offer.wrongThread);

    DoneWait localA;
    // A sets its own offer unchanged, even when a rewrite is given; only the copy sent to B is
    // altered below.
    a.engine->setLocalDescription(offer.description, localA.done());
    QTRY_VERIFY_WITH_TIMEOUT(localA.called, kMediaTimeoutMs);
    QVERIFY2(localA.error.isEmpty(), qPrintable(localA.error));

    SessionDescription sent = offer.description;
    if (rewrite)
      sent.sdp = rewrite(sent.sdp);
    DoneWait remoteB;
    b.engine->setRemoteDescription(sent, remoteB.done());
    QTRY_VERIFY_WITH_TIMEOUT(remoteB.called, kMediaTimeoutMs);
    QVERIFY2(remoteB.error.isEmpty(), qPrintable(remoteB.error));
    QVERIFY(!remoteB.wrongThread);

    DescriptionWait answer;
    // An answer needs the remote offer in place, hence the wait for B's setRemoteDescription
    // before this call.
    b.engine->createAnswer(answer.done());
    QTRY_VERIFY_WITH_TIMEOUT(answer.called, kMediaTimeoutMs);
    QVERIFY2(answer.error.isEmpty(), qPrintable(answer.error));
    QCOMPARE(answer.description.type, QStringLiteral("answer"));
    // Handed out before the early return below, so a caller that passes a rewrite gets the answer
    // too.
    if (answerSdp)
      *answerSdp = answer.description.sdp;

    DoneWait localB;
    b.engine->setLocalDescription(answer.description, localB.done());
    QTRY_VERIFY_WITH_TIMEOUT(localB.called, kMediaTimeoutMs);
    QVERIFY2(localB.error.isEmpty(), qPrintable(localB.error));

    // Leaving here also skips the exchange of candidates, so a test with a rewrite can check the
    // answer and the payload types being sent, but should not wait for remote frames.
    if (rewrite)
      return;  // the rewritten offer is not A's own: no answer for it
    DoneWait remoteA;
    a.engine->setRemoteDescription(answer.description, remoteA.done());
    QTRY_VERIFY_WITH_TIMEOUT(remoteA.called, kMediaTimeoutMs);
    QVERIFY2(remoteA.error.isEmpty(), qPrintable(remoteA.error));
    // Passes on what has been gathered by now. Later candidates need further calls, which
    // connectPeers makes while it waits.
    exchangeCandidates(a, b);
  }

  // Negotiates and passes candidates until B shows A's video.
  void connectPeers(Peer &a, Peer &b)
  {
    prepare(a);
    if (QTest::currentTestFailed())
      return;
    prepare(b);
    if (QTest::currentTestFailed())
      return;
    negotiate(a, b);
    if (QTest::currentTestFailed())
      return;
    // Each poll first forwards new candidates and then looks at the frame count. The extra
    // parentheses keep the macro from taking the comma as an argument separator.
    QTRY_VERIFY_WITH_TIMEOUT((exchangeCandidates(a, b), b.remoteFramesShown > 0), kMediaTimeoutMs);
  }

private slots:
  // An empty expected URI means that the server must be refused.
  void stunUri_data()
  {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("uri");
    QTest::newRow("host and port") << "stun:stun.example.org:19302" << "stun://stun.example.org:19302";
    // Without a port the result gets 3478, the standard STUN port.
    QTest::newRow("no port") << "stun:stun.example.org" << "stun://stun.example.org:3478";
    QTest::newRow("already a uri") << "stun://10.0.0.1:3478" << "stun://10.0.0.1:3478";
    QTest::newRow("turn is not stun") << "turn:turn.example.org:3478" << "";
    // Ports end at 65535, so 70000 is refused rather than cut down to fit.
    QTest::newRow("port out of range") << "stun:host:70000" << "";
    QTest::newRow("query smuggled in") << "stun:host:3478?transport=tcp" << "";
    QTest::newRow("empty") << "" << "";
  }
  void stunUri()
  {
    QFETCH(QString, server);
    QFETCH(QString, uri);
    QCOMPARE(GstMediaEngine::stunUri(server), uri);
  }

  void payloadTypeIn_data()
  {
    QTest::addColumn<QString>("sdp");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("payload");
    // The red, rtx and VP9 entries are decoys: a lookup that took the first entry of a section or
    // a near match would give a wrong number.
    const QString chromium = QStringLiteral(
        "v=0\r\nm=audio 9 UDP/TLS/RTP/SAVPF 111 63\r\na=rtpmap:111 opus/48000/2\r\n"
        "a=rtpmap:63 red/48000/2\r\nm=video 9 UDP/TLS/RTP/SAVPF 96 97 98\r\n"
        "a=rtpmap:96 VP8/90000\r\na=rtpmap:97 rtx/90000\r\na=rtpmap:98 VP9/90000\r\n");
    QTest::newRow("vp8") << chromium << "VP8" << 96;
    QTest::newRow("opus, other case") << chromium << "OPUS" << 111;
    QTest::newRow("vp9 is not vp8") << chromium << "VP9" << 98;
    // -1 stands for "no such encoding", and the rows below expect it for unusable input as well.
    QTest::newRow("absent") << chromium << "H264" << -1;
    QTest::newRow("not an sdp") << "hello" << "VP8" << -1;
    // RTP payload types have seven bits, 0 to 127, so 300 must not be returned although the
    // encoding matches.
    QTest::newRow("out of range") << "a=rtpmap:300 VP8/90000\r\n" << "VP8" << -1;
  }
  void payloadTypeIn()
  {
    QFETCH(QString, sdp);
    QFETCH(QString, encoding);
    QFETCH(int, payload);
    QCOMPARE(GstMediaEngine::payloadTypeIn(sdp, encoding), payload);
  }

  void callBothWays()
  {
    Peer a, b;
    connectPeers(a, b);
    if (QTest::currentTestFailed())
      return;
    // B's renderer shows A's video and B decodes A's sound; and back.
    QTRY_VERIFY_WITH_TIMEOUT(b.engine->stats().remoteVideoFrames > 0, kMediaTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(b.engine->stats().remoteAudioBuffers > 0, kMediaTimeoutMs);
    // connectPeers stops forwarding as soon as B shows A's video; the other direction may still
    // need candidates, so the exchange goes on here.
    QTRY_VERIFY_WITH_TIMEOUT((exchangeCandidates(a, b), a.remoteFramesShown > 0), kMediaTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(a.engine->stats().remoteAudioBuffers > 0, kMediaTimeoutMs);
    QVERIFY(b.remoteSink.videoFrame().isValid());
    // The same size that loadsAtRunTime expects of the local preview, so the picture must arrive
    // unscaled.
    QCOMPARE(b.remoteSink.videoFrame().size(), QSize(320, 240));
    // The local preview shows the own camera.
    QTRY_VERIFY_WITH_TIMEOUT(a.localFramesShown > 0, kMediaTimeoutMs);
    // The remote-track events come through the event loop, possibly after
    // the first buffers have been counted on a streaming thread.
    QTRY_VERIFY_WITH_TIMEOUT(b.remoteKinds.contains(TrackKind::Video), kMediaTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(b.remoteKinds.contains(TrackKind::Audio), kMediaTimeoutMs);
    QVERIFY(!a.candidates.isEmpty());
    QVERIFY(a.candidates.first().candidate.contains(QStringLiteral("127.0.0.1")));
    // Checked last, so that it covers the track and candidate callbacks of the whole call.
    QVERIFY(!a.offThread);
    QVERIFY(!b.offThread);
  }

  void answerUsesOfferPayloadTypes()
  {
    Peer a, b;
    prepare(a);
    prepare(b);
    if (QTest::currentTestFailed())
      return;
    QString answer;
    // Moves VP8 to 120 and then Opus to 109 in the result. Both targets must be numbers the offer
    // does not use yet, or two formats would share one. If a codec were not found, the -1 would
    // match nothing, and the comparisons below would fail.
    negotiate(a, b, &answer, [](const QString &offer) {
      const int vp8 = GstMediaEngine::payloadTypeIn(offer, QStringLiteral("VP8"));
      const int opus = GstMediaEngine::payloadTypeIn(offer, QStringLiteral("OPUS"));
      return renumberPayload(renumberPayload(offer, vp8, 120), opus, 109);
    });
    if (QTest::currentTestFailed())
      return;
    QCOMPARE(GstMediaEngine::payloadTypeIn(answer, QStringLiteral("VP8")), 120);
    QCOMPARE(GstMediaEngine::payloadTypeIn(answer, QStringLiteral("OPUS")), 109);
    // The rtpmap line alone is not enough: the number must also be listed on the media line to be
    // a negotiated format.
    QVERIFY2(mediaFormats(answer, QStringLiteral("video")).contains(QStringLiteral("120")), qPrintable(answer));
    QVERIFY2(mediaFormats(answer, QStringLiteral("audio")).contains(QStringLiteral("109")), qPrintable(answer));
    QVERIFY2(!answer.contains(QStringLiteral("a=rtpmap:96 VP8")), qPrintable(answer));
    // And B sends with those numbers: its encoders' caps at the peer connection.
    QTRY_COMPARE_WITH_TIMEOUT(b.engine->sendingPayloadType(TrackKind::Video), 120, kMediaTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(b.engine->sendingPayloadType(TrackKind::Audio), 109, kMediaTimeoutMs);
    // A, the offerer, kept its own.
    QTRY_COMPARE_WITH_TIMEOUT(a.engine->sendingPayloadType(TrackKind::Video), 96, kMediaTimeoutMs);
  }

  void openFails_data()
  {
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("microphone");
    QTest::addColumn<int>("error");
    QTest::newRow("camera node missing") << "v4l2src device=/dev/nonexistent" << "audiotestsrc is-live=true"
                                         << int(MediaError::NoCamera);
    QTest::newRow("camera element unknown") << "nosuchcamerasrc" << "audiotestsrc is-live=true"
                                            << int(MediaError::NoCamera);
    QTest::newRow("microphone device missing") << "videotestsrc is-live=true" << "alsasrc device=hw:97,0"
                                               << int(MediaError::NoMicrophone);
    // With both devices missing, the camera is the one reported.
    QTest::newRow("neither") << "v4l2src device=/dev/nonexistent" << "alsasrc device=hw:97,0"
                             << int(MediaError::NoCamera);
    // The engine's own choice: no test pattern stands in for a missing camera.
    QTest::newRow("system camera, none present") << "" << "audiotestsrc is-live=true"
                                                 << int(MediaError::NoCamera);
  }
  void openFails()
  {
    QFETCH(QString, camera);
    QFETCH(QString, microphone);
    QFETCH(int, error);
    // An empty camera leaves the choice to the engine, so that row only makes sense without a real
    // one. QDir::System is needed because QDir does not list device nodes as ordinary files.
    if (camera.isEmpty() && !QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
      QSKIP("this machine has a camera");
    MediaSources sources = GstMediaEngine::loopbackTestSources();
    sources.camera = camera;
    sources.microphone = microphone;
    Peer peer(sources);
    peer.engine->openUserMedia([&peer](const LocalMedia &m) {
      peer.media = m;
      peer.mediaDone = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(peer.mediaDone, kMediaTimeoutMs);
    QCOMPARE(int(peer.media.error), error);
    // A failure is total: even when one of the two devices works, no track is handed out.
    QVERIFY(peer.media.tracks.isEmpty());
    QVERIFY(!peer.media.detail.isEmpty());
    // Nothing opened: no preview arrives.
    DoneWait roundTrip;
    // The candidate is empty and its result is ignored. Waiting for the callback runs the event
    // loop, which gives a frame already on its way the chance to be counted before the comparison
    // with 0.
    peer.engine->addIceCandidate({}, roundTrip.done());
    QTRY_VERIFY(roundTrip.called);
    QCOMPARE(peer.localFramesShown, 0);
  }

  void badRemoteDescription_data()
  {
    QTest::addColumn<QString>("sdp");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("connected");
    // A well-formed session header without a media line. The last two rows append one, so that
    // only the type or the missing connection is left to object to.
    const QString noMedia = QStringLiteral("v=0\r\no=- 1 0 IN IP4 127.0.0.1\r\ns=-\r\nt=0 0\r\n");
    QTest::newRow("not an sdp") << "this is not a session description" << "offer" << true;
    QTest::newRow("empty") << "" << "offer" << true;
    QTest::newRow("no media") << noMedia << "offer" << true;
    // The control bytes stand before "m=", so that line does not begin as a media line.
    QTest::newRow("binary junk") << QString::fromLatin1("v=0\r\n\x01\x02m=\r\n") << "offer" << true;
    QTest::newRow("unknown type") << noMedia + "m=audio 9 UDP/TLS/RTP/SAVPF 111\r\n" << "pranswer" << true;
    QTest::newRow("no connection yet") << noMedia + "m=audio 9 UDP/TLS/RTP/SAVPF 111\r\n" << "offer" << false;
  }
  void badRemoteDescription()
  {
    QFETCH(QString, sdp);
    QFETCH(QString, type);
    QFETCH(bool, connected);
    Peer peer;
    if (connected)
      QCOMPARE(peer.engine->createConnection({}), QString());
    DoneWait wait;
    peer.engine->setRemoteDescription({sdp, type}, wait.done());
    QTRY_VERIFY_WITH_TIMEOUT(wait.called, kMediaTimeoutMs);
    QVERIFY(!wait.error.isEmpty());
    QVERIFY(!wait.wrongThread);
    // Nothing to answer after a refused offer.
    DescriptionWait answer;
    // The refused offer must not have been kept: createAnswer has to report an error too, and
    // still call back.
    peer.engine->createAnswer(answer.done());
    QTRY_VERIFY(answer.called);
    QVERIFY(!answer.error.isEmpty());
  }

  void candidateWithoutRemoteDescription_data()
  {
    QTest::addColumn<bool>("connected");
    QTest::newRow("connection, no description") << true;
    QTest::newRow("no connection") << false;
  }
  void candidateWithoutRemoteDescription()
  {
    QFETCH(bool, connected);
    Peer peer;
    if (connected)
      QCOMPARE(peer.engine->createConnection({QStringLiteral("stun:127.0.0.1:3478")}), QString());
    DoneWait wait;
    // The candidate is well formed, so the error has to come from the missing description or
    // connection and not from parsing.
    peer.engine->addIceCandidate(
        {QStringLiteral("candidate:1 1 UDP 2122252543 127.0.0.1 40000 typ host"), QStringLiteral("0"), 0},
        wait.done());
    QTRY_VERIFY(wait.called);
    QVERIFY(!wait.error.isEmpty());
  }

  void videoDisabledThenEnabled()
  {
    Peer a, b;
    connectPeers(a, b);
    if (QTest::currentTestFailed())
      return;
    const QString video = a.trackId(TrackKind::Video);
    QVERIFY(!video.isEmpty());
    // Seeing a bright picture first makes the later black one prove the switch-off rather than a
    // slow start.
    QTRY_VERIFY_WITH_TIMEOUT(!nearlyBlack(b.remoteSink.videoFrame()), kMediaTimeoutMs);
    a.engine->setTrackEnabled(video, false);
    // Disabling twice must leave the track disabled. If the call toggled, the wait for black would
    // time out.
    a.engine->setTrackEnabled(video, false);
    QTRY_VERIFY_WITH_TIMEOUT(nearlyBlack(b.remoteSink.videoFrame()), kMediaTimeoutMs);
    a.engine->setTrackEnabled(video, true);
    const int shown = b.remoteFramesShown;
    // More than five new frames, for example at least 106 after 100, show that the stream runs on
    // and was not merely refreshed once.
    QTRY_VERIFY_WITH_TIMEOUT(b.remoteFramesShown > shown + 5, kMediaTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!nearlyBlack(b.remoteSink.videoFrame()), kMediaTimeoutMs);
  }

  void switchCameraKeepsSending()
  {
    MediaSources sources = GstMediaEngine::loopbackTestSources();
    // A black back camera lets nearlyBlack tell on B's side which camera A is sending.
    sources.backCamera = QStringLiteral("videotestsrc is-live=true pattern=black");
    Peer a(sources), b;
    connectPeers(a, b);
    if (QTest::currentTestFailed())
      return;
    const QString video = a.trackId(TrackKind::Video);
    QTRY_VERIFY_WITH_TIMEOUT(!nearlyBlack(b.remoteSink.videoFrame()), kMediaTimeoutMs);
    a.engine->switchCamera(video);  // to the back camera: a black pattern
    QTRY_VERIFY_WITH_TIMEOUT(nearlyBlack(b.remoteSink.videoFrame()), kMediaTimeoutMs);
    // The same call goes both ways: it names no camera but changes to the other one.
    a.engine->switchCamera(video);  // and back to the front
    QTRY_VERIFY_WITH_TIMEOUT(!nearlyBlack(b.remoteSink.videoFrame()), kMediaTimeoutMs);
  }

  void loadsAtRunTime()
  {
    // As the application does: the library by path, the factory by name.
    QLibrary library(QStringLiteral(QELORA_MEDIA_LIBRARY));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Factory = MediaEngine *(*)(const MediaSources *);
    // The lookup uses the plain symbol name, so the library must export it without C++ mangling.
    // The cast checks nothing: Factory has to match the exported function's signature exactly.
    auto create = reinterpret_cast<Factory>(library.resolve("qeloraCreateMediaEngine"));
    QVERIFY(create);
    const MediaSources sources = GstMediaEngine::loopbackTestSources();
    // The caller owns the engine the factory returns.
    std::unique_ptr<MediaEngine> engine(create(&sources));
    QVERIFY(engine);
    QVideoSink preview;
    int shown = 0;
    connect(&preview, &QVideoSink::videoFrameChanged, this, [&shown] { ++shown; });
    engine->attachLocalVideo(&preview);
    bool done = false;
    LocalMedia media;
    engine->openUserMedia([&](const LocalMedia &m) {
      media = m;
      done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, kMediaTimeoutMs);
    QVERIFY2(media.ok(), qPrintable(media.detail));
    QTRY_VERIFY_WITH_TIMEOUT(shown > 0, kMediaTimeoutMs);
    QCOMPARE(preview.videoFrame().size(), QSize(320, 240));
    // Destroyed by hand because preview, media and the flags were declared after the engine and
    // would otherwise go before it, while it still holds the sink and the lambda's references.
    engine.reset();
  }

  void releaseTwiceIsHarmless()
  {
    Peer peer;
    prepare(peer);
    if (QTest::currentTestFailed())
      return;
    QTRY_VERIFY_WITH_TIMEOUT(peer.localFramesShown > 0, kMediaTimeoutMs);
    const QString video = peer.trackId(TrackKind::Video);
    peer.engine->stopTrack(video);
    // Each step is done twice; the second call finds nothing left to do and must not fail.
    peer.engine->stopTrack(video);
    peer.engine->releaseLocalMedia();
    peer.engine->releaseLocalMedia();
    peer.engine->closeConnection();
    peer.engine->closeConnection();
    // Released: the preview stops, and opening again works.
    const int shown = peer.localFramesShown;
    DoneWait roundTrip;
    peer.engine->addIceCandidate({}, roundTrip.done());
    QTRY_VERIFY(roundTrip.called);
    // One frame may have been under way when the media was released, so a single extra one is
    // accepted.
    QVERIFY(peer.localFramesShown <= shown + 1);
    // Cleared so that the wait below sees the new result and not the one from prepare.
    peer.mediaDone = false;
    peer.engine->openUserMedia([&peer](const LocalMedia &m) {
      peer.media = m;
      peer.mediaDone = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(peer.mediaDone, kMediaTimeoutMs);
    QVERIFY(peer.media.ok());
    QCOMPARE(peer.media.tracks.size(), 2);
    // A reopened camera gets a new id, so an id kept from before cannot address it.
    QVERIFY(peer.media.tracks[1].id != video);
    // Goes beyond the one late frame allowed above, so it must come from the reopened camera.
    QTRY_VERIFY_WITH_TIMEOUT(peer.localFramesShown > shown + 1, kMediaTimeoutMs);
  }

  void reopenedDuringConnection()
  {
    Peer peer;
    prepare(peer);
    if (QTest::currentTestFailed())
      return;
    const QString oldVideo = peer.trackId(TrackKind::Video);
    // Only the media is released; the connection made in prepare stays open while the camera is
    // opened again.
    peer.engine->releaseLocalMedia();
    peer.mediaDone = false;
    peer.engine->openUserMedia([&peer](const LocalMedia &m) {
      peer.media = m;
      peer.mediaDone = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(peer.mediaDone, kMediaTimeoutMs);
    QVERIFY2(peer.media.ok(), qPrintable(peer.media.detail));
    const QString newVideo = peer.trackId(TrackKind::Video);
    QVERIFY(newVideo != oldVideo);
    // The released track's id no longer reaches the new camera.
    peer.engine->stopTrack(oldVideo);
    // Counted after the stale stopTrack call: more than three further frames show that the new
    // camera was not stopped by it.
    const int shown = peer.localFramesShown;
    QTRY_VERIFY_WITH_TIMEOUT(peer.localFramesShown > shown + 3, kMediaTimeoutMs);
  }

  void destroyedMidCall()
  {
    // Held by pointer so that A can be destroyed in mid-test while B lives on.
    auto a = std::make_unique<Peer>();
    Peer b;
    connectPeers(*a, b);
    if (QTest::currentTestFailed())
      return;
    // Peer's destructor drops the engine while the call is up, with no closeConnection first.
    a.reset();
    // B keeps running and can be closed after its peer vanished.
    DoneWait roundTrip;
    // Only the callback matters, not its result: it shows that B's engine still handles requests.
    b.engine->addIceCandidate({}, roundTrip.done());
    QTRY_VERIFY(roundTrip.called);
    b.engine->closeConnection();
  }
};

// Creates the application object whose thread the offThread and wrongThread checks compare
// against.
QTEST_MAIN(tst_MediaEngine)
#include "tst_mediaengine.moc"

// Time to the first remote video frame of a video visit, two ways, each the
// median of its calls on one line:
// - two media engines in one process call each other over loopback with
//   test sources;
// - headless Chromium on the sandbox's doctor page calls the application's
//   patient session (the same engine on test sources) through the relay.
// In both the clock runs from the offer being applied on the answerer (the
// engine's setRemoteDescription) to the first frame its renderer receives,
// so the two figures compare the peers, not the relay's polling.
// Usage: bench_media [RUNS [BROWSER_RUNS]]   (run with -platform offscreen or QT_QPA_PLATFORM)
#include "GstMediaEngine.h"

#ifdef QELORA_BENCH_BROWSER_CALL
#include "ChromiumProcess.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"
#include "features/telemedicine/TelemedicineSession.h"

#include <QUrlQuery>
#endif

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QVideoSink>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace telemedicine;

namespace {


// Runs the event loop until `ready` or the limit; false on the limit.
bool waitFor(const std::function<bool()> &ready, int limitMs = 60000)
{
  QElapsedTimer timer;
  timer.start();
  while (!ready()) {
    if (timer.elapsed() > limitMs)
      return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

struct Side {
  QVideoSink remote;
  std::unique_ptr<GstMediaEngine> engine = std::make_unique<GstMediaEngine>(GstMediaEngine::loopbackTestSources());
  QList<IceCandidate> candidates;
  int forwarded = 0;
};

bool prepare(Side &side)
{
  bool done = false;
  LocalMedia media;
  side.engine->attachRemoteVideo(&side.remote);
  side.engine->onLocalCandidate = [&side](const IceCandidate &c) { side.candidates << c; };
  side.engine->openUserMedia([&](const LocalMedia &m) {
    media = m;
    done = true;
  });
  if (!waitFor([&] { return done; }) || !media.ok())
    return false;
  if (!side.engine->createConnection({}).isEmpty())
    return false;
  for (const auto &t : media.tracks)
    side.engine->addTrack(t.id);
  return true;
}

void forward(Side &from, Side &to)
{
  while (from.forwarded < from.candidates.size())
    to.engine->addIceCandidate(from.candidates[from.forwarded++], [](const QString &) {});
}

// One call; the milliseconds to B's first frame, or -1.
double oneCall()
{
  Side a, b;
  if (!prepare(a) || !prepare(b))
    return -1;
  QElapsedTimer clock;
  qint64 frameAt = -1;
  QObject::connect(&b.remote, &QVideoSink::videoFrameChanged, [&] {
    if (frameAt < 0 && clock.isValid())
      frameAt = clock.nsecsElapsed();
  });

  SessionDescription offer, answer;
  QString error;
  bool step = false;
  a.engine->createOffer([&](const SessionDescription &d, const QString &e) { offer = d; error = e; step = true; });
  if (!waitFor([&] { return step; }) || !error.isEmpty())
    return -1;
  step = false;
  a.engine->setLocalDescription(offer, [&](const QString &e) { error = e; step = true; });
  if (!waitFor([&] { return step; }) || !error.isEmpty())
    return -1;

  clock.start();
  step = false;
  b.engine->setRemoteDescription(offer, [&](const QString &e) { error = e; step = true; });
  if (!waitFor([&] { return step; }) || !error.isEmpty())
    return -1;
  step = false;
  b.engine->createAnswer([&](const SessionDescription &d, const QString &e) { answer = d; error = e; step = true; });
  if (!waitFor([&] { return step; }) || !error.isEmpty())
    return -1;
  step = false;
  b.engine->setLocalDescription(answer, [&](const QString &e) { error = e; step = true; });
  if (!waitFor([&] { return step; }) || !error.isEmpty())
    return -1;
  step = false;
  a.engine->setRemoteDescription(answer, [&](const QString &e) { error = e; step = true; });
  if (!waitFor([&] { return step; }) || !error.isEmpty())
    return -1;
  if (!waitFor([&] {
        forward(a, b);
        forward(b, a);
        return frameAt >= 0;
      }))
    return -1;
  return double(frameAt) / 1e6;
}

double medianOf(QList<double> times)
{
  std::sort(times.begin(), times.end());
  return times.size() % 2 ? times[times.size() / 2] : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
}

QString listed(const QList<double> &times)
{
  QStringList each;
  for (double t : times)
    each << QString::number(t, 'f', 0);
  return each.join(QStringLiteral(", "));
}

#ifdef QELORA_BENCH_BROWSER_CALL

// The engine the patient's session drives, with a clock: it starts when the
// session applies an offer and stops at the first frame of the remote renderer.
class TimedEngine : public MediaEngine {
public:
  explicit TimedEngine(double *firstFrameMs) : m_firstFrameMs(firstFrameMs)
  {
    m_inner.onRemoteTrack = [this](TrackKind kind) {
      if (onRemoteTrack)
        onRemoteTrack(kind);
    };
    m_inner.onLocalCandidate = [this](const IceCandidate &c) {
      if (onLocalCandidate)
        onLocalCandidate(c);
    };
    m_inner.attachRemoteVideo(&m_remote);
    QObject::connect(&m_remote, &QVideoSink::videoFrameChanged, [this] {
      if (*m_firstFrameMs < 0 && m_clock.isValid())
        *m_firstFrameMs = double(m_clock.nsecsElapsed()) / 1e6;
    });
  }

  void attachLocalVideo(QObject *sink) override { m_inner.attachLocalVideo(sink); }
  void attachRemoteVideo(QObject *) override {}  // its own renderer, which holds the clock
  void openUserMedia(MediaDone done) override { m_inner.openUserMedia(std::move(done)); }
  QString createConnection(const QStringList &servers) override { return m_inner.createConnection(servers); }
  void addTrack(const QString &id) override { m_inner.addTrack(id); }
  void setRemoteDescription(const SessionDescription &d, Done done) override
  {
    if (d.type == QLatin1String("offer") && !m_clock.isValid())
      m_clock.start();
    m_inner.setRemoteDescription(d, std::move(done));
  }
  void createOffer(DescriptionDone done) override { m_inner.createOffer(std::move(done)); }
  void createAnswer(DescriptionDone done) override { m_inner.createAnswer(std::move(done)); }
  void setLocalDescription(const SessionDescription &d, Done done) override
  {
    m_inner.setLocalDescription(d, std::move(done));
  }
  void addIceCandidate(const IceCandidate &c, Done done) override { m_inner.addIceCandidate(c, std::move(done)); }
  void setTrackEnabled(const QString &id, bool enabled) override { m_inner.setTrackEnabled(id, enabled); }
  void switchCamera(const QString &id) override { m_inner.switchCamera(id); }
  void stopTrack(const QString &id) override { m_inner.stopTrack(id); }
  void releaseLocalMedia() override { m_inner.releaseLocalMedia(); }
  void closeConnection() override { m_inner.closeConnection(); }
  MediaStats stats() const override { return m_inner.stats(); }

private:
  double *m_firstFrameMs;
  QElapsedTimer m_clock;
  QVideoSink m_remote;
  GstMediaEngine m_inner{GstMediaEngine::loopbackTestSources()};
};

// The demo patient signed in against a sandbox with the doctor's listener, and
// the demo patient's coming visit with the demo doctor.
struct BrowserCallSetup {
  qelora::test::SandboxProcess sandbox{[] {
    qelora::test::SandboxProcess::Options options;
    options.doctorPort = 0;
    return options;
  }()};
  std::unique_ptr<qelora::StateContainer> state;
  qint64 appointmentId = 0;

  bool prepare()
  {
    if (!sandbox.start())
      return false;
    state = std::make_unique<qelora::StateContainer>(sandbox.containerOptions());
    std::optional<bool> signedIn;
    const QString phone = QStringLiteral("774234456");
    state->auth()->login(phone, phone, [&](bool ok) { signedIn = ok; });
    if (!waitFor([&] { return signedIn.has_value(); }) || !*signedIn)
      return false;
    auto *appointments = state->shared<qelora::PatientAppointments>()->appointments();
    appointments->watch();
    if (!waitFor([&] { return appointments->isReady(); }))
      return false;
    for (const qelora::Appointment &a : appointments->value().items)
      if (a.status == QLatin1String("scheduled") && a.doctorName.contains(QStringLiteral("خالد المقطري")))
        appointmentId = a.id;
    return appointmentId > 0;
  }

  std::string endedBy()
  {
    const auto queued = sandbox.admin("GET", QStringLiteral("__admin/telemedicine/%1").arg(appointmentId));
    return queued.is_object() && queued["session"]["ended_by"].is_string()
               ? queued["session"]["ended_by"].get<std::string>()
               : std::string();
  }
};

// One call from the browser; the milliseconds from the offer applied to the
// patient's first remote frame, or -1.
double oneBrowserCall(BrowserCallSetup &setup)
{
  double firstFrameMs = -1;
  qelora::TelemedicineSession session(setup.state->api(), [&firstFrameMs]() -> std::unique_ptr<MediaEngine> {
    return std::make_unique<TimedEngine>(&firstFrameMs);
  });
  session.setAppointmentId(QString::number(setup.appointmentId));
  session.setIceServers({});
  session.startSession();
  if (!waitFor([&] { return !session.isConnecting() || !session.failure().isEmpty(); }) ||
      !session.failure().isEmpty())
    return -1;

  QUrl page = setup.sandbox.doctorBaseUrl().resolved(QUrl(QStringLiteral("doctor/")));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("phone"), QStringLiteral("780000001"));
  query.addQueryItem(QStringLiteral("password"), QStringLiteral("780000001"));
  query.addQueryItem(QStringLiteral("appointment"), QString::number(setup.appointmentId));
  query.addQueryItem(QStringLiteral("autostart"), QStringLiteral("1"));
  page.setQuery(query);
  qelora::test::ChromiumProcess browser;
  if (!browser.start(page)) {
    std::fprintf(stderr, "%s\n", qPrintable(browser.errorText()));
    return -1;
  }
  const bool shown = waitFor([&] { return firstFrameMs >= 0; }, 90000);
  session.endSession();
  // The hang-up reaches the relay before the next call's offer.
  waitFor([&] { return setup.endedBy() == "patient"; }, 20000);
  browser.stop();
  if (!shown)
    std::fprintf(stderr, "%s\n", qPrintable(browser.errorText().right(4000)));
  return shown ? firstFrameMs : -1;
}

#endif

}  // namespace

int main(int argc, char **argv)
{
  QGuiApplication app(argc, argv);
  // The application took its own options (-platform) out of the arguments.
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  QList<double> times;
  for (int i = 0; i < runs; ++i) {
    const double ms = oneCall();
    if (ms < 0) {
      std::fprintf(stderr, "media-first-frame: call %d did not show a frame\n", i + 1);
      return 1;
    }
    times << ms;
  }
  std::printf("media-first-frame: loopback engine to engine, offer applied to first remote frame: median %.0f ms "
              "over %d calls (%s)\n",
              medianOf(times), runs, qPrintable(listed(times)));
  std::fflush(stdout);

#ifdef QELORA_BENCH_BROWSER_CALL
  const int browserRuns = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
  if (qelora::test::ChromiumProcess::executable().isEmpty()) {
    std::fprintf(stderr, "media-first-frame-browser: chromium is not installed (scripts/install-deps installs it)\n");
    return 1;
  }
  BrowserCallSetup setup;
  if (!setup.prepare()) {
    std::fprintf(stderr, "media-first-frame-browser: the sandbox, the sign-in or the visit failed\n");
    return 1;
  }
  QList<double> browserTimes;
  for (int i = 0; i < browserRuns; ++i) {
    const double ms = oneBrowserCall(setup);
    if (ms < 0) {
      std::fprintf(stderr, "media-first-frame-browser: call %d did not show a frame\n", i + 1);
      return 1;
    }
    browserTimes << ms;
  }
  std::printf("media-first-frame-browser: Chromium's doctor page to the patient's session, offer applied to first "
              "remote frame: median %.0f ms over %d calls (%s); engine to engine above: median %.0f ms\n",
              medianOf(browserTimes), browserRuns, qPrintable(listed(browserTimes)), medianOf(times));
#endif
  return 0;
}

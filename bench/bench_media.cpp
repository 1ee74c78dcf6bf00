// Time to the first remote video frame of a video visit: two media engines in
// one process call each other over loopback with test sources; the clock
// runs from the offer being applied on the answerer to the first frame its
// renderer receives. Prints one line with the median of the runs.
// Usage: bench_media [RUNS]   (run with -platform offscreen or QT_QPA_PLATFORM)
#include "GstMediaEngine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QVideoSink>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace telemedicine;

namespace {

MediaSources testSources()
{
  MediaSources s;
  s.camera = QStringLiteral("videotestsrc is-live=true");
  s.microphone = QStringLiteral("audiotestsrc is-live=true");
  s.speaker = QStringLiteral("fakesink sync=false");
  s.allowLoopbackCandidates = true;
  s.videoWidth = 320;
  s.videoHeight = 240;
  s.videoFrameRate = 15;
  return s;
}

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
  std::unique_ptr<GstMediaEngine> engine = std::make_unique<GstMediaEngine>(testSources());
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
  QList<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                                          : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
  QStringList each;
  for (double t : times)
    each << QString::number(t, 'f', 0);
  std::printf("media-first-frame: loopback engine to engine, offer applied to first remote frame: median %.0f ms "
              "over %d calls (%s)\n",
              median, runs, qPrintable(each.join(QStringLiteral(", "))));
  return 0;
}

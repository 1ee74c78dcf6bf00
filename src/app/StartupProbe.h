#pragma once

class QQuickWindow;

namespace qelora {

class AppRouter;

// The start-up probe of the benchmarks (bench/startup-probe.sh), reached only
// with the command-line option --probe. It prints on standard output:
//   first-frame-us N   wall-clock time of the first frame shown, in
//                      microseconds since the epoch
//   peak-rss-kb N      the peak resident memory once the splash has handed
//                      over and each of the five tabs has been shown
//   first-frame-rss-kb N  the resident memory at the first frame
//   handover-rss-kb N  the resident memory when the splash hands over
//   tab-rss-kb I N     the resident memory once tab I has settled, to tell
//                      which page costs what
//   idle-ticks N ...   with --probe-idle=SECONDS: the processor time used
//                      over that many quiet seconds afterwards, in clock ticks
// and then quits.
void startStartupProbe(QQuickWindow *window, AppRouter *router, int idleSeconds);

// The numbers the probe reads from /proc/self: peak and present resident
// memory (VmHWM, VmRSS) in KiB, and user plus system time in clock ticks.
long peakResidentKb();
long residentKb();
long processorTicks();

} // namespace qelora

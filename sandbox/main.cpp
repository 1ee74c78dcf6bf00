// qelora-sandbox: the platform server for development and tests.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include <pthread.h>

#include "areas/Areas.h"
#include "areas/auth/Auth.h"
#include "areas/auth/Users.h"
#include "areas/branding/Branding.h"
#include "areas/google/OAuthProvider.h"
#include "areas/telemedicine/DoctorPage.h"
#include "core/Db.h"
#include "core/Faults.h"
#include "core/MediaStore.h"
#include "core/Options.h"
#include "core/RequestLog.h"
#include "core/Router.h"
#include "core/Server.h"
#include "core/Services.h"

using namespace qelora::sandbox;

namespace {

// SIGTERM and SIGINT are blocked in every thread and taken by this one, which
// stops the server from ordinary code rather than from a signal handler.
std::thread watchSignals(const sigset_t &signals, Server &server) {
  return std::thread([signals, &server] {
    int signal = 0;
    sigwait(&signals, &signal);
    server.stop();
  });
}

int serve(const Options &options) {
  std::filesystem::create_directories(options.dataDir);
  Db db(options.dataDir / "sandbox.db");
  createSchema(db);
  Users users(db);
  MediaStore media(options.dataDir / "media");
  if (options.seed)
    seedDemoData(db, media);

  Auth auth(db, options.accessTtl, options.refreshTtl);
  Faults faults;
  if (!options.initialFault.empty()) {
    std::string error;
    const auto json = parseJson(options.initialFault);
    auto fault = json ? Fault::fromJson(*json, error) : std::nullopt;
    if (!fault) {
      std::cerr << "qelora-sandbox: --fault: " << (json ? error : "not valid JSON") << '\n';
      return 2;
    }
    faults.set(std::move(*fault));
  }
  RequestLog requests;
  Branding branding;
  OAuthProvider oauth(options.googleClientId);
  Services services{
      options, db, users, auth, faults, requests, branding, media, SignatureCheck(options.signingKey), oauth};

  Router api;
  Router admin;
  registerRoutes(api, admin);
  Server server(services, std::move(api), std::move(admin));
  std::string error;
  const int port = server.bind(options.port, error);
  if (port < 0) {
    std::cerr << "qelora-sandbox: " << error << '\n';
    return 1;
  }

  int doctorPort = -1;
  if (options.doctorPort >= 0) {
    doctorPort = server.bindDoctor(
        options.doctorPort, [](const std::string &path) { return isDoctorPath(path); }, error);
    if (doctorPort < 0) {
      std::cerr << "qelora-sandbox: doctor page: " << error << '\n';
      return 1;
    }
  }

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // inherited by the server's threads
  std::thread watcher = watchSignals(signals, server);

  // The doctor's line comes first: whoever waits for "listening on" finds it there.
  if (doctorPort >= 0)
    std::cout << "doctor page on http://127.0.0.1:" << doctorPort << "/doctor/" << std::endl;
  std::cout << "listening on https://127.0.0.1:" << port << "/" << std::endl;
  const bool ok = server.run();

  if (!ok) {
    // Stopped by an error rather than a signal: wake the watcher up.
    server.stop();
    pthread_kill(watcher.native_handle(), SIGTERM);
  }
  watcher.join();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a client that goes away must not end the server

  std::string error;
  const auto options = parseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "qelora-sandbox: " << error << '\n' << usageText();
    return 2;
  }
  try {
    return serve(*options);
  } catch (const std::exception &e) {
    std::cerr << "qelora-sandbox: " << e.what() << '\n';
    return 1;
  }
}

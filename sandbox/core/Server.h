#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Router.h"

namespace httplib {
class Server;
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace qelora::sandbox {

struct Services;
struct FaultTicket;

// HTTPS on 127.0.0.1, and optionally the doctor's plain-HTTP listener, also
// on 127.0.0.1 only, which answers the doctor's page and the doctor's relay
// routes and nothing else (a browser on the same machine treats
// http://127.0.0.1 as secure enough for its camera). Every request goes through dispatch(): the admin
// channel, then the fault switch, the route, the request signature and the
// handler; API requests are recorded in the request log. `api` routes every
// other path, `admin` the paths under /__admin/.
class Server {
public:
  Server(Services &services, Router api, Router admin);
  ~Server();

  // Loads the certificate and binds the port (0: any free port); returns the
  // bound port, or -1 with `error` set.
  int bind(int port, std::string &error);
  // Binds the doctor's plain-HTTP listener on 127.0.0.1 (0: any free port),
  // which answers the paths for which `serves` is true and 404 to any other;
  // returns the bound port, or -1 with `error` set. run() then serves it too.
  int bindDoctor(int port, std::function<bool(const std::string &path)> serves, std::string &error);
  // Serves until stop(); blocks.
  bool run();
  void stop();

  // Handles one request as read off the socket; the listener calls it from
  // its threads. Admin paths answer loopback clients only.
  void dispatch(const httplib::Request &request, httplib::Response &response);

private:
  void dispatchDoctor(const httplib::Request &request, httplib::Response &response);
  void dispatchAdmin(const httplib::Request &request, httplib::Response &response);
  // Runs the handler and turns its errors into replies.
  void invoke(const Router::Match &match, const httplib::Request &request, httplib::Response &response,
              FaultTicket &fault);

  // Waits like a sleep, but returns early when the server stops.
  void pause(std::chrono::milliseconds duration);

  Services &m_services;
  std::unique_ptr<httplib::SSLServer> m_http;
  std::unique_ptr<httplib::Server> m_doctorHttp;
  std::thread m_doctorThread;
  std::function<bool(const std::string &)> m_doctorPaths;
  Router m_api;
  Router m_admin;
  std::mutex m_stopMutex;
  std::condition_variable m_stopSignal;
  bool m_stopping = false;
};

}  // namespace qelora::sandbox

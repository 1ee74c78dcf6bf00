#include "Server.h"

#include <iostream>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "Call.h"
#include "Db.h"
#include "Faults.h"
#include "Options.h"
#include "RequestLog.h"
#include "Services.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kHtml500 = "<html><body><h1>Server Error (500)</h1></body></html>";
// Cut off inside the "data" object: a JSON reader stops at the end of the text.
constexpr const char *kMalformedJson = R"({"status": "success", "data": {"id": 1, "name": )";
constexpr std::size_t kThreads = 24;  // Qt opens up to six connections per host and manager

bool isSignedMethod(const std::string &method) {
  return method != "GET" && method != "HEAD" && method != "OPTIONS";
}

// Ends the connection without a reply: shutting the socket down makes the
// response that httplib writes afterwards fail, and the client sees the
// connection closed by the remote host.
void dropConnection(const httplib::Request &request) {
  if (request.ssl)
    ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
}

// Sends the status line, the headers with the full Content-Length and the
// first half of the body straight to the socket, then ends the connection:
// the client sees a reply that breaks off in the middle. The response that
// httplib writes afterwards goes nowhere.
void sendHalfAndClose(const httplib::Request &request, const httplib::Response &response) {
  if (!request.ssl)
    return;
  const std::string &body = response.body;
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " Cut Short\r\n";
  head += "Content-Type: " + response.get_header_value("Content-Type") + "\r\n";
  head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  const std::string sent = head + body.substr(0, body.size() / 2);
  // The connection belongs to this handler thread until the handler returns.
  SSL_write(const_cast<SSL *>(request.ssl), sent.data(), static_cast<int>(sent.size()));
  ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
}

// The settings both listeners share.
void configure(httplib::Server &http) {
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http.set_tcp_nodelay(true);
  // httplib's default also sets SO_REUSEPORT, which would let a second sandbox
  // share a fixed port with a forgotten one; SO_REUSEADDR alone refuses that.
  http.set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  http.set_keep_alive_timeout(3);
  http.set_read_timeout(10);
  http.set_write_timeout(10);
  http.set_payload_max_length(16 * 1024 * 1024);
}

void handleAll(httplib::Server &http, const httplib::Server::Handler &handler) {
  http.Get(".*", handler);
  http.Post(".*", handler);
  http.Put(".*", handler);
  http.Patch(".*", handler);
  http.Delete(".*", handler);
  http.Options(".*", handler);
}

int bindLoopback(httplib::Server &http, int port, std::string &error) {
  int bound = port;
  if (port == 0)
    bound = http.bind_to_any_port("127.0.0.1");
  else if (!http.bind_to_port("127.0.0.1", port))
    bound = -1;
  if (bound < 0)
    error = "cannot listen on 127.0.0.1:" + std::to_string(port);
  return bound;
}

// A stop that comes before the listener has started would be lost: wait
// (briefly) until it runs, then stop it.
void stopListener(httplib::Server &http) {
  for (int i = 0; i < 400 && !http.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  http.stop();
}

}  // namespace

Server::Server(Services &services, Router api, Router admin)
    : m_services(services), m_api(std::move(api)), m_admin(std::move(admin)) {}

Server::~Server() = default;

int Server::bind(int port, std::string &error) {
  const auto certDir = m_services.options.certDir;
  const auto cert = (certDir / "server.pem").string();
  const auto key = (certDir / "server-key.pem").string();
  m_http = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  if (!m_http->is_valid()) {
    error = "cannot load the TLS certificate " + cert + " and key " + key;
    return -1;
  }

  configure(*m_http);
  handleAll(*m_http, [this](const httplib::Request &req, httplib::Response &res) { dispatch(req, res); });
  return bindLoopback(*m_http, port, error);
}

int Server::bindDoctor(int port, std::function<bool(const std::string &)> serves, std::string &error) {
  m_doctorPaths = std::move(serves);
  m_doctorHttp = std::make_unique<httplib::Server>();
  configure(*m_doctorHttp);
  handleAll(*m_doctorHttp, [this](const httplib::Request &req, httplib::Response &res) { dispatchDoctor(req, res); });
  return bindLoopback(*m_doctorHttp, port, error);
}

bool Server::run() {
  if (m_doctorHttp)
    m_doctorThread = std::thread([this] { m_doctorHttp->listen_after_bind(); });
  const bool ok = m_http->listen_after_bind();
  if (m_doctorThread.joinable()) {
    bool stopped = false;
    {
      std::lock_guard lock(m_stopMutex);
      stopped = m_stopping;
    }
    if (!stopped)  // the HTTPS listener failed: the doctor's one goes with it
      stopListener(*m_doctorHttp);
    m_doctorThread.join();
  }
  return ok;
}

void Server::stop() {
  {
    std::lock_guard lock(m_stopMutex);
    m_stopping = true;
  }
  m_stopSignal.notify_all();
  if (m_doctorHttp)
    stopListener(*m_doctorHttp);
  if (m_http)
    stopListener(*m_http);
}

void Server::pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(m_stopMutex);
  m_stopSignal.wait_for(lock, duration, [this] { return m_stopping; });
}

void Server::dispatch(const httplib::Request &request, httplib::Response &response) {
  if (request.path.starts_with("/__admin/"))
    return dispatchAdmin(request, response);

  FaultTicket fault(request.path);
  const TransportFault transport = m_services.faults.takeTransport(fault);
  if (transport.delayMs > 0)
    pause(std::chrono::milliseconds(transport.delayMs));

  std::optional<bool> signatureOk;
  if (isSignedMethod(request.method))
    signatureOk =
        m_services.signature.check(request, std::chrono::system_clock::now()) == SignatureResult::Valid;

  if (transport.drop) {
    m_services.requests.record(request, signatureOk, std::nullopt);
    dropConnection(request);
    return;
  }
  if (transport.html500) {
    response.status = 500;
    response.set_content(kHtml500, "text/html; charset=utf-8");
    m_services.requests.record(request, signatureOk, 500);
    return;
  }
  if (transport.malformedJson) {
    response.status = 200;
    response.set_content(kMalformedJson, "application/json; charset=utf-8");
    m_services.requests.record(request, signatureOk, 200);
    return;
  }
  if (transport.envelopeError) {
    sendJson(response, 200, errorEnvelope(text::cannotComplete));
    m_services.requests.record(request, signatureOk, 200);
    return;
  }

  const Router::Match match = m_api.find(request.method, request.path);
  if (!match.route) {
    sendJson(response, match.pathKnown ? 405 : 404,
             errorEnvelope(match.pathKnown ? text::methodNotAllowed : text::notFound));
  } else if (signatureOk && !*signatureOk && match.route->signing == Signing::Required) {
    sendJson(response, 401, errorEnvelope(text::badSignature));
  } else {
    // An unsigned route records null unless the client signed it anyway.
    if (match.route->signing == Signing::Exempt && !request.has_header("X-Request-Signature"))
      signatureOk.reset();
    invoke(match, request, response, fault);
  }
  m_services.requests.record(request, signatureOk, response.status);
  if (transport.dropMidReply)
    sendHalfAndClose(request, response);
}

void Server::dispatchDoctor(const httplib::Request &request, httplib::Response &response) {
  // Neither the patient API nor the admin channel is reachable over plain HTTP.
  if (!m_doctorPaths || !m_doctorPaths(request.path)) {
    sendJson(response, 404, errorEnvelope(text::notFound));
    return;
  }
  dispatch(request, response);
}

void Server::dispatchAdmin(const httplib::Request &request, httplib::Response &response) {
  if (request.remote_addr != "127.0.0.1") {
    sendJson(response, 403, errorEnvelope("the admin channel answers loopback clients only"));
    return;
  }
  const Router::Match match = m_admin.find(request.method, request.path);
  if (!match.route) {
    sendJson(response, match.pathKnown ? 405 : 404, errorEnvelope("no such admin endpoint"));
    return;
  }
  FaultTicket none(request.path);
  invoke(match, request, response, none);
}

void Server::invoke(const Router::Match &match, const httplib::Request &request, httplib::Response &response,
                    FaultTicket &fault) {
  Call call(request, response, m_services, match.params, fault);
  try {
    match.route->handler(call);
  } catch (const ApiError &e) {
    sendJson(response, e.status(), e.body());
  } catch (const std::exception &e) {
    std::cerr << "qelora-sandbox: " << request.method << ' ' << request.path << ": " << e.what() << '\n';
    sendJson(response, 500, errorEnvelope(text::serverError));
  }
}

}  // namespace qelora::sandbox

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "Faults.h"
#include "Reply.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace qelora::sandbox {

struct Services;

// Thrown by handlers to end a request with an error reply.
class ApiError : public std::runtime_error {
public:
  ApiError(int status, const std::string &message)
      : std::runtime_error(message), m_status(status), m_body(errorEnvelope(message)) {}
  // An error reply of another shape than the envelope.
  static ApiError withBody(int status, Json body) {
    ApiError error(status, std::string());
    error.m_body = std::move(body);
    return error;
  }

  int status() const { return m_status; }
  const Json &body() const { return m_body; }

private:
  int m_status;
  Json m_body;
};

// One request on its way through a handler.
class Call {
public:
  Call(const httplib::Request &request, httplib::Response &response, Services &services,
       std::map<std::string, std::string> params, FaultTicket &fault);

  const httplib::Request &request;
  httplib::Response &response;
  Services &services;
  FaultTicket &fault;

  // A "{name}" segment of the route pattern.
  std::string param(const std::string &name) const;
  std::optional<std::string> query(const std::string &key) const;

  // The body as a JSON object; throws ApiError 400 otherwise.
  Json jsonObject() const;

  void reply(int status, const Json &body);
  void ok(Json data, const std::string &message = {}, int status = 200);

private:
  std::map<std::string, std::string> m_params;
};

// The body of an admin request: a JSON object, or {} when empty. Anything
// else is refused with 400.
Json adminBody(const Call &call);

// Reads text fields of a JSON object or of a multipart form the same way.
class FormFields {
public:
  explicit FormFields(const Call &call);
  // Nothing when the field is absent; a JSON number or boolean is given as text.
  std::optional<std::string> text(const std::string &name) const;

private:
  const httplib::Request &m_request;
  Json m_json;
  bool m_multipart;
};

}  // namespace qelora::sandbox

/*
 * Gives handlers one object for reading a request and writing its reply. Inputs come from route
 * parameters, the query string or the body, and a body that is not a JSON object ends the request
 * by throwing ApiError. FormFields hides whether text fields arrived as JSON or multipart.
 */
#include "Call.h"

#include <httplib.h>

#include "Services.h"

namespace qelora::sandbox {

// Only the parameters are owned; the other arguments are held by reference and must outlive the
// call.
Call::Call(const httplib::Request &request, httplib::Response &response, Services &services,
           std::map<std::string, std::string> params, FaultTicket &fault)
    : request(request), response(response), services(services), fault(fault), m_params(std::move(params)) {}

std::string Call::param(const std::string &name) const {
  const auto it = m_params.find(name);
  return it == m_params.end() ? std::string() : it->second;
}

// A key present without a value gives an empty string, not nullopt.
std::optional<std::string> Call::query(const std::string &key) const {
  if (!request.has_param(key))
    return std::nullopt;
  return request.get_param_value(key);
}

Json Call::jsonObject() const {
  auto json = parseJson(request.body);
  if (!json || !json->is_object())
    throw ApiError(400, text::badJson);
  return std::move(*json);
}

void Call::reply(int status, const Json &body) {
  sendJson(response, status, body);
}

void Call::ok(Json data, const std::string &message, int status) {
  sendJson(response, status, successEnvelope(std::move(data), message));
}

FormFields::FormFields(const Call &call)
    : m_request(call.request), m_multipart(call.request.is_multipart_form_data()) {
  // JSON is parsed once here, so a bad body throws during construction.
  if (!m_multipart)
    m_json = call.jsonObject();
}

std::optional<std::string> FormFields::text(const std::string &name) const {
  if (m_multipart) {
    // A part with a filename is an upload, not a text field.
    const auto it = m_request.files.find(name);
    if (it == m_request.files.end() || !it->second.filename.empty())
      return std::nullopt;
    return it->second.content;
  }
  if (!m_json.contains(name) || m_json[name].is_null())
    return std::nullopt;
  const Json &value = m_json[name];
  return value.is_string() ? value.get<std::string>() : value.dump();
}

Json adminBody(const Call &call) {
  if (call.request.body.empty())
    return Json::object();
  auto json = parseJson(call.request.body);
  if (!json || !json->is_object())
    throw ApiError(400, "body must be a JSON object");
  return std::move(*json);
}

}  // namespace qelora::sandbox

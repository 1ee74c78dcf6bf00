/*
 * Builds the success and error envelopes, writes JSON into HTTP responses and parses request text
 * without throwing on bad syntax.
 */
#include "Reply.h"

#include <httplib.h>

namespace qelora::sandbox {

Json successEnvelope(Json data, const std::string &message) {
  Json body = {{"status", "success"}, {"data", std::move(data)}};
  // An empty message leaves the key out altogether instead of sending an empty string.
  if (!message.empty())
    body["message"] = message;
  return body;
}

Json errorEnvelope(const std::string &message) {
  return Json{{"status", "error"}, {"message", message}};
}

void sendJson(httplib::Response &response, int status, const Json &body) {
  response.status = status;
  // Invalid UTF-8 coming from stored input is replaced rather than throwing.
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                       "application/json; charset=utf-8");
}

std::optional<Json> parseJson(const std::string &text) {
  // The false turns parse exceptions off, so bad input yields a discarded value. The text "null"
  // is valid and returns a filled optional holding a JSON null.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded())
    return std::nullopt;
  return value;
}

}  // namespace qelora::sandbox

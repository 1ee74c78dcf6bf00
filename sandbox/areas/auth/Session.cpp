/*
 * Turns the Authorization header of a call into the patient's User: the auth service resolves the
 * token to a user id, and the users service resolves the id to a row. A refused token and a user
 * without a row end in the same 401.
 */
#include "Session.h"

#include <httplib.h>

#include "Auth.h"
#include "core/Call.h"
#include "core/Services.h"

namespace qelora::sandbox {

User requirePatient(Call &call) {
  const std::string header = call.request.get_header_value("Authorization");
  static const std::string scheme = "Bearer ";
  // The scheme is matched in this exact letter case, with one space. Any other header leaves the
  // token empty, and the lookup below decides on that.
  const std::string token = header.starts_with(scheme) ? header.substr(scheme.size()) : std::string();
  const auto userId = call.services.auth.userForAccess(token);
  // Because || stops early, the fault is asked for only when the token has resolved.
  if (!userId || call.services.faults.takeRefuseTokens(call.fault))
    throw ApiError(401, text::sessionExpired);
  auto user = call.services.users.byId(*userId);
  if (!user)
    throw ApiError(401, text::sessionExpired);
  return std::move(*user);
}

std::optional<User> optionalPatient(Call &call) {
  // The presence of the header decides, not its content: an empty or malformed one gives 401, not
  // a visitor.
  if (!call.request.has_header("Authorization"))
    return std::nullopt;
  return requirePatient(call);
}

}  // namespace qelora::sandbox

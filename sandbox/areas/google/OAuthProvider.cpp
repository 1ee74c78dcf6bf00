/*
 * Keeps the short-lived state of a simulated Google sign-in and translates test overrides to and
 * from JSON. A pending request is stored under a random id and taken out once; a grant then
 * follows the same path under a random code with a shorter life. One mutex guards both maps and
 * the overrides. Override JSON is checked in full by fromJson before setOverrides replaces the
 * stored value.
 */
#include "OAuthProvider.h"

#include "core/Crypto.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kIssuer = "sandbox-google";

// `key` names the enclosing field and is used just to word the messages. `error` is written only
// when nothing is returned, so callers must test the result and not the text. An empty "error"
// string is refused like a missing one.
std::optional<ProviderOverrides::Error> errorFromJson(const Json &json, const char *key, std::string &error) {
  if (!json.is_object() || !json.contains("error") || !json["error"].is_string() ||
      json["error"].get<std::string>().empty()) {
    error = std::string("\"") + key + "\" must be {\"error\": text, \"error_description\": text}";
    return std::nullopt;
  }
  ProviderOverrides::Error result{json["error"].get<std::string>(), std::nullopt};
  if (json.contains("error_description")) {
    if (!json["error_description"].is_string()) {
      error = std::string("\"") + key + "\".\"error_description\" must be text";
      return std::nullopt;
    }
    result.description = json["error_description"].get<std::string>();
  }
  // Refusing unknown keys makes a misspelt "error_description" fail loudly instead of being
  // dropped.
  for (const auto &[name, value] : json.items()) {
    if (name != "error" && name != "error_description") {
      error = std::string("unknown key \"") + name + "\" in \"" + key + "\"";
      return std::nullopt;
    }
  }
  return result;
}

Json errorToJson(const ProviderOverrides::Error &error) {
  Json json = {{"error", error.error}};
  if (error.description)
    json["error_description"] = *error.description;
  return json;
}

}  // namespace

const GoogleAccount &GoogleAccount::demo() {
  // A function-local static is built once, even with several threads calling, so the returned
  // reference stays valid for the rest of the program's normal run.
  static const GoogleAccount account{"108245173390021644517", "sara.google@example.com", "سارة الحكيمي", "سارة",
                                     "الحكيمي"};
  return account;
}

Json GoogleAccount::claims() const {
  return Json{{"sub", subject},        {"email", email},           {"email_verified", true},
              {"name", name},          {"given_name", givenName}, {"family_name", familyName}};
}

// Writes just what differs from the defaults: {"omit_id_token": false} read by fromJson comes back
// as {}.
Json ProviderOverrides::toJson() const {
  Json json = Json::object();
  if (tokenError)
    json["token_error"] = errorToJson(*tokenError);
  if (redirectError)
    json["redirect_error"] = errorToJson(*redirectError);
  if (omitIdToken)
    json["omit_id_token"] = true;
  if (idTokenOverride)
    json["id_token_override"] = *idTokenOverride;
  if (!idTokenClaims.empty())
    json["id_token_claims"] = idTokenClaims;
  return json;
}

// Starts from defaults rather than from the current overrides, so a key left out is reset, not
// kept. The first bad key ends the parse and no partial result escapes.
std::optional<ProviderOverrides> ProviderOverrides::fromJson(const Json &json, std::string &error) {
  if (!json.is_object()) {
    error = "body must be a JSON object";
    return std::nullopt;
  }
  ProviderOverrides result;
  for (const auto &[key, value] : json.items()) {
    if (key == "token_error" || key == "redirect_error") {
      auto parsed = errorFromJson(value, key.c_str(), error);
      if (!parsed)
        return std::nullopt;
      (key == "token_error" ? result.tokenError : result.redirectError) = std::move(parsed);
    } else if (key == "omit_id_token") {
      if (!value.is_boolean()) {
        error = "\"omit_id_token\" must be a boolean";
        return std::nullopt;
      }
      result.omitIdToken = value.get<bool>();
    } else if (key == "id_token_override") {
      if (!value.is_string()) {
        error = "\"id_token_override\" must be text";
        return std::nullopt;
      }
      result.idTokenOverride = value.get<std::string>();
    } else if (key == "id_token_claims") {
      if (!value.is_object()) {
        error = "\"id_token_claims\" must be an object";
        return std::nullopt;
      }
      result.idTokenClaims = value;
    } else {
      error = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
  }
  return result;
}

OAuthProvider::OAuthProvider(std::string clientId) : m_clientId(std::move(clientId)), m_idTokens(kIssuer) {}

// The caller must hold m_mutex. An entry whose expiry equals `now` already counts as expired,
// matching the take methods.
template <class T>
void OAuthProvider::dropExpired(std::map<std::string, Expiring<T>> &entries, Clock::time_point now) {
  std::erase_if(entries, [now](const auto &entry) { return entry.second.expires <= now; });
}

std::string OAuthProvider::addRequest(AuthorizationRequest request) {
  const auto now = Clock::now();
  std::string id = crypto::randomHex(16);
  std::lock_guard lock(m_mutex);
  // Purging on insertion clears abandoned requests without a timer.
  dropExpired(m_requests, now);
  m_requests[id] = {std::move(request), now + requestLifetime};
  return id;
}

// Lookup and removal share one lock, so of two threads bringing the same id just one gets the
// request.
std::optional<AuthorizationRequest> OAuthProvider::takeRequest(const std::string &id) {
  std::lock_guard lock(m_mutex);
  const auto it = m_requests.find(id);
  if (it == m_requests.end())
    return std::nullopt;
  // Moved out first because erase() invalidates the iterator.
  auto entry = std::move(it->second);
  m_requests.erase(it);
  if (entry.expires <= Clock::now())
    return std::nullopt;
  return std::move(entry.value);
}

std::string OAuthProvider::issueCode(AuthorizationGrant grant) {
  const auto now = Clock::now();
  std::string code = crypto::randomHex(24);
  std::lock_guard lock(m_mutex);
  dropExpired(m_codes, now);
  // With a lifetime of 60 seconds, a code issued at 12:00:00 is refused from 12:01:00 on.
  m_codes[code] = {std::move(grant), now + codeLifetime};
  return code;
}

// The code is used up before the caller can compare client, redirect URI or challenge, so an
// exchange that fails those checks cannot be retried with it.
std::optional<AuthorizationGrant> OAuthProvider::takeCode(const std::string &code) {
  std::lock_guard lock(m_mutex);
  const auto it = m_codes.find(code);
  if (it == m_codes.end())
    return std::nullopt;
  auto entry = std::move(it->second);
  m_codes.erase(it);
  if (entry.expires <= Clock::now())
    return std::nullopt;
  return std::move(entry.value);
}

// Returns a copy made under the lock, so a later setOverrides cannot change it while the caller
// reads it.
ProviderOverrides OAuthProvider::overrides() const {
  std::lock_guard lock(m_mutex);
  return m_overrides;
}

void OAuthProvider::setOverrides(ProviderOverrides overrides) {
  std::lock_guard lock(m_mutex);
  m_overrides = std::move(overrides);
}

}  // namespace qelora::sandbox

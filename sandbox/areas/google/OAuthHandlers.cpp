// The sandbox's Google sign-in: an OAuth 2.0 provider for installed
// applications (authorization code with PKCE, loopback redirect) and the
// platform's exchange of its ID token for a session.
//   GET  /oauth/authorize   the consent page (or a 400 page for a bad request)
//   POST /oauth/decide      the consent page's answer: 302 to the redirect URI
//   POST /oauth/token       code + code_verifier -> access token and ID token
//   POST /api/auth/google/  {"id_token", "role"} -> the api/token/ reply
// The provider's endpoints are called by the browser and by the OAuth client,
// not by the API client: they are not signed and answer like Google's, in
// English and without the platform's envelope.
#include <httplib.h>

#include <array>
#include <charconv>

#include "GoogleArea.h"
#include "OAuthProvider.h"
#include "areas/auth/Auth.h"
#include "areas/auth/Users.h"
#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

using Form = std::map<std::string, std::string>;

// One message for every failed check of the token, since verify does not say which one failed.
constexpr const char *kBadGoogleToken = "رمز Google غير صالح أو منتهي الصلاحية";

// application/x-www-form-urlencoded decoding; nothing for a broken escape.
std::optional<std::string> formDecode(std::string_view text) {
  // Works on bytes and does not check that the result is valid UTF-8.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Both hex digits must be present: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, the
      // letter A.
      if (i + 2 >= text.size())
        return std::nullopt;
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high < 0 || low < 0)
        return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      // Steps over the two digits; the loop's own increment moves past the last of them.
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Reverses formDecode: letters, digits and "-._~" stay, a space becomes '+', and other bytes
// become %XX. "a b&c" turns into "a+b%26c".
std::string formEncode(std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that c >> 4 stays within 0 to 15 as an index into `digits`.
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

// The fields of a form-encoded text. A field given twice, or a broken escape,
// makes the whole form invalid (RFC 6749 section 3.1).
std::optional<Form> parseForm(std::string_view text) {
  // Pairs are split off before anything is decoded, so an escaped '&' or '=' stays part of its
  // name or value.
  Form form;
  while (!text.empty()) {
    const auto amp = text.find('&');
    // With no '&' left, `amp` is npos and substr takes the whole remainder as the last pair.
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    // Lets "a=1&&b=2" and a trailing '&' pass.
    if (pair.empty())
      continue;
    // Only the first '=' separates, so "a=b=c" has the value "b=c". A name without '=' gets an
    // empty value.
    const auto eq = pair.find('=');
    const auto name = formDecode(pair.substr(0, eq));
    const auto value = formDecode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    // emplace reports false for a name already present. Names are compared after decoding, so "a"
    // and "%61" count as the same field.
    if (!name || !value || !form.emplace(*name, *value).second)
      return std::nullopt;
  }
  return form;
}

// An absent field and an empty one look alike to the callers, which refuse both with the same
// message.
std::string field(const Form &form, const std::string &name) {
  const auto it = form.find(name);
  return it == form.end() ? std::string() : it->second;
}

// Covers text content and quoted attribute values. Going character by character keeps the '&' of
// an entity it has just written from being escaped again.
std::string htmlEscape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Only the title is escaped here. `body` goes in as markup, so whoever builds it must pass
// variable text through htmlEscape first.
std::string page(const std::string &title, const std::string &body) {
  return "<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         htmlEscape(title) +
         "</title>\n<style>body{font-family:sans-serif;background:#f4f9fd;margin:0;padding:2em}"
         "main{max-width:28em;margin:auto;background:#fff;border-radius:12px;padding:1.5em}"
         "form{display:inline-block;margin-inline-end:.5em}button{font-size:1em;padding:.5em 1.5em}</style>\n"
         "</head>\n<body>\n<main>\n" +
         body + "</main>\n</body>\n</html>\n";
}

// no-store keeps the browser from caching a consent page, whose forms carry a request id that can
// be answered once.
void sendPage(Call &call, int status, const std::string &title, const std::string &body) {
  call.response.status = status;
  call.response.set_header("Cache-Control", "no-store");
  call.response.set_content(page(title, body), "text/html; charset=utf-8");
}

// A request that cannot be answered through its redirect URI: shown in the browser.
void refusePage(Call &call, const std::string &error, const std::string &detail) {
  // `error` and `detail` are escaped because they are placed in the body, which page() inserts as
  // it is.
  sendPage(call, 400, "طلب تسجيل الدخول غير صالح",
           "<h1>طلب تسجيل الدخول غير صالح</h1>\n<p dir=\"ltr\">Error 400: " + htmlEscape(error) +
               "</p>\n<p dir=\"ltr\">" + htmlEscape(detail) + "</p>\n");
}

// Loopback redirect URIs of installed applications (RFC 8252 section 7.3):
// http, a loopback host, an explicit port, an absolute path and no fragment.
bool isLoopbackRedirect(const std::string &uri) {
  static const std::array<std::string_view, 3> prefixes = {"http://127.0.0.1:", "http://localhost:",
                                                           "http://[::1]:"};
  // Allows printable ASCII without spaces only. This also keeps line breaks out of the Location
  // header that decide later builds from the URI.
  for (const unsigned char c : uri)
    if (c <= 0x20 || c >= 0x7f || c == '#' || c == '"' || c == '<' || c == '>' || c == '\\')
      return false;
  for (const auto prefix : prefixes) {
    if (!uri.starts_with(prefix))
      continue;
    const std::string_view rest = std::string_view(uri).substr(prefix.size());
    const auto slash = rest.find('/');
    // The slash's position is the port's length, so 0 means no port and more than 5 is too long
    // for one. A URI without any path is refused too.
    if (slash == std::string_view::npos || slash == 0 || slash > 5)
      return false;
    int port = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + slash, port);
    // The number must fill the whole span: "80a" stops early and fails, "99999" parses but exceeds
    // 65535, and "-1" fails port > 0.
    return ec == std::errc() && end == rest.data() + slash && port > 0 && port <= 65535;
  }
  return false;
}

// 32 bytes are 256 bits, and 256 / 6 rounds up to 43. The decoder also refuses a 43rd character
// whose two spare bits are not zero, so an accepted challenge is one that some digest can encode
// to.
bool isCodeChallenge(const std::string &text) {
  // BASE64URL of a SHA-256 digest: 43 characters.
  return text.size() == 43 && base64UrlDecode(text).has_value();
}

// RFC 7636 section 4.1: 43 to 128 unreserved characters.
bool isCodeVerifier(const std::string &text) {
  // Counts bytes, which equal characters here because the loop below accepts ASCII only.
  if (text.size() < 43 || text.size() > 128)
    return false;
  for (const char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
          c == '_' || c == '~'))
      return false;
  return true;
}

// Takes a space-separated list. A blank scope is refused first, since the loop alone would accept
// it; doubled spaces give empty items, which are skipped.
bool isKnownScope(const std::string &scope) {
  if (trimmed(scope).empty())
    return false;
  std::string_view rest = scope;
  while (!rest.empty()) {
    const auto space = rest.find(' ');
    const std::string_view item = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    if (!item.empty() && item != "openid" && item != "email" && item != "profile")
      return false;
  }
  return true;
}

// A redirect URI may bring its own query: "/cb?x=1" is continued with '&', "/cb" with '?'.
std::string withQuery(const std::string &uri, const std::string &query) {
  return uri + (uri.find('?') == std::string::npos ? "?" : "&") + query;
}

// Checks the client and the redirect URI before the other parameters. Each refusal is shown as a
// page and never sent to the redirect URI, even once that has been accepted.
void authorize(Call &call) {
  // A missing parameter becomes an empty string, which each check that follows refuses. Only the
  // state is passed on unchecked, as it is optional.
  const auto query = [&](const char *key) { return call.query(key).value_or(std::string()); };
  auto &oauth = call.services.oauth;

  const std::string clientId = query("client_id");
  if (clientId.empty())
    return refusePage(call, "invalid_request", "Missing required parameter: client_id");
  if (clientId != oauth.clientId())
    return refusePage(call, "invalid_client", "The OAuth client was not found.");
  const std::string redirectUri = query("redirect_uri");
  if (!isLoopbackRedirect(redirectUri))
    return refusePage(call, "redirect_uri_mismatch",
               "redirect_uri must be a loopback address with a port: http://127.0.0.1:PORT/ or http://localhost:PORT/");
  if (query("response_type") != "code")
    return refusePage(call, "unsupported_response_type", "response_type must be \"code\"");
  if (!isKnownScope(query("scope")))
    return refusePage(call, "invalid_scope", "Some requested scopes were invalid. Valid: openid, email, profile");
  if (query("code_challenge_method") != "S256")
    return refusePage(call, "invalid_request", "code_challenge_method must be S256");
  if (!isCodeChallenge(query("code_challenge")))
    return refusePage(call, "invalid_request", "code_challenge must be BASE64URL(SHA256(code_verifier))");

  // Stored only after every check has passed. The page carries just the returned id, so the
  // redirect URI and the challenge that decide uses are the ones checked here.
  const std::string id = oauth.addRequest(
      {clientId, redirectUri, query("state"), query("code_challenge"), query("scope")});
  const GoogleAccount &account = GoogleAccount::demo();
  // Each button is a form of its own with a hidden decision, so the page needs no script.
  const auto form = [&](const char *decision, const char *label) {
    return "<form method=\"post\" action=\"/oauth/decide\">"
           "<input type=\"hidden\" name=\"request\" value=\"" +
           id + "\"><input type=\"hidden\" name=\"decision\" value=\"" + decision + "\"><button type=\"submit\">" +
           label + "</button></form>\n";
  };
  sendPage(call, 200, "تسجيل الدخول بواسطة Google",
           "<h1>تسجيل الدخول بواسطة Google</h1>\n<p>يطلب التطبيق <bdi>" + htmlEscape(clientId) +
               "</bdi> الاطلاع على اسمك وبريدك الإلكتروني.</p>\n<p><strong>" + htmlEscape(account.name) +
               "</strong><br><bdi>" + htmlEscape(account.email) + "</bdi></p>\n" + form("allow", "السماح") +
               form("deny", "رفض"));
}

// Second step of the flow: takes up the request that authorize stored and sends the browser back
// to the application with a code or an error.
void decide(Call &call) {
  const auto form = parseForm(call.request.body);
  if (!form)
    return refusePage(call, "invalid_request", "Malformed form");
  // Checked before the request is taken, so an answer with a bad decision does not use it up.
  const std::string decision = field(*form, "decision");
  if (decision != "allow" && decision != "deny")
    return refusePage(call, "invalid_request", "decision must be allow or deny");
  auto &oauth = call.services.oauth;
  const auto request = oauth.takeRequest(field(*form, "request"));
  if (!request)
    return refusePage(call, "invalid_request", "The sign-in request has expired or was already answered. Start again.");

  std::string query;
  const auto overrides = oauth.overrides();
  // A denial comes before any configured redirect error, so an override changes only the outcome
  // of "allow".
  if (decision == "deny") {
    query = "error=access_denied";
  } else if (overrides.redirectError) {
    // The error text comes from the overrides and may hold any character, so it is encoded before
    // joining the query.
    query = "error=" + formEncode(overrides.redirectError->error);
    if (overrides.redirectError->description)
      query += "&error_description=" + formEncode(*overrides.redirectError->description);
  } else {
    // The code is bound to the client, redirect URI and challenge of its request; token compares
    // all three when the code is redeemed.
    query = "code=" + oauth.issueCode({request->clientId, request->redirectUri, request->codeChallenge,
                                       request->scope});
  }
  // Returned on success and on error alike, so the application can match the answer to its
  // request. Encoding keeps an '&' inside the state from starting a new parameter.
  if (!request->state.empty())
    query += "&state=" + formEncode(request->state);
  call.response.set_header("Cache-Control", "no-store");
  // After a 302 browsers follow with a GET, so the form's fields are not posted on to the
  // application.
  call.response.set_redirect(withQuery(request->redirectUri, query), 302);
}

// Being [[noreturn]] and throwing, it lets token use `form` and `grant` right after their checks
// without an else branch.
[[noreturn]] void tokenError(int status, const std::string &error, const std::optional<std::string> &description) {
  Json body = {{"error", error}};
  if (description)
    body["error_description"] = *description;
  throw ApiError::withBody(status, std::move(body));
}

// Third step: redeems a code for tokens. The client and grant type are checked before the code is
// touched, so a request that fails there leaves the code usable.
void token(Call &call) {
  call.response.set_header("Cache-Control", "no-store");
  call.response.set_header("Pragma", "no-cache");
  // A prefix test, so that "; charset=UTF-8" after the type is accepted.
  if (!call.request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
    tokenError(400, "invalid_request", "The body must be application/x-www-form-urlencoded.");
  const auto form = parseForm(call.request.body);
  if (!form)
    tokenError(400, "invalid_request", "Malformed form, or a parameter given more than once.");

  auto &oauth = call.services.oauth;
  const std::string clientId = field(*form, "client_id");
  if (clientId.empty())
    tokenError(400, "invalid_request", "Could not determine client ID from request.");
  if (clientId != oauth.clientId())
    tokenError(401, "invalid_client", "The OAuth client was not found.");
  if (field(*form, "grant_type") != "authorization_code")
    tokenError(400, "unsupported_grant_type", "Invalid grant_type: " + field(*form, "grant_type"));
  const std::string code = field(*form, "code");
  if (code.empty())
    tokenError(400, "invalid_request", "Missing required parameter: code");

  // The code is used up by this request whatever its outcome.
  const auto grant = oauth.takeCode(code);
  // Read after the code is taken, so a configured token error costs the code as well. It also
  // takes precedence over the checks of the grant below.
  const auto overrides = oauth.overrides();
  if (overrides.tokenError)
    tokenError(400, overrides.tokenError->error, overrides.tokenError->description);
  if (!grant)
    tokenError(400, "invalid_grant", "The authorization code is invalid, expired or already used.");
  if (grant->clientId != clientId)
    tokenError(400, "invalid_grant", "The authorization code was issued to another client.");
  if (field(*form, "redirect_uri") != grant->redirectUri)
    tokenError(400, "invalid_grant", "redirect_uri does not match the authorization request.");
  const std::string verifier = field(*form, "code_verifier");
  if (verifier.empty())
    tokenError(400, "invalid_grant", "Missing code verifier.");
  // Repeats the client's PKCE computation: SHA-256 of the verifier, then base64url without
  // padding. The encoder gives one text per digest, so comparing texts is the same as comparing
  // digests.
  if (!isCodeVerifier(verifier) ||
      !crypto::constantTimeEquals(base64UrlEncode(sha256(verifier)), grant->codeChallenge))
    tokenError(400, "invalid_grant", "Invalid code verifier.");

  // The access token is random and is not recorded here; the sign-in below works from the ID token
  // alone.
  Json reply = {{"access_token", "sbx." + crypto::randomHex(32)},
                {"token_type", "Bearer"},
                {"expires_in", 3600},
                {"scope", grant->scope}};
  // An override token replaces the signed one word for word and wins over omitIdToken. With
  // omitIdToken alone the reply has no "id_token" key at all.
  if (overrides.idTokenOverride) {
    reply["id_token"] = *overrides.idTokenOverride;
  } else if (!overrides.omitIdToken) {
    Json claims = GoogleAccount::demo().claims();
    // googleSignIn verifies against this same client id, so a token without it as audience would
    // be refused there.
    claims["aud"] = clientId;
    claims["azp"] = clientId;
    claims["jti"] = crypto::randomHex(16);
    // Applied last, so an override can replace any claim set above. Overrides of "iss", "iat" or
    // "exp" hold too, because sign keeps the values it is given.
    claims.update(overrides.idTokenClaims);
    reply["id_token"] = oauth.idTokens().sign(claims, std::chrono::system_clock::now());
  }
  call.reply(200, reply);
}

// A claim that is missing or not a string gives an empty text rather than an exception.
std::string textClaim(const Json &claims, const char *key) {
  const auto it = claims.find(key);
  return it != claims.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The patient of a Google account: the one linked to its subject, else the
// patient with its verified e-mail address (then linked), else a new patient.
User patientForGoogle(Services &s, const Json &claims) {
  // Needs claims that verify has returned, which guarantees a non-empty string in "sub".
  const std::string subject = claims["sub"].get<std::string>();
  const std::string email = textClaim(claims, "email");
  // Only the JSON value true counts; the string "true" or a missing claim is taken as unverified.
  const bool emailVerified = claims.value("email_verified", Json(false)) == Json(true);

  // Lookup, account creation and link form one transaction, so a failure on the way does not leave
  // a new patient without its link.
  const std::int64_t id = s.db.transaction([&]() -> std::int64_t {
    // The subject is tried before the e-mail address, so a linked account keeps its patient even
    // if the address in the token changes.
    if (const auto linked = s.db.queryOne("SELECT user_id FROM google_accounts WHERE subject = ?", {subject}))
      return linked->at("user_id").get<std::int64_t>();

    std::optional<std::int64_t> userId;
    // An unverified address must not lead to an existing account. If several patients share a
    // verified one, the lowest id is taken; users of other roles are passed over.
    if (emailVerified && !email.empty()) {
      if (const auto row = s.db.queryOne(
              "SELECT id FROM users WHERE email = ? AND role = 'PATIENT' ORDER BY id LIMIT 1", {email}))
        userId = row->at("id").get<std::int64_t>();
    }
    if (!userId) {
      User user;
      // The address serves as username only while nobody has it. Otherwise the subject makes the
      // name: subject 123 gives "google-123".
      user.username = !email.empty() && !s.users.byUsername(email) ? email : "google-" + subject;
      // No password signs in to this account: the hash has no known scheme.
      user.passwordHash = "!google$" + crypto::randomHex(16);
      user.email = email;
      user.firstName = textClaim(claims, "given_name");
      user.lastName = textClaim(claims, "family_name");
      // The full "name" stands in only when both name parts are missing or empty.
      if (user.firstName.empty() && user.lastName.empty())
        user.firstName = textClaim(claims, "name");
      userId = s.users.insert(user);
    }
    // Reached only for a subject without a link, as subject is the primary key. One patient may
    // still have several subjects linked.
    s.db.execute("INSERT INTO google_accounts (subject, user_id) VALUES (?, ?)", {subject, *userId});
    return *userId;
  });
  // Reads the row back, so that a linked, a matched and a new patient are all returned as stored.
  auto user = s.users.byId(id);
  if (!user)
    throw std::runtime_error("the linked patient is missing");
  return std::move(*user);
}

void googleSignIn(Call &call) {
  const Json body = call.jsonObject();
  // The order of the tests matters: `body` is const, so a key must be known to exist before it is
  // indexed, and must be a string before it is read as one.
  if (!body.contains("id_token") || !body["id_token"].is_string() || body["id_token"].get<std::string>().empty())
    throw ApiError(400, "رمز Google مطلوب");
  // The role is optional: absent, null and "PATIENT" are accepted alike.
  if (body.contains("role") && !body["role"].is_null() && body["role"] != "PATIENT")
    throw ApiError(400, "نوع الحساب غير مدعوم");

  auto &s = call.services;
  const auto claims = s.oauth.idTokens().verify(body["id_token"].get<std::string>(), s.oauth.clientId(),
                                                std::chrono::system_clock::now());
  if (!claims)
    throw ApiError(401, kBadGoogleToken);

  // The patient is found or created before tokens are issued, because the session belongs to the
  // platform's user id and not to Google's subject.
  const User user = patientForGoogle(s, *claims);
  const TokenPair tokens = s.auth.issue(user.id);
  call.ok({{"access", tokens.access}, {"refresh", tokens.refresh}, {"user_profile", Users::profileJson(user)}},
          "تم تسجيل الدخول بنجاح");
}

// The body is parsed in full before anything is stored, so a malformed one leaves the current
// overrides in force. The reply reads them back from the provider.
void setOverrides(Call &call) {
  std::string error;
  auto overrides = ProviderOverrides::fromJson(adminBody(call), error);
  if (!overrides)
    throw ApiError(400, error);
  call.services.oauth.setOverrides(std::move(*overrides));
  call.ok(call.services.oauth.overrides().toJson());
}

void getOverrides(Call &call) {
  call.ok(call.services.oauth.overrides().toJson());
}

}  // namespace

// The browser's form and the OAuth client post without a signature, hence Signing::Exempt on those
// two routes. The exchange at /api/auth/google/ keeps the router's default, and the override
// switch goes on the admin router only.
void google::routes(Router &api, Router &admin) {
  api.add("GET", "/oauth/authorize", authorize);
  api.add("POST", "/oauth/decide", decide, Signing::Exempt);
  api.add("POST", "/oauth/token", token, Signing::Exempt);
  api.add("POST", "/api/auth/google/", googleSignIn);

  admin.add("POST", "/__admin/oauth", setOverrides);
  admin.add("GET", "/__admin/oauth", getOverrides);
}

}  // namespace qelora::sandbox

// Sign-in, token renewal and registration.
#include <httplib.h>

#include "Auth.h"
#include "AuthArea.h"
#include "Users.h"
#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Db.h"
#include "core/Phone.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kBadCredentials = "بيانات الدخول غير صحيحة";

// Blankness is tested on the trimmed text, but the value is returned untrimmed: a password keeps
// its spaces, and callers that want a clean name trim it themselves.
std::string requiredText(const Json &body, const char *key, const char *message) {
  if (!body.contains(key) || !body[key].is_string() || trimmed(body[key].get<std::string>()).empty())
    throw ApiError(400, message);
  return body[key].get<std::string>();
}

// An optional text key: `fallback` when absent or null, 400 when not text.
std::string optionalText(const Json &body, const char *key, const std::string &fallback,
                         const char *message) {
  if (!body.contains(key) || body[key].is_null())
    return fallback;
  if (!body[key].is_string())
    throw ApiError(400, message);
  return body[key].get<std::string>();
}

void obtainToken(Call &call) {
  const Json body = call.jsonObject();
  const std::string username = requiredText(body, "username", "يرجى إدخال رقم الهاتف");
  const std::string password = requiredText(body, "password", "يرجى إدخال كلمة المرور");

  auto &s = call.services;
  // Registration stores the normalized number as the user name, so the same normalization is
  // needed here to find the account.
  const auto user = s.users.byUsername(normalizePhone(username));
  // An unknown number and a wrong password get the same reply, which does not reveal whether the
  // number has an account. The test of `user` must come first, as the password check dereferences
  // it.
  if (!user || !crypto::verifyPassword(password, user->passwordHash))
    throw ApiError(401, kBadCredentials);

  const TokenPair tokens = s.auth.issue(user->id);
  call.ok(
      {{"access", tokens.access}, {"refresh", tokens.refresh}, {"user_profile", Users::profileJson(*user)}},
      "تم تسجيل الدخول بنجاح");
}

// Answered in the style of a JWT library: no envelope, "access" at the top.
void refreshToken(Call &call) {
  const Json invalid = {{"detail", "Token is invalid or expired"}, {"code", "token_not_valid"}};
  // Parsed by hand instead of with jsonObject, so that a malformed body gets the same "refresh"
  // field error as a missing key.
  const auto body = parseJson(call.request.body);
  if (!body || !body->is_object() || !body->contains("refresh") || !(*body)["refresh"].is_string())
    throw ApiError::withBody(400, Json{{"refresh", {"This field is required."}}});

  const std::string refresh = (*body)["refresh"].get<std::string>();
  const auto access = call.services.auth.renewAccess(refresh);
  if (!access)
    throw ApiError::withBody(401, invalid);

  // Reached only with a live refresh token; an invalid one gets its 401 above without asking for a
  // fault. The new access token is already stored by now, so the None and Refuse replies leave one
  // behind that the client never receives.
  switch (call.services.faults.takeRefreshReply(call.fault)) {
    case RefreshReply::Top:
      return call.reply(200, {{"access", *access}, {"refresh", refresh}});
    case RefreshReply::Data:
      return call.reply(200, {{"data", {{"access", *access}}}});
    case RefreshReply::None:
      return call.reply(200, {{"status", "success"}});
    case RefreshReply::Refuse:
      throw ApiError::withBody(401, invalid);
  }
}

// Checks run in order and the first failure decides the message. Role, phone code and gender may
// be absent or null and then take their defaults, but any other unsupported value is refused.
void registerPatient(Call &call) {
  const Json body = call.jsonObject();
  if (optionalText(body, "role", "PATIENT", "نوع الحساب غير مدعوم") != "PATIENT")
    throw ApiError(400, "نوع الحساب غير مدعوم");

  User user;
  user.firstName = trimmed(requiredText(body, "first_name", "الاسم الأول مطلوب"));
  user.lastName = trimmed(requiredText(body, "last_name", "اللقب / اسم العائلة مطلوب"));
  const std::string phone = requiredText(body, "phone", "رقم الهاتف مطلوب");
  const std::string password = requiredText(body, "password", "كلمة المرور مطلوبة");

  user.username = normalizePhone(phone);
  // The check runs on the normalized number, since that is the form stored as the user name.
  if (!isLocalMobile(user.username))
    throw ApiError(400, "رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
  if (characterCount(password) < 6)
    throw ApiError(400, "كلمة المرور يجب ألا تقل عن 6 خانات");
  if (optionalText(body, "phone_code", "+967", "رمز الدولة غير مدعوم") != "+967")
    throw ApiError(400, "رمز الدولة غير مدعوم");
  user.gender = optionalText(body, "gender", "M", "قيمة الجنس غير صحيحة");
  if (user.gender != "M" && user.gender != "F")
    throw ApiError(400, "قيمة الجنس غير صحيحة");
  // Hashing is slow, so it is done after the cheap checks and before the transaction, which stays
  // short.
  user.passwordHash = crypto::hashPassword(password);

  auto &s = call.services;
  // The lookup and the insert share one transaction so that no other registration of the same
  // number comes between them. A number already in use comes back as an empty id, and the refusal
  // is thrown once the transaction is over.
  const auto id = s.db.transaction([&]() -> std::optional<std::int64_t> {
    if (s.users.byUsername(user.username))
      return std::nullopt;
    return s.users.insert(user);
  });
  if (!id)
    throw ApiError(400, "رقم الهاتف مسجل مسبقاً");

  // No tokens are issued here; the new patient signs in through obtainToken.
  call.ok({{"id", *id}, {"phone", user.username}, {"role", "PATIENT"}}, "تم إنشاء الحساب بنجاح", 201);
}

}  // namespace

void auth::routes(Router &api, Router &) {
  api.add("POST", "/api/token/", obtainToken);
  // The client renews tokens with a bare request: no signature, no bearer token.
  api.add("POST", "/api/token/refresh/", refreshToken, Signing::Exempt);
  api.add("POST", "/api/auth/register/", registerPatient);
}

}  // namespace qelora::sandbox

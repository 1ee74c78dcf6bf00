#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace httplib {
struct Response;
}

namespace qelora::sandbox {

using Json = nlohmann::ordered_json;

// The platform's reply envelope: {"status", "data", "message"}.
Json successEnvelope(Json data, const std::string &message = {});
Json errorEnvelope(const std::string &message);

// Writes `body` as UTF-8 JSON (non-ASCII characters as themselves).
void sendJson(httplib::Response &response, int status, const Json &body);

// Parses a request body as JSON; nothing when it is not valid JSON.
std::optional<Json> parseJson(const std::string &text);

namespace text {
// Arabic messages shared by several handlers.
inline constexpr const char *badSignature = "توقيع الطلب غير صالح";
inline constexpr const char *sessionExpired = "انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً";
inline constexpr const char *badJson = "صيغة البيانات المرسلة غير صحيحة";
inline constexpr const char *notFound = "المورد المطلوب غير موجود";
inline constexpr const char *methodNotAllowed = "طريقة الطلب غير مسموحة";
inline constexpr const char *serverError = "حدث خطأ داخلي في الخادم";
inline constexpr const char *cannotComplete = "تعذر تنفيذ الطلب حالياً، يرجى المحاولة لاحقاً";
}  // namespace text

}  // namespace qelora::sandbox

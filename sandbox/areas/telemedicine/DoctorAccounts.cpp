/*
 * Signs doctors in with a password and recognises them afterwards by a bearer token. verify turns
 * a login into a doctor id, issue turns that id into a token, and requireDoctor reads the token
 * from a request and resolves it through doctorForToken. issue checks no password itself, so
 * verify has to come first. The table holds only the token's SHA-256 digest, so the token cannot
 * be read back once issue has returned it.
 */
#include "DoctorAccounts.h"

#include <httplib.h>

#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kDoctorSignInRequired = "يرجى تسجيل الدخول بحساب الطبيب";

}  // namespace

void DoctorAccounts::create(std::int64_t doctorId, const std::string &username, const std::string &phone,
                            const std::string &password) {
  m_db.execute("INSERT INTO doctor_accounts (doctor_id, username, phone, password_hash) VALUES (?, ?, ?, ?)",
               {doctorId, username, phone, crypto::hashPassword(password)});
}

std::optional<std::int64_t> DoctorAccounts::verify(const std::string &login, const std::string &password) {
  if (login.empty() || password.empty())
    return std::nullopt;
  // The phone must match exactly, while the user name ignores case. An unknown login and a wrong
  // password give the same empty result.
  const auto row = m_db.queryOne(
      "SELECT doctor_id, password_hash FROM doctor_accounts WHERE phone = ? OR lower(username) = lower(?)",
      {login, login});
  if (!row || !crypto::verifyPassword(password, row->at("password_hash").get<std::string>()))
    return std::nullopt;
  return row->at("doctor_id").get<std::int64_t>();
}

std::string DoctorAccounts::issue(std::int64_t doctorId) {
  const std::int64_t now = nowMillis();
  // Expired sessions are cleared at each new sign-in. The doctor's other unexpired tokens stay
  // valid.
  m_db.execute("DELETE FROM doctor_tokens WHERE expires_at <= ?", {now});
  const std::string token = crypto::randomHex(32);
  // Twelve hours are 43,200,000 milliseconds, the unit of nowMillis.
  const std::int64_t expires = now + std::chrono::duration_cast<std::chrono::milliseconds>(sessionLifetime).count();
  m_db.execute("INSERT INTO doctor_tokens (digest, doctor_id, expires_at) VALUES (?, ?, ?)",
               {crypto::sha256Hex(token), doctorId, expires});
  return token;
}

std::optional<std::int64_t> DoctorAccounts::doctorForToken(const std::string &token) {
  if (token.empty())
    return std::nullopt;
  // Expiry is tested here too, since old rows stay until the next issue; at exactly expires_at the
  // token no longer counts.
  const auto row = m_db.queryOne("SELECT doctor_id FROM doctor_tokens WHERE digest = ? AND expires_at > ?",
                                 {crypto::sha256Hex(token), nowMillis()});
  if (!row)
    return std::nullopt;
  return row->at("doctor_id").get<std::int64_t>();
}

std::optional<Json> DoctorAccounts::doctorJson(std::int64_t doctorId) {
  return m_db.queryOne("SELECT id, full_name, full_name_ar, specialization FROM doctors WHERE id = ?", {doctorId});
}

std::int64_t requireDoctor(Call &call) {
  const std::string header = call.request.get_header_value("Authorization");
  static const std::string scheme = "Bearer ";
  // A missing header or another scheme gives an empty token, which doctorForToken turns down
  // without a query, so it ends in the 401 below.
  const std::string token = header.starts_with(scheme) ? header.substr(scheme.size()) : std::string();
  const auto doctorId = DoctorAccounts(call.services.db).doctorForToken(token);
  if (!doctorId)
    throw ApiError(401, kDoctorSignInRequired);
  return *doctorId;
}

}  // namespace qelora::sandbox

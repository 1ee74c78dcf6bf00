#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Call;
class Db;

// The doctors' sign-ins and their sessions: opaque random bearer tokens kept
// as digests in doctor_tokens, apart from the patients' tokens.
class DoctorAccounts {
public:
  // A doctor's session outlasts a long clinic day: the page cannot renew it.
  static constexpr std::chrono::hours sessionLifetime{12};

  explicit DoctorAccounts(Db &db) : m_db(db) {}

  // Throws DbError when the doctor, the user name or the phone has an account.
  void create(std::int64_t doctorId, const std::string &username, const std::string &phone,
              const std::string &password);
  // The doctor whose phone or user name is `login` and whose password is `password`.
  std::optional<std::int64_t> verify(const std::string &login, const std::string &password);

  // A new session of the doctor: its access token.
  std::string issue(std::int64_t doctorId);
  std::optional<std::int64_t> doctorForToken(const std::string &token);

  // {"id", "full_name", "full_name_ar", "specialization"} of a doctor.
  std::optional<Json> doctorJson(std::int64_t doctorId);

private:
  Db &m_db;
};

// The signed-in doctor from "Authorization: Bearer <token>"; throws ApiError 401.
std::int64_t requireDoctor(Call &call);

}  // namespace qelora::sandbox

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

struct User {
  std::int64_t id = 0;
  std::string username;  // the nine-digit phone number
  std::string passwordHash;
  std::string role = "PATIENT";
  std::string firstName;
  std::string lastName;
  std::string email;
  std::string gender = "M";
  std::string phoneCode = "+967";
  std::optional<std::string> nationalId;
  std::optional<std::string> city;
  std::optional<std::string> address;
  std::optional<std::string> profilePicture;  // "/media/..." path

  std::string fullName() const;
};

// The users table.
class Users {
public:
  explicit Users(Db &db) : m_db(db) {}

  std::optional<User> byId(std::int64_t id);
  std::optional<User> byUsername(const std::string &username);
  std::int64_t count();
  // Inserts `user` (its id is ignored); returns the new id. Throws DbError on a
  // duplicate username.
  std::int64_t insert(const User &user);
  void update(const User &user);

  // The profile object of the API ("data" of api/profile/, "user_profile" of api/token/).
  static Json profileJson(const User &user);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox

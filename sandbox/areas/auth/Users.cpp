/*
 * Maps rows of the users table to User values and back, and shapes a User as the profile object of
 * a reply. Both lookups select one shared column list and pass the row through one converter, so a
 * new column has to be added to the list, the converter and the write statements together.
 * Nullable columns travel as optionals: an absent value is written as NULL and read back as
 * absent, while an empty string stays an empty string.
 */
#include "Users.h"

#include "core/Phone.h"

#include <chrono>

#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// fromRow reads these columns by name, so the two have to change together. created_at is not
// selected, and a User does not carry it.
constexpr const char *kColumns =
    "id, username, password_hash, role, first_name, last_name, email, gender, phone_code, "
    "national_id, city, address, profile_picture";

// For the nullable columns. The null test has to come first, because get<std::string>() throws on
// a JSON null.
std::optional<std::string> optionalText(const DbRow &row, const char *key) {
  if (row[key].is_null())
    return std::nullopt;
  return row[key].get<std::string>();
}

DbValue orNull(const std::optional<std::string> &value) {
  if (value)
    return *value;
  return nullptr;
}

User fromRow(const DbRow &row) {
  User user;
  user.id = row["id"].get<std::int64_t>();
  user.username = row["username"].get<std::string>();
  user.passwordHash = row["password_hash"].get<std::string>();
  user.role = row["role"].get<std::string>();
  user.firstName = row["first_name"].get<std::string>();
  user.lastName = row["last_name"].get<std::string>();
  user.email = row["email"].get<std::string>();
  user.gender = row["gender"].get<std::string>();
  user.phoneCode = row["phone_code"].get<std::string>();
  user.nationalId = optionalText(row, "national_id");
  user.city = optionalText(row, "city");
  user.address = optionalText(row, "address");
  user.profilePicture = optionalText(row, "profile_picture");
  return user;
}

Json textOrNull(const std::optional<std::string> &value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

// The space is added only between two non-empty parts, so a patient with one name gets no stray
// blank, and one with neither gets an empty string.
std::string User::fullName() const {
  if (lastName.empty())
    return firstName;
  if (firstName.empty())
    return lastName;
  return firstName + " " + lastName;
}

std::optional<User> Users::byId(std::int64_t id) {
  const auto row = m_db.queryOne(std::string("SELECT ") + kColumns + " FROM users WHERE id = ?", {id});
  return row ? std::optional(fromRow(*row)) : std::nullopt;
}

std::optional<User> Users::byUsername(const std::string &username) {
  const auto row =
      m_db.queryOne(std::string("SELECT ") + kColumns + " FROM users WHERE username = ?", {username});
  return row ? std::optional(fromRow(*row)) : std::nullopt;
}

std::int64_t Users::count() {
  // COUNT(*) yields one row even for an empty table, which is why the result is used without a
  // check.
  return m_db.queryOne("SELECT COUNT(*) AS n FROM users")->at("n").get<std::int64_t>();
}

// role, gender and phone_code are written from `user`, so the defaults of the struct apply here
// and not the DEFAULT clauses of the table. created_at is set here, in whole seconds since the
// Unix epoch.
std::int64_t Users::insert(const User &user) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return m_db.execute(
      "INSERT INTO users (username, password_hash, role, first_name, last_name, email, gender, "
      "phone_code, national_id, city, address, profile_picture, created_at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {user.username, user.passwordHash, user.role, user.firstName, user.lastName, user.email, user.gender,
       user.phoneCode, orNull(user.nationalId), orNull(user.city), orNull(user.address),
       orNull(user.profilePicture), static_cast<std::int64_t>(now)});
}

// Overwrites all the columns it names, so start from a User that was read from the table: a field
// left at its default replaces the stored value, and an absent optional becomes NULL. Changes to
// username, role or phoneCode are not saved.
void Users::update(const User &user) {
  m_db.execute(
      "UPDATE users SET password_hash = ?, first_name = ?, last_name = ?, email = ?, gender = ?, "
      "national_id = ?, city = ?, address = ?, profile_picture = ? WHERE id = ?",
      {user.passwordHash, user.firstName, user.lastName, user.email, user.gender, orNull(user.nationalId),
       orNull(user.city), orNull(user.address), orNull(user.profilePicture), user.id});
}

// The password hash is left out on purpose of the reply's shape: what is listed here is what a
// client receives. Absent optionals appear as null, so their keys stay present.
Json Users::profileJson(const User &user) {
  return Json{
      {"id", user.id},
      {"username", user.username},
      {"first_name", user.firstName},
      {"last_name", user.lastName},
      {"full_name", user.fullName()},
      // Patients who came through Google have no phone number yet.
      {"phone_number", isLocalMobile(user.username) ? user.username : std::string()},
      {"email", user.email},
      {"gender", user.gender},
      {"national_id", textOrNull(user.nationalId)},
      {"city", textOrNull(user.city)},
      {"address", textOrNull(user.address)},
      {"profile_picture", textOrNull(user.profilePicture)},
      {"role", user.role},
  };
}

}  // namespace qelora::sandbox

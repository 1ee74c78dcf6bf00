// The signed-in patient's profile: read it, change it (multipart form).
#include <cctype>
#include <functional>
#include <vector>

#include <httplib.h>

#include "ProfileArea.h"
#include "areas/auth/Session.h"
#include "areas/auth/Users.h"
#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

// Used for city, address and national id, where a field sent blank clears the value to none. Last
// name and email keep an empty text instead.
std::optional<std::string> emptyAsNone(const std::string &text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

bool looksLikeEmail(const std::string &email) {
  const auto at = email.find('@');
  return at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos &&
         email.find('.', at + 2) != std::string::npos && email.back() != '.' &&
         email.find_first_of(" \t") == std::string::npos;
}

void getProfile(Call &call) {
  call.ok(Users::profileJson(requirePatient(call)));
}

// Fields: first_name, last_name, email, city, national_id, address, gender,
// old_password + new_password, and the file part profile_picture. Fields that
// are not sent keep their value.
void updateProfile(Call &call) {
  const User current = requirePatient(call);
  const FormFields form(call);
  auto &s = call.services;
  // Each valid field adds a change here instead of writing at once. A later field that is refused
  // therefore leaves the profile untouched, and the changes are applied to a fresh copy of the
  // user, not to the one read at sign-in.
  std::vector<std::function<void(User &)>> changes;

  if (const auto value = form.text("first_name")) {
    const std::string first = trimmed(*value);
    // The first name may not be blank, whereas the last name may be emptied.
    if (first.empty())
      throw ApiError(400, "يرجى كتابة الاسم");
    changes.push_back([first](User &u) { u.firstName = first; });
  }
  if (const auto value = form.text("last_name"))
    changes.push_back([last = trimmed(*value)](User &u) { u.lastName = last; });
  if (const auto value = form.text("email")) {
    const std::string email = trimmed(*value);
    // An empty email skips the shape test, so the patient can remove the address.
    if (!email.empty() && !looksLikeEmail(email))
      throw ApiError(400, "البريد الإلكتروني غير صحيح");
    changes.push_back([email](User &u) { u.email = email; });
  }
  if (const auto value = form.text("city"))
    changes.push_back([city = emptyAsNone(trimmed(*value))](User &u) { u.city = city; });
  if (const auto value = form.text("address"))
    changes.push_back([address = emptyAsNone(trimmed(*value))](User &u) { u.address = address; });
  if (const auto value = form.text("national_id"))
    changes.push_back([id = emptyAsNone(trimmed(*value))](User &u) { u.nationalId = id; });
  if (const auto value = form.text("gender")) {
    if (*value != "M" && *value != "F")
      throw ApiError(400, "قيمة الجنس غير صحيحة");
    changes.push_back([gender = *value](User &u) { u.gender = gender; });
  }

  // An empty new password counts as not sent, so a form whose password fields were left blank
  // still saves the other fields.
  if (const auto next = form.text("new_password"); next && !next->empty()) {
    const auto old = form.text("old_password");
    if (!old || old->empty())
      throw ApiError(400, "يرجى إدخال كلمة المرور الحالية لتغييرها");
    if (!crypto::verifyPassword(*old, current.passwordHash))
      throw ApiError(400, "كلمة المرور الحالية غير صحيحة");
    if (characterCount(*next) < 6)
      throw ApiError(400, "كلمة المرور الجديدة يجب أن تكون 6 خانات على الأقل");
    // The hash is computed now, while the change is collected, so the transaction below does not
    // have to wait for it.
    changes.push_back([hash = crypto::hashPassword(*next)](User &u) { u.passwordHash = hash; });
  }

  std::optional<std::string> picture;
  if (const auto it = call.request.files.find("profile_picture");
      it != call.request.files.end() && !it->second.filename.empty()) {
    std::string error;
    // A profile picture is a JPEG or a PNG (the media store also takes WebP
    // for receipts); the store checks the content against the name.
    const auto dot = it->second.filename.rfind('.');
    // A name without a dot gives an empty extension, which is refused below; "photo.JPG" becomes
    // "jpg".
    std::string ext = dot == std::string::npos ? std::string() : it->second.filename.substr(dot + 1);
    // tolower is undefined for negative values, which a plain char of a non-ASCII name can have,
    // hence the cast.
    for (char &c : ext)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != "jpg" && ext != "jpeg" && ext != "png")
      throw ApiError(400, "صيغة الصورة غير مدعومة، يرجى اختيار صورة JPG أو PNG");
    // Saved after the checks of the other fields, so a refused field does not leave a new picture
    // behind.
    picture = s.media.saveImage("profiles", it->second.filename, it->second.content, error);
    if (!picture)
      throw ApiError(400, error);
    changes.push_back([picture](User &u) { u.profilePicture = picture; });
  }

  std::optional<std::string> replacedPicture;
  const User updated = s.db.transaction([&] {
    // The row is read again inside the transaction, so fields that were not sent keep their
    // current values and replacedPicture is the picture really being replaced. value() throws if
    // the user no longer exists.
    User user = s.users.byId(current.id).value();
    replacedPicture = user.profilePicture;
    for (const auto &change : changes)
      change(user);
    s.users.update(user);
    return user;
  });
  // The old file goes only after the commit; removed earlier, a rollback would leave the profile
  // naming a missing picture. Without a new picture the old one stays.
  if (picture && replacedPicture && *replacedPicture != *picture)
    s.media.remove(*replacedPicture);

  call.ok(Users::profileJson(updated), "تم تحديث الملف الشخصي بنجاح");
}

}  // namespace

void profile::routes(Router &api, Router &) {
  api.add("GET", "/api/profile/", getProfile);
  api.add("PATCH", "/api/profile/", updateProfile);
}

}  // namespace qelora::sandbox

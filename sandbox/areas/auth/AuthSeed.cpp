// The demo patient, in a database without any account.
#include "AuthArea.h"

#include "Users.h"
#include "core/Crypto.h"
#include "core/Seeding.h"

namespace qelora::sandbox::auth {

void seed(Seeding &seeding) {
  if (!seeding.wasEmpty("users"))
    return;
  User patient;
  patient.username = demoPhone;
  // The demo account's password is its phone number, as shown on the demo sheet.
  patient.passwordHash = crypto::hashPassword(patient.username);
  patient.firstName = "أحمد";
  patient.lastName = "العبسي";
  patient.email = "ahmed@example.com";
  patient.gender = "M";
  patient.city = "صنعاء";
  Users(seeding.db).insert(patient);
}

}  // namespace qelora::sandbox::auth

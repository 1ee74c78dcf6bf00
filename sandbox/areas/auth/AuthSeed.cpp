// The demo patients, in a database without any account.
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

  User second;
  second.username = secondPhone;
  second.passwordHash = crypto::hashPassword(second.username);
  second.firstName = "سارة";
  second.lastName = "المخلافي";
  second.email = "sara.m@example.com";
  second.gender = "F";
  second.city = "تعز";
  Users(seeding.db).insert(second);
}

}  // namespace qelora::sandbox::auth

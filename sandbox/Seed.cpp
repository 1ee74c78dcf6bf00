#include "Seed.h"

#include "Crypto.h"
#include "Db.h"
#include "Users.h"

namespace qelora::sandbox {
namespace {

void seedPatients(Users &users) {
  User patient;
  patient.username = "774234456";
  // The demo account's password is its phone number, as shown on the demo sheet.
  patient.passwordHash = crypto::hashPassword(patient.username);
  patient.firstName = "أحمد";
  patient.lastName = "العبسي";
  patient.email = "ahmed@example.com";
  patient.gender = "M";
  patient.city = "صنعاء";
  users.insert(patient);
}

}  // namespace

void seedDemoData(Db &db, Users &users) {
  db.transaction([&] {
    if (users.count() > 0)
      return;
    seedPatients(users);
  });
}

}  // namespace qelora::sandbox

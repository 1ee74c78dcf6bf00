// Sign-ins for three demo doctors, each with a phone of its own; the password
// is the phone, as for the demo patients. Khaled Al-Maqtari has the demo
// patient's scheduled visit.
#include "TelemedicineArea.h"

#include <array>

#include "DoctorAccounts.h"
#include "core/Db.h"
#include "core/Seeding.h"

namespace qelora::sandbox::telemedicine {
namespace {

struct AccountSeed {
  const char *fullName;  // the directory's Latin name
  const char *username;
  const char *phone;
};

constexpr std::array<AccountSeed, 3> kAccounts = {{
    {"Khaled Al-Maqtari", "dr.khaled", "780000001"},
    {"Mohammed Al-Hakimi", "dr.mohammed", "780000002"},
    {"Huda Al-Ahdal", "dr.huda", "780000003"},
}};

}  // namespace

void seed(Seeding &seeding) {
  if (!seeding.wasEmpty("doctor_accounts"))
    return;
  DoctorAccounts accounts(seeding.db);
  for (const AccountSeed &account : kAccounts) {
    const auto row = seeding.db.queryOne("SELECT id FROM doctors WHERE full_name = ?", {std::string(account.fullName)});
    if (row)
      accounts.create(row->at("id").get<std::int64_t>(), account.username, account.phone, account.phone);
  }
}

}  // namespace qelora::sandbox::telemedicine

#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::auth {

// Patients' accounts and sessions: the users and tokens tables (Users,
// Auth), sign-in, token renewal and registration.

// The demo patient's phone number, which is also its password.
inline constexpr const char *demoPhone = "774234456";
// A second demo patient, with the same rule for the password and no demo
// data of the other areas (an empty medical file, no emergency card).
inline constexpr const char *secondPhone = "771000002";

void schema(Db &db);                      // AuthSchema.cpp
void seed(Seeding &seeding);              // AuthSeed.cpp: the demo patients
void routes(Router &api, Router &admin);  // AuthHandlers.cpp

}  // namespace qelora::sandbox::auth

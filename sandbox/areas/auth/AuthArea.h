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

void schema(Db &db);                      // AuthSchema.cpp
void seed(Seeding &seeding);              // AuthSeed.cpp: the demo patient
void routes(Router &api, Router &admin);  // AuthHandlers.cpp

}  // namespace qelora::sandbox::auth

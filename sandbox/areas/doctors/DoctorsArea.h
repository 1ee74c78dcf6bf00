#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::doctors {

// The public doctor directory (Doctors) with working hours.

void schema(Db &db);                      // DoctorsSchema.cpp
void seed(Seeding &seeding);              // DoctorsSeed.cpp: the demo directory and its pictures
void routes(Router &api, Router &admin);  // DoctorHandlers.cpp

}  // namespace qelora::sandbox::doctors

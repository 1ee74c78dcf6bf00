#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::appointments {

// Clinic appointments (Appointments): free times, booking, cancellation,
// the health record and today's queue.

void schema(Db &db);                      // AppointmentsSchema.cpp
void seed(Seeding &seeding);              // AppointmentsSeed.cpp: the demo patient's visits
void routes(Router &api, Router &admin);  // AppointmentHandlers.cpp

}  // namespace qelora::sandbox::appointments

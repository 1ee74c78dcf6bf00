#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::vitals {

// The patient's home measurements ("api/patient/vitals/"): blood pressure,
// blood glucose, weight with height, oxygen saturation and temperature
// (VitalReadings). The server works out the body-mass index and flags
// critical readings; a patient reads and adds only their own.

void schema(Db &db);                      // VitalsSchema.cpp
void seed(Seeding &seeding);              // VitalsSeed.cpp: six weeks of the demo patient's readings
void routes(Router &api, Router &admin);  // VitalsHandlers.cpp

}  // namespace qelora::sandbox::vitals

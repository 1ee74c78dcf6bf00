#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::emergency {

// The patient's emergency card ("api/patient/emergency-id/"): one card a
// patient (EmergencyCards), with the blood group, severe allergies, chronic
// conditions, the medications that must not stop, whom to call and whether
// the patient donates organs. A patient reads and changes only their own.

void schema(Db &db);                      // EmergencySchema.cpp
void seed(Seeding &seeding);              // EmergencySeed.cpp: the demo patient's card
void routes(Router &api, Router &admin);  // EmergencyHandlers.cpp

}  // namespace qelora::sandbox::emergency

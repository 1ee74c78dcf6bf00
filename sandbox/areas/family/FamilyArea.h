#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::family {

// The family vault and the vaccination schedules:
//   the members a patient (the guardian) keeps, who have no account of their
//   own (FamilyMembers), each with a medical file shaped as the patient's own
//   health record; and the vaccination schedule of a patient or of one of the
//   guardian's members (Vaccinations). A member's file and schedule are the
//   guardian's alone.

void schema(Db &db);                      // FamilySchema.cpp
void seed(Seeding &seeding);              // FamilySeed.cpp: the demo patient's two members and the schedules
void routes(Router &api, Router &admin);  // FamilyHandlers.cpp

}  // namespace qelora::sandbox::family

#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::adherence {

// The doses a patient records from the medication reminder
// ("api/patient/adherence/"): taken or skipped, newest first. A patient
// reads and adds only their own (AdherenceLogs).

void schema(Db &db);
void seed(Seeding &seeding);  // two weeks of the demo patient's doses
void routes(Router &api, Router &admin);

}  // namespace qelora::sandbox::adherence

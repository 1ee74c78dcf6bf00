#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::telemedicine {

// Video visits: the signalling relay between the doctor's browser page and
// the patient's application (SignalRelay), the doctors' own sign-ins
// (DoctorAccounts) and the doctor's page (DoctorPage). The platform only
// passes the WebRTC offer, answer and ICE candidates on; the media flows
// between the two peers.

void schema(Db &db);                      // TelemedicineSchema.cpp
void seed(Seeding &seeding);              // TelemedicineSeed.cpp: sign-ins of a few demo doctors
void routes(Router &api, Router &admin);  // TelemedicineHandlers.cpp

}  // namespace qelora::sandbox::telemedicine

#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::medicalfile {

// The patient's unified medical file: lab results, radiology reports and
// prescriptions (MedicalRecords), with their report files as PDFs under
// /media/reports/, and the reports that patients upload themselves.
//
// The health record ("api/patient/my-health-record/") is answered here, with
// the patient's appointments (areas/appointments/) beside the file.

void schema(Db &db);                      // MedicalFileSchema.cpp
void seed(Seeding &seeding);              // MedicalFileSeed.cpp: the demo patient's file and its PDFs
void routes(Router &api, Router &admin);  // MedicalFileHandlers.cpp

}  // namespace qelora::sandbox::medicalfile

// The patient's health record (appointments and the medical file) and the
// upload of an outside report into the file.
#include <httplib.h>

#include "MedicalFileArea.h"
#include "MedicalRecords.h"
#include "areas/appointments/Appointments.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

// {"appointments", "prescriptions", "lab_results", "radiology_reports",
// "unpaid_balance"}: only the signed-in patient's own.
void myHealthRecord(Call &call) {
  const User patient = requirePatient(call);
  Db &db = call.services.db;
  Json appointments = Json::array();
  for (auto &appointment : Appointments(db).forPatient(patient.id))
    appointments.push_back(std::move(appointment));
  Json record = {{"appointments", std::move(appointments)}};
  Json file = MedicalRecords(db).file(patient.id);
  for (auto it = file.begin(); it != file.end(); ++it)
    record[it.key()] = std::move(it.value());
  call.ok(std::move(record));
}

// Multipart form: "inv_type" ("lab" when absent, or "radiology"),
// "custom_name", "notes" and the file part "report_file". The client's file
// name only gives the extension; the file is stored under a new random name.
void uploadInvestigation(Call &call) {
  const User patient = requirePatient(call);
  const FormFields form(call);

  Investigation investigation;
  investigation.patientId = patient.id;
  investigation.type = trimmed(form.text("inv_type").value_or("lab"));
  if (investigation.type != "lab" && investigation.type != "radiology")
    throw ApiError(400, text::reportTypeUnknown);
  investigation.name = trimmed(form.text("custom_name").value_or(""));
  if (investigation.name.empty())
    throw ApiError(400, text::reportNameMissing);
  investigation.notes = trimmed(form.text("notes").value_or(""));

  const auto file = call.request.files.find("report_file");
  if (file == call.request.files.end() || file->second.filename.empty())
    throw ApiError(400, text::reportFileMissing);
  const std::string ext = MedicalRecords::checkReportFile(file->second.filename, file->second.content);

  auto &s = call.services;
  investigation.reportFile = s.media.saveAs("investigations", crypto::randomHex(16) + "." + ext, file->second.content);
  investigation.date = formatDate(localToday());
  try {
    const Json record = s.db.transaction([&] { return MedicalRecords(s.db).addInvestigation(investigation); });
    call.ok(record, text::reportUploaded, 201);
  } catch (...) {
    s.media.remove(investigation.reportFile);
    throw;
  }
}

}  // namespace

void medicalfile::routes(Router &api, Router &) {
  api.add("GET", "/api/patient/my-health-record/", myHealthRecord);
  api.add("POST", "/api/patient/upload-investigation/", uploadInvestigation);
}

}  // namespace qelora::sandbox

// Video visits: the signalling relay, the doctors' sign-in and their page.
// The patient's side (signed like the rest of the patient API):
//   POST /api/telemedicine/session/{appointmentId}/signal/   one message for the doctor's side
//   GET  /api/telemedicine/session/{appointmentId}/signal/   the doctor's messages not yet fetched, each once
//   POST /api/telemedicine/session/{appointmentId}/status/   {"action": "end"}: the patient hung up
//   GET  /api/telemedicine/session/{appointmentId}/status/   the call's state
// The doctor's side (the doctor's token only: a browser page cannot sign):
//   POST /api/telemedicine/doctor/login/                     {"phone" or "username", "password"}
//   GET  /api/telemedicine/doctor/appointments/              today's and later live appointments
//   POST /api/telemedicine/doctor/session/{appointmentId}/signal/   an offer (restarts the call) or a candidate
//   GET  /api/telemedicine/doctor/session/{appointmentId}/signal/   the patient's messages not yet fetched, each once
//   GET  /api/telemedicine/doctor/session/{appointmentId}/status/   the call's state (whether the patient hung up)
//   POST /api/telemedicine/doctor/session/{appointmentId}/status/   {"action": "end"}
//   POST /api/telemedicine/doctor/session/{appointmentId}/report/   what the page receives (CallReports)
//   GET  /doctor/                                            the doctor's page
//   GET  /__admin/telemedicine/{appointmentId}               what waits for either side, the page's report
#include <httplib.h>

#include "CallReports.h"
#include "DoctorAccounts.h"
#include "DoctorPage.h"
#include "SignalRelay.h"
#include "TelemedicineArea.h"
#include "areas/appointments/Appointments.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kDoctorLoginRefused = "رقم الهاتف أو اسم المستخدم أو كلمة المرور غير صحيحة";

// The appointment's id and status when it is the patient's own; 404 otherwise.
std::int64_t patientsAppointment(Call &call, const User &patient, bool forSignalling) {
  const auto id = parseId(call.param("appointmentId"));
  const auto appointment = id ? Appointments(call.services.db).findForPatient(*id, patient.id) : std::nullopt;
  if (!appointment)
    throw ApiError(404, text::callAppointmentUnknown);
  if (forSignalling && (*appointment)["status"] == "cancelled")
    throw ApiError(400, text::callAppointmentCancelled);
  return *id;
}

std::int64_t doctorsAppointment(Call &call, std::int64_t doctorId, bool forSignalling) {
  const auto id = parseId(call.param("appointmentId"));
  const auto row = id ? call.services.db.queryOne("SELECT status FROM appointments WHERE id = ? AND doctor_id = ?",
                                                  {*id, doctorId})
                      : std::nullopt;
  if (!row)
    throw ApiError(404, text::callAppointmentUnknown);
  if (forSignalling && row->at("status") == "cancelled")
    throw ApiError(400, text::callAppointmentCancelled);
  return *id;
}

// The body of a signalling post, refused before it is parsed when too large.
Json signalBody(Call &call, CallSide from) {
  if (call.request.body.size() > SignalRelay::maxMessageBytes)
    throw ApiError(413, text::signalTooLarge);
  const auto body = parseJson(call.request.body);
  if (!body)
    throw ApiError(400, text::badJson);
  return SignalRelay::checked(*body, from);
}

void endCall(Call &call, std::int64_t appointmentId, CallSide by) {
  const Json body = call.jsonObject();
  if (!body.contains("action") || body["action"] != "end")
    throw ApiError(400, text::callActionUnknown);
  SignalRelay relay(call.services.db);
  relay.end(appointmentId, by);
  call.ok(relay.status(appointmentId), text::callEnded);
}

// The patient's side.

void patientPost(Call &call) {
  const User patient = requirePatient(call);
  const std::int64_t id = patientsAppointment(call, patient, true);
  SignalRelay(call.services.db).post(id, CallSide::Patient, signalBody(call, CallSide::Patient));
  call.ok(Json::object());
}

void patientFetch(Call &call) {
  const User patient = requirePatient(call);
  const std::int64_t id = patientsAppointment(call, patient, true);
  call.ok(SignalRelay(call.services.db).take(id, CallSide::Patient));
}

void patientEnd(Call &call) {
  const User patient = requirePatient(call);
  endCall(call, patientsAppointment(call, patient, false), CallSide::Patient);
}

void patientStatus(Call &call) {
  const User patient = requirePatient(call);
  call.ok(SignalRelay(call.services.db).status(patientsAppointment(call, patient, false)));
}

// The doctor's side.

void doctorLogin(Call &call) {
  const Json body = call.jsonObject();
  std::string login;
  for (const char *key : {"phone", "username"})
    if (login.empty() && body.contains(key) && body[key].is_string())
      login = trimmed(body[key].get<std::string>());
  const std::string password =
      body.contains("password") && body["password"].is_string() ? body["password"].get<std::string>() : "";
  DoctorAccounts accounts(call.services.db);
  const auto doctorId = accounts.verify(login, password);
  if (!doctorId)
    throw ApiError(401, kDoctorLoginRefused);
  call.ok({{"access", accounts.issue(*doctorId)}, {"doctor", accounts.doctorJson(*doctorId).value_or(Json())}});
}

void doctorAppointments(Call &call) {
  const std::int64_t doctorId = requireDoctor(call);
  Db &db = call.services.db;
  SignalRelay relay(db);
  Json list = Json::array();
  for (DbRow &row : db.query("SELECT id, date, time, status, patient_name, chief_complaint FROM appointments "
                             "WHERE doctor_id = ? AND date >= ? AND status <> 'cancelled' ORDER BY date, time, id",
                             {doctorId, formatDate(localToday())})) {
    // Every live booking may be held as a video visit.
    row["is_video"] = true;
    row["call"] = relay.status(row["id"].get<std::int64_t>());
    list.push_back(std::move(row));
  }
  call.ok(std::move(list));
}

void doctorPost(Call &call) {
  const std::int64_t id = doctorsAppointment(call, requireDoctor(call), true);
  SignalRelay(call.services.db).post(id, CallSide::Doctor, signalBody(call, CallSide::Doctor));
  call.ok(Json::object());
}

void doctorFetch(Call &call) {
  const std::int64_t id = doctorsAppointment(call, requireDoctor(call), true);
  call.ok(SignalRelay(call.services.db).take(id, CallSide::Doctor));
}

void doctorStatus(Call &call) {
  const std::int64_t id = doctorsAppointment(call, requireDoctor(call), false);
  call.ok(SignalRelay(call.services.db).status(id));
}

void doctorEnd(Call &call) {
  endCall(call, doctorsAppointment(call, requireDoctor(call), false), CallSide::Doctor);
}

// The page's report of what it receives; kept also after a hang-up, so that
// the page can say it saw the call end.
void doctorReport(Call &call) {
  const std::int64_t id = doctorsAppointment(call, requireDoctor(call), false);
  if (call.request.body.size() > CallReports::maxReportBytes)
    throw ApiError(413, text::callReportTooLarge);
  const auto body = parseJson(call.request.body);
  if (!body)
    throw ApiError(400, text::badJson);
  CallReports reports(call.services.db);
  reports.store(id, CallReports::checked(*body));
  call.ok(reports.latest(id));
}

void doctorPage(Call &call) {
  auto &response = call.response;
  response.status = 200;
  response.set_header("Cache-Control", "no-store");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                      "connect-src 'self'; img-src 'self' data:; media-src 'self' blob: mediastream:; "
                      "frame-ancestors 'none'; base-uri 'none'; form-action 'none'");
  const std::string_view html = doctorPageHtml();
  response.set_content(html.data(), html.size(), "text/html; charset=utf-8");
}

void doctorPageRedirect(Call &call) {
  call.response.set_redirect("/doctor/");
}

void adminQueued(Call &call) {
  const auto id = parseId(call.param("appointmentId"));
  if (!id)
    throw ApiError(404, "no such appointment");
  call.reply(200, SignalRelay(call.services.db).queued(*id));
}

}  // namespace

void telemedicine::routes(Router &api, Router &admin) {
  api.add("POST", "/api/telemedicine/session/{appointmentId}/signal/", patientPost);
  api.add("GET", "/api/telemedicine/session/{appointmentId}/signal/", patientFetch);
  api.add("POST", "/api/telemedicine/session/{appointmentId}/status/", patientEnd);
  api.add("GET", "/api/telemedicine/session/{appointmentId}/status/", patientStatus);

  api.add("POST", "/api/telemedicine/doctor/login/", doctorLogin, Signing::Exempt);
  api.add("GET", "/api/telemedicine/doctor/appointments/", doctorAppointments);
  api.add("POST", "/api/telemedicine/doctor/session/{appointmentId}/signal/", doctorPost, Signing::Exempt);
  api.add("GET", "/api/telemedicine/doctor/session/{appointmentId}/signal/", doctorFetch);
  api.add("GET", "/api/telemedicine/doctor/session/{appointmentId}/status/", doctorStatus);
  api.add("POST", "/api/telemedicine/doctor/session/{appointmentId}/status/", doctorEnd, Signing::Exempt);
  api.add("POST", "/api/telemedicine/doctor/session/{appointmentId}/report/", doctorReport, Signing::Exempt);
  api.add("GET", "/doctor/", doctorPage);
  api.add("GET", "/doctor", doctorPageRedirect);

  admin.add("GET", "/__admin/telemedicine/{appointmentId}", adminQueued);
}

}  // namespace qelora::sandbox

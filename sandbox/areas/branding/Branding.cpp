/*
 * Holds one reply, a status with a JSON body, that can be read and replaced while requests are
 * running. Reads copy it and writes replace it under the same mutex, so a reader does not get one
 * reply's status with another one's body.
 */
#include "Branding.h"

namespace qelora::sandbox {

Json Branding::defaultData() {
  return Json{
      {"name", "قيلورا | Qelora"},
      {"slogan", "صحتك .. أولويتنا"},
      {"sub_slogan", "منظومة صحية ذكية بلمسة واحدة .. لحياة أفضل"},
      {"logo_url", nullptr},
      {"icon_url", nullptr},
      {"splash_url", nullptr},
      {"primary_color", "#0066FF"},
      {"accent_color", "#00C48C"},
      {"phone", "+967 1 800 000"},
  };
}

Branding::Branding() {
  reset();
}

Branding::Reply Branding::current() const {
  std::lock_guard lock(m_mutex);
  return m_reply;
}

void Branding::setData(Json data) {
  std::lock_guard lock(m_mutex);
  m_reply = {200, successEnvelope(std::move(data))};
}

void Branding::setReply(int status, Json body) {
  std::lock_guard lock(m_mutex);
  m_reply = {status, std::move(body)};
}

// setData takes the lock itself. Locking here as well would lock a non-recursive mutex twice in
// one thread.
void Branding::reset() {
  setData(defaultData());
}

}  // namespace qelora::sandbox

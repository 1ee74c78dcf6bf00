/*
 * Holds the one active test fault, converts it to and from JSON, and decides which requests it
 * touches. A request carries a ticket through the take methods; the first effect that applies
 * counts the request and copies the fault into the ticket, and later effects read that copy.
 * Replacing or using up the active fault therefore does not change a request already counted.
 */
#include "Faults.h"

namespace qelora::sandbox {
namespace {

constexpr std::pair<const char *, RefreshReply> kRefreshReplies[] = {
    {"top", RefreshReply::Top},
    {"data", RefreshReply::Data},
    {"none", RefreshReply::None},
    {"refuse", RefreshReply::Refuse},
};

// Strips one leading slash from both configured prefixes and request paths, so "/api/profile/" and
// "api/profile/" mean the same.
std::string relative(const std::string &path) {
  return path.starts_with('/') ? path.substr(1) : path;
}

}  // namespace

// Only effects count. A fault holding just paths or times changes nothing, so it is empty, and set
// then stores a blank one. A new effect has to be added here, or set would discard it.
bool Fault::empty() const {
  return delayMs == 0 && !drop && !dropMidReply && !html500 && !malformedJson && !envelopeError && !refuseTokens &&
         refreshReply == RefreshReply::Top;
}

// Leaves out fields at their defaults, so no fault is written as {} and the result can be read
// back by fromJson. For the active fault, times is the number of requests still left.
Json Fault::toJson() const {
  Json json = Json::object();
  if (delayMs)
    json["delay_ms"] = delayMs;
  if (drop)
    json["drop"] = true;
  if (dropMidReply)
    json["drop_mid_reply"] = true;
  if (html500)
    json["html500"] = true;
  if (malformedJson)
    json["malformed_json"] = true;
  if (envelopeError)
    json["envelope_error"] = true;
  if (refuseTokens)
    json["refuse_tokens"] = true;
  for (const auto &[name, value] : kRefreshReplies)
    if (value == refreshReply && value != RefreshReply::Top)
      json["refresh_reply"] = name;
  if (!paths.empty())
    json["paths"] = paths;
  if (times)
    json["times"] = *times;
  return json;
}

// Starts from a default Fault and fills in the keys present. The first bad key stops the parse,
// and the half-filled fault is dropped.
std::optional<Fault> Fault::fromJson(const Json &json, std::string &error) {
  if (!json.is_object()) {
    error = "fault must be a JSON object";
    return std::nullopt;
  }
  Fault fault;
  for (const auto &item : json.items()) {
    // Named references, not a structured binding: lambdas capture them.
    const std::string &key = item.key();
    const Json &value = item.value();
    const auto wrong = [&](const char *expected) {
      error = "\"" + key + "\" must be " + expected;
      return std::nullopt;
    };
    if (key == "delay_ms") {
      // The type is tested first because get would throw on a string. The upper limit also makes
      // the later conversion to int lossless.
      if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 600000)
        return wrong("a number of milliseconds from 0 to 600000");
      fault.delayMs = value.get<int>();
    } else if (bool *flag = key == "drop"             ? &fault.drop
                            : key == "drop_mid_reply" ? &fault.dropMidReply
                            : key == "html500"        ? &fault.html500
                            : key == "malformed_json" ? &fault.malformedJson
                            : key == "envelope_error" ? &fault.envelopeError
                            : key == "refuse_tokens"  ? &fault.refuseTokens
                                                      : nullptr) {
      // flag points at the member named by the key; for other keys it is null and the chain moves
      // on to the branches below.
      if (!value.is_boolean())
        return wrong("true or false");
      *flag = value.get<bool>();
    } else if (key == "refresh_reply") {
      bool known = false;
      for (const auto &[name, reply] : kRefreshReplies)
        if (value.is_string() && value.get<std::string>() == name) {
          fault.refreshReply = reply;
          known = true;
        }
      if (!known)
        return wrong("one of \"top\", \"data\", \"none\", \"refuse\"");
    } else if (key == "paths") {
      if (!value.is_array())
        return wrong("a list of path prefixes");
      for (const auto &prefix : value) {
        if (!prefix.is_string())
          return wrong("a list of path prefixes");
        // An empty prefix, or just "/", becomes "" here and so matches every path.
        fault.paths.push_back(relative(prefix.get<std::string>()));
      }
    } else if (key == "times") {
      if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1000000)
        return wrong("a positive number");
      fault.times = value.get<int>();
    } else {
      error = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
  }
  return fault;
}

void Faults::set(Fault fault) {
  std::lock_guard lock(m_mutex);
  // Replaces the whole fault, including what was left of times; nothing is merged with the
  // previous one.
  m_fault = fault.empty() ? Fault{} : std::move(fault);
}

Fault Faults::current() const {
  std::lock_guard lock(m_mutex);
  return m_fault;
}

// Reads m_fault without locking, so the caller must hold m_mutex as take does. Locking here would
// deadlock, since the mutex is not recursive.
bool Faults::matches(const std::string &path) const {
  if (m_fault.empty())
    return false;
  if (m_fault.paths.empty())
    return true;
  const std::string rel = relative(path);
  for (const auto &prefix : m_fault.paths)
    if (rel.starts_with(prefix))
      return true;
  return false;
}

template <class Applies>
std::optional<Fault> Faults::take(FaultTicket &ticket, Applies applies) {
  std::lock_guard lock(m_mutex);
  // A counted request is judged by its own copy and never lowers times again, however many effects
  // it asks about.
  if (ticket.counted)
    return applies(ticket.fault) ? std::optional(ticket.fault) : std::nullopt;
  // An effect that does not apply leaves the count alone. With only refuse_tokens set,
  // takeTransport returns nothing and times keeps its value until takeRefuseTokens is called.
  if (!matches(ticket.path) || !applies(m_fault))
    return std::nullopt;
  ticket.counted = true;
  // Copied before the countdown, which may clear m_fault. With times at 1, this request gets the
  // fault, the count falls to 0, and the next request finds none.
  ticket.fault = m_fault;
  if (m_fault.times && --*m_fault.times <= 0)
    m_fault = Fault{};
  return ticket.fault;
}

TransportFault Faults::takeTransport(FaultTicket &ticket) {
  // The condition must name the same effects as the result built below; one missing here would not
  // take effect when set on its own.
  const auto fault = take(ticket, [](const Fault &f) {
    return f.delayMs > 0 || f.drop || f.dropMidReply || f.html500 || f.malformedJson || f.envelopeError;
  });
  if (!fault)
    return {};
  return {fault->delayMs, fault->drop, fault->dropMidReply, fault->html500, fault->malformedJson, fault->envelopeError};
}

bool Faults::takeRefuseTokens(FaultTicket &ticket) {
  return take(ticket, [](const Fault &f) { return f.refuseTokens; }).has_value();
}

RefreshReply Faults::takeRefreshReply(FaultTicket &ticket) {
  const auto fault = take(ticket, [](const Fault &f) { return f.refreshReply != RefreshReply::Top; });
  // Top is the normal reply, so it also serves as the answer when no fault applies.
  return fault ? fault->refreshReply : RefreshReply::Top;
}

}  // namespace qelora::sandbox

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qelora::sandbox {

class Call;

// Whether a route needs the request signature (for methods other than GET,
// HEAD and OPTIONS).
enum class Signing { Required, Exempt };

// Maps a method and a path to a handler. Patterns are paths whose segments may
// be "{name}" (one segment, read with Call::param) or a final "*" (the rest of
// the path, read as param("*")).
class Router {
public:
  using Handler = std::function<void(Call &)>;

  struct Route {
    std::string method;
    std::vector<std::string> segments;
    Handler handler;
    Signing signing = Signing::Required;
  };

  struct Match {
    const Route *route = nullptr;
    std::map<std::string, std::string> params;
    bool pathKnown = false;  // some route has this path, perhaps with another method
  };

  void add(std::string method, const std::string &pattern, Handler handler,
           Signing signing = Signing::Required);
  Match find(const std::string &method, const std::string &path) const;

private:
  std::vector<Route> m_routes;
};

}  // namespace qelora::sandbox

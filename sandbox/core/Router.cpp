/*
 * Matches request paths against patterns segment by segment. add() splits a pattern once and
 * stores it; find() splits the request path the same way and tries the routes in the order they
 * were added. matchSegments decides a single route and collects its parameters, and find() keeps a
 * path match with the wrong method apart from no match, which lets the server choose between 405
 * and 404.
 */
#include "Router.h"

#include <optional>

namespace qelora::sandbox {
namespace {

// "/api/token/" -> {"api", "token", ""}: a trailing slash is a final empty
// segment, so "api/token" and "api/token/" stay different paths.
std::vector<std::string> split(const std::string &path) {
  std::vector<std::string> segments;
  std::size_t start = path.starts_with('/') ? 1 : 0;
  while (true) {
    const auto slash = path.find('/', start);
    segments.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos)
      break;
    start = slash + 1;
  }
  return segments;
}

std::optional<std::map<std::string, std::string>> matchSegments(const std::vector<std::string> &pattern,
                                                                const std::vector<std::string> &path,
                                                                const std::string &rawPath) {
  std::map<std::string, std::string> params;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string &want = pattern[i];
    if (want == "*" && i + 1 == pattern.size()) {
      // The rest of the raw path, slashes included.
      std::size_t offset = 1;
      for (std::size_t k = 0; k < i; ++k)
        offset += path[k].size() + 1;
      // "/media" has no segment at the star and fails, while "/media/" matches with an empty rest.
      if (i >= path.size() || offset > rawPath.size())
        return std::nullopt;
      params["*"] = rawPath.substr(offset);
      return params;
    }
    if (i >= path.size())
      return std::nullopt;
    // The size test leaves "{}" as literal text, since it holds no name.
    if (want.size() > 2 && want.front() == '{' && want.back() == '}') {
      // A placeholder needs at least one character, so "/users/" does not match "/users/{id}".
      if (path[i].empty())
        return std::nullopt;
      params[want.substr(1, want.size() - 2)] = path[i];
    } else if (want != path[i]) {
      return std::nullopt;
    }
  }
  // The loop covers the pattern only; this turns away paths with segments left over.
  if (pattern.size() != path.size())
    return std::nullopt;
  return params;
}

}  // namespace

void Router::add(std::string method, const std::string &pattern, Handler handler, Signing signing) {
  m_routes.push_back({std::move(method), split(pattern), std::move(handler), signing});
}

Router::Match Router::find(const std::string &method, const std::string &path) const {
  Match match;
  // matchSegments counts its offset from a leading slash, so other targets, such as "*", match
  // nothing.
  if (!path.starts_with('/'))
    return match;
  const auto segments = split(path);
  // HEAD is answered by the GET handler; httplib leaves the body out.
  const std::string wanted = method == "HEAD" ? "GET" : method;
  for (const auto &route : m_routes) {
    auto params = matchSegments(route.segments, segments, path);
    if (!params)
      continue;
    // Set before the method is compared, and the search goes on, since a later route may have the
    // same path with the right method.
    match.pathKnown = true;
    if (route.method == wanted) {
      // Points into m_routes, so a later add() may leave it dangling; add all routes before
      // serving.
      match.route = &route;
      match.params = std::move(*params);
      return match;
    }
  }
  return match;
}

}  // namespace qelora::sandbox

#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::google {

// Google sign-in: the stand-in for Google's OAuth provider (OAuthProvider,
// IdToken) and the exchange of its ID token for a session.

void schema(Db &db);                      // GoogleSchema.cpp
void routes(Router &api, Router &admin);  // OAuthHandlers.cpp

}  // namespace qelora::sandbox::google

#pragma once

#include <QString>

#include <functional>

namespace qelora {

// What one interactive Google sign-in ended with.
struct GoogleSignInOutcome
{
    enum class Kind { IdToken, Cancelled, ProviderError };
    Kind kind = Kind::Cancelled;
    QString idToken; // may be empty: the provider gave no ID token
    QString errorCode;
    QString errorMessage;
};

// The Google sign-in client that AuthService uses: an interactive sign-in
// that yields the account's ID token, and a sign-out.
class GoogleAccountClient
{
public:
    using Done = std::function<void(GoogleSignInOutcome)>;
    virtual ~GoogleAccountClient() = default;
    // Reports exactly one outcome.
    virtual void signIn(Done done) = 0;
    // Ends any sign-in in progress and forgets the account; never fails.
    virtual void signOut() = 0;
};

} // namespace qelora

#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "IdToken.h"
#include "core/Reply.h"

namespace qelora::sandbox {

// The sign-in request a browser brought to GET /oauth/authorize, kept until the
// account holder allows or denies it on the consent page.
struct AuthorizationRequest {
  std::string clientId;
  std::string redirectUri;
  std::string state;
  std::string codeChallenge;  // BASE64URL(SHA-256(code_verifier))
  std::string scope;
};

// An issued authorization code and what it is bound to.
struct AuthorizationGrant {
  std::string clientId;
  std::string redirectUri;
  std::string codeChallenge;
  std::string scope;
};

// The one Google account that the sandbox's provider signs in.
struct GoogleAccount {
  std::string subject;
  std::string email;
  std::string name;
  std::string givenName;
  std::string familyName;

  static const GoogleAccount &demo();
  Json claims() const;  // "sub", "email", "email_verified", "name", "given_name", "family_name"
};

// What tests make the provider do instead of its normal replies (POST /__admin/oauth):
//   {"token_error": {"error": "...", "error_description": "..."}}  the token endpoint's reply
//   {"redirect_error": {"error": "...", "error_description": "..."}}  "allow" redirects with this error
//   {"omit_id_token": true}          the token reply has no "id_token"
//   {"id_token_override": "..."}     the token reply carries this text as "id_token"
//   {"id_token_claims": {...}}       claims set in the issued ID token (for example "aud" or "exp")
// Keys combine; {} restores the normal behaviour.
struct ProviderOverrides {
  struct Error {
    std::string error;
    std::optional<std::string> description;
  };
  std::optional<Error> tokenError;
  std::optional<Error> redirectError;
  bool omitIdToken = false;
  std::optional<std::string> idTokenOverride;
  Json idTokenClaims = Json::object();

  Json toJson() const;
  // Nothing (and `error` set) when a key is unknown or has the wrong type.
  static std::optional<ProviderOverrides> fromJson(const Json &json, std::string &error);
};

// The sandbox's stand-in for Google's OAuth 2.0 endpoints: pending consent
// requests, single-use authorization codes, the ID token signer and the test
// overrides. Shared by the server's threads.
class OAuthProvider {
public:
  using Clock = std::chrono::system_clock;

  explicit OAuthProvider(std::string clientId);

  const std::string &clientId() const { return m_clientId; }
  const IdTokenSigner &idTokens() const { return m_idTokens; }

  // Keeps `request` for the consent page; returns its opaque id.
  std::string addRequest(AuthorizationRequest request);
  // Removes and returns a live request.
  std::optional<AuthorizationRequest> takeRequest(const std::string &id);

  // Issues a code for `grant`.
  std::string issueCode(AuthorizationGrant grant);
  // Removes and returns the grant of a live code: a code is good for one exchange.
  std::optional<AuthorizationGrant> takeCode(const std::string &code);

  ProviderOverrides overrides() const;
  void setOverrides(ProviderOverrides overrides);

  static constexpr std::chrono::minutes requestLifetime{10};
  static constexpr std::chrono::seconds codeLifetime{60};

private:
  template <class T>
  struct Expiring {
    T value;
    Clock::time_point expires;
  };
  template <class T>
  static void dropExpired(std::map<std::string, Expiring<T>> &entries, Clock::time_point now);

  const std::string m_clientId;
  const IdTokenSigner m_idTokens;
  mutable std::mutex m_mutex;
  std::map<std::string, Expiring<AuthorizationRequest>> m_requests;
  std::map<std::string, Expiring<AuthorizationGrant>> m_codes;
  ProviderOverrides m_overrides;
};

}  // namespace qelora::sandbox

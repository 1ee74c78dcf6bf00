#pragma once

#include "Signature.h"

namespace qelora::sandbox {

struct Options;
class Db;
class Users;
class Auth;
class Faults;
class RequestLog;
class Branding;
class MediaStore;
class OAuthProvider;

// The server's shared parts, handed to every handler.
struct Services {
  const Options &options;
  Db &db;
  Users &users;
  Auth &auth;
  Faults &faults;
  RequestLog &requests;
  Branding &branding;
  MediaStore &media;
  SignatureCheck signature;
  OAuthProvider &oauth;
};

}  // namespace qelora::sandbox

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace qelora::sandbox {

// Command line of the sandbox server.
struct Options {
  int port = 0;  // 0: the system picks a free port
  int doctorPort = -1;  // the doctor's plain-HTTP listener; -1: none, 0: a free port
  std::filesystem::path dataDir = "sandbox-data";
  std::filesystem::path certDir;
  std::chrono::seconds accessTtl{300};
  std::chrono::seconds refreshTtl{7 * 24 * 3600};
  std::string signingKey;
  bool seed = false;
  std::string initialFault;  // JSON text, empty when none
  std::string googleClientId = "qelora-desktop-dev.apps.sandbox";  // the OAuth client of the Google sign-in
};

// Reads argv; on a bad command line returns nothing and sets `error`.
std::optional<Options> parseOptions(int argc, char **argv, std::string &error);

std::string usageText();

}  // namespace qelora::sandbox

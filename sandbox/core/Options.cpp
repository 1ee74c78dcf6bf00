/*
 * Turns the command line into an Options value or an error text. Arguments are read left to right:
 * flags without a value are handled first, and any other option takes the next argument as its
 * value. The first problem ends the parse, and the required signing key is checked once all
 * arguments are read. When an option is repeated, the last one wins.
 */
#include "Options.h"

#include <charconv>
#include <string_view>

#ifndef QELORA_DEV_CERT_DIR
// Used only when the build does not define the folder itself; --cert-dir overrides either one.
#define QELORA_DEV_CERT_DIR "dev-certs"
#endif

namespace qelora::sandbox {
namespace {

// Accepts the whole text or nothing, with both limits included. "80x", " 80" and "+80" are
// refused, as is a number too large for long long.
std::optional<long long> parseInteger(std::string_view text, long long min, long long max) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

}  // namespace

std::string usageText() {
  return "usage: qelora-sandbox --signing-key KEY [--port N] [--data-dir DIR] [--cert-dir DIR]\n"
         "                      [--access-ttl SECONDS] [--refresh-ttl SECONDS] [--seed] [--fault JSON]\n"
         "                      [--google-client-id ID] [--doctor-port N]\n";
}

std::optional<Options> parseOptions(int argc, char **argv, std::string &error) {
  Options options;
  options.certDir = QELORA_DEV_CERT_DIR;
  bool haveKey = false;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--seed") {
      options.seed = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // Help leaves by the error path: the caller gets no options, and the usage text arrives in
      // error.
      error = usageText();
      return std::nullopt;
    }
    // Runs after the flags without a value, so "--seed" may come last. It also runs before the
    // name is looked up, so an unknown option in last place is reported as missing its value.
    if (i + 1 >= argc) {
      error = "missing value after " + std::string(arg);
      return std::nullopt;
    }
    // Takes the next argument whatever it looks like: in "--port --seed" the text "--seed" becomes
    // the port value and is refused as a number.
    const std::string value = argv[++i];
    if (arg == "--port") {
      const auto port = parseInteger(value, 0, 65535);
      if (!port) {
        error = "--port expects a number from 0 to 65535";
        return std::nullopt;
      }
      options.port = static_cast<int>(*port);
    } else if (arg == "--doctor-port") {
      const auto port = parseInteger(value, 0, 65535);
      if (!port) {
        error = "--doctor-port expects a number from 0 to 65535";
        return std::nullopt;
      }
      options.doctorPort = static_cast<int>(*port);
    } else if (arg == "--access-ttl" || arg == "--refresh-ttl") {
      // The upper limit is ten years of 365 days, 315360000 seconds; zero is refused.
      const auto seconds = parseInteger(value, 1, 10LL * 365 * 24 * 3600);
      if (!seconds) {
        error = std::string(arg) + " expects a positive number of seconds";
        return std::nullopt;
      }
      (arg == "--access-ttl" ? options.accessTtl : options.refreshTtl) = std::chrono::seconds(*seconds);
    } else if (arg == "--data-dir") {
      options.dataDir = value;
    } else if (arg == "--cert-dir") {
      options.certDir = value;
    } else if (arg == "--signing-key") {
      options.signingKey = value;
      haveKey = true;
    } else if (arg == "--fault") {
      // Kept as raw text; its JSON is not checked here, so a malformed fault does not fail this
      // parse.
      options.initialFault = value;
    } else if (arg == "--google-client-id") {
      if (value.empty()) {
        error = "--google-client-id expects a client identifier";
        return std::nullopt;
      }
      options.googleClientId = value;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }

  // Refuses both a missing option and an empty value such as --signing-key "".
  if (!haveKey || options.signingKey.empty()) {
    error = "--signing-key is required";
    return std::nullopt;
  }
  return options;
}

}  // namespace qelora::sandbox

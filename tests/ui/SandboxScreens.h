#pragma once

#include "QuickHarness.h"
#include "SandboxProcess.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <functional>
#include <memory>

namespace qelora::test {

// The application's window over a started sandbox, for the screen tests of
// an area: signed in as `phone` (whose password is the phone, as for the
// seeded patients) or signed out when it is empty, 420 by 800 points, on
// the home tab with `location` pushed above it (none when it is "/home").
// `prepare` runs on the harness before its window loads (to replace the
// desktop services, say). Null when signing in or loading failed.
std::unique_ptr<QuickHarness> openOverSandbox(SandboxProcess &sandbox, const QString &location,
                                              const QString &phone,
                                              const std::function<void(QuickHarness &)> &prepare = {});

// A request of a patient through an API client of its own (its own sign-in):
// GET without a body, else the method with the JSON body. The reply's
// "data" when the server answered "success", else null.
nlohmann::ordered_json patientRequest(SandboxProcess &sandbox, const QString &phone, const QByteArray &method,
                                      const QString &path, const nlohmann::ordered_json &body = nullptr);

// The entries of the sandbox's request log with that method and path.
QList<nlohmann::ordered_json> loggedRequests(SandboxProcess &sandbox, const std::string &method,
                                             const std::string &path);

// The warnings (QML, bindings, layouts) that name one of the given source
// folders, for as long as it lives; other messages pass through untouched.
// One at a time.
class AreaWarnings
{
public:
    explicit AreaWarnings(QStringList folders);
    ~AreaWarnings();
    AreaWarnings(const AreaWarnings &) = delete;
    AreaWarnings &operator=(const AreaWarnings &) = delete;

    // The warnings seen since the last call.
    QStringList take();
};

} // namespace qelora::test

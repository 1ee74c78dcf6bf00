// Whole requests through the sandbox server's dispatch, as its listener
// hands them over after reading them off the socket: any method, path,
// query, headers and body, signed or not, signed in or not. A handler that
// turns bad input into a server error (500) instead of a refusal is a
// finding, as is any crash or undefined operation.
#include "FuzzInput.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "areas/Areas.h"
#include "areas/auth/Auth.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "areas/branding/Branding.h"
#include "areas/google/OAuthProvider.h"
#include "core/Db.h"
#include "core/Faults.h"
#include "core/MediaStore.h"
#include "core/Options.h"
#include "core/RequestLog.h"
#include "core/Router.h"
#include "core/Server.h"
#include "core/Services.h"

using namespace qelora::sandbox;

namespace {

constexpr const char *kKey = "fuzz-signing-key";

// One seeded server for the whole run, in a private folder.
struct Fixture
{
    Fixture()
    {
        // In memory where the system has a shared-memory folder: the database
        // is written on nearly every input.
        const std::filesystem::path shm("/dev/shm");
        const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm
                                                                                : std::filesystem::temp_directory_path();
        options.dataDir = base / ("qelora-fuzz-sandbox-" + std::to_string(::getpid()));
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.signingKey = kKey;
        options.seed = true;
        db = std::make_unique<Db>(options.dataDir / "sandbox.db");
        createSchema(*db);
        users = std::make_unique<Users>(*db);
        media = std::make_unique<MediaStore>(options.dataDir / "media");
        seedDemoData(*db, *media);
        auth = std::make_unique<Auth>(*db, options.accessTtl, options.refreshTtl);
        oauth = std::make_unique<OAuthProvider>(options.googleClientId);
        services = std::make_unique<Services>(Services{options, *db, *users, *auth, faults, requests, branding,
                                                       *media, SignatureCheck(options.signingKey), *oauth});
        Router api;
        Router admin;
        registerRoutes(api, admin);
        server = std::make_unique<Server>(*services, std::move(api), std::move(admin));
        const auto patient = users->byUsername(auth::demoPhone);
        tokens = auth->issue(patient->id);
    }

    Options options;
    std::unique_ptr<Db> db;
    std::unique_ptr<Users> users;
    std::unique_ptr<MediaStore> media;
    std::unique_ptr<Auth> auth;
    Faults faults;
    RequestLog requests;
    Branding branding;
    std::unique_ptr<OAuthProvider> oauth;
    std::unique_ptr<Services> services;
    std::unique_ptr<Server> server;
    TokenPair tokens;
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// Paths of the API to start from; the fuzzer also makes up its own.
const char *const kPaths[] = {
    "/api/token/",
    "/api/token/refresh/",
    "/api/auth/register/",
    "/api/auth/google/",
    "/api/profile/",
    "/api/public/doctors/",
    "/api/public/doctors/1/schedules/",
    "/api/public/branding/",
    "/api/appointments/",
    "/api/appointments/slots/1/2026-12-20/",
    "/api/patient/appointments/1/cancel/",
    "/api/patient/my-health-record/",
    "/api/patient/live-queue-today/",
    "/api/patient/upload-investigation/",
    "/api/patient/emergency-id/",
    "/commerce/api/categories/",
    "/commerce/api/listings/",
    "/commerce/api/listings/omron-m3-bp-monitor/",
    "/commerce/api/checkout/buy-now/",
    "/commerce/api/my-orders/",
    "/commerce/api/orders/1/",
    "/commerce/api/orders/1/cancel/",
    "/oauth/authorize",
    "/oauth/decide",
    "/oauth/token",
    "/media/doctors/1.png",
    "/media/reports/lab-hba1c.pdf",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fixture &f = fixture();
    FuzzedDataProvider input(data, size);

    httplib::Request request;
    static const char *const methods[] = {"GET", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"};
    request.method = input.PickValueInArray(methods);
    const bool knownPath = input.ConsumeBool();
    request.path = knownPath ? std::string(input.PickValueInArray(kPaths)) : input.ConsumeRandomLengthString(200);
    const int queryCount = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < queryCount; ++i) {
        std::string key = input.ConsumeRandomLengthString(20);
        request.params.emplace(std::move(key), input.ConsumeRandomLengthString(40));
    }
    const bool signedIn = input.ConsumeBool();
    if (signedIn)
        request.set_header("Authorization", "Bearer " + f.tokens.access);
    else if (input.ConsumeBool())
        request.set_header("Authorization", input.ConsumeRandomLengthString(60));

    const bool multipart = input.ConsumeBool();
    if (multipart) {
        request.set_header("Content-Type", "multipart/form-data; boundary=fuzz");
        request.set_header("X-Is-Multipart", "true");
        const int fields = input.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < fields; ++i) {
            httplib::MultipartFormData field;
            field.name = input.ConsumeRandomLengthString(24);
            field.filename = input.ConsumeBool() ? input.ConsumeRandomLengthString(24) : std::string();
            field.content_type = input.ConsumeBool() ? "image/png" : input.ConsumeRandomLengthString(24);
            field.content = input.ConsumeRandomLengthString(256);
            request.files.emplace(field.name, std::move(field));
        }
    } else {
        request.set_header("Content-Type", "application/json");
        request.body = input.ConsumeRemainingBytesAsString();
    }

    // Most signed requests carry a valid signature, so that the handlers
    // behind the check see the bodies.
    const auto now = std::chrono::system_clock::now();
    const std::string timestamp = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
    request.set_header("X-Timestamp", timestamp);
    request.set_header("X-Request-Signature",
                       f.services->signature.sign(timestamp, multipart ? std::string() : request.body));

    httplib::Response response;
    f.server->dispatch(request, response);
    // The listener never sees an unset status; a refusal is a 4xx, never a 500.
    qelora::fuzz::require(response.status >= 200 && response.status < 500);
    return 0;
}

/*
 * Prepares signed-in windows and direct API requests against a running sandbox, and gathers
 * warnings for screen tests. openOverSandbox() gets tokens first and puts them in the harness's
 * store, so the window starts with a session instead of going through the sign-in form.
 * patientRequest() uses a separate state container, leaving a window's session alone. AreaWarnings
 * keeps its data in file-level variables, shared with the message handler.
 */
#include "SandboxScreens.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"

#include <QTest>

namespace qelora::test {

std::unique_ptr<QuickHarness> openOverSandbox(SandboxProcess &sandbox, const QString &location, const QString &phone,
                                              const std::function<void(QuickHarness &)> &prepare)
{
    QMap<QString, QString> stored;
    if (!phone.isEmpty()) {
        const auto session = sandbox.signIn(phone, phone);
        if (!session.is_object())
            return nullptr;
        stored = {{SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
                  {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
    }
    auto h = std::make_unique<QuickHarness>(sandbox.baseUrl(), stored, sandbox.signingKey().toUtf8(),
                                            SandboxProcess::tlsConfiguration());
    if (prepare)
        prepare(*h);
    if (!h->load())
        return nullptr;
    h->resize(420, 800);
    // Navigation waits for the stored session to be taken up, so the target screen opens as the
    // patient's.
    if (!phone.isEmpty() && !QTest::qWaitFor([&] { return h->state().auth()->isAuthenticated(); }, 10000))
        return nullptr;
    // Going home first puts the home tab beneath the pushed screen.
    h->router()->go(QStringLiteral("/home"));
    if (location != QLatin1String("/home"))
        h->router()->push(location);
    QTest::qWait(200);
    return h;
}

nlohmann::ordered_json patientRequest(SandboxProcess &sandbox, const QString &phone, const QByteArray &method,
                                      const QString &path, const nlohmann::ordered_json &body)
{
    StateContainer state(sandbox.containerOptions());
    // Empty means no answer yet, false a refused sign-in; a plain bool could not tell these apart.
    std::optional<bool> signedIn;
    state.auth()->login(phone, phone, [&](bool ok) { signedIn = ok; });
    if (!QTest::qWaitFor([&] { return signedIn.has_value(); }, 10000) || !*signedIn)
        return nullptr;
    ApiCall *call = nullptr;
    if (method == "GET")
        call = state.api().get(path);
    else if (method == "POST")
        call = state.api().post(path, body);
    else if (method == "PATCH")
        call = state.api().patch(path, body);
    // A method other than the three above makes no call and gives null.
    if (!call)
        return nullptr;
    nlohmann::ordered_json data;
    // Kept apart from data, which stays null after a failed reply; waiting on data would then last
    // the full ten seconds.
    bool done = false;
    call->onFinished(&state, [&](const ApiCall &finished) {
        if (finished.succeeded() && finished.response().isSuccessEnvelope())
            data = finished.response().data();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return nullptr;
    return data;
}

QList<nlohmann::ordered_json> loggedRequests(SandboxProcess &sandbox, const std::string &method,
                                             const std::string &path)
{
    QList<nlohmann::ordered_json> entries;
    for (const auto &entry : sandbox.requests())
        if (entry.at("method") == method && entry.at("path") == path)
            entries.append(entry);
    return entries;
}

namespace {

// A Qt message handler is a plain function and cannot carry an object, hence these variables.
QStringList watchedFolders;
QStringList seenWarnings;
QtMessageHandler previousHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        for (const QString &folder : std::as_const(watchedFolders)) {
            if (message.contains(folder)) {
                seenWarnings.append(message);
                // A message naming two watched folders is recorded once.
                break;
            }
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

AreaWarnings::AreaWarnings(QStringList folders)
{
    watchedFolders = std::move(folders);
    seenWarnings.clear();
    // Installed last, once the lists are ready. A second live instance would get recordWarning
    // back as previousHandler, and the handler would then call itself without end.
    previousHandler = qInstallMessageHandler(recordWarning);
}

AreaWarnings::~AreaWarnings()
{
    // The old handler returns before the variables recordWarning reads are reset.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    watchedFolders.clear();
}

QStringList AreaWarnings::take()
{
    // Hands over the list and leaves an empty one, so no warning is reported twice.
    return std::exchange(seenWarnings, {});
}

} // namespace qelora::test

// A patient's whole journey through the application's own composition (the
// system keyring, the pictures' cache, the route table), driven through its
// screens: registration, sign-out, sign-in, a booking with a note, the
// appointments tab, sign-out. Used by secrets-journey.sh, which runs it with
// every log category on and then looks for the session's secrets in what it
// printed and wrote.
//   qelora-journey BASE_URL   (QELORA_JOURNEY_PHONE, QELORA_JOURNEY_PASSWORD)
// Exits 0 when every step was seen through; otherwise prints the failed step.
#include "app/Application.h"
#include "app/ErrorHook.h"
#include "core/navigation/AppRouter.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"
#include "features/booking/BookingForm.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

constexpr int kStepTimeoutMs = 20000;

void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        collect(child, name, found);
    }
}

// The first visible item of the window by objectName, in the visual tree or
// among the objects' children.
QQuickItem *shown(QQuickWindow *window, const QString &name)
{
    QList<QQuickItem *> found;
    collect(window->contentItem(), name, found);
    for (QQuickItem *item : window->findChildren<QQuickItem *>(name))
        if (!found.contains(item))
            found.append(item);
    for (QQuickItem *item : found)
        if (item->isVisible())
            return item;
    return nullptr;
}

struct Journey
{
    QQuickWindow *window;
    StateContainer &state;
    int failures = 0;

    bool step(const char *what, const std::function<bool()> &done)
    {
        if (QTest::qWaitFor(done, kStepTimeoutMs))
            return true;
        std::fprintf(stderr, "journey: %s: not seen in time\n", what);
        ++failures;
        return false;
    }
    bool type(const char *field, const QString &text)
    {
        QQuickItem *item = nullptr;
        if (!step(field, [&] { return (item = shown(window, QString::fromLatin1(field))) != nullptr; }))
            return false;
        return item->setProperty("text", text);
    }
    bool click(const char *name, QObject *within = nullptr)
    {
        QObject *target = nullptr;
        if (!step(name, [&] {
                target = within ? within->findChild<QObject *>(QString::fromLatin1(name))
                                : shown(window, QString::fromLatin1(name));
                return target && (!target->property("enabled").isValid() || target->property("enabled").toBool());
            }))
            return false;
        return QMetaObject::invokeMethod(target, "clicked");
    }
    bool signOut()
    {
        state.router()->go(QStringLiteral("/profile"));
        QQuickItem *profile = nullptr;
        if (!step("account tab", [&] { return (profile = shown(window, QStringLiteral("profileScreen"))) != nullptr; }))
            return false;
        QObject *dialog = profile->findChild<QObject *>(QStringLiteral("signOutDialog"));
        const bool done = dialog && click("signOutAction")
                          && step("sign-out dialog", [&] { return dialog->property("opened").toBool(); })
                          && click("signOutConfirmButton", dialog)
                          && step("signed out", [&] {
                                 return !state.auth()->isAuthenticated() && !state.session().isSignedIn()
                                        && state.router()->location() == QLatin1String("/login");
                             });
        if (!done)
            std::fprintf(stderr, "journey: at %s, %s, %s\n", qPrintable(state.router()->location()),
                         state.auth()->isAuthenticated() ? "signed in" : "signed out",
                         state.session().isSignedIn() ? "a stored session" : "no stored session");
        return done;
    }
};

// The next working day of the sandbox's doctor 1 (every evening but Friday's).
QDate workingDay()
{
    QDate day = QDate::currentDate().addDays(1);
    while (day.dayOfWeek() == Qt::Friday)
        day = day.addDays(1);
    return day;
}

bool run(Journey &j, const QString &phone, const QString &password)
{
    StateContainer &state = j.state;
    AppRouter *router = state.router();
    if (!j.step("session check", [&] { return !state.auth()->isLoading(); }))
        return false;

    // Every access token the session holds from the registration on: the
    // renewal below may end before the registration's own step is seen.
    QStringList tokens;
    const QMetaObject::Connection watch
        = QObject::connect(&state.session(), &SessionStore::accessTokenChanged, &state.session(), [&] {
              const std::optional<QString> now = state.session().accessToken();
              if (now && !now->isEmpty() && !tokens.contains(*now))
                  tokens.append(*now);
          });
    const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });

    // Registration: the new patient is signed in.
    router->go(QStringLiteral("/home"));
    router->push(QStringLiteral("/register"));
    if (!(j.type("firstNameField", QStringLiteral("نبيل")) && j.type("lastNameField", QStringLiteral("الصبري"))
          && j.type("phoneField", phone) && j.type("passwordField", password)
          && j.type("confirmationField", password) && j.click("registerButton")
          && j.step("registered", [&] { return state.auth()->isAuthenticated() && state.session().isSignedIn(); })))
        return false;
    // When the server refuses the first request of the new session once
    // (QELORA_JOURNEY_RENEWAL), the client renews its token: the journey goes
    // on once the renewed token is in use.
    if (qEnvironmentVariableIsSet("QELORA_JOURNEY_RENEWAL")) {
        // The registration's token, then the renewed one, which is in use.
        if (!j.step("token renewed", [&] {
                const std::optional<QString> now = state.session().accessToken();
                return tokens.size() >= 2 && now == tokens.last();
            }))
            return false;
        QTest::qWait(500); // the refused loads' repeats
    }
    if (!j.signOut())
        return false;

    // Sign-in with the same phone and password.
    if (!(j.type("phoneField", phone) && j.type("passwordField", password) && j.click("loginButton")
          && j.step("signed in", [&] { return state.auth()->isAuthenticated() && state.session().isSignedIn(); })))
        return false;

    // A booking with a note, signed in.
    router->go(QStringLiteral("/home"));
    router->push(QStringLiteral("/book?doctorId=1"));
    BookingForm *form = nullptr;
    if (!j.step("booking form", [&] {
            QQuickItem *screen = shown(j.window, QStringLiteral("bookingScreen"));
            form = screen ? qobject_cast<BookingForm *>(screen->property("form").value<QObject *>()) : nullptr;
            return form != nullptr;
        }))
        return false;
    form->setDate(workingDay());
    if (!j.step("free times", [&] { return !form->times().isEmpty(); }))
        return false;
    form->setTime(form->times().constFirst());
    if (!(j.type("nameField", QStringLiteral("نبيل الصبري")) && j.type("phoneField", phone)
          && j.type("complaintField", QStringLiteral("ألم في الظهر منذ أسبوع")) && j.click("confirmBookingButton")
          && j.step("booking confirmed",
                    [&] { return router->location() == QLatin1String("/appointment-confirmation"); })))
        return false;

    // The patient's appointments, then sign-out.
    router->go(QStringLiteral("/my-appointments"));
    if (!j.step("appointments tab", [&] { return shown(j.window, QStringLiteral("upcoming")) != nullptr
                                                 || router->location() == QLatin1String("/my-appointments"); }))
        return false;
    QTest::qWait(1000); // the tab's load
    return j.signOut();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    installErrorHook();
    if (argc < 2) {
        std::fprintf(stderr, "usage: qelora-journey BASE_URL\n");
        return 2;
    }
    ApiConfig api = ApiConfig::fromBuildSettings();
    api.baseUrl = QUrl(QString::fromLocal8Bit(argv[1]));
    auto state = createApplicationState(api);
    loadStoredAccessToken(state->session());
    configureApplication(app);
    QQmlApplicationEngine engine;
    if (!loadRootWindow(engine, *state))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    finishStartupAfterFirstFrame(window, *state);
    window->resize(900, 1400);

    Journey journey{window, *state};
    const bool done = run(journey, qEnvironmentVariable("QELORA_JOURNEY_PHONE"),
                          qEnvironmentVariable("QELORA_JOURNEY_PASSWORD"));
    return done && journey.failures == 0 ? 0 : 1;
}

#pragma once

#include "core/api/ApiConfig.h"

#include <QList>

#include <functional>

#include <memory>

class QCoreApplication;
class QGuiApplication;
class QLocale;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;

namespace qelora {

class SessionStore;
class StateContainer;

// The start-up steps of the application, shared by the application and the
// screenshot tour so that both show exactly the same thing.

// Names, locale (Arabic, right to left), translations, fonts and style.
void configureApplication(QGuiApplication &app);

// Installs the translations for the locale (the application's is Arabic):
// the toolkit's own from the system, when present, and the application's
// bundle from the resources. Returns the installed translators, owned by app.
QList<QTranslator *> installTranslations(QCoreApplication &app, const QLocale &locale);

// The composition root: the state container of a run, with the system's
// secure store, Google sign-in through the system browser and the
// application's route table (every area's routes), and the pictures' disk
// cache in the user's cache folder. `api` is the build's server unless told.
std::unique_ptr<StateContainer> createApplicationState(ApiConfig api = ApiConfig::fromBuildSettings());

// Reads the stored access token into the session, then calls `done`. A
// store that cannot be read leaves the application signed out, with one
// console line.
void readStoredAccessToken(SessionStore &session, std::function<void()> done = {});
// The same, waiting for the store's answer.
void loadStoredAccessToken(SessionStore &session);

// The rest of the start-up, once the window's first frame (the splash) is
// on screen: lets the interface build what the splash hides, and checks the
// stored session (reading its token first; a store that cannot be read
// leaves the application signed out, with the same console line).
void finishStartupAfterFirstFrame(QQuickWindow *window, StateContainer &state);

// Loads the root window into the engine; false when it cannot be built.
bool loadRootWindow(QQmlApplicationEngine &engine, StateContainer &state);

} // namespace qelora

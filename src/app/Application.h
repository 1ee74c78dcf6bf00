#pragma once

#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;

namespace qelora {

class SessionStore;
class StateContainer;

// The start-up steps of the application, shared by the application and the
// screenshot tour so that both show exactly the same thing.

// Names, locale (Arabic, right to left), translations, fonts and style.
void configureApplication(QGuiApplication &app);

// The state container of a run, with the system's secure store.
std::unique_ptr<StateContainer> createApplicationState();

// Reads the stored access token before the first screen. A store that cannot
// be read leaves the application signed out, with one console line.
void loadStoredAccessToken(SessionStore &session);

// Loads the root window into the engine; false when it cannot be built.
bool loadRootWindow(QQmlApplicationEngine &engine, StateContainer &state);

} // namespace qelora

#pragma once

#include "app/AppRouter.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSslConfiguration>

#include <memory>

namespace qelora::test {

// The application's root window over a state container of the test's own:
// a memory store, and a base URL that is the sandbox or nothing at all.
class QuickHarness
{
public:
    explicit QuickHarness(const QUrl &baseUrl = QUrl(QStringLiteral("https://127.0.0.1:9/")),
                          const QMap<QString, QString> &stored = {}, const QByteArray &signingKey = {},
                          const QSslConfiguration &tls = QSslConfiguration::defaultConfiguration());

    bool load();
    QQuickWindow *window() const { return m_window; }
    StateContainer &state() { return *m_state; }
    AppRouter *router() { return m_state->router(); }

    // A visible item of the window by its objectName.
    QQuickItem *item(const QString &objectName) const;
    // Resizes the window and lets layouts and bindings settle.
    void resize(int width, int height);

private:
    std::unique_ptr<StateContainer> m_state;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

} // namespace qelora::test

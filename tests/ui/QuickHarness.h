#pragma once

#include "core/navigation/AppRouter.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSslConfiguration>

#include <functional>
#include <memory>

namespace qelora::test {

// Items by objectName among the visual children of `root`, depth first
// (delegates of views and repeaters have no QObject parent to search).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);
QQuickItem *itemNamed(QQuickItem *root, const QString &name);
// Emits clicked() of a button (a failed check when it is null).
void click(QObject *button);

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
    QQmlApplicationEngine &engine() { return *m_engine; }
    StateContainer &state() { return *m_state; }
    AppRouter *router() { return m_state->router(); }

    // An item of the window by its objectName (the first found).
    QQuickItem *item(const QString &objectName) const;
    // A harmless request through the application's own client, answered by
    // the server: a request that a screen sent before it has reached the
    // server by the time this returns true. Checks that nothing was sent
    // read the server's request log after it.
    bool roundTrip();
    // Resizes the window and lets layouts and bindings settle.
    void resize(int width, int height);

    // The screen on top: the top page of the stack, or the shown tab's page.
    QQuickItem *screen() const;
    // The text of the snack bar while it shows, else empty.
    QString snack() const;
    // Pictures of the window at the phone and the wide size, for a human to
    // look at, when QELORA_SHOTS names a file prefix: PREFIX<name>-WxH.png.
    // `prepare` runs after each resize. The window keeps its size.
    void shots(const QString &name, const std::function<void()> &prepare = {});

private:
    std::unique_ptr<StateContainer> m_state;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

} // namespace qelora::test

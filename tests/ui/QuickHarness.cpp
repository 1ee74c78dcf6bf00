/*
 * Runs the application's real root window over a state container with an in-memory store, and
 * gives tests the means to find items, press buttons, resize and take pictures. The constructor
 * builds only the state; load() creates the engine and window, and must succeed before the
 * functions that use m_window are called. The engine owns that window, m_window merely points to
 * it. Two kinds of search are used: item() follows QObject parents, while itemsNamed() follows
 * visual children.
 */
#include "QuickHarness.h"

#include "app/AppRoutes.h"
#include "app/Application.h"
#include "core/api/ApiCall.h"
#include "core/api/ApiClient.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>

namespace qelora::test {

namespace {
// Appends a match before descending into it, so an outer item precedes those inside it. The root
// itself is not tested.
void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        collect(child, name, found);
    }
}
} // namespace

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root)
        collect(root, name, found);
    return found;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    // value(0) gives null for an empty list, where first() would assert.
    return itemsNamed(root, name).value(0);
}

void click(QObject *button)
{
    // A failed QVERIFY returns from this function only; the caller carries on.
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

QuickHarness::QuickHarness(const QUrl &baseUrl, const QMap<QString, QString> &stored, const QByteArray &signingKey,
                           const QSslConfiguration &tls)
{
    StateContainer::Options options;
    options.routes = &applicationRoutes();
    options.api.baseUrl = baseUrl;
    options.api.signingKey = signingKey;
    options.api.tls = tls;
    // Short timeouts let a call to an unreachable server fail well within the ten-second waits
    // used below.
    options.api.connectTimeout = std::chrono::seconds(2);
    options.api.receiveTimeout = std::chrono::seconds(2);
    // The map is captured by value, so the factory does not depend on the caller's map staying
    // alive.
    options.makeStore = [stored](QObject *parent) {
        auto *store = new MemorySecureStore(parent);
        store->setValues(stored);
        return store;
    };
    m_state = std::make_unique<StateContainer>(std::move(options));
}

bool QuickHarness::load()
{
    configureApplication(*qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
    // m_engine is declared after m_state and so destroyed before it: the QML objects go while the
    // state they use still exists.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!loadRootWindow(*m_engine, *m_state))
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window)
        return false;
    // As the application does: the rest once the first frame is on screen.
    finishStartupAfterFirstFrame(m_window, *m_state);
    // Exposure alone is not enough: the interface must also report itself shown, for which ten
    // more seconds are allowed.
    return QTest::qWaitForWindowExposed(m_window)
        && QTest::qWaitFor([this] { return m_state->interfaceShown(); }, 10000);
}

QQuickItem *QuickHarness::item(const QString &objectName) const
{
    return m_window->findChild<QQuickItem *>(objectName);
}

bool QuickHarness::roundTrip()
{
    ApiCall *call = m_state->api().get(QStringLiteral("api/public/branding/"));
    QSignalSpy finished(call, &ApiCall::finished);
    return finished.wait(10000);
}

void QuickHarness::resize(int width, int height)
{
    m_window->resize(width, height);
    // The content item may follow the window's new size later, so its width is polled; the height
    // is not checked.
    QTRY_COMPARE(m_window->contentItem()->width(), qreal(width));
    QCoreApplication::processEvents();
}

} // namespace qelora::test

namespace qelora::test {

// Starts from the stack's current item and, if that is the shell holding the tabs, goes on to the
// page loaded for the router's current tab. A missing item on the way gives null.
QQuickItem *QuickHarness::screen() const
{
    QQuickItem *stack = item(QStringLiteral("rootStack"));
    QQuickItem *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    if (top && top->objectName() == QLatin1String("appShell")) {
        QQuickItem *branches = item(QStringLiteral("branches"));
        const int tab = m_state->router()->currentTab();
        QList<QQuickItem *> loaders;
        // Other children of the container are left out so that positions match tab numbers: with a
        // repeater followed by two loaders, tab 1 is the second loader, not the first.
        for (QQuickItem *child : branches ? branches->childItems() : QList<QQuickItem *>()) {
            if (child->inherits("QQuickLoader"))
                loaders.append(child);
        }
        QQuickItem *loader = loaders.value(tab);
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    return top;
}

QString QuickHarness::snack() const
{
    QQuickItem *bar = m_window->findChild<QQuickItem *>(QStringLiteral("snackBar"));
    if (!bar || !bar->isVisible())
        return {};
    return bar->findChild<QQuickItem *>(QStringLiteral("snackBarText"))->property("text").toString();
}

void QuickHarness::shots(const QString &name, const std::function<void()> &prepare)
{
    const QString prefix = qEnvironmentVariable("QELORA_SHOTS");
    if (prefix.isEmpty())
        return;
    const QSize size = m_window->size();
    for (const QSize &shot : {QSize(420, 800), QSize(1280, 800)}) {
        resize(shot.width(), shot.height());
        // Gives animations and rendering time to finish before prepare() and the picture.
        QTest::qWait(300);
        if (prepare)
            prepare();
        m_window->grabWindow().save(
            QStringLiteral("%1%2-%3x%4.png").arg(prefix, name).arg(shot.width()).arg(shot.height()));
    }
    // Puts the old size back without running prepare() again.
    resize(size.width(), size.height());
}

} // namespace qelora::test

#include "QuickHarness.h"

#include "app/Application.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTest>

namespace qelora::test {

QuickHarness::QuickHarness(const QUrl &baseUrl, const QMap<QString, QString> &stored, const QByteArray &signingKey,
                           const QSslConfiguration &tls)
{
    StateContainer::Options options;
    options.api.baseUrl = baseUrl;
    options.api.signingKey = signingKey;
    options.api.tls = tls;
    options.api.connectTimeout = std::chrono::seconds(2);
    options.api.receiveTimeout = std::chrono::seconds(2);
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
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!loadRootWindow(*m_engine, *m_state))
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    return m_window && QTest::qWaitForWindowExposed(m_window);
}

QQuickItem *QuickHarness::item(const QString &objectName) const
{
    return m_window->findChild<QQuickItem *>(objectName);
}

void QuickHarness::resize(int width, int height)
{
    m_window->resize(width, height);
    QTRY_COMPARE(m_window->contentItem()->width(), qreal(width));
    QCoreApplication::processEvents();
}

} // namespace qelora::test

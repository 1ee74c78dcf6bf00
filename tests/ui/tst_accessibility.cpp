// What a screen reader finds on the screens, with accessibility switched on
// before the window is made (as when Orca is running at start-up): every
// control on screen has an Arabic name, a role that says what it is and an
// action that does what a click does; the tabs of the bottom bar and of the
// side panel switch the tab through their press action.
#include "QuickHarness.h"
#include "SandboxProcess.h"
#include "RecordingMediaEngine.h"

#include "core/api/ApiClient.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"
#include "features/telemedicine/TelemedicineSession.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

QAccessibleInterface *accessibleOf(QQuickItem *item) { return QAccessible::queryAccessibleInterface(item); }

QString nameOf(QQuickItem *item)
{
    QAccessibleInterface *iface = accessibleOf(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Controls: what the keyboard can reach, buttons, text fields and boxes.
bool isControl(QQuickItem *item)
{
    return item->activeFocusOnTab() || item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
           || item->inherits("QQuickTextEdit") || item->inherits("QQuickComboBox");
}

bool hasArabic(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic)
            return true;
    return false;
}

// Where a control is, for the failure message.
QString describe(QQuickItem *item)
{
    QStringList path;
    for (QQuickItem *at = item; at && path.size() < 6; at = at->parentItem()) {
        QString part = QString::fromLatin1(at->metaObject()->className());
        if (!at->objectName().isEmpty())
            part += QLatin1Char('#') + at->objectName();
        path.prepend(part);
    }
    return path.join(QLatin1String(" > "));
}

// Whether the item's Accessible.onPressAction is handled: with Qt 6.4 a
// control offers a screen reader's press but does nothing on it otherwise.
bool handlesPress(QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (!child->inherits("QQuickAccessibleAttached"))
            continue;
        // isSignalConnected() is protected; its member pointer, taken
        // through a class that makes it public, is callable on any object.
        struct Reader : QObject
        {
            using QObject::isSignalConnected;
        };
        const auto isConnected = &Reader::isSignalConnected;
        const QMetaObject *meta = child->metaObject();
        return (child->*isConnected)(meta->method(meta->indexOfSignal("pressAction()")));
    }
    return false;
}

void collectControls(QQuickItem *root, QList<QQuickItem *> &found)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0)
            continue;
        if (isControl(child))
            found.append(child);
        collectControls(child, found);
    }
}

// The problems of the controls shown in the window: a control without an
// Arabic name, without a role a screen reader knows as a control, or a
// button whose press (or toggle) action is not offered.
QStringList problems(QQuickWindow *window)
{
    QList<QQuickItem *> controls;
    collectControls(window->contentItem(), controls);
    QStringList found;
    for (QQuickItem *item : std::as_const(controls)) {
        QAccessibleInterface *iface = accessibleOf(item);
        if (!iface) {
            found << QStringLiteral("hidden from the screen reader: %1").arg(describe(item));
            continue;
        }
        // Qt gives a password field no name (a screen reader says "password
        // text"); its label is then the first thing its description says.
        const bool password = iface->state().passwordEdit;
        const QString name = iface->text(password ? QAccessible::Description : QAccessible::Name);
        if (!hasArabic(name))
            found << QStringLiteral("no Arabic name (\"%1\"): %2").arg(name, describe(item));
        const QAccessible::Role role = iface->role();
        static const QList<QAccessible::Role> controlRoles = {
            QAccessible::Button,   QAccessible::PageTab,  QAccessible::CheckBox, QAccessible::RadioButton,
            QAccessible::EditableText, QAccessible::ComboBox, QAccessible::ListItem, QAccessible::Link,
            QAccessible::MenuItem};
        if (!controlRoles.contains(role)) {
            found << QStringLiteral("role %1: %2").arg(int(role)).arg(describe(item));
            continue;
        }
        if (role == QAccessible::EditableText || role == QAccessible::ComboBox)
            continue;
        QAccessibleActionInterface *actions = iface->actionInterface();
        const QStringList names = actions ? actions->actionNames() : QStringList();
        if (!names.contains(QAccessibleActionInterface::pressAction()))
            found << QStringLiteral("no press action (%1): %2").arg(names.join(QLatin1Char(',')), describe(item));
        else if (!handlesPress(item))
            found << QStringLiteral("press action not handled: %1").arg(describe(item));
    }
    return found;
}

// Fails with the list of problems, one a line.
#define VERIFY_ACCESSIBLE(window)                                                                                  \
    do {                                                                                                           \
        const QStringList found = problems(window);                                                                \
        QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));                  \
    } while (false)

const QMap<QString, QString> signedIn = {{SessionStore::accessTokenKey, QStringLiteral("t")},
                                         {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
                                         {SessionStore::phoneKey, QStringLiteral("774234456")}};

// Whether an item of that objectName shows on the screen.
bool shows(QQuickItem *screen, const QString &objectName)
{
    if (!screen)
        return false;
    const auto items = test::itemsNamed(screen, objectName);
    return std::any_of(items.begin(), items.end(), [](QQuickItem *item) { return item->isVisible(); });
}

// Tells the items that a screen reader has started, as the platform's bridge
// does: the controls then set their roles, names and states for it. (The
// offscreen platform has no bridge, so the items of a window made later do
// not hear of it; each check calls this once its screen is shown.)
void screenReaderStarts()
{
    QAccessible::setActive(false);
    QAccessible::setActive(true);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    QStringList m_engineLog;

    std::unique_ptr<test::QuickHarness> open(const QString &location, QSize size,
                                             const QMap<QString, QString> &stored = {})
    {
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(size.width(), size.height());
        h->router()->go(QStringLiteral("/home"));
        if (location != QLatin1String("/home"))
            h->router()->push(location);
        QTest::qWait(400); // the push transition
        return h;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        // The call screen opens a recording engine, not the machine's camera.
        setMediaEngineFactory([this] { return std::make_unique<test::RecordingEngine>(&m_engineLog); });
    }
    void cleanupTestCase() { setMediaEngineFactory({}); }

    void screensNameEveryControl_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<QString>("waitFor"); // an objectName shown once the screen has loaded
        const QSize narrow(420, 800);
        const QSize wide(1280, 800);
        QTest::newRow("home, narrow") << "/home" << narrow << false << "doctorCard";
        QTest::newRow("home, wide") << "/home" << wide << false << "doctorCard";
        QTest::newRow("home, signed in") << "/home" << narrow << true << "homeAvatarButton";
        QTest::newRow("sign-in") << "/login" << narrow << false << "phoneField";
        QTest::newRow("registration") << "/register" << narrow << false << "phoneField";
        QTest::newRow("doctor's profile") << "/doctor/1" << wide << false << "profileContent";
        QTest::newRow("booking") << "/book?doctorId=1" << wide << false << "dateTile";
        QTest::newRow("appointments, signed out") << "/my-appointments" << narrow << false << "signInPrompt";
        QTest::newRow("account, signed out") << "/profile" << wide << false << "signInPrompt";
        QTest::newRow("account, signed in") << "/profile" << narrow << true << "familyVaultEntry";
        QTest::newRow("family vault, signed in") << "/family-vault" << narrow << true << "guardianCard";
        QTest::newRow("dependant's file, signed in")
            << "/dependent-dossier/DEP-0002?name=%D9%8A%D9%88%D8%B3%D9%81" << wide << true << "dependantFileTabs";
        QTest::newRow("vaccinations, signed in") << "/vaccinations" << narrow << true << "vaccinationsError";
        // The stored token is not the server's: the readings' load fails.
        QTest::newRow("vital signs, failed load") << "/vitals-tracker" << narrow << true << "vitalsError";
        QTest::newRow("vital signs, signed out") << "/vitals-tracker" << wide << false << "vitalsEmpty";
        QTest::newRow("fee payment, narrow")
            << "/payment/1?doctor=%D8%AE%D8%A7%D9%84%D8%AF%20%D8%A7%D9%84%D9%85%D9%82%D8%B7%D8%B1%D9%8A&fee=5000" << narrow
            << false << "paymentMethodCard1";
        QTest::newRow("fee payment, wide") << "/payment/1" << wide << true << "paymentMethodCard4";
        QTest::newRow("medical guides, narrow") << "/catalogs" << narrow << false << "guideCard:0";
        QTest::newRow("medical guides, wide") << "/catalogs" << wide << true << "guideCard:0";
        QTest::newRow("drug tenders") << "/marketplace/rfq" << narrow << false << "rfqCard";
        QTest::newRow("new tender request, signed out") << "/marketplace/rfq/new" << wide << false << "signInPrompt";
        QTest::newRow("new tender request, signed in") << "/marketplace/rfq/new" << narrow << true << "publishRfqButton";
        QTest::newRow("tender request with quotes") << "/marketplace/rfq/1" << wide << false << "quoteCard";
        QTest::newRow("video call, waiting") << "/telemedicine/1" << narrow << true << "micButton";
    }
    void screensNameEveryControl()
    {
        QFETCH(QString, location);
        QFETCH(QSize, size);
        QFETCH(bool, signIn);
        QFETCH(QString, waitFor);
        auto h = open(location, size, signIn ? signedIn : QMap<QString, QString>());
        QVERIFY(h);
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->screen(), waitFor), 10000);
        screenReaderStarts();
        VERIFY_ACCESSIBLE(h->window());
    }

    // The payment section of a demo order awaiting payment (its accounts'
    // copy buttons and the attach button), then the proof sheet over it
    // (drop-down, fields, attach and send buttons), narrow and wide.
    void orderPaymentControlsNamed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(420, 800);
        QTest::newRow("wide") << QSize(1280, 800);
    }
    void orderPaymentControlsNamed()
    {
        QFETCH(QSize, size);
        const auto session = m_sandbox.signIn(QStringLiteral("774234456"), QStringLiteral("774234456"));
        QVERIFY(session.is_object());
        const QMap<QString, QString> stored = {
            {SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
            {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        auto h = open(QStringLiteral("/marketplace/orders"), size, stored);
        QVERIFY(h);
        // The newest demo order awaiting payment, from the awaiting tab's list.
        ApiCall *call = h->state().api().get(QStringLiteral("commerce/api/my-orders/"),
                                             {{QStringLiteral("status"), QStringLiteral("pending_payment")}});
        auto id = std::make_shared<QString>();
        call->onFinished(h->window(), [id](const ApiCall &finished) {
            if (finished.succeeded() && finished.response().isSuccessEnvelope() && !finished.response().data().empty())
                *id = QString::fromStdString(finished.response().data()[0]["id"].dump()).remove(u'"');
        });
        QTRY_VERIFY_WITH_TIMEOUT(!id->isEmpty(), 10000);
        h->router()->push(QStringLiteral("/marketplace/orders/") + *id);
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->screen(), QStringLiteral("copyAccountButton")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->screen(), QStringLiteral("attachProofButton")), 10000);
        screenReaderStarts();
        VERIFY_ACCESSIBLE(h->window());
        QQuickItem *attach = test::itemNamed(h->screen(), QStringLiteral("attachProofButton"));
        QVERIFY(attach);
        QMetaObject::invokeMethod(attach, "clicked");
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->window()->contentItem(), QStringLiteral("sendProofButton")), 5000);
        VERIFY_ACCESSIBLE(h->window());
    }

    // The request assistant's sheet over the home tab, and the navigation
    // drawer signed out and signed in.
    void assistantAndDrawerControlsNamed_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("signIn");
        QTest::newRow("assistant sheet") << "assistantSheet" << false;
        QTest::newRow("drawer, signed out") << "drawerSignInButton" << false;
        QTest::newRow("drawer, signed in") << "drawerIdentityCard" << true;
    }
    void assistantAndDrawerControlsNamed()
    {
        QFETCH(QString, opened);
        QFETCH(bool, signIn);
        auto h = open(QStringLiteral("/home"), QSize(420, 800), signIn ? signedIn : QMap<QString, QString>());
        QVERIFY(h);
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->screen(), QStringLiteral("voiceSearchButton")), 10000);
        if (opened == u"assistantSheet")
            QMetaObject::invokeMethod(test::itemNamed(h->screen(), QStringLiteral("voiceSearchButton")), "clicked");
        else
            h->router()->openDrawer();
        QTRY_VERIFY(shows(h->window()->contentItem(), opened));
        QTRY_VERIFY(shows(h->window()->contentItem(), opened == u"assistantSheet" ? QStringLiteral("assistantSendButton")
                                                                                  : QStringLiteral("drawerFooter")));
        QTest::qWait(400); // the opening transition
        screenReaderStarts();
        VERIFY_ACCESSIBLE(h->window());
    }

    // The account form with its password section open: the data fields, the
    // camera button, the three password fields with their eye buttons and
    // the save button, narrow and wide.
    void profileFormControlsNamed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(420, 800);
        QTest::newRow("wide") << QSize(1280, 800);
    }
    void profileFormControlsNamed()
    {
        QFETCH(QSize, size);
        auto h = open(QStringLiteral("/profile"), size, signedIn);
        QVERIFY(h);
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->screen(), QStringLiteral("passwordSectionToggle")), 10000);
        QQuickItem *toggle = test::itemNamed(h->screen(), QStringLiteral("passwordSectionToggle"));
        QVERIFY(toggle);
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        QTRY_VERIFY(shows(h->screen(), QStringLiteral("confirmPasswordField")));
        screenReaderStarts();
        VERIFY_ACCESSIBLE(h->window());
    }

    // The fee payment with a transfer account chosen: its reference field and
    // receipt button are named too.
    void feePaymentReceiptControlsNamed()
    {
        auto h = open(QStringLiteral("/payment/1?fee=5000"), QSize(420, 800));
        QVERIFY(h);
        QTRY_VERIFY_WITH_TIMEOUT(shows(h->screen(), QStringLiteral("paymentMethodCard1")), 10000);
        QQuickItem *bank = test::itemNamed(h->screen(), QStringLiteral("paymentMethodCard1"));
        QVERIFY(bank);
        QMetaObject::invokeMethod(bank, "clicked");
        QTRY_VERIFY(shows(h->screen(), QStringLiteral("attachReceiptButton")));
        screenReaderStarts();
        VERIFY_ACCESSIBLE(h->window());
    }

    // The tabs of the bottom bar (narrow) and of the side panel (wide): each
    // a named page tab, the current one selected, whose press action goes to
    // its tab as a click does.
    void tabsSwitchThroughThePressAction_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bottom bar") << "bottomBar" << QSize(420, 800);
        QTest::newRow("side panel") << "sidePanel" << QSize(1280, 800);
    }
    void tabsSwitchThroughThePressAction()
    {
        QFETCH(QString, bar);
        QFETCH(QSize, size);
        auto h = open(QStringLiteral("/home"), size);
        QVERIFY(h);
        QQuickItem *holder = nullptr;
        QTRY_VERIFY((holder = h->item(bar)) && holder->isVisible());
        screenReaderStarts();
        QList<QQuickItem *> tabs;
        collectControls(holder, tabs);
        // The side panel also holds the drawer's menu button: the tabs are
        // its page tabs.
        tabs.removeIf([](QQuickItem *item) {
            if (!item->inherits("QQuickAbstractButton"))
                return true;
            QAccessibleInterface *iface = accessibleOf(item);
            return iface && iface->role() != QAccessible::PageTab;
        });
        QCOMPARE(tabs.size(), 5);
        QCOMPARE(h->router()->currentTab(), 0);
        for (int index : {2, 4, 1, 3, 0}) {
            QAccessibleInterface *iface = accessibleOf(tabs.at(index));
            QVERIFY(iface);
            QVERIFY2(hasArabic(nameOf(tabs.at(index))), qPrintable(nameOf(tabs.at(index))));
            QCOMPARE(iface->role(), QAccessible::PageTab);
            QVERIFY(iface->state().focusable);
            QAccessibleActionInterface *actions = iface->actionInterface();
            QVERIFY(actions);
            QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(actions->actionNames().join(QLatin1Char(','))));
            QVERIFY(!iface->state().selected);
            actions->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(h->router()->currentTab(), index);
            QVERIFY(iface->state().selected);
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

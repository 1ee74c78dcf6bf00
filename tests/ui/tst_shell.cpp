// The five-tab shell in a real window (offscreen): its two layouts, kept tab
// state, and the splash screen's hand-over.
#include "QuickHarness.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the shell through the router and the window's size and looks at the resulting items by
// name. Each test builds its own harness, so no page, tab or session carries over from one test to
// the next. Sessions are given as stored values and no sandbox is started, so the signed-in rows
// rest on what the session store holds. Checks that follow an asynchronous load or layout are
// retried, while plain ones must hold at once.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsTheWidth()
    {
        test::QuickHarness h;
        QVERIFY(h.load());
        h.router()->go("/home");
        // The shell is built after the navigation, so the bar has to exist before its visibility
        // can be asked for.
        QTRY_VERIFY(h.item("bottomBar"));
        // The layouts change at exactly 800: 799 still has the bottom bar, 800 has the side panel.
        h.resize(799, 800);
        QVERIFY(h.item("bottomBar")->isVisible());
        QVERIFY(!h.item("sidePanel")->isVisible());
        h.resize(800, 800);
        QTRY_VERIFY(h.item("sidePanel")->isVisible());
        QVERIFY(!h.item("bottomBar")->isVisible());
        QCOMPARE(h.item("sidePanel")->width(), 260.0);
        // Right to left: the side panel is on the right.
        QTRY_COMPARE(h.item("sidePanel")->mapToScene(QPointF(0, 0)).x(), 800.0 - 260.0);
    }

    void contentIsAtMost1280Wide()
    {
        test::QuickHarness h;
        QVERIFY(h.load());
        h.router()->go("/home");
        // Wide enough for the limit to matter: next to a side panel of 260, 1640 would be left,
        // which is more than 1280.
        h.resize(1900, 900);
        QQuickItem *branches = h.item("branches");
        QVERIFY(branches);
        QTRY_COMPARE(branches->width(), 1280.0);
        QCOMPARE(branches->y(), 0.0);
    }

    void tabKeepsItsPageWhenSwitchingAway()
    {
        test::QuickHarness h;
        QVERIFY(h.load());
        h.router()->go("/dossier");
        QQuickItem *branches = nullptr;
        QTRY_VERIFY((branches = h.item("branches")));
        // The page of a tab, or null while it is not built. Each child of `branches` stands for
        // one tab in order, and its first child is the loaded page. `branches` is captured by
        // reference and must be set before the first call.
        auto pageOf = [&](int tab) -> QQuickItem * {
            const auto loaders = branches->childItems();
            return tab < loaders.size() && !loaders.at(tab)->childItems().isEmpty() ? loaders.at(tab)->childItems().first()
                                                                                    : nullptr;
        };
        QTRY_VERIFY(pageOf(2));
        QQuickItem *dossier = pageOf(2);
        // A property the page does not declare becomes a dynamic one on this very object. A
        // rebuilt page would lack it, even if it happened to get the same address.
        dossier->setProperty("testMark", 42);
        h.router()->goToTab(0);
        QTRY_VERIFY(pageOf(0) && pageOf(0)->isVisible());
        QVERIFY(!dossier->isVisible());
        h.router()->goToTab(2);
        // Not retried: the page must already be there on return, as it was hidden and not
        // unloaded.
        QCOMPARE(pageOf(2), dossier);
        QCOMPARE(dossier->property("testMark").toInt(), 42);
        QTRY_VERIFY(dossier->isVisible());
        // A tab never visited is not built.
        QVERIFY(!pageOf(3));
    }

    // The side panel's patient card and the account tab, signed in and out.
    void patientCardFollowsTheSignIn_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in") << true;
    }
    void patientCardFollowsTheSignIn()
    {
        QFETCH(bool, signedIn);
        QMap<QString, QString> stored;
        if (signedIn)
            stored = {{SessionStore::accessTokenKey, "t"},
                      {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
                      {SessionStore::phoneKey, QStringLiteral("774234456")}};
        test::QuickHarness h(QUrl(QStringLiteral("https://127.0.0.1:9/")), stored);
        QVERIFY(h.load());
        h.resize(1280, 800);
        h.router()->go("/profile");
        // For the visitor this holds from the start; for the patient it waits until the stored
        // session has been read.
        QTRY_COMPARE_WITH_TIMEOUT(h.state().auth()->isAuthenticated(), signedIn, 5000);
        QTRY_VERIFY(h.screen() && h.screen()->objectName() == QLatin1String("profileScreen"));
        QQuickItem *card = h.item(QStringLiteral("patientCard"));
        QVERIFY(card);
        // Card and sign-in prompt are opposites: signed in shows the card without the prompt,
        // signed out the prompt without the card.
        QTRY_COMPARE(card->isVisible(), signedIn);
        if (signedIn)
            QCOMPARE(test::itemNamed(card, QStringLiteral("patientName"))->property("text").toString(),
                     QStringLiteral("أحمد العبسي"));
        QCOMPARE(test::itemNamed(h.screen(), QStringLiteral("signInPrompt"))->isVisible(), !signedIn);
        h.shots(signedIn ? QStringLiteral("profile-signed-in") : QStringLiteral("profile-signed-out"));
    }

    void splashGoesHomeSignedInOrNot_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in") << true;
    }
    void splashGoesHomeSignedInOrNot()
    {
        QFETCH(bool, signedIn);
        QMap<QString, QString> stored;
        if (signedIn)
            stored = {{SessionStore::accessTokenKey, "t"}, {SessionStore::fullNameKey, QStringLiteral("أحمد")}};
        test::QuickHarness h(QUrl(QStringLiteral("https://127.0.0.1:9/")), stored);
        QVERIFY(h.load());
        // Nothing has been navigated yet, so this is the router's starting location.
        QCOMPARE(h.router()->base().pattern, QStringLiteral("/splash"));
        QTRY_COMPARE_WITH_TIMEOUT(h.state().auth()->isAuthenticated(), signedIn, 3000);
        // The session is settled by now, yet the splash must still be up 1.5 seconds later: it
        // keeps to its own duration and does not leave as soon as the sign-in is known.
        QTest::qWait(1500);
        QCOMPARE(h.router()->base().pattern, QStringLiteral("/splash"));
        QTRY_VERIFY_WITH_TIMEOUT(h.router()->shellShown(), 4000);
        // Both rows end in the same place; a visitor is not sent to the login screen.
        QCOMPARE(h.router()->location(), QStringLiteral("/home"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"

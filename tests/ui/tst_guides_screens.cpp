// The medical guides screen in a real window (offscreen) against the
// sandbox, without signing in: the first tab fetches only its own guide, a
// query typed from the keyboard narrows the cards, each tab fetches once
// (switching back asks nothing) and keeps its own query, a query that
// matches nothing says so, and the title, hint and that text follow the
// interface language.
#include "QuickHarness.h"
#include "SandboxProcess.h"
#include "ScreenProbe.h"

#include "core/api/ApiClient.h"

#include <QLocale>
#include <algorithm>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the screen as a user would: each test opens its own window, moves to the catalogs route,
// sends real key events and reads the items back by object name. One sandbox process serves all
// the tests and logs the requests it gets, so a test can compare what was fetched with what is on
// screen. The log is emptied before each test and injected faults are lifted after it. A message
// handler gathers warnings during the test, and these can fail it in cleanup even when its own
// checks passed.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

// What the area's screens warned about (QML, bindings, layouts).
QStringList warnings;
// Filled from the return value of qInstallMessageHandler in initTestCase. recordWarnings hands
// messages on to it, so collecting them does not silence the normal test output.
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The source is judged by the path inside the message text, not by the context argument. Debug
    // and info messages are left out; warnings and anything more severe from the guides folder
    // count.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("features/guides/")))
        warnings.append(message);
    previousHandler(type, context, message);
}

} // namespace

class TestGuidesScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // Opens the screen with an empty store, so no session exists. Returns null when the window
    // does not load, which callers must check before they use the result.
    std::unique_ptr<test::QuickHarness> open(QLocale::Language language = QLocale::Arabic)
    {
        // Set before the harness is built, so that loading already sees the language under test.
        // Arabic is paired with Yemen and any other language with the United States; cleanup puts
        // Arabic back.
        QLocale::setDefault(QLocale(language, language == QLocale::Arabic ? QLocale::Yemen : QLocale::UnitedStates));
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), QMap<QString, QString>(),
                                                      m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(420, 800);
        h->router()->go(QStringLiteral("/home"));
        h->router()->push(QStringLiteral("/catalogs"));
        return h;
    }

    // The guide addresses asked for, in order, once a later request has
    // been answered (so nothing sent before is still on its way).
    QStringList askedPaths(test::QuickHarness &h)
    {
        bool answered = false;
        h.state().api().get(QStringLiteral("api/public/doctors/1/schedules/"))->onFinished(&h.state(), [&](const ApiCall &) {
            answered = true;
        });
        // On a timeout the made-up entry makes the caller's comparison fail with a readable
        // reason. An empty list would look like a screen that fetched nothing.
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            return {QStringLiteral("<no round trip>")};
        QStringList asked;
        for (const Json &entry : m_sandbox.requests()) {
            const std::string path = entry.at("path").get<std::string>();
            // The prefix leaves out the round trip's own request and whatever the home route asked
            // for, so only guide fetches are compared. Repeated fetches stay in the list as
            // duplicates.
            if (entry.at("method") == "GET" && path.starts_with("api/catalog/"))
                asked.append(QString::fromStdString(path));
        }
        return asked;
    }

    // The titles of the visible cards.
    static QStringList cardTitles(const test::ScreenProbe &s, const char *list)
    {
        // A list that is not there gives the same empty result as a list without cards, so callers
        // can poll this while the screen is still loading.
        QStringList titles;
        QQuickItem *view = s.find(list);
        if (!view)
            return titles;
        for (QQuickItem *title : s.all("guideCardTitle", view))
            titles.append(title->property("text").toString());
        return titles;
    }

    static bool allContain(const QStringList &titles, const QString &part)
    {
        // std::all_of is true for an empty range. Without the first test, a list that has no cards
        // for a moment would pass as correctly narrowed.
        return !titles.isEmpty()
            && std::all_of(titles.cbegin(), titles.cend(), [&](const QString &t) { return t.contains(part); });
    }

    // Returns void because the QVERIFY macros leave the function with a bare return. It types into
    // the field as it stands and clears nothing first.
    static void typeKeys(const test::ScreenProbe &s, const char *field, const QString &text)
    {
        QQuickItem *input = s.find(field);
        QVERIFY2(input, field);
        input->forceActiveFocus(Qt::TabFocusReason);
        // Key events go to the window, which passes them to the item with active focus. Typing
        // before the field has it would lose the first letters or send them elsewhere.
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : text) {
            // The char overload of keyClick serves ASCII, such as J (U+004A). An Arabic letter
            // such as U+0628 does not fit in it, so it is sent as an unknown key that carries the
            // letter as its text.
            if (c.unicode() < 0x80)
                QTest::keyClick(s.h.window(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, s.h.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    static void chooseTab(const test::ScreenProbe &s, const char *name)
    {
        QQuickItem *tab = s.find(name);
        QVERIFY2(tab, name);
        tab->forceActiveFocus(Qt::TabFocusReason);
        // The tab is chosen by keyboard: it takes the focus and Space activates it. The wait on
        // "checked" lets callers look at the new tab's content straight after this returns.
        QTest::keyClick(s.h.window(), Qt::Key_Space);
        QTRY_VERIFY(tab->property("checked").toBool());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void init()
    {
        // The sandbox outlives the single tests, so requests of an earlier one would otherwise be
        // counted by askedPaths.
        QVERIFY(m_sandbox.clearRequests());
        warnings.clear();
    }
    void cleanup()
    {
        QVERIFY(m_sandbox.clearFault());
        // The window is a local of the test function and is gone by now, so warnings raised while
        // it closed are counted as well.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Yemen));
    }

    void typeSwitchAndKeep()
    {
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("guideList:medication"), 20000);
        QTRY_VERIFY(!cardTitles(s, "guideList:medication").isEmpty());
        QCOMPARE(askedPaths(*h), QStringList{QStringLiteral("api/catalog/medications/")});

        typeKeys(s, "guideSearch:medication", QStringLiteral("باراسيتامول"));
        QTRY_VERIFY(!cardTitles(s, "guideList:medication").isEmpty());
        // Polled because cards from before the typing may still be shown; it passes once none
        // without the word is left.
        QTRY_VERIFY(allContain(cardTitles(s, "guideList:medication"), QStringLiteral("باراسيتامول")));

        chooseTab(s, "guideTab:diagnosis");
        QTRY_VERIFY_WITH_TIMEOUT(!cardTitles(s, "guideList:diagnosis").isEmpty(), 20000);
        // The first tab still holds its query at this point, so an empty field here shows that the
        // two tabs do not share one.
        QCOMPARE(s.find("guideSearch:diagnosis")->property("text").toString(), QString());
        typeKeys(s, "guideSearch:diagnosis", QStringLiteral("J45"));
        // The typed code does not occur in the expected title, so the search must look at more
        // than the title text. Other matches may stand beside it.
        QTRY_VERIFY(cardTitles(s, "guideList:diagnosis").contains(QStringLiteral("الربو")));

        chooseTab(s, "guideTab:medication");
        QCOMPARE(s.find("guideSearch:medication")->property("text").toString(), QStringLiteral("باراسيتامول"));
        chooseTab(s, "guideTab:diagnosis");
        QCOMPARE(s.find("guideSearch:diagnosis")->property("text").toString(), QStringLiteral("J45"));
        // Three tab changes have happened, yet the log holds one fetch for each of the two guides,
        // in the order they were first opened.
        QCOMPARE(askedPaths(*h),
                 (QStringList{QStringLiteral("api/catalog/medications/"), QStringLiteral("api/catalog/diagnoses/")}));

        chooseTab(s, "guideTab:procedure");
        QTRY_VERIFY_WITH_TIMEOUT(!cardTitles(s, "guideList:procedure").isEmpty(), 20000);
        QTRY_VERIFY(s.all("guidePriceBadge", s.find("guideList:procedure")).size() > 0);
        QCOMPARE(askedPaths(*h).size(), 3);
    }

    void language_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("noMatch");
        QTest::addColumn<QString>("paracetamolTitlePart");
        QTest::newRow("arabic") << QLocale::Arabic << "الأدلة الطبية العامة" << "ابحث في هذا الدليل..."
                                << "لا توجد نتائج مطابقة." << "باراسيتامول";
    }

    void language()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, title);
        QFETCH(QString, hint);
        QFETCH(QString, noMatch);
        QFETCH(QString, paracetamolTitlePart);
        auto h = open(language);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!cardTitles(s, "guideList:medication").isEmpty(), 20000);
        QVERIFY(s.find("guideTab:medication")->property("checked").toBool());
        QCOMPARE(s.page()->property("title").toString(), title);
        QCOMPARE(s.find("guideSearch:medication")->property("placeholderText").toString(), hint);
        QVERIFY(!s.shown("guideNoMatch:medication"));

        // A Latin query has to find cards whose visible titles carry the Arabic word, so the
        // expected part comes from the data row and not from the typed text.
        typeKeys(s, "guideSearch:medication", QStringLiteral("paracetamol"));
        QTRY_VERIFY(!cardTitles(s, "guideList:medication").isEmpty());
        QTRY_VERIFY(allContain(cardTitles(s, "guideList:medication"), paracetamolTitlePart));

        typeKeys(s, "guideSearch:medication", QStringLiteral("zzqq"));
        QTRY_VERIFY(s.shown("guideNoMatch:medication"));
        QCOMPARE(s.text("guideNoMatch:medication"), noMatch);
        QVERIFY(!s.shown("guideList:medication"));
    }

    void failedLoadSaysSo()
    {
        // The fault must be in place before the window opens, because opening the screen already
        // sends the first guide's request.
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {"api/catalog/medications/"}}}));
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("guideError:medication"), 20000);
        QVERIFY(s.text("guideErrorText:medication").startsWith(QStringLiteral("حدث خطأ: ")));
        // The text must be longer than its prefix, so that a reason follows it.
        QVERIFY(s.text("guideErrorText:medication").size() > QStringLiteral("حدث خطأ: ").size());
    }

    void refusedEnvelopeIsNoMatch()
    {
        // Unlike the failed load above, a refused reply is expected to end in the same text as a
        // search without matches.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {"api/catalog/medications/"}}}));
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("guideNoMatch:medication"), 20000);
        QCOMPARE(s.text("guideNoMatch:medication"), QStringLiteral("لا توجد نتائج مطابقة."));
    }
};

QTEST_MAIN(TestGuidesScreens)
#include "tst_guides_screens.moc"

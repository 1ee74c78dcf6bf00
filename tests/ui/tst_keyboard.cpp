// The application driven by the keyboard alone, as a patient who cannot use
// a mouse would: Tab to a control, Space or Enter to use it, Escape to go
// back or to close a dialog, Ctrl+1 … Ctrl+5 for the tabs. Nothing here
// presses, clicks or focuses an item directly; every step goes through key
// events on the window.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using qelora::test::workingDay;

namespace {

// The keyboard of one window.
struct Keys
{
    QQuickWindow *window;

    QQuickItem *focused() const { return window->activeFocusItem(); }
    // The focused item, or the nearest of its parents, is named `name`.
    QQuickItem *focusedNamed(const QString &name) const
    {
        for (QQuickItem *at = focused(); at; at = at->parentItem())
            if (at->objectName() == name)
                return at;
        return nullptr;
    }
    bool focusIs(const QString &name) const { return focusedNamed(name) != nullptr; }
    // The focus is inside `box` (a popup's item, a page).
    bool focusInside(const QQuickItem *box) const
    {
        return box && focused() && (box == focused() || box->isAncestorOf(focused()));
    }

    // Presses Tab (or Shift+Tab) until an item that matches has the focus;
    // false when the whole chain went by without one.
    bool tabUntil(const std::function<bool()> &reached, bool backwards = false) const
    {
        for (int i = 0; i < 160; ++i) {
            if (reached())
                return true;
            QTest::keyClick(window, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return reached();
    }
    bool tabTo(const QString &name, bool backwards = false) const
    {
        return tabUntil([&] { return focusIs(name); }, backwards);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window, key, modifiers);
    }
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::KeyAction::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The focused control shows that it has the focus: a control's visual
    // focus (its ring), or the active focus of an item only Tab focuses.
    bool focusShown() const
    {
        for (QQuickItem *at = focused(); at; at = at->parentItem()) {
            if (at->inherits("QQuickControl"))
                return at->property("visualFocus").toBool() || at->inherits("QQuickTextField")
                       || at->inherits("QQuickTextArea");
            if (at->activeFocusOnTab())
                return true;
        }
        return false;
    }
};

// A shown item of the window by name, popups included.
QQuickItem *find(test::QuickHarness &h, const QString &name)
{
    for (QQuickItem *item : test::itemsNamed(h.window()->contentItem(), name))
        if (item->isVisible())
            return item;
    return nullptr;
}

// The popup item of a dialog (its box in the window's overlay).
QQuickItem *popupBox(QObject *popup)
{
    auto *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    return content ? content->parentItem() : nullptr;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    std::unique_ptr<test::QuickHarness> openHome()
    {
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), QMap<QString, QString>{},
                                                      m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(420, 800);
        h->window()->requestActivate();
        h->router()->go(QStringLiteral("/home"));
        return h;
    }

    QList<nlohmann::ordered_json> logged(const std::string &method, const std::string &prefix)
    {
        QList<nlohmann::ordered_json> entries;
        for (const auto &entry : m_sandbox.requests())
            if (entry.at("method") == method && entry.at("path").get<std::string>().starts_with(prefix))
                entries.append(entry);
        return entries;
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    // A new patient's first visit with the keyboard alone: sign in, find a
    // doctor, book a time and cancel the appointment.
    void signInFindBookAndCancel()
    {
        auto h = openHome();
        QVERIFY(h);
        Keys keys{h->window()};
        AppRouter *router = h->router();
        QTRY_VERIFY_WITH_TIMEOUT(find(*h, QStringLiteral("homeSignInButton")), 10000);

        // Sign in from the home screen's button.
        QVERIFY(keys.tabTo(QStringLiteral("homeSignInButton")));
        QVERIFY2(keys.focusShown(), "the focused sign-in button shows no ring");
        keys.press(Qt::Key_Space);
        QTRY_COMPARE(router->location(), QStringLiteral("/login"));
        QVERIFY(keys.tabTo(QStringLiteral("phoneField")));
        keys.type(QStringLiteral("774234456"));
        keys.press(Qt::Key_Return); // on to the password
        QVERIFY(keys.focusIs(QStringLiteral("passwordField")));
        keys.type(QStringLiteral("774234456"));
        keys.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(h->state().auth()->isAuthenticated(), 10000);
        QTRY_COMPARE(router->location(), QStringLiteral("/home"));

        // Find a doctor by name in the directory and open the profile.
        QVERIFY(keys.tabTo(QStringLiteral("doctorSearchField")));
        keys.type(QStringLiteral("المقطري"));
        auto shownCards = [&] {
            QList<QQuickItem *> cards;
            for (QQuickItem *card : test::itemsNamed(h->screen(), QStringLiteral("doctorCard")))
                if (card->isVisible())
                    cards.append(card);
            return cards;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shownCards().size(), 1, 10000);
        QVERIFY(keys.tabTo(QStringLiteral("doctorCard")));
        QVERIFY2(keys.focusShown(), "the focused doctor card shows no ring");
        QQuickItem *card = keys.focusedNamed(QStringLiteral("doctorCard"));
        keys.press(Qt::Key_Return);
        QTRY_VERIFY(router->location().startsWith(QStringLiteral("/doctor/")));
        const QString doctorPage = router->location();

        // Escape goes back, and the focus returns to the card that opened the page.
        QTest::qWait(400); // the push transition
        keys.press(Qt::Key_Escape);
        QTRY_COMPARE(router->location(), QStringLiteral("/home"));
        QTRY_VERIFY(keys.focusIs(QStringLiteral("doctorCard")));
        QCOMPARE(keys.focusedNamed(QStringLiteral("doctorCard")), card);
        QVERIFY(keys.focusShown());
        keys.press(Qt::Key_Space);
        QTRY_COMPARE(router->location(), doctorPage);

        // Book from the profile's bar.
        QTRY_VERIFY_WITH_TIMEOUT(find(*h, QStringLiteral("bookButton")) && find(*h, QStringLiteral("bookButton"))->isVisible(),
                                 10000);
        QVERIFY(keys.tabTo(QStringLiteral("bookButton")));
        keys.press(Qt::Key_Space);
        QTRY_VERIFY(router->location().startsWith(QStringLiteral("/book")));

        // The day, in the calendar: the focus moves into it and comes back.
        const QDate day = workingDay(1);
        QVERIFY(keys.tabTo(QStringLiteral("dateTile")));
        keys.press(Qt::Key_Space);
        QObject *picker = h->screen()->findChild<QObject *>(QStringLiteral("datePicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        QTRY_VERIFY2(keys.focusInside(popupBox(picker)), "the calendar opened without the focus");
        if (day.month() != QDate::currentDate().month()) {
            QVERIFY(keys.tabTo(QStringLiteral("nextMonth")));
            keys.press(Qt::Key_Space);
        }
        QVERIFY(keys.tabUntil([&] {
            QQuickItem *at = keys.focused();
            return at && at->property("day").toInt() == day.day() && at->property("month").toInt() == day.month() - 1;
        }));
        keys.press(Qt::Key_Space);
        QVERIFY(keys.tabTo(QStringLiteral("datePickerOk")));
        keys.press(Qt::Key_Space);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QTRY_VERIFY2(keys.focusIs(QStringLiteral("dateTile")), "the focus did not return to the day's tile");

        // A free time, then the booking.
        QTRY_VERIFY_WITH_TIMEOUT(!test::itemsNamed(h->screen(), QStringLiteral("slotChip")).isEmpty(), 10000);
        QVERIFY(keys.tabTo(QStringLiteral("slotChip")));
        keys.press(Qt::Key_Space);
        QVERIFY(keys.focusedNamed(QStringLiteral("slotChip"))->property("selected").toBool());
        for (const char *field : {"nameField", "phoneField"}) {
            QQuickItem *f = find(*h, QString::fromLatin1(field));
            QVERIFY(f);
            if (f->property("text").toString().isEmpty()) {
                QVERIFY(keys.tabTo(QString::fromLatin1(field)));
                keys.type(field == std::string_view("nameField") ? QStringLiteral("سالم أحمد")
                                                                 : QStringLiteral("774234456"));
            }
        }
        QVERIFY(keys.tabTo(QStringLiteral("confirmBookingButton")));
        keys.press(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(router->location(), QStringLiteral("/appointment-confirmation"), 10000);
        QCOMPARE(logged("POST", "api/appointments/").size(), 1);

        // On to my appointments, and cancel the new one.
        QVERIFY(keys.tabTo(QStringLiteral("myAppointmentsButton")));
        keys.press(Qt::Key_Space);
        QTRY_COMPARE(router->currentTab(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!test::itemsNamed(h->screen(), QStringLiteral("cancelButton")).isEmpty(), 10000);
        QVERIFY(keys.tabTo(QStringLiteral("cancelButton")));
        QQuickItem *cancel = keys.focusedNamed(QStringLiteral("cancelButton"));
        keys.press(Qt::Key_Space);
        QObject *dialog = h->screen()->findChild<QObject *>(QStringLiteral("cancelDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The dialog starts on the harmless button; Escape closes it and
        // nothing is sent.
        QTRY_VERIFY(keys.focusIs(QStringLiteral("keepAppointmentButton")));
        QVERIFY(keys.focusShown());
        keys.press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE(keys.focusedNamed(QStringLiteral("cancelButton")), cancel);
        QVERIFY(h->roundTrip());
        QCOMPARE(logged("POST", "api/patient/appointments/").size(), 0);

        keys.press(Qt::Key_Space);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(keys.tabTo(QStringLiteral("confirmCancelButton")));
        keys.press(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(logged("POST", "api/patient/appointments/").size(), 1, 10000);
        QVERIFY(QString::fromStdString(logged("POST", "api/patient/appointments/").constFirst().at("path"))
                    .endsWith(QStringLiteral("/cancel/")));
        QTRY_COMPARE_WITH_TIMEOUT(h->snack(), QStringLiteral("تم إلغاء الموعد بنجاح"), 10000);
    }

    // Ctrl+1 … Ctrl+5 show the tabs, also from a pushed page, and the focus
    // moves to the tab's page.
    void controlDigitsSwitchTabs()
    {
        auto h = openHome();
        QVERIFY(h);
        Keys keys{h->window()};
        AppRouter *router = h->router();
        QTRY_VERIFY_WITH_TIMEOUT(h->screen(), 10000);
        const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
        for (int tab : {4, 1, 3, 2, 0}) {
            keys.press(digits[tab], Qt::ControlModifier);
            QTRY_COMPARE(router->currentTab(), tab);
            QVERIFY2(keys.focusInside(h->screen()), qPrintable(QStringLiteral("tab %1 took no focus").arg(tab)));
        }
        router->push(QStringLiteral("/doctor/2"));
        QTRY_COMPARE(router->depth(), 1);
        keys.press(Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(router->depth(), 0);
        QCOMPARE(router->currentTab(), 1);
        // Escape on a tab's page, with nothing pushed, stays where it is.
        keys.press(Qt::Key_Escape);
        QCOMPARE(router->currentTab(), 1);
        QCOMPARE(router->location(), QStringLiteral("/my-appointments"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

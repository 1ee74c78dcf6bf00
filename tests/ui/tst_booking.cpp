// The doctor's profile, the booking form and the booking confirmation in a
// real window (offscreen), against the sandbox and, for reply shapes the
// sandbox never sends, against canned replies.
// With QELORA_SHOTS set to a file prefix, the views are saved as PNG files.
#include "FakeHttpServer.h"
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "features/appointments/PatientAppointments.h"
#include "features/booking/BookingForm.h"
#include "features/doctors/DoctorDirectory.h"

#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <time.h>

// Follows a patient from a doctor's profile through the booking form to the confirmation, checking
// what the window shows and what the server was asked. Tests open a harness on a route, reach the
// screen's items and its form object through a small helper, and compare them with the sandbox's
// log or with the paths a fake server received. The sandbox is shared by the whole run, so faults
// and the log are cleared before each row, while appointments booked by a test are not removed
// here. Days come from workingDay(), because the form needs a day with free times.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using qelora::test::workingDay;

namespace {

// The screen on top and the items on it.
struct Screen
{
    test::QuickHarness &h;

    QQuickItem *page() const { return h.screen(); }
    QQuickItem *find(const char *name) const
    {
        // The top screen is fetched anew on each call, so one helper object keeps working after a
        // navigation. It is null while no screen is up.
        QQuickItem *top = page();
        if (!top)
            return nullptr;
        // Tries the object tree first, which also finds items whose visual parent is elsewhere.
        // Items without an object parent are missed here and left to the visual search below.
        if (auto *item = top->findChild<QQuickItem *>(QLatin1String(name)))
            return item;
        return test::itemNamed(top, QString::fromLatin1(name));
    }
    // Visible items by name, in the visual tree (the items a Repeater makes
    // have no object parent).
    QList<QQuickItem *> all(const char *name) const
    {
        QList<QQuickItem *> found;
        // isVisible() is the effective state: an item inside a hidden parent is left out even if
        // its own flag is set.
        for (QQuickItem *item : test::itemsNamed(page(), QString::fromLatin1(name)))
            if (item->isVisible())
                found.append(item);
        return found;
    }
    QString text(const char *name) const
    {
        QQuickItem *item = find(name);
        // A missing item yields a text such as "<no bioText>", so a failed comparison names the
        // item and nothing is read through a null pointer.
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool shown(const char *name) const
    {
        QQuickItem *item = find(name);
        // A missing item and a hidden one both give false, so !shown() holds whether a screen
        // removes a part or merely hides it.
        return item && item->isVisible();
    }
    void type(const char *field, const QString &text) const
    {
        QQuickItem *f = find(field);
        // The macro returns from this void helper only; the test function carries on with the
        // failure recorded.
        QVERIFY2(f, field);
        f->setProperty("text", text);
    }
    QString error(const char *field) const { return find(field)->property("errorText").toString(); }
    void click(const char *name) const
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, name);
        test::click(item);
    }
    // The booking form of the booking screen.
    BookingForm *form() const
    {
        // Gives null when no screen is up, or when its "form" property is absent or holds another
        // type. Callers can therefore use it to check that the booking screen has arrived.
        return page() ? qobject_cast<BookingForm *>(page()->property("form").value<QObject *>()) : nullptr;
    }
    QStringList slotTimes() const
    {
        QStringList times;
        // Visible chips only, in the order of the visual tree. An empty list means that no time is
        // on offer at the moment, perhaps because the reply is still awaited.
        for (QQuickItem *chip : all("slotChip"))
            times.append(chip->property("time").toString());
        return times;
    }
};

// The picker's dates are exchanged as date-times in local time. Midday keeps the value well away
// from both ends of the day.
QVariant noon(const QDate &day) { return QDateTime(day, QTime(12, 0)); }

} // namespace

class TestBooking : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    std::unique_ptr<test::QuickHarness> open(const QString &location, const QUrl &baseUrl, bool signedRequests = true)
    {
        // With signedRequests false the client gets an empty key and Qt's default TLS settings.
        // That variant serves the tests that talk to something other than the sandbox.
        auto h = std::make_unique<test::QuickHarness>(
            baseUrl, QMap<QString, QString>{}, signedRequests ? m_sandbox.signingKey().toUtf8() : QByteArray(),
            signedRequests ? test::SandboxProcess::tlsConfiguration() : QSslConfiguration::defaultConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(900, 1400);
        // The page under test is pushed on top of home, as it would be in use, so there is a page
        // beneath it when its depth is examined.
        h->router()->go("/home");
        h->router()->push(location);
        QTest::qWait(400); // the push transition
        return h;
    }
    std::unique_ptr<test::QuickHarness> openOnSandbox(const QString &location) { return open(location, m_sandbox.baseUrl()); }

    // The sandbox's log entries of one method whose path starts with `prefix`.
    QList<nlohmann::ordered_json> logged(const std::string &method, const std::string &prefix)
    {
        QList<nlohmann::ordered_json> entries;
        // Method and path must both match, and the path has no leading slash. The prefix takes in
        // everything below it: "api/public/doctors/" matches the request for a single doctor as
        // well as the one for the list.
        for (const auto &entry : m_sandbox.requests())
            if (entry.at("method") == method && entry.at("path").get<std::string>().starts_with(prefix))
                entries.append(entry);
        return entries;
    }

    // Opens the form for doctor 1 on a day the doctor works, waits for its
    // free times and types a valid patient.
    std::unique_ptr<test::QuickHarness> formWithFreeTimes(const QDate &day)
    {
        // Each step that does not succeed returns null, since a QVERIFY cannot be used in a
        // function that returns a value. Callers check the pointer.
        auto h = openOnSandbox("/book?doctorId=1");
        if (!h)
            return nullptr;
        Screen s{*h};
        if (!s.form())
            return nullptr;
        s.form()->setDate(day);
        // Chips appear only after the server's reply, so this has to run the event loop. Without
        // the wait, callers that index into the chips would find none.
        if (!QTest::qWaitFor([&] { return !s.slotTimes().isEmpty(); }, 10000))
            return nullptr;
        s.type("nameField", QStringLiteral("سالم أحمد"));
        // The number is typed with country code and spaces on purpose: the booking test expects it
        // to be sent as 771234500, and the refusal test expects the field to keep it as typed.
        s.type("phoneField", QStringLiteral("+967 771 234 500"));
        return h;
    }

private slots:
    // A failure here stops the run before the first test function.
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        // Runs before each data row. Some rows never use up their fault, and several tests count
        // log entries, so leftovers would spill into the next row.
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    // ---- The doctor's profile ----

    void profileLoadsThenShowsTheBiography_data()
    {
        QTest::addColumn<int>("doctorId");
        QTest::addColumn<QString>("nameAr");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QString>("arabicStart");
        QTest::addColumn<QString>("englishStart");
        QTest::newRow("both languages") << 2 << "محمد الحكيمي" << true << "استشاري أمراض القلب والقسطرة"
                                        << "Consultant cardiologist";
        // With one language there is nothing to switch, so the toggle is expected to be absent and
        // the English column is never read.
        QTest::newRow("Arabic only") << 3 << "هدى الأهدل" << false << "أخصائية الباطنية العامة" << "";
        // For this doctor the text expected on the Arabic side is a general sentence, not the
        // English biography, and no toggle is offered.
        QTest::newRow("English only") << 16 << "توفيق القدسي" << false
                                      << "استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية." << "";
    }
    void profileLoadsThenShowsTheBiography()
    {
        QFETCH(int, doctorId);
        QFETCH(QString, nameAr);
        QFETCH(bool, toggle);
        QFETCH(QString, arabicStart);
        QFETCH(QString, englishStart);
        const std::string path = "api/public/doctors/" + std::to_string(doctorId) + "/";
        // The first profile request is held for 1.5 seconds. open() already spends 400 ms on the
        // transition, so about a second remains in which the loading state can be checked.
        QVERIFY(m_sandbox.setFault({{"delay_ms", 1500}, {"paths", {path}}, {"times", 1}}));
        auto h = openOnSandbox(QStringLiteral("/doctor/%1").arg(doctorId));
        QVERIFY(h);
        Screen s{*h};

        QVERIFY(s.shown("profileLoading"));
        QCOMPARE(s.text("profileStateTitle"), QStringLiteral("جاري التحميل..."));
        QVERIFY(!s.shown("profileContent"));
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("profileContent"), 10000);
        QVERIFY(!s.shown("profileLoading"));
        QCOMPARE(s.find("profileTitle")->property("title").toString(), QStringLiteral("د. ") + nameAr);

        QQuickItem *bio = s.find("bioText");
        // Text and alignment are checked together, because switching the language has to change
        // both: right for Arabic, left for English.
        auto bioShows = [&](const QString &start, Qt::Alignment alignment) {
            return bio->property("text").toString().startsWith(start)
                   && bio->property("horizontalAlignment").toInt() == int(alignment);
        };
        QCOMPARE(s.shown("arabicBioChip"), toggle);
        QCOMPARE(s.shown("englishBioChip"), toggle);
        // Arabic is expected first, before any chip has been pressed. On failure the message
        // carries the text that was actually shown.
        QVERIFY2(bioShows(arabicStart, Qt::AlignRight), qPrintable(bio->property("text").toString()));
        if (toggle) {
            s.click("englishBioChip");
            QVERIFY2(bioShows(englishStart, Qt::AlignLeft), qPrintable(bio->property("text").toString()));
            h->shots(QStringLiteral("profile-english"));
            s.click("arabicBioChip");
            QVERIFY(bioShows(arabicStart, Qt::AlignRight));
            h->shots(QStringLiteral("profile-arabic"));
        }

        // The booking route carries the doctor's id and the Arabic name. The name is
        // percent-encoded and thus plain ASCII, so fromLatin1() is enough to build the expected
        // location.
        s.click("bookButton");
        QCOMPARE(h->router()->location(),
                 QStringLiteral("/book?doctorId=%1&doctorName=").arg(doctorId) + QString::fromLatin1(QUrl::toPercentEncoding(nameAr)));
    }

    void profileHeaderAndHours()
    {
        // Doctor 2: rating 4.9, 22 years, 10000.0 rials, six working periods
        // and a clinic with a telephone; doctor 20: rating 4, no clinic, no hours.
        auto h = openOnSandbox("/doctor/2");
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("profileContent"), 10000);
        // The tiles expose their figure as "value", not "text", so Screen::text() does not serve
        // here.
        auto tile = [&](const char *name) { return s.find(name)->property("value").toString(); };
        QCOMPARE(tile("ratingTile"), QStringLiteral("4.9 ★"));
        QCOMPARE(tile("experienceTile"), QStringLiteral("+22 سنة"));
        QCOMPARE(tile("feeTile"), QStringLiteral("10000 YER"));
        QCOMPARE(s.text("footerFee"), QStringLiteral("10000 YER"));
        QCOMPARE(s.text("specialtyChip"), QStringLiteral("القلب والأوعية الدموية"));
        // One row for each working period, so a day with two periods takes two rows.
        QCOMPARE(s.all("scheduleRow").size(), 6);
        // Doctor 2's server sends formatted times.
        QCOMPARE(s.all("scheduleHours").first()->property("text").toString(), QStringLiteral("9:00 ص - 12:00 م"));
        QVERIFY(s.shown("clinicBox"));
        QVERIFY(s.shown("directCallButton"));
        QVERIFY(s.shown("callClinicAction"));
        QVERIFY(!s.shown("usualHoursBox"));
        // The server's picture path against the API's address.
        QCOMPARE(s.find("avatarImage")->property("source").toUrl(),
                 QUrl(m_sandbox.baseUrl().toString() + "media/doctors/doctor-2.png"));
        // The callback scrolls the page to its end for the picture: contentHeight minus the
        // visible height is the offset at which the last part touches the lower edge.
        h->shots(QStringLiteral("profile-hours"), [&] {
            QQuickItem *content = s.find("profileContent");
            content->setProperty("contentY", content->property("contentHeight").toReal() - content->height());
        });

        // The opposite case in a second window: without a clinic the call action must go, and
        // without working periods the usual hours take the place of the rows.
        auto other = openOnSandbox("/doctor/20");
        QVERIFY(other);
        Screen t{*other};
        QTRY_VERIFY_WITH_TIMEOUT(t.shown("profileContent"), 10000);
        // A whole rating still gets one decimal: 4 is shown as 4.0.
        QCOMPARE(t.find("ratingTile")->property("value").toString(), QStringLiteral("4.0 ★"));
        QVERIFY(!t.shown("clinicBox"));
        QVERIFY(!t.shown("callClinicAction"));
        QVERIFY(t.all("scheduleRow").isEmpty());
        QVERIFY(t.shown("usualHoursBox"));
        QCOMPARE(t.find("avatarImage")->property("source").toUrl(), QUrl());
        QVERIFY(t.shown("avatarPlaceholder"));
    }

    void profileErrorAndRetry_data()
    {
        QTest::addColumn<int>("doctorId");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("retryShowsData");
        // This row meets the fault below, which is spent after one request, so the retry gets the
        // real profile.
        QTest::newRow("refused once") << 2 << "تعذر تنفيذ الطلب حالياً، يرجى المحاولة لاحقاً" << true;
        // A refusal that carries the server's words shows them.
        QTest::newRow("no such doctor") << 999 << "الطبيب غير موجود" << false;
    }
    void profileErrorAndRetry()
    {
        QFETCH(int, doctorId);
        QFETCH(QString, message);
        QFETCH(bool, retryShowsData);
        // The fault names doctor 2's path alone. The row for doctor 999 never triggers it: there
        // the sandbox itself refuses, on the first request and again on the retry.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {"api/public/doctors/2/"}}, {"times", 1}}));
        auto h = openOnSandbox(QStringLiteral("/doctor/%1").arg(doctorId));
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("profileError"), 10000);
        const QString shown = s.text("profileErrorText");
        // The screen's own introduction must come first and the reason must follow somewhere after
        // it; the exact remainder is left open.
        QVERIFY2(shown.startsWith(QStringLiteral("تعذر تحميل بيانات الطبيب: ")) && shown.contains(message), qPrintable(shown));
        QCOMPARE(s.text("profileStateTitle"), QStringLiteral("الملف الطبي"));
        h->shots(QStringLiteral("profile-error"));
        QVERIFY(!s.shown("callClinicAction"));

        s.click("retryButton");
        const std::string path = "api/public/doctors/" + std::to_string(doctorId) + "/";
        // Waits for the second logged request, one from opening and one from the retry, before
        // looking at the loading state. Straight after the click, "not loading" alone could still
        // describe the first attempt.
        QTRY_COMPARE_WITH_TIMEOUT(logged("GET", path).size(), qsizetype(2), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("profileLoading"), 10000);
        // Exactly one of content and error may be showing after the retry, so both are compared
        // with the same flag.
        QCOMPARE(s.shown("profileContent"), retryShowsData);
        QCOMPARE(s.shown("profileError"), !retryShowsData);
    }

    // ---- The booking form ----

    void fieldMessagesOnlyAfterPressing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("phoneError");
        QTest::newRow("empty") << "" << "" << "يرجى إدخال اسم المريض" << "يرجى إدخال رقم الهاتف";
        // A name made of spaces counts as missing, and nine digits starting with 7 are not enough
        // when the second digit is 6.
        QTest::newRow("blank name, 76 prefix") << "   " << "761234567" << "يرجى إدخال اسم المريض"
                                               << "يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)";
        QTest::newRow("eight digits") << "سلمى" << "77123456" << ""
                                      << "يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)";
        QTest::newRow("valid, country code") << "سلمى" << "+967 77 423 4456" << "" << "";
    }
    void fieldMessagesOnlyAfterPressing()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        // No doctor is chosen: a valid form goes on to ask for one.
        auto h = open("/book", QUrl(QStringLiteral("https://127.0.0.1:9/")), false);
        QVERIFY(h);
        Screen s{*h};
        s.type("nameField", name);
        s.type("phoneField", phone);
        // Typing must reach the form object unchanged: the blank name stays three spaces here, and
        // judging it is left to the press.
        QCOMPARE(s.form()->name(), name);
        QCOMPARE(s.form()->phone(), phone);
        // No message may appear while the user is still typing, even though some rows already hold
        // invalid values.
        QCOMPARE(s.error("nameField"), QString());
        QCOMPARE(s.error("phoneField"), QString());
        s.click("confirmBookingButton");
        QTEST(s.error("nameField"), "nameError");
        QTEST(s.error("phoneField"), "phoneError");
        // One row is enough for the picture. It also waits until the doctor list has failed to
        // load, so that the error is in the view when it is saved.
        if (QByteArray(QTest::currentDataTag()) == "blank name, 76 prefix") {
            QTRY_VERIFY_WITH_TIMEOUT(s.shown("doctorListError"), 10000);
            h->shots(QStringLiteral("booking-messages"));
        }
        const bool valid = s.error("nameField").isEmpty() && s.error("phoneField").isEmpty();
        // The order of the checks shows here: a field error stops the form without a snack bar,
        // and only valid fields lead to the question about the doctor.
        QCOMPARE(h->snack(), valid ? QStringLiteral("يرجى اختيار الطبيب المعالج") : QString());
    }

    void missingTimeShowsTheRedBar()
    {
        auto h = formWithFreeTimes(workingDay(1));
        QVERIFY(h);
        Screen s{*h};
        s.click("confirmBookingButton");
        QCOMPARE(h->snack(), QStringLiteral("يرجى تحديد وقت الموعد من الأوقات المتاحة"));
        // Looked up from the window and not from the screen, since the bar does not belong to the
        // page.
        QQuickItem *bar = h->window()->findChild<QQuickItem *>("snackBar");
        QCOMPARE(bar->property("color").value<QColor>(), QColor("#E11D48"));
        QCOMPARE(bar->property("shownFor").toInt(), 4000);
        // Nothing was sent: the free times of another day, asked for after
        // the press, come back before any booking would be logged.
        const QDate other = workingDay(int(QDate::currentDate().daysTo(workingDay(1))) + 1);
        // Changing the day makes the form send a new request after the press. Both its log entry
        // and its chips are awaited before the log is searched for a booking.
        s.form()->setDate(other);
        QTRY_VERIFY_WITH_TIMEOUT(!logged("GET", "api/appointments/slots/1/" + other.toString(Qt::ISODate).toStdString()).isEmpty()
                                     && !s.slotTimes().isEmpty(),
                                 10000);
        QVERIFY(logged("POST", "api/appointments/").isEmpty());
    }

    void pickingADate_data()
    {
        // Each row says whether the picker is confirmed and in which time zone the process runs
        // meanwhile.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QByteArray>("timeZone"); // empty: the machine's
        QTest::newRow("confirmed") << true << QByteArray();
        QTest::newRow("dismissed") << false << QByteArray();
        // Where midnight UTC is still the day before.
        QTest::newRow("confirmed, west of Greenwich") << true << QByteArray("America/Los_Angeles");
        QTest::newRow("confirmed, far east") << true << QByteArray("Pacific/Kiritimati");
    }
    void pickingADate()
    {
        QFETCH(bool, confirm);
        QFETCH(QByteArray, timeZone);
        const QByteArray machineZone = qgetenv("TZ");
        // The guard restores the zone on every way out, including the early return of a failed
        // QVERIFY. It is created before the harness, so the window is destroyed first, while the
        // changed zone still applies.
        const auto restoreZone = qScopeGuard([&] {
            if (machineZone.isEmpty())
                qunsetenv("TZ");
            else
                qputenv("TZ", machineZone);
            tzset();
        });
        if (!timeZone.isEmpty()) {
            // Must come before the first date is computed: the current day depends on the zone,
            // and tzset() makes the C library read the variable again.
            qputenv("TZ", timeZone);
            tzset();
        }
        const QDate first = workingDay(1);
        // Asks for a day beyond the first one. If the first is 3 days ahead, the argument is 4, so
        // the two differ and a change of day can be told from no change.
        const QDate second = workingDay(int(QDate::currentDate().daysTo(first)) + 1);
        auto h = formWithFreeTimes(first);
        QVERIFY(h);
        Screen s{*h};
        QList<QQuickItem *> chips = s.all("slotChip");
        // The time is copied as text now, because the chips may be replaced when the day changes.
        const QString time = chips.at(1)->property("time").toString();
        test::click(chips.at(1));
        QCOMPARE(s.form()->time(), time);
        QVERIFY(chips.at(1)->property("selected").toBool());

        s.click("dateTile");
        QObject *picker = s.page()->findChild<QObject *>("datePicker");
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        // The calendar must open on the form's day, not on today, and offer today up to 60 days
        // ahead. All three are compared as dates, since the time of day carries no meaning.
        QCOMPARE(picker->property("pendingDate").toDateTime().date(), first);
        QCOMPARE(picker->property("firstDate").toDateTime().date(), QDate::currentDate());
        QCOMPARE(picker->property("lastDate").toDateTime().date(), QDate::currentDate().addDays(60));
        // Sets the choice directly in place of clicking a cell. It is still pending: the form must
        // not take it over until OK is pressed.
        picker->setProperty("pendingDate", noon(second));
        if (confirm && timeZone.isEmpty())
            h->shots(QStringLiteral("date-picker"));
        test::click(picker->findChild<QObject *>(confirm ? "datePickerOk" : "datePickerCancel"));
        QTRY_VERIFY(!picker->property("visible").toBool());

        const QDate shown = confirm ? second : first;
        QCOMPARE(s.form()->date(), shown);
        QCOMPARE(s.text("dateText"), QLocale(QLocale::Arabic).toString(shown, QStringLiteral("dddd, d MMMM yyyy")));
        // A chosen time belongs to its day, so confirming another day clears it, while dismissing
        // the picker keeps both the day and the time.
        QCOMPARE(s.form()->time(), confirm ? QString() : time);
        QTRY_VERIFY_WITH_TIMEOUT(!s.slotTimes().isEmpty(), 10000);
        if (confirm) {
            // The date in the request path would reveal a shift by a day, which converting a local
            // date through UTC can cause in the zones above.
            QVERIFY(!logged("GET", "api/appointments/slots/1/" + shown.toString(Qt::ISODate).toStdString()).isEmpty());
            // Pressing the button proves that the time is really gone: the form asks for one
            // again.
            s.click("confirmBookingButton");
            QCOMPARE(h->snack(), QStringLiteral("يرجى تحديد وقت الموعد من الأوقات المتاحة"));
        }
    }

    void doctorFromTheRoute_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("search"); // the directory's search text before the form opens
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("slotsAsked");
        QTest::addColumn<bool>("profileAsked");
        // The name in the route is a mere "x", yet the box must show the one from the directory's
        // list.
        QTest::newRow("in the list") << "doctorId=1&doctorName=x" << "" << "د. Khaled Al-Maqtari (orthopedics)" << true
                                     << false;
        // An id that cannot be read leaves the form without a doctor: the prompt stays and no free
        // times are requested.
        QTest::newRow("not a number") << "doctorId=abc" << "" << "اختر الاستشاري أو الطبيب المطلوب" << false << false;
        // The search holds only another doctor: the profile names this one.
        QTest::newRow("outside the search") << "doctorId=1" << "hakimi" << "د. Khaled Al-Maqtari (orthopedics)"
                                            << true << true;
    }
    void doctorFromTheRoute()
    {
        QFETCH(QString, query);
        QFETCH(QString, search);
        QFETCH(QString, boxText);
        QFETCH(bool, slotsAsked);
        QFETCH(bool, profileAsked);
        // Does not use open(), because the directory's search text has to be set after loading and
        // before the form is pushed.
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), QMap<QString, QString>{},
                                                      m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        QVERIFY(h->load());
        h->resize(900, 1400);
        h->router()->go("/home");
        h->state().shared<DoctorDirectory>()->setQuery(search);
        // The form opens over the directory's list as the row describes it:
        // loaded, and holding doctor 1 unless the search leaves it out.
        ListLoad<Doctor> *directory = h->state().shared<DoctorDirectory>()->list();
        // Being ready is not enough, as the list could still be the one from before the search.
        // The contents must match too: doctor 1 is present exactly when the row expects no profile
        // request.
        QTRY_VERIFY_WITH_TIMEOUT(directory->isReady()
                                     && std::ranges::any_of(directory->value().items,
                                                            [](const Doctor &d) { return d.id == 1; })
                                            == !profileAsked,
                                 10000);
        h->router()->push("/book?" + query);
        Screen s{*h};
        QTRY_VERIFY(s.form());
        QTRY_VERIFY_WITH_TIMEOUT(!logged("GET", "api/public/doctors/").isEmpty() && !s.shown("doctorListProgress"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(s.find("doctorBox")->property("displayText").toString(), boxText, 10000);
        // The visible text ends with U+200E, the left-to-right mark, which keeps the closing
        // bracket beside the Latin text within a right-to-left line.
        QCOMPARE(s.find("doctorBoxText")->property("text").toString(), boxText + QChar(0x200E));
        QCOMPARE(s.shown("chooseDoctorFirst"), !slotsAsked);
        // Either outcome will do: the form opens on its default day, which may have no free times
        // for this doctor.
        if (slotsAsked)
            QTRY_VERIFY_WITH_TIMEOUT(s.shown("slotChips") || s.shown("noFreeSlots"), 10000);
        // A request that was not sent is not in the log once a later one is answered.
        QVERIFY(h->roundTrip());
        // The log must agree with the row in both directions: a missing request fails here as much
        // as an unwanted one.
        QCOMPARE(!logged("GET", "api/appointments/slots/").isEmpty(), slotsAsked);
        QCOMPARE(!logged("GET", "api/public/doctors/1/").isEmpty(), profileAsked);
    }

    void keyboardChoosesDoctorDayAndTime()
    {
        auto h = openOnSandbox("/book");
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(s.form());
        ListLoad<Doctor> *doctors = h->state().shared<DoctorDirectory>()->list();
        QTRY_VERIFY_WITH_TIMEOUT(doctors->isReady() && !doctors->value().items.isEmpty(), 10000);
        // A copy, so the comparisons below still hold if the list is loaded again.
        const Doctor first = doctors->value().items.constFirst();

        // The drop-down: the arrow key chooses the first doctor of the list.
        QQuickItem *box = s.find("doctorBox");
        box->forceActiveFocus();
        // The key goes to the window, which passes it to the item with active focus. That is why
        // the box is focused first and its list need not be opened.
        QTest::keyClick(h->window(), Qt::Key_Down);
        QCOMPARE(s.form()->doctorId(), first.id);
        QCOMPARE(box->property("displayText").toString(),
                 QStringLiteral("د. %1 (%2)").arg(first.fullName, first.specialization));
        QVERIFY(!s.shown("chooseDoctorFirst"));

        // The day: the tile opens the calendar from the keyboard too.
        s.find("dateTile")->forceActiveFocus();
        QTest::keyClick(h->window(), Qt::Key_Space);
        QObject *picker = s.page()->findChild<QObject *>("datePicker");
        QTRY_VERIFY(picker->property("opened").toBool());
        // Escape must close the calendar alone: the steps after it still use the same booking
        // form.
        QTest::keyClick(h->window(), Qt::Key_Escape);
        QTRY_VERIFY(!picker->property("visible").toBool());

        // A time: a chip takes the focus and the space bar chooses it.
        s.form()->setDate(workingDay(1));
        // At least two chips are needed, as the second one is chosen and the first is then checked
        // to be unselected.
        QTRY_VERIFY_WITH_TIMEOUT(s.slotTimes().size() > 1, 10000);
        QQuickItem *chip = s.all("slotChip").at(1);
        chip->forceActiveFocus();
        QTest::keyClick(h->window(), Qt::Key_Space);
        QCOMPARE(s.form()->time(), chip->property("time").toString());
        QVERIFY(chip->property("selected").toBool());
        QVERIFY(!s.all("slotChip").at(0)->property("selected").toBool());
    }

    void slotReplyShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("times");
        // The doctor's profile is asked for too and gets the same reply: an
        // object reads as a doctor with the reader's defaults, anything else
        // leaves the doctor unknown.
        QTest::addColumn<QString>("boxText");
        QTest::newRow("empty slots") << QByteArray(R"({"status":"success","data":{"slots":[]}})") << QStringList()
                                     << "د. Doctor (General Practice)";
        // With null data the form falls back to times of its own: 14 entries from 17:00 to 21:20
        // in steps of 20 minutes. The doctor stays unknown and is named by the id.
        QTest::newRow("null data") << QByteArray(R"({"status":"success","data":null})")
                                   << QStringList{"17:00", "17:20", "17:40", "18:00", "18:20", "18:40", "19:00",
                                                  "19:20", "19:40", "20:00", "20:20", "20:40", "21:00", "21:20"}
                                   << "د. #30";
        // A bare list is accepted in place of an object, and the number 930 is taken over as the
        // text "930", without a colon.
        QTest::newRow("list data") << QByteArray(R"({"status":"success","data":["09:00",930]})")
                                   << QStringList{"09:00", "930"} << "د. #30";
    }
    void slotReplyShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, times);
        QFETCH(QString, boxText);
        // Every request gets the same reply: the doctor list is empty, so the
        // doctor of the route is not in it and stays chosen all the same.
        test::FakeHttpServer server;
        server.enqueue({200, body});
        auto h = open("/book?doctorId=30", server.baseUrl(), false);
        QVERIFY(h);
        Screen s{*h};
        // Waits until one of the two final states shows, so that the comparison below does not run
        // on a form still loading.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("slotChips") || s.shown("noFreeSlots"), 10000);
        QCOMPARE(s.slotTimes(), times);
        QCOMPARE(s.shown("noFreeSlots"), times.isEmpty());
        QTRY_COMPARE(s.find("doctorBox")->property("displayText").toString(), boxText);
        QCOMPARE(s.form()->doctorId(), qint64(30));
        // The form starts on tomorrow without any input. The paths recorded by the fake server
        // begin with a slash, unlike those in the sandbox's log.
        const QByteArray tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate).toLatin1();
        bool asked = false;
        for (const auto &request : server.requests())
            asked = asked || request.path == "/api/appointments/slots/30/" + tomorrow + "/";
        QVERIFY(asked);
    }

    void successfulBookingShowsTheConfirmation()
    {
        auto h = formWithFreeTimes(workingDay(2));
        QVERIFY(h);
        Screen s{*h};
        const QString time = s.all("slotChip").at(2)->property("time").toString();
        test::click(s.all("slotChip").at(2));
        // The spaces at both ends are deliberate: the body sent to the server is expected to be
        // trimmed.
        s.type("complaintField", QStringLiteral("  صداع متكرر منذ أسبوعين مع دوخة عند الوقوف  "));
        h->shots(QStringLiteral("booking"));
        // Taken before the booking to compare with afterwards. An equal depth means that the
        // confirmation replaced the form, so going back cannot return to it.
        const int depth = h->router()->depth();

        s.click("confirmBookingButton");
        QTRY_COMPARE_WITH_TIMEOUT(h->router()->location(), QStringLiteral("/appointment-confirmation"), 10000);
        QCOMPARE(h->router()->depth(), depth);

        const auto posts = logged("POST", "api/appointments/");
        // Exactly one request, so a single press may not book twice.
        QCOMPARE(posts.size(), qsizetype(1));
        // The log holds the body as a string, so it has to be parsed on its own before its fields
        // can be read.
        const auto sent = nlohmann::ordered_json::parse(posts.first().at("body").get<std::string>());
        QCOMPARE(sent.at("doctor_id").get<int>(), 1);
        QCOMPARE(QString::fromStdString(sent.at("date").get<std::string>()), workingDay(2).toString(Qt::ISODate));
        QCOMPARE(QString::fromStdString(sent.at("time").get<std::string>()), time);
        QCOMPARE(sent.at("patient_phone").get<std::string>(), "771234500");
        QCOMPARE(QString::fromStdString(sent.at("chief_complaint").get<std::string>()), QStringLiteral("صداع متكرر منذ أسبوعين مع دوخة عند الوقوف"));

        // The guest is signed in now; the new appointment is theirs.
        ListLoad<Appointment> *mine = h->state().shared<PatientAppointments>()->appointments();
        // Watching is what gets the list loaded here; the matching unwatch() stands at the end of
        // the test.
        mine->watch();
        QTRY_VERIFY_WITH_TIMEOUT(mine->isReady() && !mine->value().items.isEmpty(), 10000);
        // The patient's first appointment is taken as the one just made. The confirmation's number
        // and queue row are then checked against this copy from the server.
        const Appointment booked = mine->value().items.first();

        // Equivalent to s, since both ask the harness for the current page; the second name marks
        // that the page is now the confirmation.
        Screen c{*h};
        QTRY_COMPARE(c.page()->objectName(), QStringLiteral("bookingConfirmationScreen"));
        // The form is gone.
        QTRY_VERIFY(!test::itemNamed(h->window()->contentItem(), QStringLiteral("bookingScreen")));
        // Removes U+2066 and U+2069, the marks that isolate a left-to-right run, so that only the
        // readable text is compared.
        QCOMPARE(c.text("bookingNumber").remove(QChar(0x2066)).remove(QChar(0x2069)), QStringLiteral("رقم الحجز: #%1").arg(booked.id));
        QVERIFY(c.shown("complaintRow"));
        // A queue number below 1 means there is none to show, and the row must then be hidden.
        QCOMPARE(c.shown("queueRow"), booked.queueNumber >= 1);
        h->shots(QStringLiteral("confirmation"));
        mine->unwatch();
    }

    void refusedBookingKeepsTheForm()
    {
        const QDate day = workingDay(3);
        auto h = formWithFreeTimes(day);
        QVERIFY(h);
        Screen s{*h};
        // Kept as text because it is needed twice: to let another patient take the same slot, and
        // to check that the form still holds it after the refusal.
        const QString time = s.all("slotChip").first()->property("time").toString();
        test::click(s.all("slotChip").first());
        s.type("complaintField", QStringLiteral("حمى"));
        // Someone else takes the time while the form is open.
        const auto taken = m_sandbox.admin("POST", "/__admin/appointments",
                                           {{"phone", "770000001"}, {"doctor_id", 1},
                                            {"date", day.toString(Qt::ISODate).toStdString()}, {"time", time.toStdString()}});
        // value() falls back to an empty string if there is no status, so an unexpected reply
        // fails this comparison and does not throw.
        QCOMPARE(QString::fromStdString(taken.value("status", std::string())), QStringLiteral("success"));

        s.click("confirmBookingButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("bookingErrorBox"), 10000);
        QCOMPARE(s.text("bookingErrorBox"), QStringLiteral("هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر"));
        // The location still carries its query, so the refusal neither left the form nor opened it
        // afresh.
        QCOMPARE(h->router()->location(), QStringLiteral("/book?doctorId=1"));
        QCOMPARE(s.text("nameField"), QStringLiteral("سالم أحمد"));
        QCOMPARE(s.text("phoneField"), QStringLiteral("+967 771 234 500"));
        QCOMPARE(s.text("complaintField"), QStringLiteral("حمى"));
        // Even the refused time stays chosen: the form changes nothing by itself and leaves it to
        // the patient to pick another.
        QCOMPARE(s.form()->time(), time);
        QCOMPARE(s.form()->complaint(), QStringLiteral("حمى"));
        // The button must come out of its busy state, or the patient could not try again with
        // another time.
        QVERIFY(!s.find("confirmBookingButton")->property("busy").toBool());
    }
};

// Supplies main(); the moc output follows because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestBooking)
#include "tst_booking.moc"

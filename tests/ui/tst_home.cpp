// The home tab in a real window (offscreen): the signed-out and signed-in
// header, the directory search with its typing pause, the specialty chips,
// the list's error, empty and data views, its cards made as they come into
// view and its following pages, and today's queue card.
// With QELORA_SHOTS set to a file prefix, the views are saved as PNG files.
#include "FakeHttpServer.h"
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/appointments/PatientAppointments.h"
#include "features/doctors/DoctorDirectory.h"
#include "features/home/GreetingRule.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Opens the home route over one of three backends: an address that cannot be reached, a fake
// server with prepared replies, or the sandbox with seeded data. A test usually looks at both
// ends, the items found by name and the shared directory or queue object behind them, so that a
// click can be checked in the model and a model change on the screen. The sandbox is started once
// and holds a waiting booking made before the first test, which the signed-in queue test relies
// on. Each test has its own window and state container, while the sandbox's request log carries
// over until it is cleared.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// Requests to this local address fail without leaving the machine. The tests that use it either
// need no server data or, like listErrorAndEmptyViews, count on the failure.
const QUrl unreachable(QStringLiteral("https://127.0.0.1:9/"));
// A seeded patient whose password is the phone number.
constexpr const char *patientPhone = "774234456";

// The home page of the shell and the items on it.
struct Home
{
    // Only a reference, so the harness must outlive this helper; the tests declare it after the
    // harness for that reason.
    test::QuickHarness &h;

    // Asked anew at each call and not stored, so lookups after a navigation do not work on a page
    // that has been replaced.
    QQuickItem *page() const { return h.screen(); }
    QQuickItem *find(const QString &name) const { return test::itemNamed(page(), name); }
    // A control found by name, visible on screen.
    bool shows(const QString &name) const
    {
        // A missing item and a hidden one both give false. Where a test must know that the item
        // exists, it calls find as well.
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // A missing item gives an empty string, the same as an item with empty text.
    QString text(const QString &name) const { return find(name) ? find(name)->property("text").toString() : QString(); }
    void click(const QString &name) const { test::click(find(name)); }
    // The cards made (the grid makes only those near the view).
    QList<QQuickItem *> doctorCards() const
    {
        QList<QQuickItem *> cards;
        // Items that exist but are hidden are skipped, so the count stands for cards in use.
        for (QQuickItem *item : test::itemsNamed(page(), QStringLiteral("doctorCard")))
            if (item->isVisible())
                cards.append(item);
        return cards;
    }
    // The row of the directory's list that a card shows.
    static int rowOf(QQuickItem *card) { return card->parentItem()->property("index").toInt(); }
    QQuickItem *scroller() const { return find(QStringLiteral("homeScroller")); }
    // The object the screen itself works with: tests set a filter here and see the chips or the
    // field follow, or click and read the result here.
    DoctorDirectory *directory() const { return h.state().shared<DoctorDirectory>(); }
    // Scrolls the page so that the directory's chips are near the top.
    void scrollToDirectory() const
    {
        QQuickItem *chips = find(QStringLiteral("specialtyChips"));
        QVERIFY(scroller() && chips);
        QQuickItem *content = scroller()->property("contentItem").value<QQuickItem *>();
        // Mapping into the content item gives a position that does not depend on the current
        // scroll. Taking 120 off leaves the chips that far below the top edge: chips at 500 give a
        // contentY of 380.
        scroller()->setProperty("contentY", chips->mapToItem(content, QPointF(0, 0)).y() - 120);
    }
};

// The home tab over a test state container, the shell shown at once.
std::unique_ptr<test::QuickHarness> openHome(const QUrl &baseUrl, const QMap<QString, QString> &stored = {},
                                             const QByteArray &signingKey = {},
                                             const QSslConfiguration &tls = QSslConfiguration::defaultConfiguration(),
                                             QSize size = QSize(420, 800))
{
    auto h = std::make_unique<test::QuickHarness>(baseUrl, stored, signingKey, tls);
    // Callers check for null before they build a Home from the result, since that dereferences it.
    if (!h->load())
        return nullptr;
    // The size is set before the route, so the home page is laid out for the size under test. The
    // default of 420 by 800 is the narrow window.
    h->resize(size.width(), size.height());
    h->router()->go(QStringLiteral("/home"));
    return h;
}

// The greeting of the time the screen was built.
QString greetingNow(test::QuickHarness &h)
{
    // Worked out from the state container's clock when the check runs, so the expected text fits
    // whatever hour the tests are run at.
    return greetingFor(h.state().clock().now().time());
}

} // namespace

class TestHome : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        // The seeded patient waits for a doctor today.
        const auto booking = m_sandbox.admin("POST", QStringLiteral("__admin/appointments"),
                                             {{"phone", std::string(patientPhone)}, {"doctor_id", 1}, {"date", "today"},
                                              {"time", "23:40"}, {"status", "waiting"}});
        // The type is tested first because a reply that is not an object cannot be indexed by
        // "status". A failed booking stops the run here with the reply in the message, not later
        // as a puzzling queue failure.
        QVERIFY2(booking.is_object() && booking["status"] == "success", booking.dump().c_str());
    }

    void signedOutGreetsTheGuestAndOffersSignIn()
    {
        auto h = openHome(unreachable);
        QVERIFY(h);
        Home home{*h};
        QTRY_VERIFY(home.shows(QStringLiteral("greetingText")));
        QCOMPARE(home.text(QStringLiteral("greetingText")), greetingNow(*h) + QStringLiteral("، ضيفنا العزيز"));
        QVERIFY(home.shows(QStringLiteral("homeSignInButton")));
        QVERIFY(!home.shows(QStringLiteral("homeAvatarButton")));
        home.click(QStringLiteral("homeSignInButton"));
        // Compared without waiting: the click must have changed the route by the time it returns.
        QCOMPARE(h->router()->location(), QStringLiteral("/login"));
    }

    void signedInShowsTheFirstLetterOfTheName_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("letter");
        QTest::newRow("Arabic name") << QStringLiteral("سلمى ناصر") << QStringLiteral("س");
        // Without a name there is no first letter to show, so the avatar falls back to a Latin U.
        QTest::newRow("empty name") << QString() << QStringLiteral("U");
    }
    void signedInShowsTheFirstLetterOfTheName()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, letter);
        // The server cannot be reached: the stored identity is used.
        auto h = openHome(unreachable, {{SessionStore::accessTokenKey, "t"}, {SessionStore::fullNameKey, fullName}});
        QVERIFY(h);
        Home home{*h};
        QTRY_VERIFY(home.shows(QStringLiteral("homeAvatarButton")));
        QVERIFY(!home.shows(QStringLiteral("homeSignInButton")));
        // With the empty name the expected text ends right after the comma and space; no guest
        // wording takes the name's place.
        QCOMPARE(home.text(QStringLiteral("greetingText")), greetingNow(*h) + QStringLiteral("، ") + fullName);
        QQuickItem *avatar = home.find(QStringLiteral("homeAvatar"));
        QVERIFY(avatar);
        // The letter is looked for among the avatar's visible children that have a text property;
        // plain shapes have none and are skipped. Comparing the whole list also proves that no
        // second text is shown.
        QStringList shown;
        for (QQuickItem *child : avatar->childItems())
            if (child->isVisible() && child->property("text").isValid())
                shown.append(child->property("text").toString());
        QCOMPARE(shown, QStringList{letter});
        home.click(QStringLiteral("homeAvatarButton"));
        QCOMPARE(h->router()->location(), QStringLiteral("/profile"));
    }

    // The field changes the directory's query once typing pauses; the clear
    // button empties both; the specialty stays through all of it.
    void searchFollowsTheFieldAfterThePause()
    {
        auto h = openHome(unreachable);
        QVERIFY(h);
        Home home{*h};
        QTRY_VERIFY(home.find(QStringLiteral("doctorSearchField")));
        DoctorDirectory *directory = home.directory();
        // Set before the spy is made, so this change is not counted among those caused by typing.
        directory->setSpecialty(QStringLiteral("cardiology"));
        QSignalSpy changes(directory, &DoctorDirectory::filterChanged);
        QQuickItem *field = home.find(QStringLiteral("doctorSearchField"));

        QVERIFY(!home.shows(QStringLiteral("clearSearchButton")));
        // Both texts are set without returning to the event loop, so the pause cannot run out
        // between them and only the second may reach the directory.
        field->setProperty("text", QStringLiteral("س"));
        field->setProperty("text", QStringLiteral("  سمير "));
        QVERIFY(home.shows(QStringLiteral("clearSearchButton")));
        QCOMPARE(directory->query(), QString()); // not before the pause
        // Waiting runs the event loop until the pause is over. The field holds blanks around the
        // name, and the query must arrive without them.
        QTRY_COMPARE(directory->query(), QStringLiteral("سمير"));
        // The first text was replaced within the pause and never searched.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(directory->specialty(), QStringLiteral("cardiology"));

        home.click(QStringLiteral("clearSearchButton"));
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(!home.shows(QStringLiteral("clearSearchButton")));
        // The clear button empties the field at once, but the directory keeps its old query until
        // the pause has passed, just as with typing.
        QCOMPARE(directory->query(), QStringLiteral("سمير"));
        QTRY_COMPARE(directory->query(), QString());
        QCOMPARE(directory->specialty(), QStringLiteral("cardiology"));
    }

    void fieldStartsWithTheLastSearch()
    {
        // Built by hand and not through openHome, because the query has to be in the shared
        // directory before the window loads and the field takes its first text.
        test::QuickHarness h(unreachable);
        h.state().shared<DoctorDirectory>()->setQuery(QStringLiteral("الشامي"));
        QVERIFY(h.load());
        h.router()->go(QStringLiteral("/home"));
        Home home{h};
        QTRY_VERIFY(home.find(QStringLiteral("doctorSearchField")));
        QCOMPARE(home.text(QStringLiteral("doctorSearchField")), QStringLiteral("الشامي"));
        QVERIFY(home.shows(QStringLiteral("clearSearchButton")));
    }

    void chipSetsTheSpecialtyAndKeepsTheQuery()
    {
        auto h = openHome(unreachable);
        QVERIFY(h);
        Home home{*h};
        QTRY_VERIFY(home.find(QStringLiteral("specialtyChip:cardiology")));
        DoctorDirectory *directory = home.directory();
        directory->setQuery(QStringLiteral("علي"));
        // The chip whose name ends at the colon stands for the empty specialty, so it is the
        // selected one as long as no filter is set.
        QVERIFY(home.find(QStringLiteral("specialtyChip:"))->property("selected").toBool());

        home.click(QStringLiteral("specialtyChip:cardiology"));
        QCOMPARE(directory->specialty(), QStringLiteral("cardiology"));
        QCOMPARE(directory->query(), QStringLiteral("علي"));
        QVERIFY(home.find(QStringLiteral("specialtyChip:cardiology"))->property("selected").toBool());
        // Choosing one chip must release the other; the selection follows the directory's single
        // specialty value.
        QVERIFY(!home.find(QStringLiteral("specialtyChip:"))->property("selected").toBool());

        home.click(QStringLiteral("specialtyChip:"));
        // Going back to the unfiltered list resets the specialty only, so the search typed before
        // still applies.
        QCOMPARE(directory->specialty(), QString());
        QCOMPARE(directory->query(), QStringLiteral("علي"));
        QVERIFY(home.find(QStringLiteral("specialtyChip:"))->property("selected").toBool());
    }

    // A transport failure shows the error view, whose button fetches again;
    // an envelope other than "success" is an empty directory.
    void listErrorAndEmptyViews()
    {
        {
            // Each block has its own harness, so the failed state of the first directory cannot
            // leak into the second.
            auto h = openHome(unreachable);
            QVERIFY(h);
            Home home{*h};
            ListLoad<Doctor> *list = home.directory()->list();
            QTRY_VERIFY_WITH_TIMEOUT(home.shows(QStringLiteral("directoryError")), 5000);
            h->shots(QStringLiteral("home-directory-error"), [&] { home.scrollToDirectory(); });
            // Checked before the full text, as an empty reason would let the bare prefix pass the
            // next comparison.
            QVERIFY(!list->failureText().isEmpty());
            QCOMPARE(home.text(QStringLiteral("directoryErrorText")), QStringLiteral("تعذر تحميل الدليل: ") + list->failureText());
            QVERIFY(!home.shows(QStringLiteral("directoryEmpty")));
            QVERIFY(!home.shows(QStringLiteral("directoryLoading")));
            home.click(QStringLiteral("directoryRetryButton"));
            // Read right after the click, with no waiting: the retry must start the load at once
            // and swap the error view for the spinner.
            QVERIFY(list->isLoading());
            QVERIFY(home.shows(QStringLiteral("directoryLoading")));
            QVERIFY(!home.shows(QStringLiteral("directoryError")));
            // The address is still unreachable, so the second attempt fails too and the error view
            // has to come back.
            QTRY_VERIFY_WITH_TIMEOUT(list->isFailed(), 5000);
            QVERIFY(home.shows(QStringLiteral("directoryError")));
        }
        {
            test::FakeHttpServer fake;
            // The HTTP status is 200 and only the envelope reports an error, so the transport
            // succeeded and the screen must not show its error view.
            fake.enqueue({200, R"({"status":"error","message":"الخدمة متوقفة"})"});
            auto h = openHome(fake.baseUrl());
            QVERIFY(h);
            Home home{*h};
            QTRY_VERIFY_WITH_TIMEOUT(home.shows(QStringLiteral("directoryEmpty")), 5000);
            h->shots(QStringLiteral("home-directory-empty"), [&] { home.scrollToDirectory(); });
            QVERIFY(!home.shows(QStringLiteral("directoryError")));
            QVERIFY(home.doctorCards().isEmpty());
        }
    }

    // The cards show the doctors of the reply, each in its row's place, and
    // only those near the view are made; a card opens the doctor's profile.
    // Scrolling to the end fetches the next page; a new search gives the
    // cards' place to the spinner until its doctors come.
    void doctorCardsOfTheDirectory()
    {
        // Earlier tests share the sandbox's log. A second-page request left over from one of them
        // would break the check below that page 2 has not been asked for.
        QVERIFY(m_sandbox.clearRequests());
        auto h = openHome(m_sandbox.baseUrl(), {}, m_sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        QVERIFY(h);
        Home home{*h};
        ListLoad<Doctor> *list = home.directory()->list();
        QTRY_VERIFY_WITH_TIMEOUT(list->isReady() && !list->value().items.isEmpty(), 10000);
        // A copy on purpose: the live list grows when the next page comes, while this one keeps
        // the first page for comparing the cards and for telling where the second page begins.
        const QList<Doctor> doctors = list->value().items;
        QCOMPARE(doctors.size(), qsizetype(20)); // the sandbox's page
        QTRY_VERIFY(!home.doctorCards().isEmpty());
        QVERIFY(!home.shows(QStringLiteral("directoryEmpty")));
        home.scrollToDirectory();
        QTRY_VERIFY(!home.doctorCards().isEmpty());
        const QList<QQuickItem *> cards = home.doctorCards();
        // Fewer cards than doctors shows that rows far from the view have no card yet.
        QVERIFY2(cards.size() < doctors.size(), qPrintable(QString::number(cards.size())));
        for (QQuickItem *card : cards) {
            // Cards are matched to doctors by row and not by the order in which they were found,
            // which need not be the order of the list.
            const Doctor doctor = doctors.at(Home::rowOf(card));
            QQuickItem *name = test::itemNamed(card, QStringLiteral("doctorName"));
            // The Arabic name is preferred, and the other name is used when the reply has none.
            QCOMPARE(name->property("text").toString(), QStringLiteral("د. ") + doctor.fullNameAr.value_or(doctor.fullName));
            // Cards are laid out in passes; the settled layout must show the whole name.
            QTRY_VERIFY2_WITH_TIMEOUT(!name->property("truncated").toBool(), qPrintable(name->property("text").toString()), 3000);
            // One decimal is expected even for whole numbers, so a rating of 4 reads "4.0".
            QCOMPARE(test::itemNamed(card, QStringLiteral("doctorRating"))->property("text").toString(),
                     QString::number(doctor.rating, 'f', 1));
            // A fee of zero hides the label instead of showing a price of nothing.
            QCOMPARE(test::itemNamed(card, QStringLiteral("doctorFee"))->isVisible(), doctor.consultationFee > 0);
        }
        auto askedForPage = [this](const char *page) {
            // A request without a page parameter yields the empty default, which matches neither
            // page, so only explicit page numbers count.
            for (const auto &entry : m_sandbox.requests())
                if (entry.at("path") == "api/public/doctors/" && entry.at("query").value("page", "") == page)
                    return true;
            return false;
        };
        // The first page has come back; the next one waits for the end of the
        // list (not asked for by the time a later request is answered).
        QVERIFY(h->roundTrip());
        QVERIFY(askedForPage("1"));
        QVERIFY(!askedForPage("2"));
        // The method is called by name through the meta-object system. The call returns false if
        // the item has no such method, so the check also guards the kind of view used.
        QVERIFY(QMetaObject::invokeMethod(home.scroller(), "positionViewAtEnd"));
        QTRY_VERIFY_WITH_TIMEOUT(askedForPage("2"), 10000);
        // The indicator must exist and be hidden. The visibility test alone would also pass when
        // the item is missing.
        QTRY_VERIFY_WITH_TIMEOUT(home.find(QStringLiteral("directoryLoadingMore")) && !home.shows(QStringLiteral("directoryLoadingMore")), 10000);
        int lastRow = -1;
        for (QQuickItem *card : home.doctorCards())
            lastRow = std::max(lastRow, Home::rowOf(card));
        // Rows count from zero, so the first page of 20 fills rows 0 to 19 and a card at row 20 or
        // beyond can only come from the second page.
        QVERIFY2(lastRow >= doctors.size(), qPrintable(QString::number(lastRow)));

        QVERIFY(QMetaObject::invokeMethod(home.scroller(), "positionViewAtBeginning"));
        QTRY_VERIFY(!home.doctorCards().isEmpty());
        // Several cards are alive after the jump to the top, so the one of row 0 is picked by its
        // index; it must open the first doctor of the saved page.
        QQuickItem *first = nullptr;
        for (QQuickItem *card : home.doctorCards())
            if (Home::rowOf(card) == 0)
                first = card;
        test::click(first);
        QCOMPARE(h->router()->location(), QStringLiteral("/doctor/%1").arg(doctors.constFirst().id));

        h->router()->back();
        // Going back is followed by a wait for the chips, since the page has to be there before it
        // can be scrolled and clicked.
        QTRY_VERIFY(home.find(QStringLiteral("specialtyChip:cardiology")));
        QVERIFY(QMetaObject::invokeMethod(home.scroller(), "positionViewAtBeginning"));
        h->shots(QStringLiteral("home-signed-out"));
        h->shots(QStringLiteral("home-directory"), [&] { home.scrollToDirectory(); });
        // Holds back one directory reply for 1.5 seconds, which leaves time to see the spinner. It
        // is set only now, with the first pages already loaded, so that it hits the request of the
        // chip below.
        QVERIFY(m_sandbox.setFault({{"delay_ms", 1500}, {"paths", {"api/public/doctors/"}}, {"times", 1}}));
        home.click(QStringLiteral("specialtyChip:cardiology"));
        QVERIFY(list->isLoading());
        QVERIFY(home.shows(QStringLiteral("directoryLoading")));
        QTRY_VERIFY(home.doctorCards().isEmpty());
        // Still loading after the cards have gone: they were removed because the new search began,
        // not because its reply came.
        QVERIFY(list->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(list->isReady() && !home.doctorCards().isEmpty(), 10000);
        QVERIFY(!home.shows(QStringLiteral("directoryLoading")));
        // A card left over from the unfiltered list would show another specialty here, so this
        // also checks that the old rows were replaced.
        for (QQuickItem *card : home.doctorCards())
            QCOMPARE(test::itemNamed(card, QStringLiteral("doctorSpecialization"))->property("text").toString(),
                     QStringLiteral("cardiology"));
    }

    // The card's clinic line, fee and rating for the shapes a doctor can have.
    void doctorCardDetails_data()
    {
        QTest::addColumn<QByteArray>("doctor");
        QTest::addColumn<QString>("clinic"); // empty: no clinic line
        QTest::addColumn<QString>("fee");    // empty: no fee
        QTest::addColumn<QString>("rating");
        // The clinic is read from the nested object and joined to its address by a dot. The fee of
        // 5000.0 loses its decimals, while the whole rating 4 gains one.
        QTest::newRow("clinic and address")
            << QByteArray(R"({"id":3,"clinic_details":{"name":"مركز النور","address":"صنعاء"},"consultation_fee":5000.0,"rating":4})")
            << QStringLiteral("مركز النور • صنعاء") << QStringLiteral("5000 YER") << QStringLiteral("4.0");
        // Here the clinic comes from the flat field and the rating is a JSON string. With no
        // address the expected line keeps a space after the name, and the zero fee shows nothing.
        QTest::newRow("clinic without address")
            << QByteArray(R"({"id":3,"clinic_name":"عيادة الأمل","consultation_fee":0,"rating":"4.5"})")
            << QStringLiteral("عيادة الأمل ") << QString() << QStringLiteral("4.5");
        // Only an id is given, so everything on the card is a fallback: the rating becomes 0.0,
        // and the name and specialty get the defaults checked at the end of the test.
        QTest::newRow("no clinic") << QByteArray(R"({"id":3})") << QString() << QString() << QStringLiteral("0.0");
    }
    void doctorCardDetails()
    {
        QFETCH(QByteArray, doctor);
        QFETCH(QString, clinic);
        QFETCH(QString, fee);
        QFETCH(QString, rating);
        test::FakeHttpServer fake;
        // The row is spliced into the results array. The last row, for example, gives
        // {"status":"success","data":{"results":[{"id":3}]}}, which is why exactly one card is
        // awaited.
        fake.enqueue({200, R"({"status":"success","data":{"results":[)" + doctor + "]}}"});
        auto h = openHome(fake.baseUrl());
        QVERIFY(h);
        Home home{*h};
        QTRY_COMPARE_WITH_TIMEOUT(home.doctorCards().size(), qsizetype(1), 5000);
        QQuickItem *card = home.doctorCards().constFirst();
        // A missing item, a hidden one and an empty text all come back as an empty string, so an
        // empty column in the data means that nothing is to be read there.
        auto shown = [card](const char *name) {
            QQuickItem *item = test::itemNamed(card, QString::fromLatin1(name));
            return item && item->isVisible() ? item->property("text").toString() : QString();
        };
        QCOMPARE(shown("doctorClinic"), clinic);
        QCOMPARE(shown("doctorFee"), fee);
        QCOMPARE(shown("doctorRating"), rating);
        QCOMPARE(shown("doctorName"), QStringLiteral("د. Doctor"));
        QCOMPARE(shown("doctorSpecialization"), QStringLiteral("General Practice"));
    }

    void liveQueueCard_data()
    {
        QTest::addColumn<QByteArray>("active");
        QTest::addColumn<bool>("shown");
        QTest::newRow("active") << QByteArray("true") << true;
        QTest::newRow("inactive") << QByteArray("false") << false;
        // Only a JSON boolean may switch the card on; the same word in quotes must count as
        // inactive.
        QTest::newRow("\"true\" as text") << QByteArray(R"("true")") << false;
    }
    void liveQueueCard()
    {
        QFETCH(QByteArray, active);
        QFETCH(bool, shown);
        // Every request gets this reply; only the queue reads it as a queue.
        test::FakeHttpServer fake;
        // The flag is pasted in as raw JSON, so the quotes of the third row survive and make it a
        // string. The other figures are the same in all rows, which leaves the flag as the only
        // cause of a hidden card.
        fake.enqueue({200, R"({"status":"success","data":{"has_active_appointment":)" + active
                               + R"(,"doctor_name":"د. منى الشامي","clinic_name":"مركز القلب","your_queue_number":7,)"
                                 R"("current_serving_number":4,"patients_ahead":2,"estimated_wait_minutes":40}})"});
        // The stored token makes the home page act as signed in, so the queue is fetched without
        // passing through the login screen.
        auto h = openHome(fake.baseUrl(), {{SessionStore::accessTokenKey, "t"}, {SessionStore::fullNameKey, "x"}});
        QVERIFY(h);
        Home home{*h};
        LoadOf<LiveQueue> *queue = h->state().shared<PatientAppointments>()->liveQueue();
        auto askedForTheQueue = [&fake] {
            for (const auto &request : fake.requests())
                if (request.path.contains("api/patient/live-queue-today/"))
                    return true;
            return false;
        };
        // The card is also hidden before any answer has come. Without waiting for the request and
        // its result, the inactive rows would pass before anything was tested.
        QTRY_VERIFY_WITH_TIMEOUT(askedForTheQueue() && queue->isReady(), 5000);
        QTRY_VERIFY(home.find(QStringLiteral("liveQueueCard")));
        QQuickItem *card = home.find(QStringLiteral("liveQueueCard"));
        QTRY_COMPARE(card->isVisible(), shown);
        if (!shown) {
            // A hidden card must give up its height too, or it would leave a gap above the rest of
            // the page.
            QCOMPARE(card->height(), 0.0);
            return;
        }
        QVERIFY(card->height() > 0);
        // Each value in the reply is different, so a figure bound to the wrong field is noticed.
        // The number 7 must read "#7", 2 ahead becomes "2 مرضى" and 40 minutes "40 دقيقة".
        const QList<std::pair<QString, QString>> figures = {
            {QStringLiteral("queueYourNumber"), QStringLiteral("#7")},
            {QStringLiteral("queueServing"), QStringLiteral("#4")},
            {QStringLiteral("queueAhead"), QStringLiteral("2 مرضى")},
            {QStringLiteral("queueWait"), QStringLiteral("40 دقيقة")},
            {QStringLiteral("queueClinic"), QStringLiteral("مركز القلب")},
            {QStringLiteral("queueDoctor"), QStringLiteral("د. منى الشامي")},
        };
        for (const auto &[name, text] : figures) {
            // Looked up inside the card, so an item of the same name elsewhere on the page cannot
            // satisfy the check.
            QQuickItem *item = test::itemNamed(card, name);
            QVERIFY2(item && item->isVisible(), qPrintable(name));
            QCOMPARE(item->property("text").toString(), text);
        }
    }

    // A signed-in patient waiting in today's queue, against the sandbox; the
    // views are saved for a look at both window sizes.
    void signedInWithTodaysQueue_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(420, 800);
        QTest::newRow("wide") << QSize(1280, 800);
    }
    void signedInWithTodaysQueue()
    {
        QFETCH(QSize, size);
        const QString phone = QString::fromLatin1(patientPhone);
        // The seeded patient's phone number is passed as the password too. The sign-in is done by
        // the test, and the window only receives the resulting tokens.
        const auto session = m_sandbox.signIn(phone, phone);
        QVERIFY(session.is_object());
        // Both tokens are in the store before the window loads, so it starts with a session the
        // sandbox itself has issued.
        const QMap<QString, QString> stored = {
            {SessionStore::accessTokenKey, QString::fromStdString(session["access"].get<std::string>())},
            {SessionStore::refreshTokenKey, QString::fromStdString(session["refresh"].get<std::string>())}};
        auto h = openHome(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                          test::SandboxProcess::tlsConfiguration(), size);
        QVERIFY(h);
        Home home{*h};
        LoadOf<LiveQueue> *queue = h->state().shared<PatientAppointments>()->liveQueue();
        // The appointment must be active, which depends on the booking made in initTestCase; a
        // queue that is merely loaded is not enough.
        QTRY_VERIFY_WITH_TIMEOUT(queue->isReady() && queue->value().hasActiveAppointment, 10000);
        QTRY_VERIFY(home.shows(QStringLiteral("liveQueueCard")));
        // The server hands out the queue number, so the expected text is taken from the loaded
        // value and not fixed in the test.
        QCOMPARE(home.find(QStringLiteral("queueYourNumber"))->property("text").toString(),
                 QStringLiteral("#%1").arg(queue->value().yourQueueNumber));
        QVERIFY(home.shows(QStringLiteral("homeAvatarButton")));
        // The doctors come by a request of their own, so the list may still be loading when the
        // queue card is already up.
        QTRY_VERIFY_WITH_TIMEOUT(!home.doctorCards().isEmpty(), 10000);
        if (size.width() > 420) // one row takes the pictures, of both sizes
            return;
        h->shots(QStringLiteral("home-signed-in"));
        h->shots(QStringLiteral("home-signed-in-directory"), [&] { home.scrollToDirectory(); });
    }
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"

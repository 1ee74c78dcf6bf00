// The home tab in a real window (offscreen): the signed-out and signed-in
// header, the directory search with its typing pause, the specialty chips,
// the list's error, empty and data views, and today's queue card.
// With QELORA_SHOTS set to a directory, the signed-in views are saved there
// as PNG files.
#include "FakeHttpServer.h"
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/appointments/BookingController.h"
#include "core/ui/Format.h"
#include "features/doctors/DoctorDirectory.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

const QUrl unreachable(QStringLiteral("https://127.0.0.1:9/"));
// A seeded patient whose password is the phone number.
constexpr const char *patientPhone = "774234456";

// Items by objectName among the visual children of `root`, depth first
// (delegates of views and repeaters have no QObject parent to search).
void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        collect(child, name, found);
    }
}
QQuickItem *findIn(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root)
        collect(root, name, found);
    return found.value(0);
}

// The home page of the shell and the items on it.
struct Home
{
    test::QuickHarness &h;

    QQuickItem *page() const
    {
        QQuickItem *branches = h.item(QStringLiteral("branches"));
        if (!branches || branches->childItems().isEmpty())
            return nullptr;
        const auto pages = branches->childItems().constFirst()->childItems();
        return pages.isEmpty() ? nullptr : pages.constFirst();
    }
    QQuickItem *find(const QString &name) const { return findIn(page(), name); }
    // A control found by name, visible on screen.
    bool shows(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QString text(const QString &name) const { return find(name) ? find(name)->property("text").toString() : QString(); }
    void click(const QString &name) const
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
    }
    QList<QQuickItem *> doctorCards() const
    {
        QList<QQuickItem *> all, cards;
        if (QQuickItem *p = page())
            collect(p, QStringLiteral("doctorCard"), all);
        for (QQuickItem *item : all)
            if (item->isVisible())
                cards.append(item);
        return cards;
    }
    DoctorDirectory *directory() const { return h.state().directory(); }
    // Scrolls the page so that the directory's chips are near the top.
    void scrollToDirectory() const
    {
        QQuickItem *scroller = find(QStringLiteral("homeScroller"));
        QQuickItem *chips = find(QStringLiteral("specialtyChips"));
        QVERIFY(scroller && chips);
        QQuickItem *content = scroller->property("contentItem").value<QQuickItem *>();
        scroller->setProperty("contentY", chips->mapToItem(content, QPointF(0, 0)).y() - 120);
    }
};

// The home tab over a test state container, the shell shown at once.
std::unique_ptr<test::QuickHarness> openHome(const QUrl &baseUrl, const QMap<QString, QString> &stored = {},
                                             const QByteArray &signingKey = {},
                                             const QSslConfiguration &tls = QSslConfiguration::defaultConfiguration(),
                                             QSize size = QSize(420, 800))
{
    auto h = std::make_unique<test::QuickHarness>(baseUrl, stored, signingKey, tls);
    if (!h->load())
        return nullptr;
    h->resize(size.width(), size.height());
    h->router()->go(QStringLiteral("/home"));
    return h;
}

void saveShot(test::QuickHarness &h, const QString &name)
{
    const QString dir = qEnvironmentVariable("QELORA_SHOTS");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    QTest::qWait(300); // let the frame settle before grabbing it
    QVERIFY(h.window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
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
        QVERIFY2(booking.is_object() && booking["status"] == "success", booking.dump().c_str());
    }

    void signedOutGreetsTheGuestAndOffersSignIn()
    {
        auto h = openHome(unreachable);
        QVERIFY(h);
        Home home{*h};
        QTRY_VERIFY(home.shows(QStringLiteral("greetingText")));
        QCOMPARE(home.text(QStringLiteral("greetingText")), h->state().greeting() + QStringLiteral("، ضيفنا العزيز"));
        QVERIFY(home.shows(QStringLiteral("homeSignInButton")));
        QVERIFY(!home.shows(QStringLiteral("homeAvatarButton")));
        home.click(QStringLiteral("homeSignInButton"));
        QCOMPARE(h->router()->location(), QStringLiteral("/login"));
    }

    void signedInShowsTheFirstLetterOfTheName_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("letter");
        QTest::newRow("Arabic name") << QStringLiteral("سلمى ناصر") << QStringLiteral("س");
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
        QCOMPARE(home.text(QStringLiteral("greetingText")), h->state().greeting() + QStringLiteral("، ") + fullName);
        QQuickItem *avatar = home.find(QStringLiteral("homeAvatar"));
        QVERIFY(avatar);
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
        directory->setSpecialty(QStringLiteral("cardiology"));
        QSignalSpy changes(directory, &DoctorDirectory::filterChanged);
        QQuickItem *field = home.find(QStringLiteral("doctorSearchField"));

        QVERIFY(!home.shows(QStringLiteral("clearSearchButton")));
        field->setProperty("text", QStringLiteral("س"));
        field->setProperty("text", QStringLiteral("  سمير "));
        QVERIFY(home.shows(QStringLiteral("clearSearchButton")));
        QCOMPARE(directory->query(), QString()); // not before the pause
        QTRY_COMPARE(directory->query(), QStringLiteral("سمير"));
        // The first text was replaced within the pause and never searched.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(directory->specialty(), QStringLiteral("cardiology"));

        home.click(QStringLiteral("clearSearchButton"));
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(!home.shows(QStringLiteral("clearSearchButton")));
        QCOMPARE(directory->query(), QStringLiteral("سمير"));
        QTRY_COMPARE(directory->query(), QString());
        QCOMPARE(directory->specialty(), QStringLiteral("cardiology"));
    }

    void fieldStartsWithTheLastSearch()
    {
        test::QuickHarness h(unreachable);
        h.state().directory()->setQuery(QStringLiteral("الشامي"));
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
        QVERIFY(home.find(QStringLiteral("specialtyChip:"))->property("selected").toBool());

        home.click(QStringLiteral("specialtyChip:cardiology"));
        QCOMPARE(directory->specialty(), QStringLiteral("cardiology"));
        QCOMPARE(directory->query(), QStringLiteral("علي"));
        QVERIFY(home.find(QStringLiteral("specialtyChip:cardiology"))->property("selected").toBool());
        QVERIFY(!home.find(QStringLiteral("specialtyChip:"))->property("selected").toBool());

        home.click(QStringLiteral("specialtyChip:"));
        QCOMPARE(directory->specialty(), QString());
        QCOMPARE(directory->query(), QStringLiteral("علي"));
        QVERIFY(home.find(QStringLiteral("specialtyChip:"))->property("selected").toBool());
    }

    // A transport failure shows the error view, whose button fetches again;
    // an envelope other than "success" is an empty directory.
    void listErrorAndEmptyViews()
    {
        {
            auto h = openHome(unreachable);
            QVERIFY(h);
            Home home{*h};
            DoctorListSource *list = home.directory()->list();
            QTRY_VERIFY_WITH_TIMEOUT(home.shows(QStringLiteral("directoryError")), 5000);
            home.scrollToDirectory();
            saveShot(*h, QStringLiteral("home-directory-error"));
            QVERIFY(!list->failureText().isEmpty());
            QCOMPARE(home.text(QStringLiteral("directoryErrorText")), QStringLiteral("تعذر تحميل الدليل: ") + list->failureText());
            QVERIFY(!home.shows(QStringLiteral("directoryEmpty")));
            QVERIFY(!home.shows(QStringLiteral("directoryLoading")));
            home.click(QStringLiteral("directoryRetryButton"));
            QVERIFY(list->isLoading());
            QVERIFY(home.shows(QStringLiteral("directoryLoading")));
            QVERIFY(!home.shows(QStringLiteral("directoryError")));
            QTRY_VERIFY_WITH_TIMEOUT(list->isFailed(), 5000);
            QVERIFY(home.shows(QStringLiteral("directoryError")));
        }
        {
            test::FakeHttpServer fake;
            fake.enqueue({200, R"({"status":"error","message":"الخدمة متوقفة"})"});
            auto h = openHome(fake.baseUrl());
            QVERIFY(h);
            Home home{*h};
            QTRY_VERIFY_WITH_TIMEOUT(home.shows(QStringLiteral("directoryEmpty")), 5000);
            home.scrollToDirectory();
            saveShot(*h, QStringLiteral("home-directory-empty"));
            QVERIFY(!home.shows(QStringLiteral("directoryError")));
            QVERIFY(home.doctorCards().isEmpty());
        }
    }

    // One card per doctor of the reply, in its order; a card opens the
    // doctor's profile.
    void doctorCardsOfTheDirectory()
    {
        auto h = openHome(m_sandbox.baseUrl(), {}, m_sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        QVERIFY(h);
        Home home{*h};
        DoctorListSource *list = home.directory()->list();
        QTRY_VERIFY_WITH_TIMEOUT(list->isReady() && list->count() > 0, 10000);
        QTRY_COMPARE(home.doctorCards().size(), qsizetype(list->count()));
        QVERIFY(!home.shows(QStringLiteral("directoryEmpty")));
        const QList<QQuickItem *> cards = home.doctorCards();
        for (qsizetype i = 0; i < cards.size(); ++i) {
            const Doctor doctor = list->value().at(i);
            QQuickItem *card = cards.at(i);
            QQuickItem *name = findIn(card, QStringLiteral("doctorName"));
            QCOMPARE(name->property("text").toString(), QStringLiteral("د. ") + home.directory()->displayName(doctor));
            // Cards are laid out in passes; the settled layout must show the whole name.
            QTRY_VERIFY2_WITH_TIMEOUT(!name->property("truncated").toBool(), qPrintable(name->property("text").toString()), 3000);
            QCOMPARE(findIn(card, QStringLiteral("doctorRating"))->property("text").toString(), decimalText(doctor.rating));
            QCOMPARE(findIn(card, QStringLiteral("doctorFee"))->isVisible(), doctor.consultationFee > 0);
        }
        QVERIFY(QMetaObject::invokeMethod(cards.constFirst(), "clicked"));
        QCOMPARE(h->router()->location(), QStringLiteral("/doctor/%1").arg(list->value().constFirst().id));
    }

    // The card's clinic line, fee and rating for the shapes a doctor can have.
    void doctorCardDetails_data()
    {
        QTest::addColumn<QByteArray>("doctor");
        QTest::addColumn<QString>("clinic"); // empty: no clinic line
        QTest::addColumn<QString>("fee");    // empty: no fee
        QTest::addColumn<QString>("rating");
        QTest::newRow("clinic and address")
            << QByteArray(R"({"id":3,"clinic_details":{"name":"مركز النور","address":"صنعاء"},"consultation_fee":5000.0,"rating":4})")
            << QStringLiteral("مركز النور • صنعاء") << QStringLiteral("5000 YER") << QStringLiteral("4.0");
        QTest::newRow("clinic without address")
            << QByteArray(R"({"id":3,"clinic_name":"عيادة الأمل","consultation_fee":0,"rating":"4.5"})")
            << QStringLiteral("عيادة الأمل ") << QString() << QStringLiteral("4.5");
        QTest::newRow("no clinic") << QByteArray(R"({"id":3})") << QString() << QString() << QStringLiteral("0.0");
    }
    void doctorCardDetails()
    {
        QFETCH(QByteArray, doctor);
        QFETCH(QString, clinic);
        QFETCH(QString, fee);
        QFETCH(QString, rating);
        test::FakeHttpServer fake;
        fake.enqueue({200, R"({"status":"success","data":{"results":[)" + doctor + "]}}"});
        auto h = openHome(fake.baseUrl());
        QVERIFY(h);
        Home home{*h};
        QTRY_COMPARE_WITH_TIMEOUT(home.doctorCards().size(), qsizetype(1), 5000);
        QQuickItem *card = home.doctorCards().constFirst();
        auto shown = [card](const char *name) {
            QQuickItem *item = findIn(card, QString::fromLatin1(name));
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
        QTest::newRow("\"true\" as text") << QByteArray(R"("true")") << false;
    }
    void liveQueueCard()
    {
        QFETCH(QByteArray, active);
        QFETCH(bool, shown);
        // Every request gets this reply; only the queue reads it as a queue.
        test::FakeHttpServer fake;
        fake.enqueue({200, R"({"status":"success","data":{"has_active_appointment":)" + active
                               + R"(,"doctor_name":"د. منى الشامي","clinic_name":"مركز القلب","your_queue_number":7,)"
                                 R"("current_serving_number":4,"patients_ahead":2,"estimated_wait_minutes":40}})"});
        auto h = openHome(fake.baseUrl(), {{SessionStore::accessTokenKey, "t"}, {SessionStore::fullNameKey, "x"}});
        QVERIFY(h);
        Home home{*h};
        LiveQueueSource *queue = h->state().liveQueue();
        auto askedForTheQueue = [&fake] {
            for (const auto &request : fake.requests())
                if (request.path.contains("api/patient/live-queue-today/"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(askedForTheQueue() && queue->isReady(), 5000);
        QTRY_VERIFY(home.find(QStringLiteral("liveQueueCard")));
        QQuickItem *card = home.find(QStringLiteral("liveQueueCard"));
        QTRY_COMPARE(card->isVisible(), shown);
        if (!shown) {
            QCOMPARE(card->height(), 0.0);
            return;
        }
        QVERIFY(card->height() > 0);
        const QList<std::pair<QString, QString>> figures = {
            {QStringLiteral("queueYourNumber"), QStringLiteral("#7")},
            {QStringLiteral("queueServing"), QStringLiteral("#4")},
            {QStringLiteral("queueAhead"), QStringLiteral("2 مرضى")},
            {QStringLiteral("queueWait"), QStringLiteral("40 دقيقة")},
            {QStringLiteral("queueClinic"), QStringLiteral("مركز القلب")},
            {QStringLiteral("queueDoctor"), QStringLiteral("د. منى الشامي")},
        };
        for (const auto &[name, text] : figures) {
            QQuickItem *item = findIn(card, name);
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
        const auto session = m_sandbox.signIn(phone, phone);
        QVERIFY(session.is_object());
        const QMap<QString, QString> stored = {
            {SessionStore::accessTokenKey, QString::fromStdString(session["access"].get<std::string>())},
            {SessionStore::refreshTokenKey, QString::fromStdString(session["refresh"].get<std::string>())}};
        auto h = openHome(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                          test::SandboxProcess::tlsConfiguration(), size);
        QVERIFY(h);
        Home home{*h};
        LiveQueueSource *queue = h->state().liveQueue();
        QTRY_VERIFY_WITH_TIMEOUT(queue->isReady() && queue->queue().hasActiveAppointment, 10000);
        QTRY_VERIFY(home.shows(QStringLiteral("liveQueueCard")));
        QCOMPARE(home.find(QStringLiteral("queueYourNumber"))->property("text").toString(),
                 QStringLiteral("#%1").arg(queue->queue().yourQueueNumber));
        QVERIFY(home.shows(QStringLiteral("homeAvatarButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!home.doctorCards().isEmpty(), 10000);
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        saveShot(*h, QStringLiteral("home-signed-in") + suffix);
        home.scrollToDirectory();
        saveShot(*h, QStringLiteral("home-directory") + suffix);
    }
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"

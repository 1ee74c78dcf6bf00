// The medical file's screens in a real window (offscreen) against the
// sandbox: the demo patient's three tabs against the file the server gives,
// a lab card's reading, a new patient's empty tabs, a failed load shown as
// a failure with a retry (never as empty tabs), the order button opening the
// catalogue searched for the medication, nothing asked while signed out,
// and the upload sheet (a refusal in the server's words that keeps every
// entry, a file of another type not taken, a PDF listed after the reload).
// With QELORA_SHOTS set to a file prefix, the views are saved as PNG files.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/marketplace/ListingFilter.h"
#include "features/medicalfile/MedicalFile.h"
#include "features/medicalfile/ReportUploader.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the medical file's pages from the keyboard, finds items by object name and checks them
// mostly against the sandbox server's own answer. One sandbox process serves the whole run; before
// each test init() clears its faults and request log, and open() then builds a fresh window that
// the test reads through a Screen. Tests that read the lists first wait in settled(), since the
// pages appear only after a load that worked. rowsOf() compares the records in a view's model,
// while Screen::all() gives only the cards actually built and visible. A message handler gathers
// the area's warnings, and cleanup() fails the test that caused one.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// Also the password: open() signs every patient in with the phone for both.
const QString demoPhone = QStringLiteral("774234456");
// logged() compares the whole path, so the spelling must be the one the request log uses. With a
// leading slash, for instance, the count would stay 0 and signedOutAsksNothing() would pass
// without proving anything.
const std::string recordPath = "api/patient/my-health-record/";
const std::string uploadPath = "api/patient/upload-investigation/";

// What the medical file's screens warned about (QML, bindings, layouts).
QStringList warnings;
// Set by initTestCase() from the return value of qInstallMessageHandler(). recordWarnings()
// forwards to it and cleanupTestCase() puts it back.
QtMessageHandler previousHandler = nullptr;

// Called for each Qt message while installed. It passes all of them on to the previous handler, so
// the test log loses nothing, and keeps a copy of those that should fail the test.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The match is on the message text, because QML warnings carry the address of the file they
    // come from. Warnings of other areas are passed on but do not fail these tests.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("features/medicalfile/")))
        warnings.append(message);
    previousHandler(type, context, message);
}

// The screen on top, the sheet above it, and the items on them.
struct Screen
{
    // Borrowed, not owned: the harness returned by open() has to outlive the Screen, so tests
    // declare it first.
    test::QuickHarness &h;

    // Asked anew on each call, so after a navigation the same Screen reads the new page.
    QQuickItem *page() const { return h.screen(); }
    QQuickItem *find(const char *name) const
    {
        // The page is searched before the whole window, so a name used in both places resolves to
        // the page. findChild() follows QObject parents only, which need not reach every item on
        // display, hence the second search with itemNamed(). A hidden item is found too: a null
        // result means that the item does not exist, which is a stronger statement than shown()
        // being false.
        const QString key = QString::fromLatin1(name);
        if (QQuickItem *top = page()) {
            if (auto *item = top->findChild<QQuickItem *>(key))
                return item;
            if (auto *item = test::itemNamed(top, key))
                return item;
        }
        // The sheets live above the pages.
        if (auto *item = h.item(key))
            return item;
        return test::itemNamed(h.window()->contentItem(), key);
    }
    QList<QQuickItem *> all(const char *name) const
    {
        // Looks on the top page only, never in a sheet, and skips hidden items. isVisible() does
        // not mean inside the viewport: a card scrolled just out of sight still counts. The page
        // must exist when this is called.
        QList<QQuickItem *> found;
        for (QQuickItem *item : test::itemsNamed(page(), QString::fromLatin1(name)))
            if (item->isVisible())
                found.append(item);
        return found;
    }
    QString text(const char *name) const
    {
        // A missing item yields a marker such as "<no uploadError>" instead of an empty string, so
        // a comparison fails with the item's name and can't match an expected empty text.
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool shown(const char *name) const
    {
        // False both for a hidden item and for one that does not exist. Use find() where the
        // difference matters.
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // Presses a control from the keyboard: focus, then the space bar.
    void press(const char *name) const { press(find(name), name); }
    void press(QQuickItem *item, const char *name) const
    {
        // A failed check leaves press() only: Qt Test marks the test as failed, but the caller
        // goes on with its next line. The name serves just for the failure message here.
        QVERIFY2(item, name);
        QVERIFY2(item->isEnabled(), name);
        // The key event goes to the window, which hands it to the item with active focus, so the
        // focus has to be moved before the key is sent.
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h.window(), Qt::Key_Space);
    }
    // The upload sheet's form, once the sheet is open.
    ReportUploadForm *uploadForm() const
    {
        // Null until the sheet exists, which is why tests wait on this call with QTRY_VERIFY
        // before they use the form.
        QQuickItem *sheet = find("reportUploadSheet");
        return sheet ? sheet->property("form").value<ReportUploadForm *>() : nullptr;
    }
};

// The rows of a view's model as the records its delegates show.
template <class T>
QList<T> rowsOf(QQuickItem *view)
{
    QList<T> rows;
    // A null view, or a model that is not a QAbstractItemModel, gives an empty list rather than a
    // failure. A caller that expects rows must therefore check a size or compare with a list known
    // to be filled.
    auto *model = view ? qobject_cast<QAbstractItemModel *>(view->property("model").value<QObject *>()) : nullptr;
    if (!model)
        return rows;
    // The role number is looked up by its name, the one delegates bind to, so the tests do not
    // depend on the model's role numbers.
    const int role = model->roleNames().key(QByteArrayLiteral("record"), -1);
    // Runs over the model's rows, including those whose delegates the view has not built because
    // they are outside the visible area.
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->data(model->index(row, 0), role).value<T>());
    return rows;
}

// A text of one of the server's records, or `fallback` when it is missing or null.
QString textOf(const nlohmann::ordered_json &record, const char *key, const QString &fallback = {})
{
    // Only a missing key or a null takes the fallback. With the fallback "X", {"service_name":
    // null} gives "X", while {"service_name": ""} gives an empty string.
    if (!record.contains(key) || record.at(key).is_null())
        return fallback;
    const auto &value = record.at(key);
    // A value that is not a string is written as its JSON text, so the number 7.2 becomes "7.2"
    // instead of throwing in get<std::string>().
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// The smallest outline of a PDF, with its header, catalogue, trailer and end mark. Content and
// extension agree here, unlike in refusalKeepsTheEntries().
QByteArray pdfBytes()
{
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
}

// A real image encoded by Qt. It is saved under a .pdf name to get a file whose extension is
// accepted and whose content the server refuses.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The sandbox's data lives for the whole run, so tests must not spoil it for each other. The demo
// patient's file is only read, its one upload being refused, and tests that need an empty file or
// add to one register their own patient.
class TestMedicalFileScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Holds the files offered for upload; the directory is removed together with the test object.
    QTemporaryDir m_files;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        // Returns an empty path if the file can't be written in full. An existing file of that
        // name is replaced, and the QFile closes on return, so the bytes are on disk before the
        // caller hands the path to the form.
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // The window over the sandbox at the file's tab, signed in as `phone`
    // (whose password is the phone), or signed out when it is empty.
    std::unique_ptr<test::QuickHarness> open(const QString &phone = demoPhone)
    {
        // Stays empty for a signed-out window. Each failure below (sign-in refused, window not
        // loaded, session not accepted in time) returns null, so callers check the result before
        // building a Screen on it.
        QMap<QString, QString> stored;
        if (!phone.isEmpty()) {
            const auto session = m_sandbox.signIn(phone, phone);
            if (!session.is_object())
                return nullptr;
            // The tokens are put in the store before the window exists, so the application starts
            // with a session to restore and the login page plays no part in these tests.
            stored = {{SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
                      {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        }
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(420, 800);
        // The session must be in place before the route changes, or the page could open in its
        // signed-out state. A signed-out window skips the wait, which would otherwise run its full
        // ten seconds and fail.
        if (!phone.isEmpty() && !QTest::qWaitFor([&] { return h->state().auth()->isAuthenticated(); }, 10000))
            return nullptr;
        h->router()->go(QStringLiteral("/dossier"));
        // Lets the event loop run so that the page can be built. It does not guarantee that the
        // file has loaded; tests wait for that themselves.
        QTest::qWait(200);
        return h;
    }

    // A new patient with an empty file (the password is the phone).
    bool registerPatient(const QString &phone)
    {
        // A separate application state that ends with this function. The window opened later
        // shares nothing with it and signs in by itself.
        StateContainer state(m_sandbox.containerOptions());
        // Empty means no answer yet, which is different from a refusal. The caller gets false for
        // both a refusal and fifteen seconds of silence.
        std::optional<bool> result;
        state.auth()->registerPatient(QStringLiteral("سلمى"), QStringLiteral("F"), QStringLiteral("الأهدل"), phone, phone,
                                      [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // The "data" of the health record as the platform gives it to the window's patient.
    static nlohmann::ordered_json fetchFile(test::QuickHarness &h)
    {
        // Goes through the window's own client, so the answer belongs to the patient signed in
        // there. It is one more GET on recordPath: a test that counts those requests has to count
        // before calling this.
        ApiCall *call = h.state().api().get(QString::fromStdString(recordPath));
        // Shared with the callback because an answer may still arrive after the wait below has
        // given up and this function has returned. The outer optional tells "no answer yet" from
        // an answer; a failed answer is stored as null JSON.
        auto answer = std::make_shared<std::optional<nlohmann::ordered_json>>();
        call->onFinished(h.window(), [answer](const ApiCall &finished) {
            *answer = finished.succeeded() && finished.response().isSuccessEnvelope() ? finished.response().data()
                                                                                      : nlohmann::ordered_json();
        });
        // A timeout and a failed answer both come back as null JSON, so one is_object() check in
        // the caller covers them.
        if (!QTest::qWaitFor([answer] { return answer->has_value(); }, 10000))
            return nullptr;
        return **answer;
    }

    int logged(const std::string &method, const std::string &path)
    {
        // Counts since the last clearRequests(), which is called by init() and again inside a test
        // where only later requests matter.
        int count = 0;
        for (const auto &entry : m_sandbox.requests())
            if (entry.at("method") == method && entry.at("path") == path)
                ++count;
        return count;
    }

    // Waits for the file's load to end with the tab pages shown.
    static bool settled(Screen &s)
    {
        // Both conditions are needed: before the load starts the loading sign may not be up yet,
        // and the pages tell that it has ended well. After a failed load the pages stay hidden, so
        // this returns false after fifteen seconds.
        return QTest::qWaitFor([&] { return s.shown("medicalFileTabPages") && !s.shown("medicalFileLoading"); }, 15000);
    }

private slots:
    void initTestCase()
    {
        // If a check fails here, Qt Test runs none of the tests, so they can rely on a running
        // sandbox and a usable directory.
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        // A test's window is a local variable and is destroyed before cleanup() runs, so warnings
        // raised while it closes count against that same test.
        warnings.clear();
    }
    // No screen of the medical file warned during the test.
    void cleanup() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n'))); }

    void signedOutAsksNothing()
    {
        auto h = open(QString());
        QVERIFY(h);
        Screen s{*h};
        QCOMPARE(h->screen()->objectName(), QStringLiteral("medicalFileScreen"));
        QTRY_VERIFY(s.shown("signInPrompt"));
        QVERIFY(!s.shown("medicalFileTabs"));
        QVERIFY(!s.shown("uploadReportAction"));
        // Stronger than being hidden: without a session the tab pages are not created at all.
        QVERIFY(!s.find("medicalFileTabPages"));
        // Counting straight away could give 0 merely because a request was still on its way, so an
        // exchange with the server is completed first.
        QVERIFY(h->roundTrip());
        QCOMPARE(logged("GET", recordPath), 0);
        s.press("signInButton");
        QCOMPARE(h->router()->location(), QStringLiteral("/login"));
    }

    // Each tab lists the server's records in its order.
    void tabsListTheServersFile()
    {
        auto h = open();
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(settled(s));
        QVERIFY(!s.shown("medicalFileError"));
        const auto file = fetchFile(*h);
        QVERIFY(file.is_object());

        QStringList labs;
        // A record without a name is expected under the same default the application uses, so both
        // lists stay comparable row by row.
        for (const auto &lab : file.at("lab_results"))
            labs << textOf(lab, "service_name", defaultLabServiceName());
        // Keeps the comparison below from succeeding on two empty lists, and asks for at least
        // four results.
        QVERIFY(labs.size() > 3);
        QStringList shownLabs;
        // The list comparison covers the order, the number of rows and repeated names; the visible
        // cards are checked separately below.
        for (const LabResult &lab : rowsOf<LabResult>(s.find("labResultsList")))
            shownLabs << lab.serviceName;
        QCOMPARE(shownLabs, labs);
        QVERIFY(!s.all("labResultCard").isEmpty());
        QVERIFY(!s.shown("labResultsEmpty"));
        h->shots(QStringLiteral("medicalfile-lab"));

        s.press("prescriptionsTab");
        QTRY_VERIFY(s.shown("prescriptionsList"));
        QStringList medications;
        for (const auto &item : file.at("prescriptions")) {
            QString name = textOf(item, "medication_name");
            // The prescription's own name wins; the nested medication is used only if that name is
            // missing, null or empty. {"medication_name": null, "medication": {"name": "A"}} gives
            // "A", while a medication that is no object leaves the name empty.
            if (name.isEmpty() && item.contains("medication") && item.at("medication").is_object())
                name = textOf(item.at("medication"), "name");
            medications << name;
        }
        QStringList listed;
        for (const PrescriptionItem &item : rowsOf<PrescriptionItem>(s.find("prescriptionsList")))
            listed << item.medicationName;
        QCOMPARE(listed, medications);
        // The cards built so far show the first of them, in order.
        const QList<QQuickItem *> cards = s.all("prescriptionCard");
        // Without a card the loop below would compare nothing.
        QVERIFY(!cards.isEmpty());
        for (qsizetype i = 0; i < cards.size(); ++i)
            QCOMPARE(test::itemNamed(cards.at(i), QStringLiteral("medicationName"))->property("text").toString(),
                     medications.at(i));
        h->shots(QStringLiteral("medicalfile-prescriptions"));

        s.press("radiologyTab");
        QTRY_VERIFY(s.shown("radiologyList"));
        QStringList reports;
        for (const auto &report : file.at("radiology_reports"))
            reports << textOf(report, "service_name", defaultRadiologyServiceName());
        QStringList shownReports;
        for (const RadiologyReport &report : rowsOf<RadiologyReport>(s.find("radiologyList")))
            shownReports << report.serviceName;
        QCOMPARE(shownReports, reports);
        // A report with a file has its PDF button; one without has none.
        for (QQuickItem *card : s.all("radiologyCard")) {
            const auto report = card->property("record").value<RadiologyReport>();
            // The button has to exist in every card, hidden when there is no file, because the
            // item is used here without a null check.
            QCOMPARE(test::itemNamed(card, QStringLiteral("radiologyReportButton"))->isVisible(), report.hasReportFile());
            // The radiologist's notes take the line when there are any; otherwise it shows the
            // modality.
            QCOMPARE(test::itemNamed(card, QStringLiteral("radiologySubtitle"))->property("text").toString(),
                     report.radiologistNotes.isEmpty() ? report.modality : report.radiologistNotes);
        }
        h->shots(QStringLiteral("medicalfile-radiology"));
    }

    // The demo file's glycated haemoglobin of 7.2 reads as critical.
    void labCardShowsItsReading()
    {
        auto h = open();
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(settled(s));
        QTRY_VERIFY(!s.all("labResultCard").isEmpty());
        // Scrolled to the demo file's glycated haemoglobin.
        QQuickItem *list = s.find("labResultsList");
        // The row is looked up in the model because a list view builds cards only around its
        // visible part, so the wanted card may not exist before the view is moved.
        const QList<LabResult> rows = rowsOf<LabResult>(list);
        const auto at = std::find_if(rows.begin(), rows.end(),
                                     [](const LabResult &lab) { return lab.serviceName == u"Glycated Hemoglobin"; });
        QVERIFY(at != rows.end());
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, int(at - rows.begin())),
                                          Q_ARG(int, 1 /* ListView.Beginning */)));
        QQuickItem *card = nullptr;
        // QTRY_VERIFY evaluates its expression again on each try, so the lambda searches the cards
        // anew until the view has built the right one. The extra parentheses keep the macro from
        // splitting the lambda at a comma.
        QTRY_VERIFY(([&] {
            for (QQuickItem *each : s.all("labResultCard"))
                if (each->property("record").value<LabResult>().serviceName == u"Glycated Hemoglobin")
                    card = each;
            return card != nullptr;
        }()));
        h->shots(QStringLiteral("medicalfile-lab-reading"));
        // These object names repeat in every lab card, so the search starts at the card and not at
        // the page.
        const auto inCard = [card](const char *name) {
            QQuickItem *item = test::itemNamed(card, QString::fromLatin1(name));
            return item ? item->property("text").toString() : QString();
        };
        QCOMPARE(inCard("labResultValue"), QStringLiteral("النتيجة المسجلة: 7.2"));
        QCOMPARE(inCard("labHeadline"), QStringLiteral("مرتفع - يتطلب مراجعة الطبيب"));
        QCOMPARE(test::itemNamed(card, QStringLiteral("labTierChip"))->property("tier").toString(), QStringLiteral("critical"));
        QCOMPARE(inCard("labExplanation"),
                 QStringLiteral("مستوى السكر التراكمي مرتفع، مما يدل على عدم انتظام السكر خلال الأشهر الثلاثة الماضية."));
        QCOMPARE(inCard("labAdvice"), QStringLiteral("💡 إرشاد المريض: يرجى مراجعة طبيبك المعالج لضبط وتعديل جرعات العلاج."));
    }

    void newPatientSeesTheEmptyTexts()
    {
        QVERIFY(registerPatient(QStringLiteral("711700101")));
        auto h = open(QStringLiteral("711700101"));
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(settled(s));
        QVERIFY(!s.shown("medicalFileError"));
        const struct { const char *tab; const char *empty; const char *text; } tabs[] = {
            {"labTab", "labResultsEmpty", "لا توجد نتائج فحوصات مخبرية مسجلة."},
            {"prescriptionsTab", "prescriptionsEmpty", "لا توجد وصفات طبية مسجلة."},
            {"radiologyTab", "radiologyEmpty", "لا توجد تقارير أشعة مسجلة."},
        };
        for (const auto &tab : tabs) {
            s.press(tab.tab);
            QTRY_VERIFY2(s.shown(tab.empty), tab.empty);
            // The three tabs use the same name for their text item, so it is looked up inside each
            // tab's own empty view.
            QCOMPARE(test::itemNamed(s.find(tab.empty), QStringLiteral("fileTabEmptyText"))->property("text").toString(),
                     QString::fromUtf8(tab.text));
        }
    }

    // A failed load says so with the server's words and a retry; the empty
    // texts are not shown.
    void failureIsNotAnEmptyFile()
    {
        // Set before open(), because the page asks for the file as soon as it is shown. The fault
        // is limited to this path, so signing in still works.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {recordPath}}}));
        auto h = open();
        QVERIFY(h);
        Screen s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("medicalFileError"), 15000);
        QCOMPARE(s.text("medicalFileErrorText"), QStringLiteral("حدث خطأ: تعذر تنفيذ الطلب حالياً، يرجى المحاولة لاحقاً"));
        QVERIFY(!s.shown("labResultsEmpty"));
        QVERIFY(!s.shown("medicalFileTabPages"));
        h->shots(QStringLiteral("medicalfile-failure"));

        // The retry can succeed only once the fault is gone. Should the test stop earlier, init()
        // clears it for the next one.
        QVERIFY(m_sandbox.clearFault());
        s.press("retryButton");
        QVERIFY(settled(s));
        QVERIFY(!s.shown("medicalFileError"));
        QTRY_VERIFY(!s.all("labResultCard").isEmpty());
    }

    void orderButtonOpensTheCatalogueSearched()
    {
        auto h = open();
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(settled(s));
        s.press("prescriptionsTab");
        QTRY_VERIFY(!s.all("prescriptionCard").isEmpty());
        // With several cards on display, taking the last one would expose a button that orders the
        // first medication whatever card it sits on.
        QQuickItem *card = s.all("prescriptionCard").constLast();
        const QString medication = card->property("record").value<PrescriptionItem>().medicationName;
        QVERIFY(!medication.isEmpty());
        s.press(test::itemNamed(card, QStringLiteral("orderMedicationButton")), "orderMedicationButton");
        QCOMPARE(h->router()->location(), QStringLiteral("/marketplace"));
        // The medication does not travel in the address, which is plain "/marketplace" above; it
        // is handed over through the ListingFilter shared in the application's state.
        QCOMPARE(h->state().shared<ListingFilter>()->search(), medication);
    }

    // A refused upload keeps the sheet open with every entry and says why in
    // the server's words; a file of another type is not taken.
    void refusalKeepsTheEntries()
    {
        auto h = open();
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(settled(s));
        s.press("uploadReportAction");
        QTRY_VERIFY(s.uploadForm());
        ReportUploadForm *form = s.uploadForm();
        QVERIFY(!s.find("saveReportButton")->isEnabled());
        QCOMPARE(s.text("attachedFileLabel"), QStringLiteral("إرفاق ملف التقرير *"));

        s.find("testNameField")->setProperty("text", QStringLiteral("   "));
        const QString path = writeFile(QStringLiteral("really-a-png.pdf"), pngBytes());
        // Calls the form directly, so no file dialog opens. With a file now chosen, the name of
        // three spaces is the only thing left to keep the button off.
        form->choosePath(path);
        QCOMPARE(s.text("attachedFileLabel"), QStringLiteral("really-a-png.pdf"));
        QVERIFY2(!s.find("saveReportButton")->isEnabled(), "a blank name keeps the button off");
        s.find("testNameField")->setProperty("text", QStringLiteral("سكر تراكمي"));
        s.find("clinicalNotesField")->setProperty("text", QStringLiteral("من مختبر خارجي"));
        h->shots(QStringLiteral("medicalfile-upload"));

        // Another type is not taken: the chosen file stays.
        form->choosePath(writeFile(QStringLiteral("notes.txt"), "text"));
        QVERIFY(s.shown("reportFileError"));
        QCOMPARE(s.text("attachedFileLabel"), QStringLiteral("really-a-png.pdf"));

        // From here the log holds only what the save button sends, so the count at the end stands
        // for this one press.
        QVERIFY(m_sandbox.clearRequests());
        s.press("saveReportButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("uploadError"), 15000);
        QCOMPARE(test::itemNamed(s.find("uploadError"), QStringLiteral("errorBoxText"))->property("text").toString(),
                 QStringLiteral("محتوى الملف لا يطابق صيغته"));
        QVERIFY(s.shown("reportUploadSheet"));
        QCOMPARE(s.text("attachedFileLabel"), QStringLiteral("really-a-png.pdf"));
        // The label shows just the file's name, so the full path is compared as well to prove that
        // the rejected text file did not replace it.
        QCOMPARE(form->filePath(), path);
        QCOMPARE(s.text("testNameField"), QStringLiteral("سكر تراكمي"));
        QCOMPARE(s.text("clinicalNotesField"), QStringLiteral("من مختبر خارجي"));
        QVERIFY(s.find("saveReportButton")->isEnabled());
        // One press, one request: the refused upload was not sent again on its own.
        QCOMPARE(logged("POST", uploadPath), 1);
    }

    void uploadedReportIsListed_data()
    {
        // typeIndex serves three ends: the number of Down presses in the type box, the last digit
        // of the new patient's phone, and the choice of the record type to read back.
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("tab");
        QTest::newRow("lab") << 0 << "labResultsList" << "labTab";
        QTest::newRow("radiology") << 1 << "radiologyList" << "radiologyTab";
    }
    void uploadedReportIsListed()
    {
        QFETCH(int, typeIndex);
        QFETCH(QString, list);
        QFETCH(QString, tab);
        // Each data row gets its own patient, 711700200 for the lab report and 711700201 for
        // radiology, so the first row's upload can't appear in the second row's lists.
        const QString phone = QStringLiteral("71170020%1").arg(typeIndex);
        QVERIFY(registerPatient(phone));
        auto h = open(phone);
        QVERIFY(h);
        Screen s{*h};
        QVERIFY(settled(s));
        s.press(tab.toLatin1().constData());
        s.press("uploadReportAction");
        QTRY_VERIFY(s.uploadForm());
        QQuickItem *typeBox = s.find("reportTypeBox");
        QVERIFY(typeBox);
        QCOMPARE(s.uploadForm()->reportType(), QStringLiteral("lab"));
        // The drop-down from the keyboard: each Down takes the next type.
        typeBox->forceActiveFocus(Qt::TabFocusReason);
        // Index 0 sends no key and keeps the lab type checked above; index 1 sends one Down and
        // lands on radiology.
        for (int i = 0; i < typeIndex; ++i)
            QTest::keyClick(h->window(), Qt::Key_Down);
        QCOMPARE(s.uploadForm()->reportType(), typeIndex == 0 ? QStringLiteral("lab") : QStringLiteral("radiology"));
        s.find("testNameField")->setProperty("text", QStringLiteral("فحص من خارج المنصة"));
        s.uploadForm()->choosePath(writeFile(QStringLiteral("تقرير.pdf"), pdfBytes()));
        s.press("saveReportButton");
        // The sheet has to be gone, not just hidden, since find() returns hidden items too.
        QTRY_VERIFY_WITH_TIMEOUT(!s.find("reportUploadSheet"), 15000);
        QTRY_COMPARE(h->snack(), QStringLiteral("تم رفع التقرير بنجاح"));
        // The patient started with an empty file, so a total of 1 over both lists shows that the
        // report was added once and to one list only. The check below then tells which list it
        // went to.
        QTRY_VERIFY_WITH_TIMEOUT(rowsOf<LabResult>(s.find("labResultsList")).size()
                                         + rowsOf<RadiologyReport>(s.find("radiologyList")).size() == 1,
                                 15000);
        if (typeIndex == 0)
            QCOMPARE(rowsOf<LabResult>(s.find(list.toLatin1().constData())).constFirst().serviceName,
                     QStringLiteral("فحص من خارج المنصة"));
        else
            QCOMPARE(rowsOf<RadiologyReport>(s.find(list.toLatin1().constData())).constFirst().serviceName,
                     QStringLiteral("فحص من خارج المنصة"));
        QTRY_VERIFY(s.shown(list.toLatin1().constData()));
    }
};

// Supplies main() with an application object. The .moc include after it is needed because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMedicalFileScreens)
#include "tst_medicalfile_screens.moc"

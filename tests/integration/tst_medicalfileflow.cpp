// The medical file against the sandbox: the demo patient's file through the
// shared source and its tab models, nothing asked while signed out, outside
// reports uploaded (listed after the file's reload) or refused in the
// server's words with the patient's entries kept, and failures of the load
// (no server, a refusal, an unreadable reply) told apart from an empty file.
#include "SandboxProcess.h"

#include "core/api/ApiFailure.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/platform/DesktopServices.h"
#include "core/state/StateContainer.h"
#include "features/medicalfile/MedicalFileModels.h"
#include "features/medicalfile/MedicalFileSource.h"
#include "features/medicalfile/ReportUploader.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// Serves as both phone and password: the demo patient's login passes this value twice.
const QString demoPhone = QStringLiteral("774234456");
// Written without a leading slash because logged() compares it as exact text with the path in the
// sandbox's log; the fault rows further down repeat the same text.
const QString recordPath = QStringLiteral("api/patient/my-health-record/");
const QString uploadPath = QStringLiteral("api/patient/upload-investigation/");

// One running app as a test sees it: its own state container, connected to the given sandbox.
// Models and forms hold references to objects of this container, so a test declares them after its
// Client and they are destroyed before it.
struct Client
{
    // Building the container starts the session check, and the wait runs the event loop until its
    // answer or for 5 seconds at most. Tests thus begin from a decided session instead of racing
    // the start.
    explicit Client(test::SandboxProcess &sandbox)
    {
        state = std::make_unique<StateContainer>(sandbox.containerOptions());
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        checked.wait(5000);
    }

    // Turns the callback into a plain result: the optional stays empty until the callback runs,
    // and qWaitFor keeps the event loop going meanwhile. False means either a refusal or no answer
    // within 15 seconds.
    bool login(const QString &phone, const QString &password)
    {
        std::optional<bool> result;
        auth->login(phone, password, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // The phone is passed twice, first as the password and then as the phone, which is why the
    // tests can call login(phone, phone) afterwards.
    bool registerPatient(const QString &phone)
    {
        std::optional<bool> result;
        auth->registerPatient(QStringLiteral("سلمى"), QStringLiteral("F"), QStringLiteral("الأهدل"), phone, phone,
                              [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // Looked up on each call instead of being kept. The tests count on repeated calls reaching the
    // same object, since the models and the checks must look at one and the same file.
    MedicalFileSource *source() { return state->shared<MedicalFileSource>(); }
    ReportUploader *uploader() { return state->shared<ReportUploader>(); }

    // Waits until the file has finished its current fetch.
    bool settled()
    {
        Load *load = source()->load();
        // Idle has to be excluded because a load that has not begun is not loading either, and the
        // wait would end before the first fetch. A failed load counts as settled too, so callers
        // go on to check isReady or isFailed.
        return QTest::qWaitFor([load] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

// Counts log entries whose method and path both match exactly. The log covers everything since the
// last clearRequests, across test functions, so a test clears it first, takes a baseline or asks
// for a lower bound.
int logged(test::SandboxProcess &sandbox, const QString &method, const QString &path)
{
    int count = 0;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == method.toStdString() && entry.at("path") == path.toStdString())
            ++count;
    return count;
}

// Gives the path of the written file, or an empty string when opening fails or fewer bytes than
// asked were written. The QFile closes as the function returns, so the content is on disk before
// anyone reads the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A minimal document that starts with the PDF signature. The signature matters, since the server
// compares a file's content with its name, as refusalKeepsTheEntries shows.
QByteArray pdfBytes()
{
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
}

// Encodes a real image, so the bytes carry a genuine PNG signature. The format is named in save()
// because a buffer has no file name from which Qt could derive it.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Overloaded for both record types, so that the two branches of a conditional expression in the
// upload test have the same type, QStringList.
QStringList names(const QList<LabResult> &labs)
{
    QStringList list;
    for (const LabResult &lab : labs)
        list << lab.serviceName;
    return list;
}

QStringList names(const QList<RadiologyReport> &reports)
{
    QStringList list;
    for (const RadiologyReport &report : reports)
        list << report.serviceName;
    return list;
}

} // namespace

// One sandbox process serves the test functions, apart from serverDownIsAFailure, which starts its
// own. Registered patients, uploaded reports and the request log therefore carry over from one
// function to the next, and tests that change a patient's file use phones of their own.
class TestMedicalFileFlow : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs without a server
    // or a directory for its files.
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
    }

    // Signed out, the source must end as ready with an empty file, not as failed, and without any
    // request for the record. The model is created so that something really uses the source.
    void signedOutAsksNothing()
    {
        Client c(m_sandbox);
        // Removes whatever the client sent while starting, so the counts at the end cover just
        // this test's own steps.
        QVERIFY(m_sandbox.clearRequests());
        LabResultsModel labs(*c.source());
        QVERIFY(c.settled());
        QVERIFY(c.source()->load()->isReady());
        QVERIFY(c.source()->file().isEmpty());
        QCOMPARE(labs.count(), 0);
        // A round trip that the server answers, then its log.
        QVERIFY(!c.login(QStringLiteral("700000001"), QStringLiteral("wrong-password")));
        // Seeing exactly one token request proves that the log was recording. Without it, the zero
        // on the next line could also come from a log that holds nothing.
        QCOMPARE(logged(m_sandbox, QStringLiteral("POST"), QStringLiteral("api/token/")), 1);
        QCOMPARE(logged(m_sandbox, QStringLiteral("GET"), recordPath), 0);
    }

    // Follows the demo patient's file from the server's reply through the source into the three
    // models, then checks how single records are read and how a report file is opened.
    void demoFileThroughTheSource()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone, demoPhone));
        LabResultsModel labs(*c.source());
        PrescriptionsModel prescriptions(*c.source());
        RadiologyReportsModel radiology(*c.source());
        // The testers are attached before the wait, so they also watch the models while the file
        // arrives. In QtTest mode a broken model rule is reported as a failure of this test.
        QAbstractItemModelTester labsTester(&labs, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester rxTester(&prescriptions, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester scanTester(&radiology, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(c.settled());
        QVERIFY2(c.source()->load()->isReady(), qPrintable(c.source()->load()->errorText()));

        // Copied once, so the iterators found below are compared with the end of the same list and
        // no reload can replace it underneath them.
        const MedicalFile file = c.source()->file();
        QCOMPARE(file.labResults.size(), 13);
        QCOMPARE(file.radiologyReports.size(), 4);
        QCOMPARE(file.prescriptions.size(), 7);
        QCOMPARE(labs.records(), file.labResults);
        QCOMPARE(prescriptions.records(), file.prescriptions);
        QCOMPARE(radiology.records(), file.radiologyReports);

        // Every tier is reached; the numeric result reads as its text.
        QSet<QString> tiers;
        for (const LabResult &lab : file.labResults)
            tiers.insert(lab.interpretation().tierName());
        // The set reduces the 13 results to their distinct tiers. Equality asks for both
        // directions: each of the four tiers occurs, and no fifth name does.
        QCOMPARE(tiers, (QSet<QString>{"normal", "borderline", "critical", "unknown"}));
        const auto numeric = std::find_if(file.labResults.begin(), file.labResults.end(),
                                          [](const LabResult &l) { return l.serviceName == u"Glycated Hemoglobin"; });
        QVERIFY(numeric != file.labResults.end());
        QCOMPARE(numeric->resultValue, QStringLiteral("7.2"));
        QCOMPARE(numeric->interpretation().tier, LabStatusTier::critical);
        QVERIFY(names(file.labResults).contains(defaultLabServiceName()));

        QStringList medications;
        for (const PrescriptionItem &item : file.prescriptions)
            medications << item.medicationName;
        // Seven different names, all found in a list of seven items, leave no room for an
        // unexpected or repeated medication. The literals are UTF-8 bytes, hence fromUtf8.
        for (const char *name : {"ميتفورمين", "أملوديبين", "أتورفاستاتين", "أوميبرازول", "أوجمنتين (Augmentin)",
                                  "وارفارين (Warfarin)", "أسبرين (Aspirin)"})
            QVERIFY2(medications.contains(QString::fromUtf8(name)), name);

        QStringList modalities;
        for (const RadiologyReport &report : file.radiologyReports)
            modalities << report.modality;
        QVERIFY(modalities.contains(defaultModality()));

        // A report file opens at its address on the server; the address is served.
        const auto withFile = std::find_if(file.labResults.begin(), file.labResults.end(),
                                           [](const LabResult &l) { return l.hasReportFile(); });
        QVERIFY(withFile != file.labResults.end());
        QUrl opened;
        // Replaces the opening of addresses on the desktop with a function that records the
        // address and reports success, so no browser starts during the test.
        c.state->shared<DesktopServices>()->setOpener([&](const QUrl &url) {
            opened = url;
            return true;
        });
        QVERIFY(c.source()->openReportFile(withFile->reportFileUrlText()));
        // resolved() joins a relative address to the server's base, so a path such as /a/b.pdf
        // gets the sandbox's scheme, host and port. An address that is already absolute stays as
        // it is.
        QCOMPARE(opened, m_sandbox.baseUrl().resolved(QUrl(withFile->reportFileUrlText())));
    }

    void uploadIsListedAfterTheReload_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        // The names are chosen for their form: this one has Arabic letters and a space, the next
        // an extension in capitals. Both must be accepted and reach the server unchanged.
        QTest::newRow("lab pdf") << "lab" << "تحليل الدهون.pdf" << pdfBytes();
        QTest::newRow("radiology png") << "radiology" << "scan.PNG" << pngBytes();
    }

    // Runs once per row with a freshly registered patient, whose file is empty. Whatever is listed
    // at the end can therefore only come from this row's upload.
    void uploadIsListedAfterTheReload()
    {
        QFETCH(QString, type);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        static int patient = 0;
        // The static counter gives each row another phone, padded to two digits: 711600101 for the
        // first row and 711600102 for the second. The server keeps its patients between rows, so
        // one phone for both would mix their files.
        const QString phone = QStringLiteral("7116001%1").arg(++patient, 2, 10, QLatin1Char('0'));
        Client c(m_sandbox);
        QVERIFY(c.registerPatient(phone));
        QVERIFY(c.login(phone, phone));
        LabResultsModel labs(*c.source());
        RadiologyReportsModel radiology(*c.source());
        QVERIFY(c.settled());
        QCOMPARE(labs.count() + radiology.count(), 0);

        ReportUploadForm form(*c.uploader());
        form.setReportType(type);
        form.setTestName(QStringLiteral("  فحص من مختبر خارجي  "));
        form.setNotes(QStringLiteral("صورة من التقرير الأصلي"));
        // Type, name and notes are set, but a report without a file cannot be submitted. Choosing
        // the path is the step that changes the answer.
        QVERIFY(!form.canSubmit());
        form.choosePath(writeFile(m_files, fileName, bytes));
        QVERIFY(form.canSubmit());
        QSignalSpy uploaded(&form, &ReportUploadForm::uploaded);
        QVERIFY(form.submit());
        QVERIFY(c.uploader()->isUploading());
        // While the upload runs the form refuses a second submit, so pressing twice cannot send
        // the report twice.
        QVERIFY(!form.canSubmit());
        QVERIFY(uploaded.wait(15000));
        QVERIFY(!c.uploader()->isUploading());

        // The file is fetched again and the report is in its tab.
        const QString name = QStringLiteral("فحص من مختبر خارجي");
        const bool isLab = type == u"lab";
        // The uploaded signal comes before the reload has ended, so the comparison is repeated
        // until it holds or 15 seconds pass. It compares the whole list: one entry, under the
        // trimmed name, not a name found among others.
        QTRY_COMPARE_WITH_TIMEOUT(isLab ? names(labs.records()) : names(radiology.records()), QStringList{name}, 15000);
        QCOMPARE(isLab ? radiology.count() : labs.count(), 0);
        QVERIFY(isLab ? labs.records().first().hasReportFile() : radiology.records().first().hasReportFile());
        // This test does not clear the log, so the count includes fetches from before the upload.
        // Hence a lower bound and not an exact number; the listed report above is what proves the
        // reload.
        QCOMPARE(logged(m_sandbox, QStringLiteral("GET"), recordPath) > 0, true);

        // What the server received: the fields and the file under its name.
        Json last;
        // There is no break, so the last matching entry wins. The log may still hold uploads of
        // earlier rows, and the newest one belongs to this row.
        for (const Json &entry : m_sandbox.requests())
            if (entry.at("path") == uploadPath.toStdString())
                last = entry;
        // Exactly three fields: the type, the name and the notes checked below. An extra field in
        // the request would fail here.
        QCOMPARE(last["form"].size(), 3u);
        QCOMPARE(QString::fromStdString(last["form"]["inv_type"].get<std::string>()), type);
        QCOMPARE(QString::fromStdString(last["form"]["custom_name"].get<std::string>()), name);
        QCOMPARE(QString::fromStdString(last["form"]["notes"].get<std::string>()), QStringLiteral("صورة من التقرير الأصلي"));
        QCOMPARE(QString::fromStdString(last["files"][0]["filename"].get<std::string>()), fileName);
        QCOMPARE(last["files"][0]["size"].get<qint64>(), bytes.size());
        QCOMPARE(last["signature_ok"], true);
    }

    // Goes through three ways for an upload to fail: refused by the server through the form,
    // refused by the server when the form is bypassed, and stopped in the client because the file
    // cannot be read.
    void refusalKeepsTheEntries()
    {
        Client c(m_sandbox);
        QVERIFY(c.registerPatient(QStringLiteral("711600200")));
        QVERIFY(c.login(QStringLiteral("711600200"), QStringLiteral("711600200")));
        LabResultsModel labs(*c.source());
        QVERIFY(c.settled());

        // A file whose content is not what its name says: the server's words.
        ReportUploadForm form(*c.uploader());
        form.setTestName(QStringLiteral("سكر تراكمي"));
        form.setNotes(QStringLiteral("ملاحظة"));
        // PNG bytes under a .pdf name. The form lets the file through, as submit() succeeding
        // shows, so the refusal that follows comes from the server's look at the content.
        const QString path = writeFile(m_files, QStringLiteral("really-a-png.pdf"), pngBytes());
        form.choosePath(path);
        QSignalSpy refused(&form, &ReportUploadForm::refused);
        QVERIFY(form.submit());
        QVERIFY(refused.wait(15000));
        QCOMPARE(refused.first().first().toString(), QStringLiteral("محتوى الملف لا يطابق صيغته"));
        QCOMPARE(c.uploader()->state()->errorText(), QStringLiteral("محتوى الملف لا يطابق صيغته"));
        QCOMPARE(form.filePath(), path);
        QCOMPARE(form.testName(), QStringLiteral("سكر تراكمي"));
        QCOMPARE(form.notes(), QStringLiteral("ملاحظة"));
        QVERIFY(form.canSubmit());

        // A type that the picker would not offer is refused by the server too.
        std::optional<bool> done;
        // Calls the uploader directly, without the form. The returned true means only that the
        // call was taken on; the outcome arrives later through the callback.
        QVERIFY(c.uploader()->uploadInvestigationReport(writeFile(m_files, QStringLiteral("notes.txt"), "text"),
                                                        QStringLiteral("lab"), {}, QStringLiteral("ملاحظات"),
                                                        [&](bool ok) { done = ok; }));
        QVERIFY(QTest::qWaitFor([&] { return done.has_value(); }, 15000));
        QCOMPARE(*done, false);
        QCOMPARE(c.uploader()->state()->errorText(),
                 QStringLiteral("صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG"));

        // A file that cannot be read is not sent.
        const int uploads = logged(m_sandbox, QStringLiteral("POST"), uploadPath);
        done.reset();
        // An unreadable file follows the same route as a refusal: the call is taken on, then the
        // callback reports false. The error text names the file, so the user can tell which one is
        // meant.
        QVERIFY(c.uploader()->uploadInvestigationReport(m_files.filePath(QStringLiteral("missing.pdf")),
                                                        QStringLiteral("lab"), {}, QStringLiteral("مفقود"),
                                                        [&](bool ok) { done = ok; }));
        QVERIFY(QTest::qWaitFor([&] { return done.has_value(); }, 15000));
        QCOMPARE(*done, false);
        QVERIFY(c.uploader()->state()->errorText().contains(QStringLiteral("missing.pdf")));

        // Nothing was listed; the file was not fetched again for a refusal.
        c.source()->load()->refresh();
        QVERIFY(c.settled());
        QCOMPARE(labs.count(), 0);
        // Compared after a complete fetch of the record, which gives an upload sent by mistake
        // time to appear in the log.
        QCOMPARE(logged(m_sandbox, QStringLiteral("POST"), uploadPath), uploads);
    }

    void loadFailuresAreNotAnEmptyFile_data()
    {
        QTest::addColumn<QByteArray>("fault"); // JSON of the sandbox's fault
        QTest::addColumn<QString>("errorText");
        // Each fault is limited to the record's path, so login keeps working under it. The
        // expected texts differ by cause: the server's own words here, the medical file's own
        // failure text for a reply that cannot be parsed, and the general server error for an HTML
        // page.
        QTest::newRow("refused with words") << QByteArray(R"({"envelope_error":true,"paths":["api/patient/my-health-record/"]})")
                                            << QStringLiteral("تعذر تنفيذ الطلب حالياً، يرجى المحاولة لاحقاً");
        QTest::newRow("unreadable reply") << QByteArray(R"({"malformed_json":true,"paths":["api/patient/my-health-record/"]})")
                                          << medicalFileFailureText();
        QTest::newRow("html error page") << QByteArray(R"({"html500":true,"paths":["api/patient/my-health-record/"]})")
                                         << failure_texts::serverError;
    }

    // Loads the file successfully first, then makes the server fail. The failure must clear what
    // was shown before, taking the lab results from 13 to 0, and a retry must bring them back.
    void loadFailuresAreNotAnEmptyFile()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QString, errorText);
        Client c(m_sandbox);
        QVERIFY(c.login(demoPhone, demoPhone));
        LabResultsModel labs(*c.source());
        QVERIFY(c.settled());
        QVERIFY(labs.count() > 0);

        QVERIFY(m_sandbox.setFault(Json::parse(fault.toStdString())));
        c.source()->invalidate();
        QVERIFY(c.settled());
        QVERIFY(c.source()->load()->isFailed());
        QCOMPARE(c.source()->load()->errorText(), errorText);
        // The file is as empty here as in signedOutAsksNothing. Only the load's status, failed
        // here and ready there, tells the two cases apart, so a view must ask the status before it
        // says that there are no records.
        QVERIFY(c.source()->file().isEmpty());
        QCOMPARE(labs.count(), 0);

        // Trying again once the server answers.
        QVERIFY(m_sandbox.clearFault());
        c.source()->load()->refresh();
        QVERIFY(c.settled());
        QVERIFY(c.source()->load()->isReady());
        QCOMPARE(labs.count(), 13);
    }

    void serverDownIsAFailure()
    {
        // A server of its own, because this test ends the process while the other tests need the
        // shared one to keep running.
        auto sandbox = std::make_unique<test::SandboxProcess>();
        QVERIFY(sandbox->start());
        Client c(*sandbox);
        QVERIFY(c.login(demoPhone, demoPhone));
        LabResultsModel labs(*c.source());
        QVERIFY(c.settled());
        QVERIFY(c.source()->load()->isReady());

        // The Client uses the sandbox only in its constructor and keeps no reference to it, so it
        // can outlive the process and go on to meet the missing server.
        sandbox.reset(); // the server is gone
        c.source()->invalidate();
        QVERIFY(c.settled());
        QVERIFY(c.source()->load()->isFailed());
        QCOMPARE(c.source()->load()->errorText(), failure_texts::translated(failure_texts::cannotReachServer));
        QVERIFY(c.source()->file().isEmpty());
        QCOMPARE(labs.count(), 0);
    }

private:
    test::SandboxProcess m_sandbox;
    QTemporaryDir m_files;
};

// Runs with a QCoreApplication, without a display. QImage, used for the PNG bytes, works without a
// GUI application.
QTEST_GUILESS_MAIN(TestMedicalFileFlow)
#include "tst_medicalfileflow.moc"

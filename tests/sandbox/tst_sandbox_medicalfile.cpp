// The unified medical file through HTTPS and the request signature: the demo
// patient's lab results, radiology reports and prescriptions with their PDF
// reports, another patient's file, and the upload of an outside report with
// its refusals.
#include "SandboxClient.h"

#include <QBuffer>
#include <QDir>
#include <QHttpMultiPart>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace qelora::test;

namespace {

// The refused uploads all answer 400, so only these texts tell which check refused one. They are
// compared whole with the server's message.
const QString fileMissing = QStringLiteral("يرجى إرفاق ملف التقرير");
const QString fileType = QStringLiteral("صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG");
const QString fileTooLarge = QStringLiteral("حجم الملف كبير جداً، الحد الأقصى 10 ميغابايت");
const QString fileEmpty = QStringLiteral("الملف المرفوع فارغ");
const QString fileContent = QStringLiteral("محتوى الملف لا يطابق صيغته");
const QString nameMissing = QStringLiteral("يرجى كتابة اسم الفحص");
const QString typeUnknown = QStringLiteral("نوع التقرير غير معروف");
const QString uploaded = QStringLiteral("تم رفع التقرير بنجاح");

const QString recordPath = QStringLiteral("api/patient/my-health-record/");
const QString uploadPath = QStringLiteral("api/patient/upload-investigation/");
// 10,485,760 bytes. It must equal the server's own limit, because one row of uploadRefused lies a
// single byte above it.
constexpr int maxReportBytes = 10 * 1024 * 1024;

// Has the signature and the end mark but no cross-reference table. That is enough for an upload,
// while verifyPdf, meant for the server's own reports, would reject it.
QByteArray smallPdf()
{
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
}

// A real picture encoded in memory, so its first bytes match the format named. The tests rely on
// this both for valid uploads and for a PNG that bears a PDF's name.
QByteArray imageBytes(const char *format)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QHttpPart textPart(const QByteArray &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
    part.setBody(value.toUtf8());
    return part;
}

// The defaults make a valid upload, so a test sets only what it is about. A null type differs from
// an empty one: upload leaves the field out.
struct Upload
{
    QString type = QStringLiteral("lab");
    QString name = QStringLiteral("تحليل دهون الدم");
    QString notes;
    QByteArray fileName = "report.pdf"; // empty: no file part
    QByteArray content = smallPdf();
};

// The upload as the client sends it: a multipart POST signed over an empty body.
Reply upload(Client &client, const QByteArray &access, const Upload &u)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Tests for null and not for empty, so that "no type at all" can be sent; an empty string
    // would still go out as an empty field.
    if (!u.type.isNull())
        form->append(textPart("inv_type", u.type));
    form->append(textPart("custom_name", u.name));
    form->append(textPart("notes", u.notes));
    // An empty file name sends no file part, while empty content under a name sends an empty file.
    // The server answers the two with different messages.
    if (!u.fileName.isEmpty()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            "form-data; name=\"report_file\"; filename=\"" + u.fileName + "\"");
        // Says nothing of the format, so the server has to judge by the name and the bytes.
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        part.setBody(u.content);
        form->append(part);
    }
    // One reading serves both the header and the signature, which must agree on the time.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = client.request(uploadPath, access);
    request.setRawHeader("X-Is-Multipart", "true");
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    request.setRawHeader("X-Request-Signature", client.signature(now, QByteArray()));
    return client.send(request, "POST", form);
}

// Anything but text gives a null QString, so a missing report or note compares as empty and does
// not throw.
QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The "data" of the patient's health record; null when refused.
Json recordOf(Client &client, const QByteArray &access)
{
    Reply reply = client.get(recordPath, access);
    // The status inside the JSON is checked as well as the HTTP one, so null stands for either
    // kind of failure.
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

// A key's value, null when the object lacks it (a const object has no operator[] for missing keys).
Json field(const Json &object, const char *key)
{
    // Null also for something that is not an object, so lookups can be nested: the name of a
    // missing "medication" is simply null.
    return object.is_object() && object.contains(key) ? object.at(key) : Json(nullptr);
}

// Returns a pointer into the list, or null when nothing matches. It is valid only as long as that
// list lives, so callers keep the record in a local variable and never pass a temporary.
const Json *findBy(const Json &list, const std::function<bool(const Json &)> &match)
{
    for (const Json &item : list)
        if (match(item))
            return &item;
    return nullptr;
}

// The phone number doubles as the password. It must be unused in this sandbox; an empty token
// means that the registration or the sign-in was refused.
QByteArray newPatient(Client &client, const QString &phone)
{
    if (!client.registerPatient(phone, phone))
        return {};
    return client.login(phone, phone).first;
}

// Looks into the server's data folder on disk, so a file that was stored but never listed shows up
// too. The folder need not exist yet: the list is then empty.
QStringList storedUploads(SandboxProcess &sandbox)
{
    return QDir(sandbox.dataDir() + QStringLiteral("/media/investigations")).entryList(QDir::Files);
}

// A PDF that a viewer can open: the header, the end mark, and a cross-reference
// table where startxref says it is whose entries each point at their object.
void verifyPdf(const QByteArray &pdf)
{
    // A failed check here only leaves this function, not the test that called it. The caller has
    // to ask currentTestFailed() afterwards.
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The last mark is the one in force, since the end of a PDF is where a viewer starts reading.
    const qsizetype mark = pdf.lastIndexOf("startxref\n");
    QVERIFY(mark > 0);
    // Skips the ten characters of "startxref\n" and reads the number on the next line, the byte
    // offset of the table.
    const qsizetype xref = pdf.mid(mark + 10).split('\n').value(0).toLongLong();
    QVERIFY(pdf.mid(xref).startsWith("xref\n0 "));
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    // The table's second line reads "0 6" for six entries, numbered 0 to 5.
    const int count = lines.value(1).split(' ').value(1).toInt();
    // Entry 0 names no object, so a table with that one alone would leave the loop nothing to
    // check.
    QVERIFY(count > 1);
    for (int object = 1; object < count; ++object) {
        const qsizetype offset = lines.value(2 + object).left(10).toLongLong();
        QVERIFY2(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"), qPrintable(QString::number(object)));
    }
}

} // namespace

// All tests share one server. The demo patient's file is only read, or sent uploads that must be
// refused; accepted uploads go to patients registered for the purpose, so no test depends on the
// order in which they run.
class TestSandboxMedicalFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void needsSignIn_data();
    void needsSignIn();
    void demoLabResults_data();
    void demoLabResults();
    void demoRadiologyAndPrescriptions();
    void reportFilesArePdfs();
    void anotherPatientsFileStaysApart();
    void uploadIsListed_data();
    void uploadIsListed();
    void uploadRefused_data();
    void uploadRefused();

private:
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
};

void TestSandboxMedicalFile::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    // The token for most tests. If signing in fails, Qt Test runs none of them.
    m_demo = m_client->login(demoPhone, demoPhone).first;
    QVERIFY(!m_demo.isEmpty());
}

void TestSandboxMedicalFile::needsSignIn_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("file without token") << QByteArray("GET") << QByteArray();
    // A token the server never issued must fare no better than none.
    QTest::newRow("file with unknown token") << QByteArray("GET") << QByteArray(64, 'a');
    QTest::newRow("upload without token") << QByteArray("POST") << QByteArray();
    QTest::newRow("upload with unknown token") << QByteArray("POST") << QByteArray(64, 'b');
}

void TestSandboxMedicalFile::needsSignIn()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, token);
    const QStringList before = storedUploads(*m_sandbox);
    // The default upload is valid in itself, so a 401 can only come from the token.
    Reply reply = method == "GET" ? m_client->get(recordPath, token) : upload(*m_client, token, Upload());
    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY(hasArabic(reply.message()));
    // The refusal must come before anything is stored: the folder holds the same files as before.
    QCOMPARE(storedUploads(*m_sandbox), before);
}

void TestSandboxMedicalFile::demoLabResults_data()
{
    QTest::addColumn<QString>("name");
    // Kept as raw JSON so that a number and a text stay different: 7.2 is a number, while
    // R"("6.1")" includes its quotes and is a text.
    QTest::addColumn<QByteArray>("result"); // the JSON of "result_value"
    QTest::addColumn<bool>("hasFile");
    // Glycated haemoglobin: normal, borderline, critical; a number sent as a number.
    QTest::newRow("hba1c normal") << QStringLiteral("HbA1c (السكر التراكمي)") << QByteArray(R"("5.4 %")") << true;
    QTest::newRow("hba1c borderline") << QStringLiteral("السكر التراكمي HbA1c") << QByteArray(R"("6.1")") << false;
    QTest::newRow("hba1c critical, numeric") << QStringLiteral("Glycated Hemoglobin") << QByteArray("7.2") << false;
    // Fasting glucose: low, normal, borderline, high.
    QTest::newRow("fasting low") << QStringLiteral("Fasting Blood Sugar") << QByteArray(R"("62 mg/dL")") << false;
    QTest::newRow("fasting normal") << QStringLiteral("سكر صائم") << QByteArray(R"("95")") << false;
    QTest::newRow("fasting borderline") << QStringLiteral("Fasting Glucose") << QByteArray(R"("112 mg/dL")") << true;
    QTest::newRow("fasting high") << QStringLiteral("FBS (Fasting)") << QByteArray(R"("140")") << false;
    // Creatinine: normal, critical.
    QTest::newRow("creatinine normal") << QStringLiteral("Creatinine") << QByteArray(R"("0.9 mg/dL")") << false;
    QTest::newRow("creatinine critical") << QStringLiteral("كرياتينين الدم") << QByteArray(R"("1.8")") << true;
    // No reading.
    QTest::newRow("arabic-indic digits") << QStringLiteral("HbA1c") << QByteArray(R"("٦٫٢")") << false;
    QTest::newRow("no number") << QStringLiteral("Complete Blood Count (CBC)") << QByteArray(R"("ضمن الحدود الطبيعية")")
                               << false;
    QTest::newRow("other test with unit") << QStringLiteral("Vitamin D (25-OH)") << QByteArray(R"("28 ng/mL")") << false;
    // The null name stands for a result whose "service_name" is null or absent; an empty text
    // would not match.
    QTest::newRow("no name") << QString() << QByteArray(R"("سلبي")") << false;
}

void TestSandboxMedicalFile::demoLabResults()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, result);
    QFETCH(bool, hasFile);
    const Json record = recordOf(*m_client, m_demo);
    QVERIFY(record.is_object());
    QVERIFY(record["appointments"].is_array() && !record["appointments"].empty());
    QVERIFY(record.contains("unpaid_balance"));
    // Parsed once, then compared by type as well as by value.
    const Json expected = Json::parse(result.toStdString());
    // Name and result have to fit the same entry; a right name with another result does not count.
    const Json *lab = findBy(record["lab_results"], [&](const Json &item) {
        return (name.isNull() ? field(item, "service_name").is_null() : str(field(item, "service_name")) == name)
            && field(item, "result_value") == expected;
    });
    QVERIFY2(lab, qPrintable(name));
    // Without a report the key is still expected, only not as text: the lookup is on a const
    // object, where a missing key must not be read.
    QCOMPARE((*lab)["report_file"].is_string(), hasFile);
    if (hasFile)
        QVERIFY(str((*lab)["report_file"]).startsWith(QStringLiteral("/media/reports/")));
    // Only the presence of these keys is checked, as their values may be null.
    for (const char *key : {"id", "status", "normal_range", "abnormal_flags", "date_ordered", "date_completed"})
        QVERIFY2(lab->contains(key), key);
}

void TestSandboxMedicalFile::demoRadiologyAndPrescriptions()
{
    const Json record = recordOf(*m_client, m_demo);
    QVERIFY(record.is_object());

    // The demo data must hold each of the shapes a client has to cope with, so each search asks
    // for at least one entry of its kind.
    const Json &scans = record["radiology_reports"];
    QVERIFY(findBy(scans, [](const Json &r) {
        return !str(field(r, "radiologist_notes")).isEmpty() && r.contains("report_file");
    }));
    QVERIFY(findBy(scans, [](const Json &r) {
        // Empty notes are not the same as none: field() gives null for a missing key, and null
        // does not equal "".
        return field(r, "radiologist_notes") == "" && field(r, "modality").is_string() && r.contains("report_file");
    }));
    // Here the keys themselves are absent, which a client must handle apart from keys that are
    // null.
    QVERIFY(findBy(scans, [](const Json &r) { return !r.contains("modality") && !r.contains("report_file"); }));
    QVERIFY(findBy(scans, [](const Json &r) {
        return !str(field(r, "radiologist_notes")).isEmpty() && !r.contains("report_file");
    }));

    const Json &items = record["prescriptions"];
    // A medicine's name may stand directly in the entry, inside a nested "medication" object, or
    // in the latter with a null "medication_name" beside it. Each form needs an example.
    QVERIFY(findBy(items, [](const Json &p) {
        return field(p, "medication_name").is_string() && !p.contains("medication") && field(p, "dose").is_string();
    }));
    QVERIFY(findBy(items, [](const Json &p) {
        return !p.contains("medication_name") && field(field(p, "medication"), "name").is_string();
    }));
    QVERIFY(findBy(items, [](const Json &p) {
        return p.contains("medication_name") && field(p, "medication_name").is_null() && field(field(p, "medication"), "name").is_string();
    }));
}

void TestSandboxMedicalFile::reportFilesArePdfs()
{
    const Json record = recordOf(*m_client, m_demo);
    QStringList files;
    for (const char *list : {"lab_results", "radiology_reports"})
        for (const Json &item : record[list])
            if (item.contains("report_file") && item["report_file"].is_string())
                files << str(item["report_file"]);
    // Keeps the loop below from passing because there was nothing to fetch.
    QVERIFY(files.size() >= 4);
    for (const QString &file : std::as_const(files)) {
        // Drops the leading slash, as the client's paths are relative to the server's root.
        Reply served = m_client->get(file.mid(1));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.contentType, QByteArray("application/pdf"));
        verifyPdf(served.body);
        // The checks inside verifyPdf cannot end this test themselves. This stops it and adds
        // which file was at fault.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(file));
    }
}

void TestSandboxMedicalFile::anotherPatientsFileStaysApart()
{
    // Outside the range 7115002xx that uploadIsListed hands out, so the two tests never register
    // the same number.
    const QByteArray other = newPatient(*m_client, QStringLiteral("711500100"));
    QVERIFY(!other.isEmpty());
    // A new patient's file has all four lists present and empty; a missing list would not do.
    const Json empty = recordOf(*m_client, other);
    QVERIFY(empty.is_object());
    for (const char *list : {"appointments", "prescriptions", "lab_results", "radiology_reports"})
        QVERIFY2(empty[list].is_array() && empty[list].empty(), list);

    // What the other patient uploads is theirs alone.
    Upload report;
    // A title that occurs nowhere else, so finding it in the demo patient's file could only mean
    // that the files had mixed.
    report.name = QStringLiteral("تقرير خاص بمريض آخر");
    QCOMPARE(upload(*m_client, other, report).status, 201);
    QCOMPARE(recordOf(*m_client, other)["lab_results"].size(), 1u);
    const Json demo = recordOf(*m_client, m_demo);
    QVERIFY(!findBy(demo["lab_results"], [&](const Json &r) { return str(r["service_name"]) == report.name; }));
}

void TestSandboxMedicalFile::uploadIsListed_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("extension");
    QTest::newRow("lab pdf") << QStringLiteral("lab") << QByteArray("lipids.pdf") << smallPdf() << QStringLiteral("pdf");
    // The capital extension is accepted and expected back in small letters.
    QTest::newRow("radiology png") << QStringLiteral("radiology") << QByteArray("scan.PNG") << imageBytes("PNG")
                                   << QStringLiteral("png");
    QTest::newRow("radiology jpeg") << QStringLiteral("radiology") << QByteArray("scan.jpeg") << imageBytes("JPEG")
                                    << QStringLiteral("jpeg");
    // Only the extension of the sent name may survive. The climbing folders must have no effect on
    // where the file is stored.
    QTest::newRow("lab jpg climbing name") << QStringLiteral("lab") << QByteArray("../../../etc/x.jpg")
                                           << imageBytes("JPEG") << QStringLiteral("jpg");
    // A null type makes upload leave out the field, and the report is then expected among the lab
    // results.
    QTest::newRow("no type is lab") << QString() << QByteArray("r.pdf") << smallPdf() << QStringLiteral("pdf");
}

void TestSandboxMedicalFile::uploadIsListed()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, extension);
    // Static, because this function is called anew for each row and each needs a patient of its
    // own. Padded to two digits, the first gets 711500201; the scheme lasts for 99 patients.
    static int patient = 0;
    const QByteArray access = newPatient(*m_client, QStringLiteral("7115002%1").arg(++patient, 2, 10, QLatin1Char('0')));
    QVERIFY(!access.isEmpty());

    Upload report;
    report.type = type;
    // The spaces around name and notes are there to be trimmed; the comparisons below use the
    // trimmed text.
    report.name = QStringLiteral("  فحص خارجي %1  ").arg(patient);
    report.notes = QStringLiteral(" أجري في مختبر خارجي ");
    report.fileName = fileName;
    report.content = content;
    Reply reply = upload(*m_client, access, report);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.message(), uploaded);

    const Json record = recordOf(*m_client, access);
    // Without a type this is false, so the upload is looked for among the lab results.
    const bool radiology = type == u"radiology";
    const Json &listed = record[radiology ? "radiology_reports" : "lab_results"];
    // The patient is new, so exactly one entry here and none in the other list shows where the
    // report went.
    QCOMPARE(listed.size(), 1u);
    QCOMPARE(record[radiology ? "lab_results" : "radiology_reports"].size(), 0u);
    QCOMPARE(str(listed[0]["service_name"]), report.name.trimmed());
    // The notes have no field of their own: they appear as the radiologist's notes for a scan and
    // as the result for a lab test.
    QCOMPARE(str(listed[0][radiology ? "radiologist_notes" : "result_value"]), report.notes.trimmed());
    // The reply to the upload already holds the entry just as the record lists it later, so a
    // client can show it without loading the file again.
    QCOMPARE(listed[0], reply.json["data"]);

    // Stored under a name of the server's own, in the uploads folder, and served as sent.
    const QString file = str(listed[0]["report_file"]);
    // Anchored at both ends, so nothing of the sent name can slip in. The 32 hexadecimal digits
    // are the server's, and the extension is the one accepted.
    QVERIFY2(QRegularExpression(QStringLiteral("^/media/investigations/[0-9a-f]{32}\\.%1$").arg(extension))
                 .match(file)
                 .hasMatch(),
        qPrintable(file));
    Reply served = m_client->get(file.mid(1));
    QCOMPARE(served.status, 200);
    QCOMPARE(served.body, content);
}

void TestSandboxMedicalFile::uploadRefused_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QString name = QStringLiteral("تحليل");
    const QByteArray pdf = smallPdf();
    QTest::newRow("executable") << "lab" << name << QByteArray("report.exe") << pdf << fileType;
    QTest::newRow("text file") << "lab" << name << QByteArray("report.txt") << QByteArray("نتيجة") << fileType;
    // The last extension counts, so a ".pdf" in the middle of the name does not help.
    QTest::newRow("pdf then exe") << "lab" << name << QByteArray("report.pdf.exe") << pdf << fileType;
    QTest::newRow("no extension") << "lab" << name << QByteArray("report") << pdf << fileType;
    QTest::newRow("webp") << "radiology" << name << QByteArray("scan.webp") << QByteArray("RIFF0000WEBP") << fileType;
    // The padding brings the file to the limit plus one: the size of the small PDF cancels out and
    // 10,485,761 bytes remain. Its start is still that of a PDF, so only the size is wrong.
    QTest::newRow("one byte too large") << "lab" << name << QByteArray("big.pdf")
                                        << pdf + QByteArray(maxReportBytes - pdf.size() + 1, ' ') << fileTooLarge;
    // The part is sent with a name but no bytes, which is a different refusal from sending no
    // file.
    QTest::newRow("empty file") << "lab" << name << QByteArray("empty.pdf") << QByteArray() << fileEmpty;
    // The extension is allowed but the bytes are a picture's, so this row passes the check of the
    // name and fails at the content.
    QTest::newRow("png named pdf") << "lab" << name << QByteArray("scan.pdf") << imageBytes("PNG") << fileContent;
    // The content is never sent: without a file name upload leaves out the part.
    QTest::newRow("no file") << "lab" << name << QByteArray() << pdf << fileMissing;
    QTest::newRow("blank name") << "lab" << QStringLiteral("   ") << QByteArray("r.pdf") << pdf << nameMissing;
    QTest::newRow("unknown type") << "xray" << name << QByteArray("r.pdf") << pdf << typeUnknown;
}

void TestSandboxMedicalFile::uploadRefused()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Record and folder are both kept from before, since a refused upload could leave a trace in
    // either: an entry without a file, or a file without an entry.
    const Json before = recordOf(*m_client, m_demo);
    const QStringList storedBefore = storedUploads(*m_sandbox);

    Upload report;
    report.type = type;
    report.name = name;
    report.fileName = fileName;
    report.content = content;
    Reply reply = upload(*m_client, m_demo, report);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    QCOMPARE(recordOf(*m_client, m_demo), before);
    QCOMPARE(storedUploads(*m_sandbox), storedBefore);
}

// QImage can draw and encode without a GUI application, so the test runs where there is no
// display.
QTEST_GUILESS_MAIN(TestSandboxMedicalFile)
#include "tst_sandbox_medicalfile.moc"

// The emergency ID's pure rules: the reader of the record, the split of its
// free-text lists, the body that saves it, and the health pass with its
// machine-readable text.
#include "features/emergency/EmergencyRecord.h"
#include "features/emergency/HealthPass.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace qelora;
using Json = json::Json;

namespace {

// The first seven parameters are all strings, so two swapped arguments still compile and only show
// up as a failing row. They follow the order in which the body sets the fields, with the donor
// flag between the relation and the notes.
EmergencyRecord record(const QString &bloodGroup, const QString &allergies, const QString &conditions,
                       const QString &meds, const QString &contactName, const QString &contactPhone,
                       const QString &relation, bool donor, const QString &notes)
{
    EmergencyRecord r;
    r.bloodGroup = bloodGroup;
    r.severeAllergies = allergies;
    r.chronicConditions = conditions;
    r.lifeSupportMeds = meds;
    r.contactName = contactName;
    r.contactPhone = contactPhone;
    r.contactRelation = relation;
    r.isOrganDonor = donor;
    r.criticalNotes = notes;
    return r;
}

// A record with every field at its default but the ones a row sets.
EmergencyRecord defaults()
{
    // The blood group's default is the text "UNKNOWN", not an empty one. The "empty object" and
    // "every key null" rows hold the reader to exactly these values.
    return record("UNKNOWN", "", "", "", "", "", "", false, "");
}

// Changes nothing but the flag, so a donor row also checks that the other eight fields stay at
// their defaults.
EmergencyRecord donor(bool isDonor)
{
    EmergencyRecord r = defaults();
    r.isOrganDonor = isDonor;
    return r;
}

// Sets only the four fields these tests give to makeHealthPass; the rest of UserProfile keeps what
// its default construction gives.
UserProfile profile(qint64 id, const QString &username, const QString &fullName, const QString &phone)
{
    UserProfile p;
    p.id = id;
    p.username = username;
    p.fullName = fullName;
    p.phone = phone;
    return p;
}

// 2026-12-16 09:05:03.120 on the local clock.
QDateTime issueTime()
{
    // Built without a time zone, so Qt takes it as local time. The expected texts can then hold
    // the same digits whatever zone the machine is set to.
    return QDateTime(QDate(2026, 12, 16), QTime(9, 5, 3, 120));
}

// The health pass of the known vector below.
//
// The expected JSON text was written out by hand from the pass's fields, then
// checked and hashed with Python 3, independently of the code under test:
//
//   import hashlib, json
//   text = <the text below, as a Python literal>
//   assert json.dumps(json.loads(text), ensure_ascii=False,
//                     separators=(',', ':')) == text
//   print(hashlib.sha256(text.encode('utf-8')).hexdigest()[:16])
//
// which printed 38271831aefb0e26; `sha256sum` over the same text written to
// a file (UTF-8, no trailing line break) gives the same first 16 digits.
// With "app" and "ver" swapped, the same computation printed
// fafac15fa94cd18d.
const char *vectorJson =
    R"({"app":"QELORA","ver":"1.0","pid":"PAT-42","name":"أحمد \"أبو سالم\"","phone":"0791234567",)"
    R"("bg":"O+","allergies":["Penicillin","سلفا"],"chronic":["سكري","C:\\notes"],"ice_phone":"",)"
    R"("donor":true,"ts":"2026-12-16T09:05:03.120045"})";
// Sixteen hexadecimal digits are the first eight bytes of the SHA-256 digest.
const char *vectorChecksum = "38271831aefb0e26";
const char *swappedJson =
    R"({"ver":"1.0","app":"QELORA","pid":"PAT-42","name":"أحمد \"أبو سالم\"","phone":"0791234567",)"
    R"("bg":"O+","allergies":["Penicillin","سلفا"],"chronic":["سكري","C:\\notes"],"ice_phone":"",)"
    R"("donor":true,"ts":"2026-12-16T09:05:03.120045"})";
const char *swappedChecksum = "fafac15fa94cd18d";

// The pass comes from raw inputs, not from finished fields, so the known vector covers the whole
// way from profile and record to text. The empty username gives "PAT-42", the 45 microseconds
// after 120 milliseconds give ".120045", and the empty contact phone stays empty because a record
// exists. The medicine, the contact's name and relation, and the prescription count 3 have no key
// in the expected JSON.
HealthPass vectorPass()
{
    // The allergies are cut at the Arabic comma and at the trailing hyphen, whose empty remainder
    // is dropped, which leaves two entries. The condition after the comma holds a single backslash
    // once C++ has read the literal; the raw string in vectorJson shows it doubled because JSON
    // escapes it.
    const EmergencyRecord r = record("O+", " Penicillin ، سلفا-", "سكري, C:\\notes", "Insulin", "سالم",
                                     "", "أخ", true, "");
    return makeHealthPass(profile(42, "", "أحمد \"أبو سالم\"", "0791234567"), r, 3, issueTime(), 45);
}

// Computes the checksum separately from encodeHealthPassPayload, so the frame test does not
// compare the encoder with itself. It takes UTF-8 bytes, and toHex gives lower-case digits, which
// the comparison depends on.
QByteArray checksumOf(const QByteArray &utf8)
{
    return QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot with the same name before the suffix, which then runs once per row. Renaming one of
// a pair without the other cuts the test off from its rows.
class TestEmergency : public QObject
{
    Q_OBJECT

private slots:
    void readRecord_data();
    void readRecord();
    void bloodGroups();
    void splitList_data();
    void splitList();
    void body_data();
    void body();
    void pass_data();
    void pass();
    void issuedAt_data();
    void issuedAt();
    void issuedAtSystemClock();
    void payloadKnownVector();
    void payloadFrame_data();
    void payloadFrame();
    void checksumCoversKeyOrder();
};

// Rows with readable set to false carry a default-constructed record merely to fill the column;
// readRecord does not compare it.
void TestEmergency::readRecord_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<EmergencyRecord>("expected");

    // Each field has a value of its own that differs from the default, so a reader that mixed up
    // two keys would fail here. The "id" key is extra: the result must still equal a record built
    // without one.
    QTest::newRow("every field") << QByteArray(R"({"id": 7, "blood_group": "AB-",
        "severe_allergies": "Penicillin، Sulfa", "chronic_conditions": "سكري",
        "current_life_support_meds": "Insulin", "emergency_contact_name": "سارة",
        "emergency_contact_phone": "0791112223", "emergency_contact_relation": "زوجة",
        "is_organ_donor": true, "critical_notes": "جهاز تنظيم ضربات القلب"})")
                                 << true
                                 << record("AB-", "Penicillin، Sulfa", "سكري", "Insulin", "سارة", "0791112223",
                                           "زوجة", true, "جهاز تنظيم ضربات القلب");
    QTest::newRow("empty object") << QByteArray("{}") << true << defaults();
    // An explicit null counts the same as a missing key, so the blood group becomes "UNKNOWN" and
    // not an empty text.
    QTest::newRow("every key null") << QByteArray(R"({"blood_group": null, "severe_allergies": null,
        "chronic_conditions": null, "current_life_support_meds": null, "emergency_contact_name": null,
        "emergency_contact_phone": null, "emergency_contact_relation": null, "is_organ_donor": null,
        "critical_notes": null})") << true << defaults();
    QTest::newRow("donor true") << QByteArray(R"({"is_organ_donor": true})") << true << donor(true);
    QTest::newRow("donor false") << QByteArray(R"({"is_organ_donor": false})") << true << donor(false);
    // Only the JSON value true makes a donor. The text "true" and the number 1 both give false,
    // and neither makes the record unreadable.
    QTest::newRow("donor text true") << QByteArray(R"({"is_organ_donor": "true"})") << true << donor(false);
    QTest::newRow("donor one") << QByteArray(R"({"is_organ_donor": 1})") << true << donor(false);
    // Scalars of another type are turned into text: 7 becomes "7" and 2.5 becomes "2.5". A false
    // in a text field becomes the word "false"; it is not taken as absent.
    QTest::newRow("numbers as text") << QByteArray(R"({"blood_group": 7, "emergency_contact_phone": 12,
        "critical_notes": 2.5, "severe_allergies": false})")
                                     << true << record("7", "false", "", "", "", "12", "", false, "2.5");
    // An empty text is a value that was given, so it does not fall back to "UNKNOWN" as null does.
    QTest::newRow("empty blood group kept") << QByteArray(R"({"blood_group": ""})") << true
                                            << record("", "", "", "", "", "", "", false, "");
    // When the top level is anything other than an object, the reader gives no record at all, not
    // a record of defaults. The callers can tell the two apart, and makeHealthPass treats them
    // differently.
    QTest::newRow("list") << QByteArray("[]") << false << EmergencyRecord();
    QTest::newRow("text") << QByteArray(R"("A+")") << false << EmergencyRecord();
    QTest::newRow("number") << QByteArray("12") << false << EmergencyRecord();
    QTest::newRow("null") << QByteArray("null") << false << EmergencyRecord();
}

void TestEmergency::readRecord()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, readable);
    QFETCH(EmergencyRecord, expected);
    const std::optional<EmergencyRecord> read = readEmergencyRecord(Json::parse(data.toStdString()));
    // QCOMPARE leaves the function when it fails, so the dereference below is not reached with an
    // empty optional.
    QCOMPARE(read.has_value(), readable);
    if (readable)
        QCOMPARE(*read, expected);
}

void TestEmergency::bloodGroups()
{
    // The comparison includes the order: each letter group has plus before minus, and "UNKNOWN"
    // comes last.
    QCOMPARE(bloodGroupCodes(),
             QStringList({"A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-", "UNKNOWN"}));
    // No translator is installed: the Arabic source text.
    QCOMPARE(bloodGroupLabel("UNKNOWN"), QString("غير معروفة"));
    // A real group's label is its code, unchanged; the label differs from the code for "UNKNOWN".
    QCOMPARE(bloodGroupLabel("AB-"), QString("AB-"));
    QCOMPARE(bloodGroupLabel("O+"), QString("O+"));
    // The record's own method must give the same label as the free function does for the code it
    // holds.
    QCOMPARE(defaults().bloodGroupLabelText(), QString("غير معروفة"));
}

void TestEmergency::splitList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    // The text is cut at the Arabic comma, the hyphen and both plain commas. The pieces are
    // trimmed, and the two empty ones after "Sulfa" are dropped, so three entries remain.
    QTest::newRow("every separator") << QString("Penicillin، Aspirin - Sulfa,,")
                                     << QStringList({"Penicillin", "Aspirin", "Sulfa"});
    QTest::newRow("one entry") << QString("  Penicillin  ") << QStringList({"Penicillin"});
    QTest::newRow("arabic comma") << QString("بنسلين،سلفا") << QStringList({"بنسلين", "سلفا"});
    // A hyphen separates without spaces around it, so a hyphenated word gives two entries.
    QTest::newRow("hyphen") << QString("Type-2 diabetes") << QStringList({"Type", "2 diabetes"});
    // Empty pieces are dropped at the start, between entries and at the end, so runs of mixed
    // separators still give just "a", "b" and "c".
    QTest::newRow("doubled separators") << QString(",,a,,،،b--c-,")
                                        << QStringList({"a", "b", "c"});
    // Trimming touches only the ends of an entry. The two spaces between "blood" and "pressure"
    // must survive.
    QTest::newRow("inner spaces kept") << QString("high blood  pressure , asthma")
                                       << QStringList({"high blood  pressure", "asthma"});
    // Tabs and line breaks are trimmed as white space; the cut here is made by the comma between
    // them.
    QTest::newRow("tabs and line breaks") << QString("\tasthma\n,\r\nsulfa ") << QStringList({"asthma", "sulfa"});
    // A text with nothing to keep gives an empty list, not a list with one empty entry.
    QTest::newRow("spaces only") << QString("   ") << QStringList();
    QTest::newRow("separators only") << QString(" , ، - ") << QStringList();
    QTest::newRow("empty") << QString() << QStringList();
    // The Arabic semicolon and a dash other than the hyphen-minus do not separate.
    QTest::newRow("other marks") << QString("a؛b–c") << QStringList({"a؛b–c"});
}

void TestEmergency::splitList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QCOMPARE(splitMedicalList(text), entries);
}

// The expected bodies are exact bytes, so the order of the keys is part of the rule: the notes
// come before the donor flag, although the record helper takes the flag first.
void TestEmergency::body_data()
{
    QTest::addColumn<EmergencyRecord>("edited");
    QTest::addColumn<QByteArray>("dumped");
    // Each text field has white space at an end, including a tab and a line break around the
    // Arabic condition, so a field left untrimmed in the body would show.
    QTest::newRow("trimmed, in order")
        << record(" A+ ", "  Penicillin ", "\tسكري\n", " Insulin", "سارة ", " 0791112223 ", " زوجة", true,
                  "  notes  ")
        << QByteArray(R"({"blood_group":"A+","severe_allergies":"Penicillin","chronic_conditions":"سكري",)"
                      R"("current_life_support_meds":"Insulin","emergency_contact_name":"سارة",)"
                      R"("emergency_contact_phone":"0791112223","emergency_contact_relation":"زوجة",)"
                      R"("critical_notes":"notes","is_organ_donor":true})");
    // Every key is sent even when there is nothing in it: empty texts as "" and not null, and the
    // donor flag as false and not left out.
    QTest::newRow("defaults")
        << defaults()
        << QByteArray(R"({"blood_group":"UNKNOWN","severe_allergies":"","chronic_conditions":"",)"
                      R"("current_life_support_meds":"","emergency_contact_name":"",)"
                      R"("emergency_contact_phone":"","emergency_contact_relation":"",)"
                      R"("critical_notes":"","is_organ_donor":false})");
    // A blank blood group is sent as "". The body trims but does not put "UNKNOWN" back, so the
    // default has to be in the record already.
    QTest::newRow("blanks become empty")
        << record("  ", " ", "\n", "", "", "   ", "", false, " \t ")
        << QByteArray(R"({"blood_group":"","severe_allergies":"","chronic_conditions":"",)"
                      R"("current_life_support_meds":"","emergency_contact_name":"",)"
                      R"("emergency_contact_phone":"","emergency_contact_relation":"",)"
                      R"("critical_notes":"","is_organ_donor":false})");
}

void TestEmergency::body()
{
    QFETCH(EmergencyRecord, edited);
    QFETCH(QByteArray, dumped);
    // dump() without arguments writes compact JSON, with no spaces after colons or commas, as the
    // expected texts have it.
    QCOMPARE(QByteArray::fromStdString(emergencyRecordBody(edited).dump()), dumped);
}

// Expected passes are copied from one another and then changed, so each row shows only what its
// case alters. A change to noRecord therefore reaches the rows built from it.
void TestEmergency::pass_data()
{
    QTest::addColumn<UserProfile>("user");
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<EmergencyRecord>("emergency");
    QTest::addColumn<int>("prescriptions");
    QTest::addColumn<HealthPass>("expected");

    const UserProfile named = profile(42, "ahmad.s", "أحمد سالم", "0791234567");
    const UserProfile unnamed = profile(42, "", "أحمد سالم", "0791234567");
    const EmergencyRecord full = record("B+", "Penicillin، Aspirin - Sulfa,,", "سكري , ربو", "Insulin", "سارة",
                                        "0791112223", "زوجة", true, "notes");

    // Without a record the blood group is "UNKNOWN", the lists are empty and the emergency phone
    // falls back to the patient's own number.
    HealthPass noRecord;
    noRecord.patientCode = "ahmad.s";
    noRecord.name = "أحمد سالم";
    noRecord.phone = "0791234567";
    noRecord.bloodGroup = "UNKNOWN";
    noRecord.icePhone = "0791234567";
    noRecord.isOrganDonor = false;
    noRecord.activePrescriptionCount = 0;
    // The pass test gives no microseconds, so the time ends after the three digits of the
    // milliseconds.
    noRecord.issuedAt = "2026-12-16T09:05:03.120";
    QTest::newRow("no record: the patient's own phone") << named << false << EmergencyRecord() << 0 << noRecord;

    // The record's free texts arrive as split lists: the allergies give three entries despite the
    // trailing commas, and the conditions give two. The contact's phone now replaces the patient's
    // own.
    HealthPass withRecord = noRecord;
    withRecord.bloodGroup = "B+";
    withRecord.allergies = {"Penicillin", "Aspirin", "Sulfa"};
    withRecord.chronicConditions = {"سكري", "ربو"};
    withRecord.icePhone = "0791112223";
    withRecord.isOrganDonor = true;
    withRecord.activePrescriptionCount = 4;
    QTest::newRow("record") << named << true << full << 4 << withRecord;

    HealthPass byId = withRecord;
    byId.patientCode = "PAT-42";
    QTest::newRow("no username: PAT-id") << unnamed << true << full << 4 << byId;

    // This id is 2^53 + 1, the first whole number a double cannot hold. If the id passed through a
    // double on its way to text, it would end in 992 instead of 993.
    HealthPass largeId = noRecord;
    largeId.patientCode = "PAT-9007199254740993";
    QTest::newRow("large id as an integer") << profile(9007199254740993LL, "", "أحمد سالم", "0791234567") << false
                                            << EmergencyRecord() << 0 << largeId;

    // The fallback to the patient's own phone depends on there being no record, not on the phone
    // being empty. A record without a contact phone leaves the emergency phone empty.
    EmergencyRecord noContact = full;
    noContact.contactPhone = "";
    noContact.isOrganDonor = false;
    HealthPass emptyIce = withRecord;
    emptyIce.icePhone = "";
    emptyIce.isOrganDonor = false;
    QTest::newRow("record without a contact phone") << named << true << noContact << 4 << emptyIce;

    // A record of defaults gives the same pass as no record except for the emergency phone, which
    // stays empty. The count 1 comes from the argument, not from the record.
    HealthPass defaultRecord = noRecord;
    defaultRecord.icePhone = "";
    defaultRecord.activePrescriptionCount = 1;
    QTest::newRow("record of defaults") << named << true << defaults() << 1 << defaultRecord;
}

void TestEmergency::pass()
{
    QFETCH(UserProfile, user);
    QFETCH(bool, hasRecord);
    QFETCH(EmergencyRecord, emergency);
    QFETCH(int, prescriptions);
    QFETCH(HealthPass, expected);
    // The table cannot leave a record out, so hasRecord decides whether the column's value is
    // passed on or replaced by an empty optional.
    const std::optional<EmergencyRecord> r = hasRecord ? std::optional(emergency) : std::nullopt;
    const HealthPass made = makeHealthPass(user, r, prescriptions, issueTime());
    QCOMPARE(made.patientCode, expected.patientCode);
    QCOMPARE(made.name, expected.name);
    QCOMPARE(made.phone, expected.phone);
    QCOMPARE(made.bloodGroup, expected.bloodGroup);
    QCOMPARE(made.allergies, expected.allergies);
    QCOMPARE(made.chronicConditions, expected.chronicConditions);
    QCOMPARE(made.icePhone, expected.icePhone);
    QCOMPARE(made.isOrganDonor, expected.isOrganDonor);
    QCOMPARE(made.activePrescriptionCount, expected.activePrescriptionCount);
    QCOMPARE(made.issuedAt, expected.issuedAt);
    // The comparisons above name the field that differs. This last one also covers whatever else
    // the equality operator compares.
    QCOMPARE(made, expected);
}

void TestEmergency::issuedAt_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<int>("microseconds");
    QTest::addColumn<QString>("text");
    // With zero microseconds the fraction has three digits; with any other value tested here it
    // has six.
    QTest::newRow("milliseconds only") << issueTime() << 0 << "2026-12-16T09:05:03.120";
    QTest::newRow("with microseconds") << issueTime() << 45 << "2026-12-16T09:05:03.120045";
    // The milliseconds are written even when they are zero, so the text is never shorter than this
    // form for a valid time.
    QTest::newRow("whole second") << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0)) << 0 << "2026-01-02T00:00:00.000";
    // The microseconds are padded to three digits: 7 after .000 gives ".000007", not ".0007".
    QTest::newRow("microseconds of a whole second")
        << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0)) << 7 << "2026-01-02T00:00:00.000007";
    // 999 milliseconds and 999 microseconds are joined as ".999999"; nothing is rounded up into
    // the next year.
    QTest::newRow("last instant") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)) << 999
                                  << "2026-12-31T23:59:59.999999";
    // The hour is on the 24-hour clock, and 5 milliseconds are padded to "005" before "100" is
    // added.
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 7, 4), QTime(17, 30, 9, 5)) << 100
                               << "2026-07-04T17:30:09.005100";
    // An invalid time gives an empty text rather than a partly filled one.
    QTest::newRow("invalid") << QDateTime() << 0 << "";
}

void TestEmergency::issuedAt()
{
    QFETCH(QDateTime, local);
    QFETCH(int, microseconds);
    QFETCH(QString, text);
    QCOMPARE(formatIssuedAt(local, microseconds), text);
}

void TestEmergency::issuedAtSystemClock()
{
    // The same local instant, as the system clock gives it, with 45 µs more.
    using namespace std::chrono;
    // The value is a whole number of milliseconds since the epoch, so the 45 microseconds added
    // below are its only finer part. Converting from local time here and back in formatIssuedAt
    // must return the same wall-clock digits.
    const system_clock::time_point at{milliseconds(issueTime().toMSecsSinceEpoch())};
    QCOMPARE(formatIssuedAt(at + microseconds(45)), QString("2026-12-16T09:05:03.120045"));
    QCOMPARE(formatIssuedAt(at), QString("2026-12-16T09:05:03.120"));
    const UserProfile user = profile(42, "", "أحمد سالم", "0791234567");
    // This overload takes no separate microseconds: they must be taken out of the time point and
    // reach the pass.
    QCOMPARE(makeHealthPass(user, std::nullopt, 0, at + microseconds(45)).issuedAt,
             QString("2026-12-16T09:05:03.120045"));
}

void TestEmergency::payloadKnownVector()
{
    const HealthPass pass = vectorPass();
    // The whole payload is compared: the prefix, the JSON text and the checksum, with one colon
    // between each.
    const QString expected = "QELORA:" + QString::fromUtf8(vectorJson) + ":" + vectorChecksum;
    QCOMPARE(encodeHealthPassPayload(pass), expected);
    // The method on the pass and the free function must give the same text.
    QCOMPARE(pass.payload(), expected);
}

void TestEmergency::payloadFrame_data()
{
    QTest::addColumn<HealthPass>("pass");
    QTest::newRow("known vector") << vectorPass();
    QTest::newRow("no record") << makeHealthPass(profile(7, "sara", "سارة", "0790000000"), std::nullopt, 0,
                                                 issueTime());
    // Starts from the known vector so that only the name differs. The name's own colons check that
    // the frame can still be cut, and its control characters must come back unchanged from the
    // JSON.
    HealthPass controls = vectorPass();
    // A hexadecimal escape takes in every hexadecimal digit that follows it, so the space after
    // each one is needed to end it.
    controls.name = "line\nbreak\ttab\x01 and \x7f and :colons:";
    QTest::newRow("control characters") << controls;
}

void TestEmergency::payloadFrame()
{
    QFETCH(HealthPass, pass);
    const QString payload = encodeHealthPassPayload(pass);
    QVERIFY(payload.startsWith("QELORA:"));
    // The JSON is full of colons, so only the first and the last mark the frame. The last one is
    // reliable because a hexadecimal checksum holds none.
    const qsizetype first = payload.indexOf(':');
    const qsizetype last = payload.lastIndexOf(':');
    QCOMPARE(first, 6);
    // With the first colon at 6, the middle starts at 7 and stops just before the last colon. It
    // is turned into UTF-8 because the checksum is over bytes, and an Arabic letter takes more
    // than one.
    const QByteArray middle = payload.sliced(first + 1, last - first - 1).toUtf8();
    const QString checksum = payload.sliced(last + 1);
    QCOMPARE(checksum.size(), 16);
    QCOMPARE(checksum, QString::fromLatin1(checksumOf(middle)));

    // The middle reads back as the pass, keys in their order.
    const Json object = Json::parse(middle.toStdString());
    // The keys are not in alphabetical order, so this check also fails if the JSON type sorts them
    // on parsing.
    std::vector<std::string> keys;
    for (const auto &item : object.items())
        keys.push_back(item.key());
    QCOMPARE(keys, (std::vector<std::string>{"app", "ver", "pid", "name", "phone", "bg", "allergies", "chronic",
                                             "ice_phone", "donor", "ts"}));
    QCOMPARE(object["app"], Json("QELORA"));
    QCOMPARE(object["ver"], Json("1.0"));
    QCOMPARE(QString::fromStdString(object["pid"].get<std::string>()), pass.patientCode);
    QCOMPARE(QString::fromStdString(object["name"].get<std::string>()), pass.name);
    QCOMPARE(QString::fromStdString(object["phone"].get<std::string>()), pass.phone);
    QCOMPARE(QString::fromStdString(object["bg"].get<std::string>()), pass.bloodGroup);
    QStringList allergies;
    for (const Json &entry : object["allergies"])
        allergies.append(QString::fromStdString(entry.get<std::string>()));
    QCOMPARE(allergies, pass.allergies);
    QStringList chronic;
    for (const Json &entry : object["chronic"])
        chronic.append(QString::fromStdString(entry.get<std::string>()));
    QCOMPARE(chronic, pass.chronicConditions);
    QCOMPARE(QString::fromStdString(object["ice_phone"].get<std::string>()), pass.icePhone);
    // Compared as JSON, so the text "true" or the number 1 would not pass for the boolean.
    QCOMPARE(object["donor"], Json(pass.isOrganDonor));
    QCOMPARE(QString::fromStdString(object["ts"].get<std::string>()), pass.issuedAt);
}

void TestEmergency::checksumCoversKeyOrder()
{
    // The checksum is over the exact text: the same object with two keys
    // swapped has another one.
    QCOMPARE(checksumOf(QByteArray(vectorJson)), QByteArray(vectorChecksum));
    QCOMPARE(checksumOf(QByteArray(swappedJson)), QByteArray(swappedChecksum));
    // Guards the constants themselves: if both held the same digits, the two checks above would
    // prove nothing about the order.
    QVERIFY(QByteArray(vectorChecksum) != QByteArray(swappedChecksum));
    // Parsing and dumping gives back the same text, with the keys in place and the Arabic letters
    // unescaped, so a checksum taken after such a round trip still matches.
    QCOMPARE(Json::parse(vectorJson).dump(), std::string(vectorJson));
}

// These rules need no window system, so the test runs on a core application without a GUI.
QTEST_GUILESS_MAIN(TestEmergency)
#include "tst_emergency.moc"

/*
 * Turns the server's family data into FamilyMember values with Arabic fallback texts, and builds
 * the labels, locations and request body that go with them. readFamilyMembers() reads a list by
 * applying readFamilyMember() to its entries; familyMemberBody() goes the other way, from entered
 * texts to JSON. Codes and labels are kept apart: the body carries the code, and the label
 * functions turn it into text for display.
 */
#include "features/family/FamilyMember.h"

#include <QCoreApplication>
#include <QUrl>

namespace qelora {

namespace {

// This has to equal the context in the QT_TRANSLATE_NOOP marks below. The marks decide where a
// text is filed for translation and this value where it is looked up, so a mismatch would leave
// the source text showing.
constexpr const char *context = "qelora::FamilyMember";

QString tr(const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QString defaultMemberName()
{
    return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "فرد من العائلة"));
}

QString defaultRelationLabel()
{
    return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "مكفول"));
}

QString defaultDossierName()
{
    return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "فرد العائلة"));
}

QString FamilyMember::subtitle() const
{
    // The age is text, not a number, so only an empty one counts as unknown.
    const QString ageText = age.isEmpty() ? tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "غير محدد"))
                                          : tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "%1 سنة")).arg(age);
    // Passing both texts to one arg() fills the markers in a single pass, so a "%2" inside the
    // relation label would not be taken for a marker.
    return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "%1 • العمر: %2")).arg(relationLabel, ageText);
}

QString FamilyMember::dossierLocation() const
{
    return dependantFileLocation(dependentId, fullName);
}

FamilyMember readFamilyMember(const json::ObjectReader &reader)
{
    FamilyMember member;
    member.dependentId = reader.text("dependent_id");
    member.fullName = reader.text("full_name", defaultMemberName());
    member.gender = reader.text("gender", QStringLiteral("M"));
    member.age = reader.text("age");
    member.relationLabel = reader.text("relation_display", defaultRelationLabel());
    return member;
}

std::optional<QList<FamilyMember>> readFamilyMembers(const json::Json &data)
{
    return json::readRecordList(data, readFamilyMember);
}

QString dependantFileLocation(const QString &dependentId, const QString &name)
{
    // Both parts are encoded, so a "/" in the id or an "&" in the name cannot change how the
    // location is split. The encoded bytes are plain ASCII, and fromLatin1 loses nothing.
    return QStringLiteral("/dependent-dossier/") + QString::fromLatin1(QUrl::toPercentEncoding(dependentId))
        + QStringLiteral("?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QStringList relationCodes()
{
    return {QStringLiteral("child"), QStringLiteral("spouse"), QStringLiteral("parent"), QStringLiteral("sibling"),
            QStringLiteral("other")};
}

// Each code in relationCodes() has a branch here. Another code comes back unchanged, so a newly
// added one shows as its raw code until it gets a label.
QString relationCodeLabel(const QString &code)
{
    if (code == u"child")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "طفل / ابن / ابنة (Child)"));
    if (code == u"spouse")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "زوج / زوجة (Spouse)"));
    if (code == u"parent")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "أب / أم (Parent)"));
    if (code == u"sibling")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "أخ / أخت (Sibling)"));
    if (code == u"other")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "مكفول / تابع آخر (Dependent)"));
    return code;
}

QStringList genderCodes()
{
    return {QStringLiteral("M"), QStringLiteral("F")};
}

QString genderCodeLabel(const QString &code)
{
    if (code == u"M")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "ذكر"));
    if (code == u"F")
        return tr(QT_TRANSLATE_NOOP("qelora::FamilyMember", "أنثى"));
    return code;
}

json::Json familyMemberBody(const QString &fullName, const QString &relationCode, const QString &genderCode,
                            const QString &age)
{
    // The name and the age lose their outer spaces, while the codes go out as given. The age is
    // sent as a string: " 7 " becomes "7", and an empty age is sent as "" rather than left out.
    json::Json body = json::Json::object();
    body["full_name"] = fullName.trimmed().toStdString();
    body["relation_type"] = relationCode.toStdString();
    body["gender"] = genderCode.toStdString();
    body["age"] = age.trimmed().toStdString();
    return body;
}

} // namespace qelora

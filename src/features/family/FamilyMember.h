#pragma once

#include "core/api/JsonRead.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// A relative the signed-in patient (the guardian) keeps in the family vault,
// as the server returns it. Values are taken in their text form.
struct FamilyMember
{
    Q_GADGET
    Q_PROPERTY(QString dependentId MEMBER dependentId)
    Q_PROPERTY(QString fullName MEMBER fullName)
    Q_PROPERTY(QString gender MEMBER gender)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString relationLabel MEMBER relationLabel)
    // Only the code "F" is female; any other code (also "f") shows as male.
    Q_PROPERTY(bool female READ isFemale)
    // "{relation} • العمر: {age} سنة", or "غير محدد" for an empty age.
    Q_PROPERTY(QString subtitle READ subtitle)
    // The dependant's file: "/dependent-dossier/{id}?name={name}".
    Q_PROPERTY(QString dossierLocation READ dossierLocation)
    QML_VALUE_TYPE(familyMember)

public:
    QString dependentId;
    QString fullName;
    QString gender = QStringLiteral("M");
    QString age;
    QString relationLabel;

    bool isFemale() const { return gender == u"F"; }
    QString subtitle() const;
    QString dossierLocation() const;

    bool operator==(const FamilyMember &) const = default;
};

// The defaults of missing values, in the installed language.
QString defaultMemberName();    // "فرد من العائلة"
QString defaultRelationLabel(); // "مكفول"
// The dependant's screen's name when its location has none.
QString defaultDossierName();   // "فرد العائلة"

FamilyMember readFamilyMember(const json::ObjectReader &reader);
// The "data" of the members' reply: a list of objects, or missing/null
// (empty). Nothing when it is anything else or an element is not an object.
std::optional<QList<FamilyMember>> readFamilyMembers(const json::Json &data);

// The location of a dependant's file: the id as a path segment and the name
// percent-encoded (UTF-8) as the query value "name".
QString dependantFileLocation(const QString &dependentId, const QString &name);

// The relation codes offered when adding, in the drop-down's order ("child"
// first, the default), and their labels.
QStringList relationCodes();
QString relationCodeLabel(const QString &code);
// The gender codes ("M" first, the default) and their labels.
QStringList genderCodes();
QString genderCodeLabel(const QString &code);

// The body of an add: {"full_name", "relation_type", "gender", "age"}, all
// texts, the name and the age trimmed.
json::Json familyMemberBody(const QString &fullName, const QString &relationCode, const QString &genderCode,
                            const QString &age);

} // namespace qelora

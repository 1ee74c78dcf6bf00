#pragma once

#include "core/api/JsonRead.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QUrl>

#include <optional>

namespace qelora {

// Whole numbers reach QML as double (a JavaScript number, exact to 2^53).

// The signed-in patient as the screens see it.
struct UserProfile
{
    Q_GADGET
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString fullName MEMBER fullName)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString gender MEMBER gender)
    Q_PROPERTY(QString nationalIdText READ nationalIdText)
    Q_PROPERTY(QString cityText READ cityText)
    Q_PROPERTY(QString profilePictureText READ profilePictureText)
    QML_VALUE_TYPE(userProfile)

public:
    qint64 id = 0;
    double idValue() const { return double(id); }
    QString username;
    QString fullName; // never empty after parsing
    QString phone;
    QString email;
    QString gender = QStringLiteral("M");
    std::optional<QString> nationalId;
    std::optional<QString> city;
    std::optional<QString> profilePicture; // a URL or a server-relative path

    QString nationalIdText() const { return nationalId.value_or(QString()); }
    QString cityText() const { return city.value_or(QString()); }
    QString profilePictureText() const { return profilePicture.value_or(QString()); }

    bool operator==(const UserProfile &) const = default;
};

// The name of a patient whose profile has none, in Arabic, marked for
// translation; translatedPlaceholderPatientName() gives it in the installed
// language when a profile is read (this is initialised before any translator
// is installed).
inline const QString placeholderPatientName = QStringLiteral(QT_TRANSLATE_NOOP("qelora::UserProfile", "مريض قيلورا"));
QString translatedPlaceholderPatientName();

// Reads a profile from whatever shape the server sends; never fails on
// missing keys. A nested "user" object fills what the top level lacks.
UserProfile parseUserProfile(const json::Json &object);

// A server media path as an absolute address below the base URL's origin and
// path; a full http(s) address is kept; blank gives none.
std::optional<QUrl> resolveMediaUrl(const QUrl &baseUrl, const std::optional<QString> &path);

inline std::optional<QUrl> pictureUrl(const UserProfile &profile, const QUrl &baseUrl)
{
    return resolveMediaUrl(baseUrl, profile.profilePicture);
}

} // namespace qelora

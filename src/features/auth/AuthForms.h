#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// The field rules of the sign-in and registration forms. Each returns the
// message shown under the field (Arabic in the sources, translated through the
// installed bundle), or an empty text when it is valid.
class AuthForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString loginPhoneError(const QString &phone);
    // A Yemeni mobile number, with or without the country code.
    Q_INVOKABLE static bool isValidMobile(const QString &phone);
    Q_INVOKABLE static QString loginPasswordError(const QString &password);
    Q_INVOKABLE static QString requiredError(const QString &text);
    Q_INVOKABLE static QString registrationPhoneError(const QString &phone);
    Q_INVOKABLE static QString registrationPasswordError(const QString &password);
    Q_INVOKABLE static QString confirmationError(const QString &confirmation);
    // The two passwords of the registration form differ.
    Q_INVOKABLE static bool passwordsDiffer(const QString &password, const QString &confirmation)
    {
        return password != confirmation;
    }
};

} // namespace qelora

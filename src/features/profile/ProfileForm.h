#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class Action;
class AuthService;
class StateContainer;

// The account screen's form: name, e-mail and city (filled from the signed-in
// patient when the form starts), a picked picture, and the optional password
// section. A refused save keeps every entry; a successful one clears the
// picture and the passwords and closes the section.
class ProfileForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY changed)
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY changed)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY changed)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY changed)
    // The password section is open.
    Q_PROPERTY(bool changePassword READ changePassword WRITE setChangePassword NOTIFY changed)
    Q_PROPERTY(bool currentHidden READ currentHidden WRITE setCurrentHidden NOTIFY changed)
    // Hides the new password and its confirmation together.
    Q_PROPERTY(bool newHidden READ newHidden WRITE setNewHidden NOTIFY changed)
    // The picked picture: its local path ("" for none), file name and URL.
    Q_PROPERTY(QString pickedPicture READ pickedPicture NOTIFY changed)
    Q_PROPERTY(QString pickedPictureName READ pickedPictureName NOTIFY changed)
    Q_PROPERTY(QUrl pickedPictureUrl READ pickedPictureUrl NOTIFY changed)
    // "يرجى كتابة الاسم" once a save was tried with an empty name.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(qelora::Action *action READ action CONSTANT)
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(QString fileFilterLabel READ fileFilterLabel CONSTANT)
    Q_PROPERTY(QList<QString> fileExtensions READ fileExtensions CONSTANT)

public:
    explicit ProfileForm(QObject *parent = nullptr);
    // Takes the service and fills the three data fields from its patient.
    void start(AuthService *auth);

    QString fullName() const { return m_fullName; }
    void setFullName(const QString &value) { set(m_fullName, value); }
    QString email() const { return m_email; }
    void setEmail(const QString &value) { set(m_email, value); }
    QString city() const { return m_city; }
    void setCity(const QString &value) { set(m_city, value); }
    QString currentPassword() const { return m_currentPassword; }
    void setCurrentPassword(const QString &value) { set(m_currentPassword, value); }
    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &value) { set(m_newPassword, value); }
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &value) { set(m_confirmPassword, value); }
    bool changePassword() const { return m_changePassword; }
    void setChangePassword(bool value) { set(m_changePassword, value); }
    bool currentHidden() const { return m_currentHidden; }
    void setCurrentHidden(bool value) { set(m_currentHidden, value); }
    bool newHidden() const { return m_newHidden; }
    void setNewHidden(bool value) { set(m_newHidden, value); }
    QString pickedPicture() const { return m_pickedPicture; }
    QString pickedPictureName() const;
    QUrl pickedPictureUrl() const;
    QString nameError() const;
    Action *action() const { return m_action; }
    bool isRunning() const;
    QString fileFilterLabel() const;
    QStringList fileExtensions() const;

    // The chooser's file (a local path); an empty path changes nothing.
    Q_INVOKABLE void pickPicture(const QString &path);
    // Checks the name and the new passwords, then sends the form. Returns
    // whether a request started; invalid / mismatch() stop before sending.
    Q_INVOKABLE bool save();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // The new password and its confirmation differ; nothing was sent.
    void mismatch();
    void saved();
    void refused(const QString &text);

private:
    template<typename T>
    void set(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }

    QPointer<AuthService> m_auth;
    Action *m_action;
    QString m_fullName;
    QString m_email;
    QString m_city;
    QString m_currentPassword;
    QString m_newPassword;
    QString m_confirmPassword;
    QString m_pickedPicture;
    bool m_changePassword = false;
    bool m_currentHidden = true;
    bool m_newHidden = true;
    bool m_validated = false;
};

} // namespace qelora

#pragma once

#include "core/state/RecordList.h"
#include "features/family/FamilyMember.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// The topic that the members' list follows: each successful add invalidates it.
inline const QString familyMembersTopic = QStringLiteral("family-members");

// The texts of a failed load and a refused add without the server's words.
QString familyMembersFailureText(); // "تعذر تحميل أفراد العائلة"
QString familyMemberAddFailureText(); // "تعذر إضافة فرد العائلة"

// The guardian's family members for the run
// (state.shared<FamilyMembersSource>()): GET "api/patient/family/" read by
// readFamilyMembers, in the server's order. Signed out it is the empty list
// without any request. A failure is the load's error with its Arabic text, so
// that a screen can tell it from a guardian without members and offer to try
// again; members() is then empty. Fetched again when the patient changes and
// after each add.
class FamilyMembersSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qelora::Load *load READ load CONSTANT)
    // The members as FamilyMember values (the selector of the vaccinations).
    Q_PROPERTY(QVariantList members READ memberList NOTIFY membersChanged)

public:
    explicit FamilyMembersSource(StateContainer &state);
    static FamilyMembersSource *create(QQmlEngine *qml, QJSEngine *js);

    ListLoad<FamilyMember> *membersLoad() const { return m_load; }
    Load *load() const { return m_load; }
    // The list read last while it is shown; empty otherwise.
    QList<FamilyMember> members() const;
    QVariantList memberList() const;

    Q_INVOKABLE void invalidate();

    // POST "api/patient/family/" with familyMemberBody(...) through `action`.
    // On "success" the list is invalidated and `done` gets true; any failure
    // (the server's "message", or "تعذر إضافة فرد العائلة") stays in the
    // action and `done` gets false. Returns whether the add started.
    bool addFamilyMember(Action &action, const QString &fullName, const QString &relationCode,
                         const QString &genderCode, const QString &age, std::function<void(bool)> done);

signals:
    void membersChanged();

private:
    StateContainer &m_state;
    ListLoad<FamilyMember> *m_load;
};

// The members in a list view, following the run's list. Roles: dependentId,
// fullName, gender, age, relationLabel, female, subtitle, dossierLocation,
// and "record", the whole FamilyMember.
class FamilyMembersModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FamilyMembersModel(QObject *parent = nullptr);
    explicit FamilyMembersModel(FamilyMembersSource &source, QObject *parent = nullptr);
    const QList<FamilyMember> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<FamilyMember, QString> m_rows;
};

// The add sheet's entries while it is open. Nothing is sent while the name,
// trimmed, is empty (nameMissing then tells the field); a refused add keeps
// every entry and tells why (failed(), with the server's words).
class FamilyMemberAdder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName MEMBER m_fullName NOTIFY changed)
    Q_PROPERTY(int relationIndex MEMBER m_relationIndex NOTIFY changed)
    Q_PROPERTY(int genderIndex MEMBER m_genderIndex NOTIFY changed)
    Q_PROPERTY(QString age MEMBER m_age NOTIFY changed)
    // The last press found the name empty.
    Q_PROPERTY(bool nameMissing READ nameMissing NOTIFY changed)
    Q_PROPERTY(QStringList relationLabels READ relationLabels CONSTANT)
    Q_PROPERTY(QStringList genderLabels READ genderLabels CONSTANT)
    // running, failed and the failure's Arabic text of the last add.
    Q_PROPERTY(qelora::Action *adding READ adding CONSTANT)

public:
    explicit FamilyMemberAdder(QObject *parent = nullptr);
    explicit FamilyMemberAdder(FamilyMembersSource &source, QObject *parent = nullptr);

    bool nameMissing() const { return m_nameMissing; }
    QStringList relationLabels() const;
    QStringList genderLabels() const;
    QString relationCode() const;
    QString genderCode() const;
    Action *adding() const { return m_adding; }

    // Sends the add; false (and nothing sent) while the trimmed name is
    // empty or an add runs. Its end is told by added() or failed().
    Q_INVOKABLE bool submit();

signals:
    void changed();
    void added();
    void failed(const QString &text);

private:
    FamilyMembersSource *source() const;

    QPointer<FamilyMembersSource> m_source;
    Action *m_adding;
    QString m_fullName;
    int m_relationIndex = 0;
    int m_genderIndex = 0;
    QString m_age;
    bool m_nameMissing = false;
};

} // namespace qelora

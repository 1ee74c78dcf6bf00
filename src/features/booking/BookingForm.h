#pragma once

#include "core/state/Load.h"
#include "features/appointments/Appointment.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class Action;
class StateContainer;

// The booking form: a doctor, a date from today to 60 days ahead, one of
// that day's free times, and the patient's name, mobile number and
// complaint. The field messages show once the patient has tried to submit.
// A signed-in patient's name and phone are filled in when the form starts.
class BookingForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The chosen doctor; 0 while none is chosen.
    Q_PROPERTY(double doctorId READ doctorIdNumber WRITE setDoctorIdNumber NOTIFY doctorIdChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QDate firstDate READ firstDate NOTIFY started)
    Q_PROPERTY(QDate lastDate READ lastDate NOTIFY started)
    // The same days at local noon, for the calendar in QML: a QDate reaches
    // JavaScript as midnight UTC, which is the day before west of Greenwich.
    Q_PROPERTY(QDateTime dateAtNoon READ dateAtNoon NOTIFY dateChanged)
    Q_PROPERTY(QDateTime firstDateAtNoon READ firstDateAtNoon NOTIFY started)
    Q_PROPERTY(QDateTime lastDateAtNoon READ lastDateAtNoon NOTIFY started)
    // The chosen free time; empty while none is chosen.
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString complaint READ complaint WRITE setComplaint NOTIFY complaintChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY messagesChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY messagesChanged)
    // The free times of the chosen doctor on the chosen date (null without a doctor).
    Q_PROPERTY(qelora::Load *freeTimes READ freeTimes NOTIFY freeTimesChanged)
    Q_PROPERTY(QStringList times READ times NOTIFY freeTimesChanged)
    Q_PROPERTY(qelora::Action *action READ action CONSTANT)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    explicit BookingForm(QObject *parent = nullptr);
    ~BookingForm() override;

    // Starts the form over a container (QML forms start by themselves).
    void start(StateContainer &state);

    qint64 doctorId() const { return m_doctorId; }
    double doctorIdNumber() const { return double(m_doctorId); }
    void setDoctorIdNumber(double id) { setDoctorId(qint64(id)); }
    void setDoctorId(qint64 id);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QString dateText() const;
    QDate firstDate() const { return m_today; }
    QDate lastDate() const { return m_today.addDays(60); }
    QDateTime dateAtNoon() const { return QDateTime(date(), QTime(12, 0)); }
    QDateTime firstDateAtNoon() const { return QDateTime(firstDate(), QTime(12, 0)); }
    QDateTime lastDateAtNoon() const { return QDateTime(lastDate(), QTime(12, 0)); }
    QString time() const { return m_time; }
    void setTime(const QString &time);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString phone() const { return m_phone; }
    void setPhone(const QString &phone);
    QString complaint() const { return m_complaint; }
    void setComplaint(const QString &complaint);

    QString nameError() const;
    QString phoneError() const;
    Load *freeTimes() const;
    QStringList times() const;
    Action *action() const { return m_action; }
    bool canSubmit() const;

    // Shows the field messages; books when the fields are valid, a doctor
    // and a time are chosen and no booking is running.
    Q_INVOKABLE void submit();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void started();
    void doctorIdChanged();
    void dateChanged();
    void timeChanged();
    void nameChanged();
    void phoneChanged();
    void complaintChanged();
    void messagesChanged();
    void freeTimesChanged();
    void canSubmitChanged();
    // Something to choose first (a doctor, a time), as a short message.
    void incomplete(const QString &message);
    // Something the patient should know about a booking that was made (the
    // sign-in it came with could not be kept); sent just before booked().
    void noted(const QString &message);
    // The server booked the appointment.
    void booked(const qelora::Appointment &appointment);

private:
    void followFreeTimes();

    QPointer<StateContainer> m_state;
    Action *m_action;
    QDate m_today;
    qint64 m_doctorId = 0;
    QDate m_date;
    QString m_time;
    QString m_name;
    QString m_phone;
    QString m_complaint;
    bool m_validated = false;
    QPointer<LoadOf<QStringList>> m_freeTimes;
};

} // namespace qelora

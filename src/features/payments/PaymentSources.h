#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/RecordList.h"
#include "features/payments/PaymentRecords.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The clinics' payment accounts for the run (state.shared<PaymentMethodsSource>()),
// one cached list per clinic id: GET "api/clinics/{clinicId}/payment-methods/",
// read by readPaymentMethods. Any failure (a refusal, an unreadable reply, no
// connection) is the empty list: the screen then says the clinic has no
// active accounts, and never shows an error.
class PaymentMethodsSource : public QObject
{
    Q_OBJECT

public:
    explicit PaymentMethodsSource(StateContainer &state);

    ListLoad<PaymentMethod> *methods(const QString &clinicId);

private:
    StateContainer &m_state;
    LoadFamily<QString, ListLoad<PaymentMethod>> m_lists;
};

// The topic of one appointment's payment state: a sent payment notice
// invalidates it.
QString paymentStatusTopic(qint64 appointmentId);

// The state of each appointment's payment for the run
// (state.shared<PaymentStatusSource>()): GET
// "api/appointments/{appointmentId}/payment-status/", read by
// readPaymentStatusData. Any failure is the empty value (the banner hides).
// The patient's own data: empty while signed out, fetched again when the
// patient changes and when the appointment's topic is invalidated.
class PaymentStatusSource : public QObject
{
    Q_OBJECT

public:
    explicit PaymentStatusSource(StateContainer &state);

    LoadOf<PaymentStatus> *status(qint64 appointmentId);

private:
    StateContainer &m_state;
    LoadFamily<qint64, LoadOf<PaymentStatus>> m_loads;
};

// The accounts of one clinic for the screen: `PaymentMethodsModel { clinicId: "default" }`,
// in the server's order; fetched while the model exists. Roles: the
// properties of PaymentMethod (id, providerType, providerDisplay,
// accountName, accountNumber, bankName, instructions, isCashDesk,
// showsAccountNumber) and "record", the whole method.
class PaymentMethodsModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clinicId READ clinicId WRITE setClinicId NOTIFY clinicIdChanged)

public:
    explicit PaymentMethodsModel(QObject *parent = nullptr);
    PaymentMethodsModel(PaymentMethodsSource &source, const QString &clinicId, QObject *parent = nullptr);

    const QList<PaymentMethod> &records() const { return m_rows.records(); }
    QString clinicId() const { return m_clinicId; }
    void setClinicId(const QString &clinicId);

signals:
    void clinicIdChanged();

protected:
    void attach(StateContainer &state) override;

private:
    void follow();

    RecordRows<PaymentMethod, int> m_rows;
    QPointer<PaymentMethodsSource> m_source;
    QString m_clinicId = QStringLiteral("default");
};

// One appointment's payment state for the banner:
// `PaymentStatusView { appointmentId: page.appointmentId }`; fetched while
// this object exists.
class PaymentStatusView : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double appointmentId READ appointmentIdNumber WRITE setAppointmentIdNumber NOTIFY appointmentIdChanged)
    Q_PROPERTY(qelora::PaymentStatus status READ status NOTIFY changed)
    // The banner shows: the state is read and there is a payment.
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)

public:
    explicit PaymentStatusView(QObject *parent = nullptr);
    PaymentStatusView(PaymentStatusSource &source, qint64 appointmentId, QObject *parent = nullptr);
    ~PaymentStatusView() override;

    qint64 appointmentId() const { return m_appointmentId; }
    double appointmentIdNumber() const { return double(m_appointmentId); }
    void setAppointmentIdNumber(double id) { setAppointmentId(qint64(id)); }
    void setAppointmentId(qint64 id);
    PaymentStatus status() const;
    bool isShown() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void appointmentIdChanged();
    void changed();

private:
    void follow();

    QPointer<PaymentStatusSource> m_source;
    qint64 m_appointmentId = 0;
    QPointer<LoadOf<PaymentStatus>> m_load;
};

} // namespace qelora

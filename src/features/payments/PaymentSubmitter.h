#pragma once

#include "features/payments/PaymentRecords.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// The failure of a refused payment notice without the server's words:
// "تعذر إرسال سند السداد".
QString paymentSubmitFailureText();

// Sends payment notices for the run (state.shared<PaymentSubmitter>()), with
// one action state: idle, running, or failed with its failure.
class PaymentSubmitter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qelora::Action *state READ state CONSTANT)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit PaymentSubmitter(StateContainer &state);
    static PaymentSubmitter *create(QQmlEngine *qml, QJSEngine *js);

    Action *state() const { return m_action; }
    bool isRunning() const;

    // POST paymentForm(submission) to submitPaymentPath. On "success" the
    // state is idle, the appointment's payment state is invalidated and
    // `done` gets true; otherwise the failure (the envelope's "message", or
    // paymentSubmitFailureText()) stays in the state and `done` gets false.
    // Returns whether it started (not while another runs; `done` is not
    // called then).
    bool submitPayment(const PaymentSubmission &submission, std::function<void(bool)> done);

signals:
    void runningChanged();

private:
    StateContainer &m_state;
    Action *m_action;
};

// The payment screen's entries while it is open: the chosen account, the
// reference typed and the receipt picked. A refused notice leaves them as
// they are.
class FeePaymentForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double appointmentId READ appointmentIdNumber WRITE setAppointmentIdNumber NOTIFY changed)
    Q_PROPERTY(double fee READ fee WRITE setFee NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(qelora::PaymentMethod selectedMethod READ selectedMethod NOTIFY changed)
    // A transfer account is chosen: the receipt's section shows.
    Q_PROPERTY(bool needsReceipt READ needsReceipt NOTIFY changed)
    Q_PROPERTY(QString reference READ reference WRITE setReference NOTIFY changed)
    Q_PROPERTY(QString receiptPath READ receiptPath NOTIFY changed)
    Q_PROPERTY(bool receiptChosen READ receiptChosen NOTIFY changed)
    // The attach button: the picked file's name, or its invitation.
    Q_PROPERTY(QString receiptLabel READ receiptLabel NOTIFY changed)
    // "تأكيد السداد نقداً عند الحضور" for the cash desk, else "إرسال إشعار السداد للمراجعة".
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    // Why the last notice was refused, in the server's words ("" otherwise).
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(QString fileFilterLabel READ fileFilterLabel CONSTANT)
    Q_PROPERTY(QList<QString> fileExtensions READ fileExtensions CONSTANT)

public:
    explicit FeePaymentForm(QObject *parent = nullptr);
    explicit FeePaymentForm(PaymentSubmitter &submitter, QObject *parent = nullptr);

    qint64 appointmentId() const { return m_appointmentId; }
    double appointmentIdNumber() const { return double(m_appointmentId); }
    void setAppointmentIdNumber(double id);
    double fee() const { return m_fee; }
    void setFee(double fee);
    bool hasSelection() const { return m_selected.has_value(); }
    PaymentMethod selectedMethod() const { return m_selected.value_or(PaymentMethod()); }
    bool needsReceipt() const { return m_selected && !m_selected->isCashDesk(); }
    QString reference() const { return m_reference; }
    void setReference(const QString &reference);
    QString receiptPath() const { return m_receiptPath; }
    bool receiptChosen() const { return !m_receiptPath.isEmpty(); }
    QString receiptLabel() const;
    QString submitLabel() const;
    QString failure() const { return m_failure; }
    bool isRunning() const;
    QString fileFilterLabel() const;
    QStringList fileExtensions() const;

    // Chooses the account; a card is shown chosen when its id equals this one's.
    Q_INVOKABLE void select(const qelora::PaymentMethod &method);
    Q_INVOKABLE bool isSelected(const qelora::PaymentMethod &method) const;
    // The picker's file (a local path); an empty path changes nothing.
    Q_INVOKABLE void chooseReceipt(const QString &path);
    // The message that stops a notice before it is sent ("" when it may go):
    // no account chosen, or a transfer without its reference or receipt.
    QString validationMessage() const;
    // Checks the entries and sends the notice: invalid() with the message
    // and nothing sent, or later sent() / refused() with the failure's text.
    Q_INVOKABLE bool submit();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void invalid(const QString &message);
    void sent();
    void refused(const QString &text);

private:
    void setSubmitter(PaymentSubmitter *submitter);

    QPointer<PaymentSubmitter> m_submitter;
    qint64 m_appointmentId = 0;
    double m_fee = 5000;
    std::optional<PaymentMethod> m_selected;
    QString m_reference;
    QString m_receiptPath;
    QString m_failure;
};

} // namespace qelora

/*
 * Collects the entries of a payment notice, checks them and posts them. FeePaymentForm holds the
 * entries and turns them into a PaymentSubmission, which it hands to the PaymentSubmitter shared
 * through the StateContainer. The submitter's one Action admits a single request at a time, so
 * every form using it sees the same running state. A reply is reduced to an optional failure;
 * success also invalidates the appointment's payment status topic, and the callback then makes the
 * form emit sent() or refused().
 */
#include "features/payments/PaymentSubmitter.h"

#include "core/api/ApiClient.h"
#include "core/platform/FileChoice.h"
#include "core/state/Action.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"
#include "features/payments/PaymentSources.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

namespace {
// Must match the context literal in each QT_TRANSLATE_NOOP in this file, the form's texts
// included; otherwise the lookup finds no translation and shows the source text.
constexpr const char *kSubmitterContext = "qelora::PaymentSubmitter";

QString submitterText(const char *source)
{
    return QCoreApplication::translate(kSubmitterContext, source);
}
} // namespace

QString paymentSubmitFailureText()
{
    return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "تعذر إرسال سند السداد"));
}

PaymentSubmitter::PaymentSubmitter(StateContainer &state) : m_state(state), m_action(new Action(this))
{
    connect(m_action, &Action::stateChanged, this, &PaymentSubmitter::runningChanged);
}

PaymentSubmitter *PaymentSubmitter::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    PaymentSubmitter *submitter = state->shared<PaymentSubmitter>();
    // The container shares this object with C++ code, so the QML engine must not take ownership
    // and delete it along with itself.
    QJSEngine::setObjectOwnership(submitter, QJSEngine::CppOwnership);
    return submitter;
}

bool PaymentSubmitter::isRunning() const
{
    return m_action->isRunning();
}

bool PaymentSubmitter::submitPayment(const PaymentSubmission &submission, std::function<void(bool)> done)
{
    StateContainer *state = &m_state;
    // The form and the id are taken out of the submission now, because the lambda outlives this
    // call and must not refer to the caller's object.
    const MultipartForm form = paymentForm(submission);
    const qint64 appointmentId = submission.appointmentId;
    return m_action->run([state, form, appointmentId, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(submitPaymentPath(appointmentId), form);
        call->onFinished(context, [state, appointmentId, done, finish](const ApiCall &finished) {
            std::optional<Failure> failure;
            // Three outcomes: the call itself failed, the call went through but its envelope is
            // not a success, or the notice was accepted. Only the last one leaves failure empty
            // and invalidates the status.
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), paymentSubmitFailureText());
            else
                state->invalidation().invalidate(paymentStatusTopic(appointmentId));
            // The action is finished before the callback runs, because FeePaymentForm reads the
            // error text from the action's state inside that callback.
            finish(failure);
            if (done)
                done(!failure);
        });
    });
}

FeePaymentForm::FeePaymentForm(QObject *parent) : QObject(parent) {}

FeePaymentForm::FeePaymentForm(PaymentSubmitter &submitter, QObject *parent) : QObject(parent)
{
    setSubmitter(&submitter);
}

void FeePaymentForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        setSubmitter(state->shared<PaymentSubmitter>());
}

void FeePaymentForm::setSubmitter(PaymentSubmitter *submitter)
{
    // Drops the previous submitter's connection so that its running changes no longer reach this
    // form.
    if (m_submitter)
        disconnect(m_submitter, nullptr, this, nullptr);
    m_submitter = submitter;
    if (m_submitter)
        connect(m_submitter, &PaymentSubmitter::runningChanged, this, &FeePaymentForm::changed);
    emit changed();
}

void FeePaymentForm::setAppointmentIdNumber(double id)
{
    // Compared after conversion, which cuts off any fraction: with 7 stored, 7.9 also becomes 7
    // and nothing is emitted.
    if (qint64(id) == m_appointmentId)
        return;
    m_appointmentId = qint64(id);
    emit changed();
}

void FeePaymentForm::setFee(double fee)
{
    if (fee == m_fee)
        return;
    m_fee = fee;
    emit changed();
}

void FeePaymentForm::setReference(const QString &reference)
{
    if (reference == m_reference)
        return;
    m_reference = reference;
    emit changed();
}

QString FeePaymentForm::receiptLabel() const
{
    if (m_receiptPath.isEmpty())
        return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "إرفاق صورة سند الإيداع أو لقطة الشاشة *"));
    return fileDisplayName(m_receiptPath);
}

QString FeePaymentForm::submitLabel() const
{
    // With nothing chosen yet, the label is the transfer one.
    if (m_selected && m_selected->isCashDesk())
        return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "تأكيد السداد نقداً عند الحضور"));
    return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "إرسال إشعار السداد للمراجعة"));
}

bool FeePaymentForm::isRunning() const
{
    return m_submitter && m_submitter->isRunning();
}

QString FeePaymentForm::fileFilterLabel() const
{
    return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "صورة السند"));
}

QStringList FeePaymentForm::fileExtensions() const
{
    return {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("pdf")};
}

void FeePaymentForm::select(const PaymentMethod &method)
{
    // Only the method is replaced; a reference or receipt entered earlier stays when the user
    // switches accounts.
    m_selected = method;
    emit changed();
}

bool FeePaymentForm::isSelected(const PaymentMethod &method) const
{
    return m_selected && m_selected->id == method.id;
}

void FeePaymentForm::chooseReceipt(const QString &path)
{
    if (path.isEmpty())
        return;
    m_receiptPath = path;
    emit changed();
}

QString FeePaymentForm::validationMessage() const
{
    if (!m_selected)
        return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "يرجى اختيار طريقة الدفع أو البنك"));
    // The cash desk needs neither entry, while a transfer needs both. A reference made only of
    // spaces counts as missing.
    if (!m_selected->isCashDesk() && (m_reference.trimmed().isEmpty() || m_receiptPath.isEmpty()))
        return submitterText(QT_TRANSLATE_NOOP("qelora::PaymentSubmitter", "يرجى إدخال رقم الإشعار/الحوالة وإرفاق صورة السند"));
    return {};
}

bool FeePaymentForm::submit()
{
    // Tested before the entries, so a second press during a request returns false quietly and
    // emits no invalid().
    if (!m_submitter || m_submitter->isRunning())
        return false;
    const QString message = validationMessage();
    if (!message.isEmpty()) {
        emit invalid(message);
        return false;
    }
    PaymentSubmission submission;
    submission.appointmentId = m_appointmentId;
    // An id below 1 is not copied and methodId keeps its default; the method is then described by
    // providerType alone.
    if (m_selected->id >= 1)
        submission.methodId = m_selected->id;
    submission.providerType = m_selected->providerType;
    submission.receiptPath = m_receiptPath;
    submission.reference = m_reference;
    submission.amount = m_fee;
    // The screen may close before the reply comes. The request still completes in the submitter,
    // and the callback then finds self null and does nothing.
    QPointer<FeePaymentForm> self(this);
    PaymentSubmitter *submitter = m_submitter;
    const bool started = submitter->submitPayment(submission, [self, submitter](bool ok) {
        if (!self)
            return;
        if (ok) {
            self->m_failure.clear();
            emit self->changed();
            emit self->sent();
        } else {
            self->m_failure = submitter->state()->errorText();
            emit self->changed();
            emit self->refused(self->m_failure);
        }
    });
    // A new attempt removes the previous refusal from the screen. If nothing started, the old text
    // stays.
    if (started && !m_failure.isEmpty()) {
        m_failure.clear();
        emit changed();
    }
    return started;
}

} // namespace qelora

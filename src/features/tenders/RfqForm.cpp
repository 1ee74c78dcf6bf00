/*
 * Sends what the form holds to the server as one POST and brings the result back to the form.
 * submit() finds the publisher, checks the sign-in and hands over body(); the publisher runs the
 * call inside its Action, and that Action's state feeds each connected form's `running`. A success
 * invalidates rfqRequestsTopic, while a failure's text goes through the Action into the form's
 * `failure`.
 */
#include "features/tenders/RfqForm.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"
#include "features/tenders/RfqRequests.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

QString rfqPublishFailureText()
{
    return QCoreApplication::translate("qelora::RfqPublisher",
                                       QT_TRANSLATE_NOOP("qelora::RfqPublisher", "تعذر نشر الطلب، حاول مرة أخرى"));
}

QString rfqSignInText()
{
    return QCoreApplication::translate("qelora::RfqPublisher",
                                       QT_TRANSLATE_NOOP("qelora::RfqPublisher", "سجل الدخول لنشر طلبك لشبكة الموردين"));
}

RfqPublisher::RfqPublisher(StateContainer &state) : m_state(state), m_publishing(new Action(this)) {}

RfqPublisher *RfqPublisher::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    RfqPublisher *publisher = state->shared<RfqPublisher>();
    // The publisher comes from the state container, so the QML engine must not take it over: it
    // would otherwise own, and delete, the object a singleton's create() returns.
    QJSEngine::setObjectOwnership(publisher, QJSEngine::CppOwnership);
    return publisher;
}

bool RfqPublisher::isSignedIn() const
{
    return m_state.auth()->isAuthenticated();
}

bool RfqPublisher::publish(const json::Json &body, std::function<void(bool)> done)
{
    if (!isSignedIn())
        return false;
    StateContainer *state = &m_state;
    return m_publishing->run([state, body, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(QStringLiteral("commerce/api/tenders/rfq/"), body);
        call->onFinished(context, [state, done, finish](const ApiCall &finished) {
            // Stays empty only on success. A reply can arrive and still be a failure, when its
            // envelope does not say success; both finish() and done() are told from this one
            // value.
            std::optional<Failure> failure;
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), rfqPublishFailureText());
            else
                state->invalidation().invalidate(rfqRequestsTopic);
            // Goes before done(): the callback of RfqForm::submit() reads errorText() from this
            // same Action.
            finish(failure);
            if (done)
                done(!failure);
        });
    });
}

RfqForm::RfqForm(QObject *parent) : QObject(parent) {}

RfqForm::RfqForm(RfqPublisher &publisher, QObject *parent) : QObject(parent), m_publisher(&publisher)
{
    connect(publisher.publishing(), &Action::stateChanged, this, &RfqForm::runningChanged);
}

RfqPublisher *RfqForm::publisher()
{
    // A form made without a publisher looks for one on its first submit(), and isRunning() is
    // false until then. When no container is found nothing is kept, so the next call looks again.
    if (!m_publisher) {
        StateContainer *state = StateContainer::of(this);
        if (!state)
            return nullptr;
        m_publisher = state->shared<RfqPublisher>();
        connect(m_publisher->publishing(), &Action::stateChanged, this, &RfqForm::runningChanged);
    }
    return m_publisher;
}

bool RfqForm::isRunning() const
{
    return m_publisher && m_publisher->publishing()->isRunning();
}

RfqEntry RfqForm::entry() const
{
    return RfqEntry{m_title, m_quantity, m_destination, m_specifications};
}

void RfqForm::setFailure(const QString &text)
{
    if (text == m_failure)
        return;
    m_failure = text;
    emit failureChanged();
}

bool RfqForm::submit()
{
    RfqPublisher *publisher = this->publisher();
    if (!publisher)
        return false;
    if (!publisher->isSignedIn()) {
        emit signInNeeded();
        return false;
    }
    // The form can be closed before the reply arrives; the guarded pointer then turns null and the
    // result is dropped.
    QPointer<RfqForm> self(this);
    const bool started = publisher->publish(body(), [self, publisher](bool ok) {
        if (!self)
            return;
        if (ok) {
            emit self->published();
        } else {
            // Set before refused(), so that a handler reading `failure` finds the same text.
            self->setFailure(publisher->publishing()->errorText());
            emit self->refused(self->m_failure);
        }
    });
    // Cleared only when a publication has started: a submit() turned down because another is
    // running leaves the present text alone.
    if (started)
        setFailure(QString());
    return started;
}

} // namespace qelora

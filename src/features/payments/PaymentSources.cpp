/*
 * Fetches and caches the payment accounts of each clinic and the payment state of each
 * appointment, and presents them to QML. The two sources keep a family of loads keyed by id and
 * build a load through the factory lambda given to the family. The model and the view hold only a
 * guarded pointer to a source and re-point themselves in follow() whenever the source or the id
 * changes. Failures never surface as errors here, because both fetchers fall back to an empty
 * value.
 */
#include "features/payments/PaymentSources.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

namespace qelora {

PaymentMethodsSource::PaymentMethodsSource(StateContainer &state)
    : m_state(state),
      m_lists([this](const QString &clinicId) {
          using Page = RecordPage<PaymentMethod>;
          return new ListLoad<PaymentMethod>(
              envelopeFetcher<Page>(
                  &m_state.api(), QStringLiteral("api/clinics/%1/payment-methods/").arg(clinicId), {},
                  [](const json::Json &data) -> std::optional<Page> {
                      // An unreadable reply becomes nullopt rather than an empty page, which
                      // leaves the choice of result to the failure policy below.
                      if (auto methods = readPaymentMethods(data))
                          return Page{std::move(*methods), 0};
                      return std::nullopt;
                  },
                  FailurePolicy<Page>::fallbackOnFailure(Page())),
              Page(), this);
      })
{
}

ListLoad<PaymentMethod> *PaymentMethodsSource::methods(const QString &clinicId)
{
    return m_lists.get(clinicId);
}

QString paymentStatusTopic(qint64 appointmentId)
{
    return QStringLiteral("payment-status/%1").arg(appointmentId);
}

PaymentStatusSource::PaymentStatusSource(StateContainer &state)
    : m_state(state),
      m_loads([this](const qint64 &appointmentId) {
          auto *load = new LoadOf<PaymentStatus>(
              envelopeFetcher<PaymentStatus>(
                  &m_state.api(), QStringLiteral("api/appointments/%1/payment-status/").arg(appointmentId), {},
                  readPaymentStatusData, FailurePolicy<PaymentStatus>::fallbackOnFailure(emptyPaymentStatus())),
              emptyPaymentStatus(), this);
          load->belongsToPatient(m_state.auth());
          // Ties the load to the same topic string PaymentSubmitter invalidates after a notice is
          // accepted, "payment-status/7" for appointment 7. Both sides must build it with
          // paymentStatusTopic, or the refresh is lost.
          m_state.invalidation().follow(load, paymentStatusTopic(appointmentId));
          return load;
      })
{
}

LoadOf<PaymentStatus> *PaymentStatusSource::status(qint64 appointmentId)
{
    return m_loads.get(appointmentId);
}

PaymentMethodsModel::PaymentMethodsModel(QObject *parent)
    : RecordListModel(PaymentMethod::staticMetaObject, parent),
      m_rows(*this, [](const PaymentMethod &method) { return method.position; })
{
    setRows(&m_rows);
}

PaymentMethodsModel::PaymentMethodsModel(PaymentMethodsSource &source, const QString &clinicId, QObject *parent)
    : PaymentMethodsModel(parent)
{
    m_source = &source;
    // Assigned directly because setClinicId would return early for "default", the initial value,
    // and the rows would never get a source.
    m_clinicId = clinicId;
    follow();
}

void PaymentMethodsModel::attach(StateContainer &state)
{
    m_source = state.shared<PaymentMethodsSource>();
    follow();
}

void PaymentMethodsModel::setClinicId(const QString &clinicId)
{
    if (clinicId == m_clinicId)
        return;
    m_clinicId = clinicId;
    emit clinicIdChanged();
    follow();
}

void PaymentMethodsModel::follow()
{
    // Without a source the id is only remembered; attach() calls this again and picks it up.
    if (m_source)
        m_rows.setSource(m_source->methods(m_clinicId));
}

PaymentStatusView::PaymentStatusView(QObject *parent) : QObject(parent) {}

PaymentStatusView::PaymentStatusView(PaymentStatusSource &source, qint64 appointmentId, QObject *parent)
    : QObject(parent), m_source(&source), m_appointmentId(appointmentId)
{
    follow();
}

PaymentStatusView::~PaymentStatusView()
{
    // Balances the watch() made in follow(). The guarded pointer is null if the load was destroyed
    // first.
    if (m_load)
        m_load->unwatch();
}

void PaymentStatusView::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this)) {
        m_source = state->shared<PaymentStatusSource>();
        follow();
    }
}

void PaymentStatusView::setAppointmentId(qint64 id)
{
    if (id == m_appointmentId)
        return;
    m_appointmentId = id;
    follow();
    emit appointmentIdChanged();
    emit changed();
}

void PaymentStatusView::follow()
{
    // Ids of 0 or less, including the initial 0, give no load, so nothing is requested until a
    // real appointment is set.
    LoadOf<PaymentStatus> *next = m_source && m_appointmentId > 0 ? m_source->status(m_appointmentId) : nullptr;
    if (next == m_load)
        return;
    if (m_load) {
        // The old load is silenced before it is released, and each watch() gets exactly one
        // unwatch().
        disconnect(m_load, nullptr, this, nullptr);
        m_load->unwatch();
    }
    m_load = next;
    if (m_load) {
        // Connected before watch() so that a state change caused by watching is not missed.
        connect(m_load, &Load::stateChanged, this, &PaymentStatusView::changed);
        m_load->watch();
    }
    emit changed();
}

PaymentStatus PaymentStatusView::status() const
{
    return m_load ? m_load->value() : emptyPaymentStatus();
}

bool PaymentStatusView::isShown() const
{
    // Nothing while loading: a refreshed state replaces the banner when it comes.
    return m_load && m_load->isReady() && m_load->value().hasPayment;
}

} // namespace qelora

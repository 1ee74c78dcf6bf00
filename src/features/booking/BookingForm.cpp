/*
 * Keeps the booking form's choices and follows the free times that match them. A change of doctor
 * or date clears the chosen time and moves the form to another load from BookingSlots, watching
 * the new one and releasing the old. submit checks the text fields first, then doctor and time,
 * and hands a request to bookAppointment inside the action. Before start there is no container, so
 * no times are loaded and nothing can be submitted.
 */
#include "features/booking/BookingForm.h"

#include "core/session/AuthService.h"
#include "core/session/PhoneRules.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "core/ui/Format.h"
#include "features/booking/Booking.h"
#include "features/booking/BookingSlots.h"

namespace qelora {

BookingForm::BookingForm(QObject *parent) : QObject(parent), m_action(new Action(this))
{
    m_today = QDate::currentDate();
    m_date = m_today.addDays(1);
    connect(m_action, &Action::stateChanged, this, &BookingForm::canSubmitChanged);
}

BookingForm::~BookingForm()
{
    // Balances the watch made in followFreeTimes; the load is not the form's own and may be used
    // after it.
    if (m_freeTimes)
        m_freeTimes->unwatch();
}

void BookingForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(*state);
}

void BookingForm::start(StateContainer &state)
{
    m_state = &state;
    m_today = state.clock().now().date();
    m_date = m_today.addDays(1);
    if (const auto &user = state.auth()->state().user()) {
        setName(user->fullName);
        setPhone(user->phone);
    }
    // The first and last date are derived from m_today and have this signal as their notifier.
    emit started();
    emit dateChanged();
    // A doctor set before start found no container and so got no load; this call catches up.
    followFreeTimes();
}

void BookingForm::setDoctorId(qint64 id)
{
    if (id == m_doctorId)
        return;
    m_doctorId = id;
    emit doctorIdChanged();
    // The old time was picked from another doctor's list and may not be free with this one.
    setTime({});
    followFreeTimes();
}

void BookingForm::setDate(const QDate &date)
{
    // An invalid date is ignored, so the form keeps the last valid one.
    if (date == m_date || !date.isValid())
        return;
    m_date = date;
    emit dateChanged();
    setTime({});
    followFreeTimes();
}

QString BookingForm::dateText() const
{
    return arabicLongDate(m_date);
}

void BookingForm::setTime(const QString &time)
{
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged();
}

void BookingForm::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    emit messagesChanged();
}

void BookingForm::setPhone(const QString &phone)
{
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit phoneChanged();
    emit messagesChanged();
}

void BookingForm::setComplaint(const QString &complaint)
{
    if (complaint == m_complaint)
        return;
    m_complaint = complaint;
    emit complaintChanged();
}

QString BookingForm::nameError() const
{
    if (!m_validated)
        return {};
    return m_name.trimmed().isEmpty() ? tr("يرجى إدخال اسم المريض") : QString();
}

QString BookingForm::phoneError() const
{
    if (!m_validated)
        return {};
    const QString phone = m_phone.trimmed();
    if (phone.isEmpty())
        return tr("يرجى إدخال رقم الهاتف");
    if (!isValidYemeniMobile(phone))
        return tr("يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)");
    return {};
}

Load *BookingForm::freeTimes() const
{
    return m_freeTimes;
}

QStringList BookingForm::times() const
{
    // Empty while the load is not ready, which looks the same as a day without free times;
    // freeTimes tells the two apart.
    return m_freeTimes && m_freeTimes->isReady() ? m_freeTimes->value() : QStringList();
}

bool BookingForm::canSubmit() const
{
    return m_state && !m_action->isRunning();
}

// Gives the form the load for its current doctor and date, or none without a container or a
// positive id. Each watch is paired with one unwatch, here or in the destructor.
void BookingForm::followFreeTimes()
{
    LoadOf<QStringList> *next = m_state && m_doctorId > 0
                                    ? m_state->shared<BookingSlots>()->slotsFor(m_date.toString(Qt::ISODate), m_doctorId)
                                    : nullptr;
    // The same load again needs no work; a second watch would upset that pairing.
    if (next == m_freeTimes)
        return;
    if (m_freeTimes) {
        disconnect(m_freeTimes, nullptr, this, nullptr);
        m_freeTimes->unwatch();
    }
    m_freeTimes = next;
    if (m_freeTimes) {
        // Connected before watching, so a state change caused by the watch itself is heard.
        connect(m_freeTimes, &Load::stateChanged, this, &BookingForm::freeTimesChanged);
        m_freeTimes->watch();
    }
    emit freeTimesChanged();
}

void BookingForm::submit()
{
    m_validated = true;
    emit messagesChanged();
    // The message getters return empty until m_validated is true, so this test relies on the flag
    // set above.
    if (!canSubmit() || !nameError().isEmpty() || !phoneError().isEmpty())
        return;
    // Doctor and time have no message under a field, so the first one missing is reported through
    // incomplete, doctor before time.
    if (m_doctorId <= 0) {
        emit incomplete(tr("يرجى اختيار الطبيب المعالج"));
        return;
    }
    if (m_time.isEmpty()) {
        emit incomplete(tr("يرجى تحديد وقت الموعد من الأوقات المتاحة"));
        return;
    }
    // A snapshot of the form: later edits don't alter the booking under way. The phone is trimmed
    // before it is normalized, the same text that phoneError checked.
    const BookingRequest request{.chiefComplaint = m_complaint.trimmed(),
                                 .date = m_date.toString(Qt::ISODate),
                                 .doctorId = m_doctorId,
                                 .patientName = m_name.trimmed(),
                                 .patientPhone = normalizePhone(m_phone.trimmed()),
                                 .time = m_time};
    StateContainer *state = m_state;
    m_action->run([this, state, request](QObject *context, Action::Done done) {
        bookAppointment(*state, context, request, [this, done](BookingResult result) {
            if (auto *made = std::get_if<Booked>(&result)) {
                // The action is told of the success before the signals go out, so their handlers
                // run after it.
                done(std::nullopt);
                if (!made->note.isEmpty())
                    emit noted(made->note);
                emit booked(made->appointment);
            } else {
                done(std::get<Failure>(std::move(result)));
            }
        });
    });
}

} // namespace qelora

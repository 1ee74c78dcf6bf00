/*
 * Holds the state of a buy-now form: listing, quantity, delivery fields and the text of the last
 * failure. start() ties it to the container and to the marketplace's shared action, whose running
 * state it passes on as busy. Prices are computed on each read from the listing and the quantity,
 * not stored. open() and close() both move a counter on, and submit() remembers its value so that
 * the answer is matched to the opening it was sent from.
 */
#include "features/marketplace/CheckoutForm.h"

#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/CommerceActions.h"

#include <algorithm>
#include <limits>

namespace qelora {

CheckoutForm::CheckoutForm(QObject *parent) : QObject(parent) {}

void CheckoutForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(*state);
}

void CheckoutForm::start(StateContainer &state)
{
    m_state = &state;
    m_action = state.shared<CommerceActions>()->state();
    connect(m_action, &Action::stateChanged, this, &CheckoutForm::busyChanged);
    // The action was null until now, and its property shares this signal, so bindings must read
    // both again.
    emit busyChanged();
    fillFields();
}

void CheckoutForm::setListing(const Listing &listing)
{
    if (listing == m_listing)
        return;
    m_listing = listing;
    emit listingChanged();
    // The prices, their texts and canDecrease depend on the listing too but are announced by this
    // signal alone.
    emit quantityChanged();
}

double CheckoutForm::unitPrice() const
{
    return unitPriceFor(m_listing, m_quantity);
}

double CheckoutForm::total() const
{
    return unitPrice() * m_quantity;
}

QString CheckoutForm::totalText() const
{
    return amountText(total(), m_listing.currencyDisplay);
}

QString CheckoutForm::unitPriceText() const
{
    return amountText(unitPrice(), m_listing.currencyDisplay);
}

void CheckoutForm::setQuantity(int quantity)
{
    quantity = std::max(quantity, 1);
    if (quantity == m_quantity)
        return;
    m_quantity = quantity;
    emit quantityChanged();
}

void CheckoutForm::increase()
{
    // At the largest int, adding one would overflow, so the quantity stays there.
    if (m_quantity < std::numeric_limits<int>::max())
        setQuantity(m_quantity + 1);
}

void CheckoutForm::decrease()
{
    // With a minimum of 5, a quantity of 6 goes down to 5 and stops. A quantity already below the
    // minimum, such as 1, cannot go down either; setQuantity() itself knows only the floor of 1.
    if (canDecrease())
        setQuantity(m_quantity - 1);
}

void CheckoutForm::setAddress(const QString &address)
{
    if (address == m_address)
        return;
    m_address = address;
    emit addressChanged();
}

void CheckoutForm::setPhone(const QString &phone)
{
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit phoneChanged();
}

void CheckoutForm::setNotes(const QString &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    emit notesChanged();
}

Action *CheckoutForm::action() const
{
    return m_action;
}

bool CheckoutForm::busy() const
{
    return m_action && m_action->isRunning();
}

void CheckoutForm::setFailureText(const QString &text)
{
    if (text == m_failureText)
        return;
    m_failureText = text;
    emit failureTextChanged();
}

void CheckoutForm::open()
{
    // Counted even when the sheet is already open, because the fields are refilled and an earlier
    // answer no longer belongs to them.
    ++m_opening;
    fillFields();
    if (!m_open) {
        m_open = true;
        emit openChanged();
    }
}

void CheckoutForm::fillFields()
{
    std::optional<UserProfile> user;
    if (m_state)
        user = m_state->auth()->state().user();
    // A form without a container, a guest and a user without a city all end up with the default
    // address.
    const QString city = user ? user->cityText() : QString();
    setAddress(city.isEmpty() ? defaultAddress : city);
    setPhone(user ? user->phone : QString());
    setNotes({});
    setFailureText({});
}

void CheckoutForm::close()
{
    // If submit() noted 3, this makes the counter 4, and the late answer changes nothing in the
    // form.
    ++m_opening;
    if (m_open) {
        m_open = false;
        emit openChanged();
    }
}

void CheckoutForm::submit()
{
    if (!m_state || busy())
        return;
    const BuyNowRequest request{.deliveryAddress = m_address.trimmed(),
                                .deliveryPhone = m_phone.trimmed(),
                                .listingId = m_listing.id,
                                .customerNotes = m_notes.trimmed(),
                                .quantity = m_quantity};
    const quint64 opening = m_opening;
    // The answer may come after the form is destroyed; the guarded pointer then reads null and the
    // callback stops.
    QPointer<CheckoutForm> self(this);
    setFailureText({});
    m_state->shared<CommerceActions>()->buyNow(request, [self, opening](std::optional<MarketOrder> order) {
        if (!self)
            return;
        if (!order) {
            // The shared state holds the failure; the sheet keeps its own copy.
            if (self->m_action && opening == self->m_opening)
                self->setFailureText(self->m_action->errorText());
            return;
        }
        // Not after the sheet closed (or opened again) meanwhile.
        if (opening == self->m_opening)
            emit self->ordered(*order);
    });
}

} // namespace qelora

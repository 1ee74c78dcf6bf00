#pragma once

#include "features/marketplace/Listing.h"
#include "features/marketplace/MarketOrder.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class Action;
class StateContainer;

// The buy-now checkout of a listing's page. The quantity belongs to the page
// (it starts at 1, survives closing and reopening the sheet, and is not
// raised to the listing's minimum); the three fields are filled afresh each
// time the sheet opens (open(); a form made with the sheet fills them when
// it starts): the address with the patient's city or
// "صنعاء، اليمن", the phone with the patient's phone, the notes empty.
// submit() buys with the fields trimmed; a failure keeps the sheet open with
// the fields as typed, and its text stays in failureText for the sheet.
class CheckoutForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qelora::Listing listing READ listing WRITE setListing NOTIFY listingChanged)
    // At least 1; the page may keep it and hand it to a new form.
    Q_PROPERTY(int quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    // The minus button: only while the listing's minimum is below the quantity.
    Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY quantityChanged)
    // unitPriceFor(listing, quantity), and that times the quantity.
    Q_PROPERTY(double unitPrice READ unitPrice NOTIFY quantityChanged)
    Q_PROPERTY(double total READ total NOTIFY quantityChanged)
    // The total rounded, a blank and the listing's currency label.
    Q_PROPERTY(QString totalText READ totalText NOTIFY quantityChanged)
    Q_PROPERTY(QString unitPriceText READ unitPriceText NOTIFY quantityChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    // The sheet is open (between open() and close()).
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
    // A purchase is running (the shared action state of the marketplace).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The shared action state itself (running, failed, error).
    Q_PROPERTY(qelora::Action *action READ action NOTIFY busyChanged)
    // The Arabic text of this form's last failed purchase; empty after a new
    // try, a success or a new opening of the sheet.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)

public:
    static inline const QString defaultAddress = QStringLiteral("صنعاء، اليمن");

    explicit CheckoutForm(QObject *parent = nullptr);

    // Starts the form over a container (QML forms start by themselves).
    void start(StateContainer &state);

    Listing listing() const { return m_listing; }
    void setListing(const Listing &listing);
    int quantity() const { return m_quantity; }
    void setQuantity(int quantity);
    Action *action() const;
    bool canDecrease() const { return m_listing.minimumOrderQty < m_quantity; }
    double unitPrice() const;
    double total() const;
    QString totalText() const;
    QString unitPriceText() const;
    QString address() const { return m_address; }
    void setAddress(const QString &address);
    QString phone() const { return m_phone; }
    void setPhone(const QString &phone);
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    bool isOpen() const { return m_open; }
    bool busy() const;
    QString failureText() const { return m_failureText; }

    Q_INVOKABLE void increase();
    Q_INVOKABLE void decrease();
    // The sheet opens: the fields are filled afresh.
    Q_INVOKABLE void open();
    // The sheet closed: an order that arrives later opens nothing.
    Q_INVOKABLE void close();
    // Buys the listing with the trimmed fields, unless a marketplace action
    // is running.
    Q_INVOKABLE void submit();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void listingChanged();
    void quantityChanged();
    void addressChanged();
    void phoneChanged();
    void notesChanged();
    void openChanged();
    void busyChanged();
    void failureTextChanged();
    // The server made the order while the sheet stayed open (no close() or
    // open() since submit(), and the form still exists); the page goes to
    // "/marketplace/orders/{id}" in its place.
    void ordered(const qelora::MarketOrder &order);

private:
    void fillFields();
    void setFailureText(const QString &text);

    QPointer<StateContainer> m_state;
    QPointer<Action> m_action;
    Listing m_listing;
    int m_quantity = 1;
    QString m_address;
    QString m_phone;
    QString m_notes;
    bool m_open = false;
    QString m_failureText;
    quint64 m_opening = 0; // counts the openings, so that a late answer finds its own
};

} // namespace qelora

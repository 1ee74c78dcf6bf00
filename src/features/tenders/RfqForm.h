#pragma once

#include "features/tenders/RfqRequest.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// The text of a refused publication without the server's words.
QString rfqPublishFailureText(); // "تعذر نشر الطلب، حاول مرة أخرى"
// The text of a publication asked for while signed out.
QString rfqSignInText(); // "سجل الدخول لنشر طلبك لشبكة الموردين"

// Publishes requests for quotation for the run (state.shared<RfqPublisher>())
// and holds the state of the last publication.
class RfqPublisher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // running, failed and the failure's text of the last publication.
    Q_PROPERTY(qelora::Action *publishing READ publishing CONSTANT)

public:
    explicit RfqPublisher(StateContainer &state);
    static RfqPublisher *create(QQmlEngine *qml, QJSEngine *js);

    Action *publishing() const { return m_publishing; }
    bool isSignedIn() const;

    // POST "commerce/api/tenders/rfq/" with the body (signed by the API
    // client). On "success" the list of requests is marked stale and `done`
    // gets true; any failure (the server's "message", or
    // rfqPublishFailureText()) stays in publishing() and `done` gets false.
    // Returns whether it started: not while another runs, nor signed out
    // (nothing is sent then and `done` is not called).
    bool publish(const json::Json &body, std::function<void(bool)> done);

private:
    StateContainer &m_state;
    Action *m_publishing;
};

// The new-request form's fields while the form is open. They start at
// their defaults (an empty name, "100", "صنعاء", no specifications) with
// each form, and a refused publication leaves them as typed.
class RfqForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString quantity MEMBER m_quantity NOTIFY changed)
    Q_PROPERTY(QString destination MEMBER m_destination NOTIFY changed)
    Q_PROPERTY(QString specifications MEMBER m_specifications NOTIFY changed)
    // Why the last publication failed ("" before a failure and once a new one starts).
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    static inline const QString defaultQuantity = QStringLiteral("100");
    static inline const QString defaultDestination = QStringLiteral("صنعاء");

    explicit RfqForm(QObject *parent = nullptr);
    // A form that publishes through `publisher` (in QML: the run's publisher).
    explicit RfqForm(RfqPublisher &publisher, QObject *parent = nullptr);

    RfqEntry entry() const;
    json::Json body() const { return rfqRequestBody(entry()); }
    QString failure() const { return m_failure; }
    bool isRunning() const;

    // Publishes the fields; returns whether it started. Its end is told by
    // published() or refused() (with the text also in `failure`). Signed
    // out nothing is sent: signInNeeded() tells the screen to offer the
    // sign-in.
    Q_INVOKABLE bool submit();

signals:
    void changed();
    void failureChanged();
    void runningChanged();
    void published();
    void refused(const QString &text);
    void signInNeeded();

private:
    RfqPublisher *publisher();
    void setFailure(const QString &text);

    QPointer<RfqPublisher> m_publisher;
    QString m_title;
    QString m_quantity = defaultQuantity;
    QString m_destination = defaultDestination;
    QString m_specifications;
    QString m_failure;
};

} // namespace qelora

#pragma once

#include "core/state/RecordList.h"
#include "features/tenders/RfqRequest.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The topic that the list of requests follows: a published request
// invalidates it, so the list fetches again when it is next shown.
inline const QString rfqRequestsTopic = QStringLiteral("rfq-requests");

// The open requests for quotation for the run (state.shared<RfqListSource>()):
// GET "commerce/api/tenders/rfq/" without parameters, read by
// readRfqRequests in the server's order. Every failure (the request, a
// refusal, an unreadable reply) gives an empty list. Public: a visitor sees
// the same list. Fetched again when the topic is invalidated.
class RfqListSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RfqListSource(StateContainer &state);
    static RfqListSource *create(QQmlEngine *qml, QJSEngine *js);

    ListLoad<RfqRequest> *load() const { return m_load; }
    // The request with this id in the list at hand; nothing when it is not there.
    std::optional<RfqRequest> find(const QString &id) const;

    // Marks the list stale.
    Q_INVOKABLE void invalidate();

private:
    StateContainer &m_state;
    ListLoad<RfqRequest> *m_load;
};

// The open requests for the list screen, in the server's order. Roles: the
// properties of RfqRequest (id, rfqNumber, title, requiredQuantity,
// destinationCity, specifications, hasSpecifications, statusDisplay,
// expiryDate, buyerDisplayName, hasTargetPrice, quotesCount, cardLine,
// badgeText, quantityText, targetPriceText, quoteList, hasQuotes) and
// "record", the whole request.
class RfqListModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RfqListModel(QObject *parent = nullptr);
    explicit RfqListModel(RfqListSource &source, QObject *parent = nullptr);

    const QList<RfqRequest> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<RfqRequest, QString> m_rows;
};

// One request by id, for its screen: `RfqRecord { rfqId: root.rfqId }`. It
// is looked up in the list of open requests, which is fetched when the
// screen is opened before the list was (`load`, for the load view).
class RfqRecord : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString rfqId READ rfqId WRITE setRfqId NOTIFY changed)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY loadChanged)
    // The list is at hand and holds the id.
    Q_PROPERTY(bool found READ isFound NOTIFY changed)
    Q_PROPERTY(qelora::RfqRequest request READ request NOTIFY changed)

public:
    explicit RfqRecord(QObject *parent = nullptr);
    // A record over the run's list, for C++.
    explicit RfqRecord(RfqListSource &source, QObject *parent = nullptr);

    QString rfqId() const { return m_rfqId; }
    void setRfqId(const QString &id);
    Load *load() const;
    bool isFound() const;
    RfqRequest request() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void loadChanged();

private:
    void follow(RfqListSource *source);

    QPointer<RfqListSource> m_source;
    QString m_rfqId;
};

} // namespace qelora

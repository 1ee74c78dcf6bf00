#pragma once

#include "core/state/Load.h"
#include "features/appointments/LiveQueue.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class PatientAppointments;

// The patient's place in today's queue, fetched while this object exists:
// the inactive queue while signed out or when the server cannot be asked.
class TodayQueue : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qelora::LiveQueue queue READ queue NOTIFY changed)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY changed)

public:
    explicit TodayQueue(QObject *parent = nullptr);
    explicit TodayQueue(PatientAppointments &source, QObject *parent = nullptr);
    ~TodayQueue() override;

    LiveQueue queue() const;
    Load *load() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void show(PatientAppointments &source);

    QPointer<LoadOf<LiveQueue>> m_load;
};

} // namespace qelora

#pragma once

#include <QDateTime>

namespace qelora {

// The time source of the application. Services take a Clock so that tests can
// fix the time (request timestamps, greetings, countdowns).
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    qint64 nowMsecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};

// A clock that stands still until it is set; for tests.
class ManualClock : public Clock
{
public:
    explicit ManualClock(QDateTime now = QDateTime::currentDateTime()) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};

} // namespace qelora

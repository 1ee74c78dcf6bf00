#pragma once

#include <QObject>
#include <QString>

namespace qelora {

class Load;

// How one area tells others that data changed: an action invalidates a topic
// ("appointments", "live-queue"), and every load that follows the topic is
// invalidated. Neither side knows the other's objects; the topic names are
// declared by the area that owns the data.
class Invalidation : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void invalidate(const QString &topic);
    // The load is invalidated with the topic for as long as both exist.
    void follow(Load *load, const QString &topic);

signals:
    void invalidated(const QString &topic);
};

} // namespace qelora

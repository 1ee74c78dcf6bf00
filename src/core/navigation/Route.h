#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// One location of the route table: which screen it builds and with which
// parameters. A location that is not in the table is not `found` and builds
// the router's error page.
struct Route
{
    Q_GADGET
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString pattern MEMBER pattern)
    Q_PROPERTY(QVariantMap params MEMBER params)
    Q_PROPERTY(int tab MEMBER tab)
    Q_PROPERTY(bool found READ found)
    Q_PROPERTY(QUrl screen MEMBER screen)
    QML_VALUE_TYPE(route)

public:
    QString location; // as asked for
    QString pattern;  // the table's path, e.g. "/payment/:appointmentId"; empty when not found
    QVariantMap params;
    int tab = -1; // 0..4 for the shell's tab paths
    QUrl screen;  // the QML file of the screen

    bool found() const { return !pattern.isEmpty(); }
    bool isTab() const { return tab >= 0; }
    bool operator==(const Route &) const = default;
};

inline const QStringList tabPaths = {QStringLiteral("/home"), QStringLiteral("/my-appointments"),
                                     QStringLiteral("/dossier"), QStringLiteral("/marketplace"),
                                     QStringLiteral("/profile")};

} // namespace qelora

#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// A decimal in its shortest text form, keeping one fraction digit for a whole
// number: 4.5 -> "4.5", 4 -> "4.0", 5000 -> "5000.0".
QString decimalText(double value);
// A decimal rounded to a whole number, without fraction: 5000.0 -> "5000".
QString wholeNumberText(double value);
// "EEEE, d MMMM yyyy" in Arabic: the weekday, the day, the month's name and
// the year.
QString arabicLongDate(const QDate &date);

// The same formats for the screens.
class Format : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString decimal(double value) { return decimalText(value); }
    Q_INVOKABLE static QString whole(double value) { return wholeNumberText(value); }
    Q_INVOKABLE static QString longDate(const QDate &date) { return arabicLongDate(date); }
    Q_INVOKABLE static QString isoDate(const QDate &date) { return date.toString(Qt::ISODate); }
    Q_INVOKABLE static QDate addDays(const QDate &date, int days) { return date.addDays(days); }
};

} // namespace qelora

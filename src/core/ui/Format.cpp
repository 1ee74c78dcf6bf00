#include "core/ui/Format.h"

#include <QLocale>

#include <cmath>

namespace qelora {

QString decimalText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Large and tiny numbers come in exponent form; write them out instead.
    if (text.contains(QLatin1Char('e')))
        text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

QString wholeNumberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Halves round away from zero.
    return QString::number(std::round(value), 'f', 0);
}

QString arabicLongDate(const QDate &date)
{
    return QLocale(QLocale::Arabic).toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

} // namespace qelora

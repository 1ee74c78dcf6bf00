/*
 * Reduces typed phone text to bare digits and drops a leading 967 or 0, either at an exact length
 * or at any length, so the two results can differ: "96777" stays whole in normalizePhone but
 * becomes "77" in registrationPhone.
 */
#include "core/session/PhoneRules.h"

#include <QRegularExpression>

namespace qelora {

namespace {
QString digitsOnly(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        // Only ASCII digits pass; Arabic-Indic digits are dropped like punctuation.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}
} // namespace

QString normalizePhone(const QString &text)
{
    const QString digits = digitsOnly(text);
    // "+967 712 345 678" has 12 digits and becomes "712345678".
    if (digits.startsWith(QLatin1String("967")) && digits.size() == 12)
        return digits.mid(3);
    if (digits.startsWith(QLatin1Char('0')) && digits.size() == 10)
        return digits.mid(1);
    return digits;
}

bool isValidYemeniMobile(const QString &text)
{
    static const QRegularExpression mobile(QStringLiteral("^7[01378]\\d{7}$"));
    return mobile.match(normalizePhone(text)).hasMatch();
}

QString registrationPhone(const QString &text)
{
    const QString digits = digitsOnly(text);
    if (digits.startsWith(QLatin1String("967")))
        return digits.mid(3);
    if (digits.startsWith(QLatin1Char('0')))
        return digits.mid(1);
    return digits;
}

} // namespace qelora

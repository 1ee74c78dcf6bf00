/*
 * Checks single fields of the sign-in and registration forms. The error methods return the message
 * to show, or an empty string when the field is accepted, and the answer depends on the argument
 * alone.
 */
#include "features/auth/AuthForms.h"

#include "core/session/PhoneRules.h"

namespace qelora {

QString AuthForms::loginPhoneError(const QString &phone)
{
    // Tested before the number's format, so that a blank field is reported as missing and not as a
    // wrong number.
    if (phone.trimmed().isEmpty())
        return tr("يرجى إدخال رقم الهاتف");
    if (!isValidYemeniMobile(phone))
        return tr("يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7");
    return {};
}

bool AuthForms::isValidMobile(const QString &phone)
{
    return isValidYemeniMobile(phone);
}

QString AuthForms::loginPasswordError(const QString &password)
{
    // Counts the text untrimmed, so spaces count too: "12345" is refused and "123456" accepted.
    return password.size() < 6 ? tr("كلمة المرور لا تقل عن 6 خانات") : QString();
}

QString AuthForms::requiredError(const QString &text)
{
    return text.trimmed().isEmpty() ? tr("مطلوب") : QString();
}

QString AuthForms::registrationPhoneError(const QString &phone)
{
    if (phone.trimmed().isEmpty())
        return tr("مطلوب");
    if (!isValidYemeniMobile(phone))
        return tr("رقم يمني غير صحيح (7x-xxxxxxx)");
    return {};
}

QString AuthForms::registrationPasswordError(const QString &password)
{
    return password.size() < 6 ? tr("يجب أن لا تقل عن 6 خانات") : QString();
}

QString AuthForms::confirmationError(const QString &confirmation)
{
    return confirmation.isEmpty() ? tr("مطلوب") : QString();
}

} // namespace qelora

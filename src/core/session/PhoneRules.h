#pragma once

#include <QString>

namespace qelora {

// The nine-digit local mobile number from what the patient typed: digits
// only, then "967" dropped from a 12-digit number or "0" from a 10-digit one.
QString normalizePhone(const QString &text);

// A Yemeni mobile number: 7, then 0, 1, 3, 7 or 8, then seven digits.
bool isValidYemeniMobile(const QString &text);

// The phone as registration sends it: digits only, then a leading "967" or
// else a leading "0" dropped, whatever the length.
QString registrationPhone(const QString &text);

} // namespace qelora

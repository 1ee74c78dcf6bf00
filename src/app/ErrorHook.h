#pragma once

#include <QString>

class QQmlEngine;
class QQmlError;

namespace qelora {

// The fixed start of the console line printed for every toolkit error.
inline constexpr const char *toolkitErrorPrefix = "Global Qt Error: ";

// The console line for one toolkit error.
QString toolkitErrorLine(const QString &error);

// Hooks Qt's critical and fatal messages: each is first reported the
// standard way, then followed by one line naming it a global toolkit error.
void installErrorHook();

// Does the same for the warnings of a QML engine (binding, type and layout
// errors). Failed network images, which fall back to their placeholder, are
// not reported.
void watchQmlEngine(QQmlEngine &engine);
bool isHandledImageFailure(const QQmlError &warning);

} // namespace qelora

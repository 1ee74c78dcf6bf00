#include "core/state/TextScale.h"

#include <QFont>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace qelora::textscale {

namespace {

double clamped(double factor)
{
    return std::clamp(factor, minimum, maximum);
}

} // namespace

double compute(const QByteArray &override, double desktopPointSize)
{
    const QByteArray text = override.trimmed();
    if (!text.isEmpty()) {
        bool ok = false;
        const double chosen = text.toDouble(&ok);
        if (ok && std::isfinite(chosen) && chosen > 0)
            return clamped(chosen);
    }
    if (desktopPointSize > 0 && std::isfinite(desktopPointSize))
        return clamped(desktopPointSize / toolkitDefaultPointSize);
    return 1.0;
}

double desktopPointSize()
{
    // A test may run without a graphical application (qGuiApp would cast a
    // QCoreApplication to what it is not).
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    // Platforms without a desktop report the font database's fallback
    // (Helvetica at 12 points on "minimal"), which is no choice of the patient.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return 0;
    const QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    // A size given in pixels: at the 96-dpi logical resolution of the screens.
    if (font.pixelSize() > 0)
        return font.pixelSize() * 72.0 / 96.0;
    return 0;
}

double fromSystem()
{
    return compute(qgetenv(environmentVariable), desktopPointSize());
}

} // namespace qelora::textscale

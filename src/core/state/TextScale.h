#pragma once

#include <QByteArray>
#include <QString>

namespace qelora {

// The factor by which every font size of the screens is multiplied, for
// patients who enlarge the text of their desktop.
namespace textscale {

// The bounds of the factor: the screens are laid out for the default size
// and stay usable up to twice it; smaller text is never chosen for the patient.
inline constexpr double minimum = 1.0;
inline constexpr double maximum = 2.0;
// The size, in points, of the general font that the toolkit's desktop themes
// give an application when the desktop sets none: the desktop's font at
// this size means no enlargement.
inline constexpr double toolkitDefaultPointSize = 9.0;
// The environment variable that chooses the factor whatever the desktop says
// (QELORA_TEXT_SCALE=1.5).
inline constexpr const char *environmentVariable = "QELORA_TEXT_SCALE";

// The factor from an explicit choice and the desktop's font size.
// `override`: the text of the environment variable (empty when unset); a
// number is clamped to [minimum, maximum]; text that is not a finite
// number above zero is ignored. Without a usable override, the desktop's
// general font in points (`desktopPointSize`, 0 or less when the platform
// has no desktop font setting) against toolkitDefaultPointSize, clamped too.
double compute(const QByteArray &override, double desktopPointSize);

// The general font's size in points of the running platform, or 0 when the
// platform has no desktop (offscreen, minimal). Needs the QGuiApplication.
double desktopPointSize();

// compute() with the environment variable and the running desktop.
double fromSystem();

} // namespace textscale
} // namespace qelora

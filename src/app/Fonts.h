#pragma once

namespace qelora {

// Registers every TrueType font shipped under ":/assets/fonts/", and the icon
// font, with the application's font database. True when the "Cairo" and
// "Material Icons" families are available afterwards. Needs the
// QGuiApplication.
bool loadApplicationFonts();

} // namespace qelora

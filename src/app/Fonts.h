#pragma once

namespace qelora {

// Registers every TrueType font shipped under ":/assets/fonts/" with the
// application's font database. True when the "Cairo" family is available
// afterwards. Needs the QGuiApplication.
bool loadApplicationFonts();

} // namespace qelora

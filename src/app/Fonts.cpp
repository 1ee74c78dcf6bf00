#include "app/Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QString>

namespace qelora {

bool loadApplicationFonts()
{
    QDirIterator files(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        QFontDatabase::addApplicationFont(files.next());
    return QFontDatabase::families().contains(QStringLiteral("Cairo"));
}

} // namespace qelora

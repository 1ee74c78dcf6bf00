#include "app/Fonts.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace qelora {

namespace {

// A font file of the resources registers from its bytes inside the binary
// when they are stored uncompressed: the font database and every face the
// renderer opens then share that one copy. A file read into memory would be
// copied twice (once when registering, once more for each face opened).
int addResourceFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0) {
        const auto *bytes = reinterpret_cast<const char *>(resource.data());
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(bytes, qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

bool loadApplicationFonts()
{
    QDirIterator files(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        addResourceFont(files.next());
    addResourceFont(QStringLiteral(":/assets/icons/MaterialIcons-Regular.ttf"));
    return QFontDatabase::families().contains(QStringLiteral("Cairo"))
        && QFontDatabase::families().contains(QStringLiteral("Material Icons"));
}

} // namespace qelora

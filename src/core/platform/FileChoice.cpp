/*
 * Works on names and paths as plain text, without touching the disk; the extension check builds on
 * the display name, so dots in folder names do not count.
 */
#include "core/platform/FileChoice.h"

#include <algorithm>

namespace qelora {

QString fileDisplayName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = path.lastIndexOf(QLatin1Char('\\'));
    // Without any separator both positions are -1, and mid(0) returns the whole text.
    return path.mid(std::max(slash, backslash) + 1);
}

bool hasFileExtension(const QString &path, const QStringList &extensions)
{
    const QString name = fileDisplayName(path);
    // The last dot counts: "scan.tar.gz" has the extension "gz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot + 1);
    for (const QString &allowed : extensions) {
        if (extension.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString fileNameFilter(const QString &label, const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension.toLower() << QStringLiteral("*.") + extension.toUpper();
    // Both values go into one arg() call, so a "%2" inside the label is not replaced.
    return QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
}

QString pickedFilePath(const QUrl &picked)
{
    if (picked.isEmpty())
        return QString();
    return picked.isLocalFile() ? picked.toLocalFile() : picked.toString();
}

} // namespace qelora

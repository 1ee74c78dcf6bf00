/*
 * Cuts a bilingual biography at its English marker and trims the two sections, dropping the Arabic
 * headings from the first.
 */
#include "features/doctors/Biography.h"

#include <QRegularExpression>
#include <QStringList>

namespace qelora {

BioParts splitBio(const std::optional<QString> &bio)
{
    static const QRegularExpression englishMarker(
        QStringLiteral("###\\s*\\[EN\\]|##\\s*\\[EN\\]|Biography\\s*\\[EN\\]"));
    static const QRegularExpression arabicMarker(QStringLiteral("###\\s*\\[AR\\]|##\\s*\\[AR\\]"));

    const QString text = bio.value_or(QString());
    BioParts parts;
    QString arabic = text;
    if (text.contains(QLatin1String("[EN]")) || text.contains(QLatin1String("Biography [EN]"))) {
        const QStringList pieces = text.split(englishMarker);
        if (pieces.size() >= 2)
            parts.english = pieces.at(1).trimmed();
        // When no marker matches, as in "[EN] text", split gives one piece, so everything stays
        // Arabic.
        arabic = pieces.value(0);
    }
    parts.arabic = arabic.remove(arabicMarker).trimmed();
    return parts;
}

} // namespace qelora

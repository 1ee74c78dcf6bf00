#pragma once

#include <QString>

#include <optional>

namespace qelora {

// A biography split into its Arabic and English sections.
struct BioParts
{
    QString arabic;
    QString english;

    bool operator==(const BioParts &) const = default;
};

// The English section starts at a "### [EN]" or "## [EN]" heading or at
// "Biography [EN]"; "### [AR]" / "## [AR]" headings are dropped from the
// Arabic section. A bio without any "[EN]" is all Arabic. An absent bio
// gives two empty texts.
BioParts splitBio(const std::optional<QString> &bio);

} // namespace qelora

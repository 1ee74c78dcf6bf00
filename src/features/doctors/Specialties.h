#pragma once

#include <QList>
#include <QString>

namespace qelora {

// A row of the specialty chips. `key` is what the server knows and what a
// doctor's specialization holds; the chip shows `titleAr` in every language.
struct Specialty
{
    QString key;
    QString titleAr;
    QString titleEn;
    QString icon; // a Material icon name
};

// The thirteen specialties in chip order; the first, with an empty key, is
// "all".
const QList<Specialty> &specialties();

// The Arabic title of a specialization key (compared in lower case); an
// unknown specialization is returned unchanged.
QString specialtyTitle(const QString &specialization);

} // namespace qelora

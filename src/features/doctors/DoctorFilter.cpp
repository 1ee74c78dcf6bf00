/*
 * Makes changed copies of a directory search and writes a search out as request parameters.
 */
#include "features/doctors/DoctorFilter.h"

namespace qelora {

DoctorFilter DoctorFilter::withQuery(const QString &text) const
{
    // The page is copied along with the rest; DoctorDirectory::setFilter() puts it back to 1.
    DoctorFilter next = *this;
    next.query = text;
    return next;
}

DoctorFilter DoctorFilter::withSpecialty(const QString &key) const
{
    DoctorFilter next = *this;
    next.specialty = key;
    return next;
}

QueryItems doctorListQuery(const DoctorFilter &filter)
{
    QueryItems items;
    if (!filter.query.trimmed().isEmpty())
        items.append({QStringLiteral("q"), filter.query});
    if (!filter.specialty.isEmpty())
        items.append({QStringLiteral("specialty"), filter.specialty});
    items.append({QStringLiteral("page"), QString::number(filter.page)});
    return items;
}

} // namespace qelora

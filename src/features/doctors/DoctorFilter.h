#pragma once

#include "core/api/ApiCall.h"

#include <QString>

namespace qelora {

// The directory's search: a text, a specialty, and the page asked for.
struct DoctorFilter
{
    QString query;
    QString specialty; // a Specialty key; empty for all
    int page = 1;

    DoctorFilter withQuery(const QString &text) const;
    DoctorFilter withSpecialty(const QString &key) const;

    bool operator==(const DoctorFilter &) const = default;
};

// The query keys of the directory request. "q" is left out when the query is
// blank (empty or only white space) and is otherwise sent as typed;
// "specialty" is left out when empty; "page" is always sent.
QueryItems doctorListQuery(const DoctorFilter &filter);

} // namespace qelora

/*
 * Holds the current doctor search, turns it into page requests and hands out the profile loads. A
 * filter change is stored, announced through filterChanged and then invalidates the list, whose
 * loader asks fetchPage for page 1 with the filter as it stands by then. Later pages go through
 * the same fetchPage, so they use the current filter as well. The remaining methods reshape
 * specialties, names and biographies for QML.
 */
#include "features/doctors/DoctorDirectory.h"

#include "core/api/ApiClient.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"

#include <QJSEngine>
#include <QLocale>

namespace qelora {

DoctorDirectory::DoctorDirectory(StateContainer &state)
    : m_api(&state.api()),
      m_profiles([this](const qint64 &id) {
          return new LoadOf<Doctor>(
              envelopeFetcher<Doctor>(m_api, QStringLiteral("api/public/doctors/%1/schedules/").arg(id), {},
                                      [](const json::Json &data) { return json::readRecord(data, readDoctor); },
                                      FailurePolicy<Doctor>::error(QStringLiteral("تعذر تحميل بيانات الطبيب"))),
              Doctor(), this);
      })
{
    m_list = new ListLoad<Doctor>(
        [this](QObject *context, std::function<void(ListLoad<Doctor>::Result)> done) {
            fetchPage(context, 1, std::move(done));
        },
        RecordPage<Doctor>(), this);
}

DoctorDirectory *DoctorDirectory::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    DoctorDirectory *directory = state->shared<DoctorDirectory>();
    // QML would otherwise own what a singleton's create() returns and delete it with the engine,
    // although the state container shares the same object.
    QJSEngine::setObjectOwnership(directory, QJSEngine::CppOwnership);
    return directory;
}

void DoctorDirectory::fetchPage(QObject *context, int page,
                                std::function<void(std::variant<RecordPage<Doctor>, Failure>)> done)
{
    // Only a copy carries the page number, so fetching page 3 leaves the stored filter at page 1.
    DoctorFilter filter = m_filter;
    filter.page = page;
    // The reader returns a page for any data, so a success reply of an unexpected shape counts as
    // an empty page and not as a failure.
    readEnvelope<RecordPage<Doctor>>(
        m_api->get(QStringLiteral("api/public/doctors/"), doctorListQuery(filter)), context,
        [page](const json::Json &data) { return std::optional(readDoctorPage(data, page)); },
        FailurePolicy<RecordPage<Doctor>>::fallbackUnlessUnreachable({}), std::move(done));
}

QVariantList DoctorDirectory::specialtyRows() const
{
    QVariantList rows;
    for (const Specialty &row : specialties()) {
        rows.append(QVariantMap{{QStringLiteral("key"), row.key},
                                {QStringLiteral("titleAr"), row.titleAr},
                                {QStringLiteral("titleEn"), row.titleEn},
                                {QStringLiteral("icon"), row.icon}});
    }
    return rows;
}

void DoctorDirectory::setQuery(const QString &query)
{
    setFilter(m_filter.withQuery(query));
}

void DoctorDirectory::setSpecialty(const QString &key)
{
    setFilter(m_filter.withSpecialty(key));
}

void DoctorDirectory::setFilter(const DoctorFilter &filter)
{
    // An unchanged filter must not invalidate a loaded list, for example when the same specialty
    // is chosen twice.
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_filter.page = 1;
    emit filterChanged();
    m_list->invalidate();
}

LoadOf<Doctor> *DoctorDirectory::profile(qint64 doctorId)
{
    return m_profiles.get(doctorId);
}

QString DoctorDirectory::displayName(const Doctor &doctor) const
{
    return doctorDisplayName(doctor, QLocale().language() == QLocale::Arabic);
}

QVariantMap DoctorDirectory::bioParts(const QString &bio) const
{
    const BioParts parts = splitBio(bio);
    return {{QStringLiteral("arabic"), parts.arabic}, {QStringLiteral("english"), parts.english}};
}

} // namespace qelora

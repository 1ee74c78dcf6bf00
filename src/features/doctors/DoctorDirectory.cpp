#include "features/doctors/DoctorDirectory.h"

#include "core/api/ApiClient.h"
#include "core/state/EnvelopeFetch.h"
#include "core/ui/VariantList.h"

#include <QLocale>

namespace qelora {

QVariantList DoctorListSource::doctorList() const
{
    return toVariantList(value());
}

DoctorDirectory::DoctorDirectory(ApiClient *api, QObject *parent)
    : QObject(parent), m_api(api),
      m_profiles([this](const qint64 &id) {
          const QString failed = QStringLiteral("تعذر تحميل بيانات الطبيب");
          return new DoctorProfileSource(
              envelopeFetcher<Doctor>(m_api, QStringLiteral("api/public/doctors/%1/schedules/").arg(id), {}, failed,
                                      [](const json::Json &data) { return json::readRecord(data, readDoctor); }),
              Doctor(), this);
      })
{
    m_list = new DoctorListSource(
        [this](QObject *context, std::function<void(DoctorListSource::Result)> done) {
            ApiCall *call = m_api->get(QStringLiteral("api/public/doctors/"), doctorListQuery(m_filter));
            call->onFinished(context, [done](const ApiCall &finished) {
                if (!finished.succeeded()) {
                    done(finished.failure());
                    return;
                }
                done(doctorListFromReply(finished.response().json));
            });
        },
        QList<Doctor>(), this);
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
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit filterChanged();
    m_list->invalidate();
}

DoctorProfileSource *DoctorDirectory::profile(qint64 doctorId)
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

/*
 * Fetches vaccination schedules by patient id and flattens the chosen one into rows for a list
 * view. The model attaches to a load through follow, which needs a source: C++ passes it to the
 * constructor, while in QML it comes from the state container in componentComplete. After that a
 * new patient id switches loads, and each state change of the current load runs update, which
 * rebuilds the rows. The model watches one load at a time and gives up the old one before watching
 * the next.
 */
#include "features/vaccinations/VaccinationSchedule.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>

namespace qelora {

QString vaccinationsFailureText()
{
    return QCoreApplication::translate("qelora::VaccinationScheduleSource",
                                       QT_TRANSLATE_NOOP("qelora::VaccinationScheduleSource", "تعذر تحميل جدول التطعيمات"));
}

VaccinationScheduleSource::VaccinationScheduleSource(StateContainer &state)
    : m_state(state),
      m_loads([this](const QString &patientId) {
          QueryItems query;
          if (!patientId.isEmpty())
              query.append({QStringLiteral("patient_id"), patientId});
          auto *load = new ScheduleLoad(
              envelopeFetcher<QList<VaccinationEntry>>(
                  &m_state.api(), QStringLiteral("api/patient/vaccinations/"), query, readVaccinationSchedule,
                  FailurePolicy<QList<VaccinationEntry>>::error(vaccinationsFailureText())),
              {}, this);
          load->belongsToPatient(m_state.auth());
          return load;
      })
{
}

VaccinationScheduleModel::VaccinationScheduleModel(QObject *parent) : QAbstractListModel(parent) {}

VaccinationScheduleModel::VaccinationScheduleModel(VaccinationScheduleSource &source, QObject *parent)
    : QAbstractListModel(parent), m_source(&source)
{
    follow();
}

VaccinationScheduleModel::~VaccinationScheduleModel()
{
    if (m_load)
        m_load->unwatch();
}

void VaccinationScheduleModel::setPatientId(const QString &id)
{
    if (id == m_patientId)
        return;
    // In QML this can run before componentComplete; follow then returns for want of a source, and
    // componentComplete picks up the id stored here.
    m_patientId = id;
    emit patientIdChanged();
    follow();
}

void VaccinationScheduleModel::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this)) {
        m_source = state->shared<VaccinationScheduleSource>();
        follow();
    }
}

void VaccinationScheduleModel::follow()
{
    if (!m_source)
        return;
    VaccinationScheduleSource::ScheduleLoad *next = m_source->schedule(m_patientId);
    if (next == m_load)
        return;
    if (m_load) {
        // Without this the old load's changes would still call update, although the rows now come
        // from another load.
        disconnect(m_load, nullptr, this, nullptr);
        m_load->unwatch();
    }
    m_load = next;
    // Connected before watch, so that a state change set off by watching reaches update; the
    // direct call below covers a load that is already ready.
    connect(m_load, &Load::stateChanged, this, &VaccinationScheduleModel::update);
    emit loadChanged();
    m_load->watch();
    update();
}

void VaccinationScheduleModel::update()
{
    QList<VaccinationEntry> rows;
    QList<bool> first;
    // While a refresh runs the last value stays on show; in other states, such as a failure, the
    // rows become empty.
    if (m_load && (m_load->isReady() || m_load->isRefreshing())) {
        for (const VaccinationGroup &group : groupVaccinations(m_load->value())) {
            for (qsizetype i = 0; i < group.entries.size(); ++i) {
                rows.append(group.entries.at(i));
                first.append(i == 0);
            }
        }
    }
    // The first-of-group flags follow from the rows' ages, so equal rows mean equal flags and the
    // view is spared a reset.
    if (rows == m_rows)
        return;
    const int before = count();
    beginResetModel();
    m_rows = std::move(rows);
    m_first = std::move(first);
    endResetModel();
    if (before != count())
        emit countChanged();
}

int VaccinationScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant VaccinationScheduleModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is valid for both m_rows and m_first, which have equal length.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VaccinationEntry &entry = m_rows.at(index.row());
    switch (role) {
    case RecordRole:
        return QVariant::fromValue(entry);
    case HeadingRole:
        return entry.heading();
    case FirstOfGroupRole:
        return m_first.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> VaccinationScheduleModel::roleNames() const
{
    return {{RecordRole, "record"}, {HeadingRole, "heading"}, {FirstOfGroupRole, "firstOfGroup"}};
}

} // namespace qelora

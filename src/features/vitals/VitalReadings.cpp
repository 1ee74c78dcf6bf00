/*
 * Fetches the patient's vital readings by type code and turns them into rows for views. The source
 * keeps a family of loads keyed by type, each with its own query, parser and failure text, and
 * each tied to the signed-in patient and the invalidation topic. A model asks the source for the
 * load of its type and gives it to its row holder. The various row signals then come out as one
 * recordsChanged, which tells a chart to read the records again.
 */
#include "features/vitals/VitalReadings.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

QString vitalReadingsFailureText()
{
    return QCoreApplication::translate("qelora::VitalReadingsSource",
                                       QT_TRANSLATE_NOOP("qelora::VitalReadingsSource", "تعذر تحميل القراءات"));
}

VitalReadingsSource::VitalReadingsSource(StateContainer &state)
    : m_state(state),
      m_lists([this](const QString &vitalType) {
          QueryItems query;
          // The code "glucose" adds vital_type=glucose; an empty code sends no filter at all.
          if (!vitalType.isEmpty())
              query.append({QStringLiteral("vital_type"), vitalType});
          auto *load = new ListLoad<VitalReading>(
              envelopeFetcher<RecordPage<VitalReading>>(
                  &m_state.api(), QStringLiteral("api/patient/vitals/"), query,
                  [](const json::Json &data) -> std::optional<RecordPage<VitalReading>> {
                      // An unreadable body must end as nullopt and not as an empty page, or it
                      // would look like a patient without readings.
                      if (auto readings = readVitalReadings(data))
                          return RecordPage<VitalReading>{std::move(*readings), 0};
                      return std::nullopt;
                  },
                  FailurePolicy<RecordPage<VitalReading>>::error(vitalReadingsFailureText())),
              RecordPage<VitalReading>(), this);
          // Both ties are made before the load is handed out, so a list that stays cached still
          // hears of another patient or a saved reading.
          load->belongsToPatient(m_state.auth());
          m_state.invalidation().follow(load, vitalReadingsTopic);
          return load;
      })
{
}

VitalReadingsSource *VitalReadingsSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    VitalReadingsSource *source = state->shared<VitalReadingsSource>();
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

ListLoad<VitalReading> *VitalReadingsSource::readings(const QString &vitalType)
{
    return m_lists.get(vitalType);
}

QList<VitalReading> VitalReadingsSource::readingsOf(const QString &vitalType)
{
    // A refreshing load still holds its earlier list, so callers keep those rows during a new
    // fetch.
    ListLoad<VitalReading> *load = readings(vitalType);
    if (load->isReady() || load->isRefreshing())
        return load->value().items;
    return {};
}

void VitalReadingsSource::invalidateAll()
{
    m_state.invalidation().invalidate(vitalReadingsTopic);
}

namespace {

// A reading carries no id: a row is known by its content, the time first.
QString readingKey(const VitalReading &r)
{
    // The separator keeps neighbouring fields apart: without it "ab" with "c" and "a" with "bc"
    // would give the same key. A change in one of these fields, the critical mark included, makes
    // a different key.
    return QStringList{r.recordedAt, r.vitalType, r.valueLine(), r.notes,
                       r.isCritical ? QStringLiteral("!") : QString()}
        .join(QChar(0x1f));
}

} // namespace

VitalReadingsModel::VitalReadingsModel(QObject *parent)
    : RecordListModel(VitalReading::staticMetaObject, parent), m_rows(*this, readingKey)
{
    setRows(&m_rows);
    connect(this, &QAbstractItemModel::rowsInserted, this, &VitalReadingsModel::recordsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &VitalReadingsModel::recordsChanged);
    connect(this, &QAbstractItemModel::rowsMoved, this, &VitalReadingsModel::recordsChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, &VitalReadingsModel::recordsChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &VitalReadingsModel::recordsChanged);
}

VitalReadingsModel::VitalReadingsModel(VitalReadingsSource &source, const QString &vitalType, QObject *parent)
    : VitalReadingsModel(parent)
{
    m_source = &source;
    m_vitalType = vitalType;
    follow();
}

void VitalReadingsModel::attach(StateContainer &state)
{
    m_source = state.shared<VitalReadingsSource>();
    follow();
}

void VitalReadingsModel::setVitalType(const QString &vitalType)
{
    if (vitalType == m_vitalType)
        return;
    m_vitalType = vitalType;
    emit vitalTypeChanged();
    // This comes after the signal, so a handler of vitalTypeChanged still reads the records of the
    // earlier type.
    follow();
}

void VitalReadingsModel::follow()
{
    // Without a source a new type is only remembered; attach() calls this again once it has one.
    if (m_source)
        m_rows.setSource(m_source->readings(m_vitalType));
}

} // namespace qelora

/*
 * Fills the rows of the three tabs from one medical file. follow() ties a model to a provider, and
 * each fileChanged then runs update(), which hands the file to the subclass's takeRecords(). The
 * subclasses differ in the list they take and in the key that tells their rows apart.
 */
#include "features/medicalfile/MedicalFileModels.h"

#include "core/state/StateContainer.h"
#include "features/medicalfile/MedicalFileSource.h"

namespace qelora {

namespace {

// A row's key: its fields, which a unit separator keeps apart.
QString joined(std::initializer_list<QString> fields)
{
    // Without the separator the fields "ab", "c" and "a", "bc" would both give "abc" and pass for
    // the same row.
    return QStringList(fields).join(QChar(0x1f));
}

QString labKey(const LabResult &r)
{
    // A missing report file counts as "\x1e", which keeps its key apart from that of an empty URL.
    return joined({r.serviceName, r.resultValue, r.reportFileUrl.value_or(QStringLiteral("\x1e"))});
}

QString prescriptionKey(const PrescriptionItem &p)
{
    return joined({p.medicationName, p.dose, p.frequency, p.duration});
}

QString radiologyKey(const RadiologyReport &r)
{
    return joined({r.serviceName, r.modality, r.radiologistNotes, r.reportFileUrl.value_or(QStringLiteral("\x1e"))});
}

} // namespace

MedicalFileListModel::MedicalFileListModel(const QMetaObject &recordType, QObject *parent)
    : RecordListModel(recordType, parent)
{
}

MedicalFileListModel::~MedicalFileListModel()
{
    // Gives back the watch() of follow(). The pointer is null when no file was followed or the
    // provider is already gone.
    if (m_source)
        m_source->load()->unwatch();
}

void MedicalFileListModel::follow(MedicalFileProvider &source)
{
    if (m_source || !source.load())
        return;
    m_source = &source;
    connect(&source, &MedicalFileProvider::fileChanged, this, &MedicalFileListModel::update);
    // Connected first, so that a change set off by watch() reaches update(); the direct call below
    // covers a file that is already loaded.
    source.load()->watch();
    update();
    emit sourceChanged();
}

void MedicalFileListModel::setSource(MedicalFileProvider *source)
{
    if (source)
        follow(*source);
}

void MedicalFileListModel::attach(StateContainer &state)
{
    if (!m_source)
        follow(*state.shared<MedicalFileSource>());
}

void MedicalFileListModel::update()
{
    // While a new fetch runs the rows stay; a failure empties them.
    if (m_source && !m_source->load()->isLoading())
        takeRecords(m_source->file());
}

LabResultsModel::LabResultsModel(QObject *parent)
    : MedicalFileListModel(LabResult::staticMetaObject, parent), m_rows(*this, labKey)
{
    // m_rows is built after the base class, so the base can be given it only here.
    setRows(&m_rows);
}

LabResultsModel::LabResultsModel(MedicalFileProvider &source, QObject *parent) : LabResultsModel(parent)
{
    follow(source);
}

PrescriptionsModel::PrescriptionsModel(QObject *parent)
    : MedicalFileListModel(PrescriptionItem::staticMetaObject, parent), m_rows(*this, prescriptionKey)
{
    setRows(&m_rows);
}

PrescriptionsModel::PrescriptionsModel(MedicalFileProvider &source, QObject *parent) : PrescriptionsModel(parent)
{
    follow(source);
}

RadiologyReportsModel::RadiologyReportsModel(QObject *parent)
    : MedicalFileListModel(RadiologyReport::staticMetaObject, parent), m_rows(*this, radiologyKey)
{
    setRows(&m_rows);
}

RadiologyReportsModel::RadiologyReportsModel(MedicalFileProvider &source, QObject *parent)
    : RadiologyReportsModel(parent)
{
    follow(source);
}

} // namespace qelora

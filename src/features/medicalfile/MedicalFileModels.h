#pragma once

#include "core/state/RecordList.h"
#include "features/medicalfile/MedicalFile.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class MedicalFileProvider;

// One tab of the medical file: one of its lists, in the server's order,
// following the shared file as it is fetched again. The file is fetched
// while the model exists. The screen's load view shows the file's own load
// (MedicalFileSource.load), which is the one state of all three tabs; `load`
// of these models stays null. Records carry no id: a row is known by its
// content. `source` chooses another file (a dependant's); without it the
// model shows the patient's own.
class MedicalFileListModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the medical file's tab models")
    Q_PROPERTY(qelora::MedicalFileProvider *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    ~MedicalFileListModel() override;

    MedicalFileProvider *source() const { return m_source; }
    // Follows `source` from now on; a model follows one file only.
    void setSource(MedicalFileProvider *source);

signals:
    void sourceChanged();

protected:
    MedicalFileListModel(const QMetaObject &recordType, QObject *parent);

    // Follows `source` from now on (called once).
    void follow(MedicalFileProvider &source);
    void attach(StateContainer &state) override;
    // Takes this tab's list out of the file.
    virtual void takeRecords(const MedicalFile &file) = 0;

private:
    void update();

    QPointer<MedicalFileProvider> m_source;
};

// The lab tab. Roles: serviceName, resultValue, hasReportFile, reportFileUrl,
// interpretation (a LabInterpretation), and "record", the whole LabResult.
class LabResultsModel : public qelora::MedicalFileListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LabResultsModel(QObject *parent = nullptr);
    explicit LabResultsModel(MedicalFileProvider &source, QObject *parent = nullptr);
    const QList<LabResult> &records() const { return m_rows.records(); }

protected:
    void takeRecords(const MedicalFile &file) override { m_rows.setRecords(file.labResults); }

private:
    RecordRows<LabResult, QString> m_rows;
};

// The prescriptions tab. Roles: medicationName, dose, frequency, duration,
// scheduleLine, and "record", the whole PrescriptionItem.
class PrescriptionsModel : public qelora::MedicalFileListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PrescriptionsModel(QObject *parent = nullptr);
    explicit PrescriptionsModel(MedicalFileProvider &source, QObject *parent = nullptr);
    const QList<PrescriptionItem> &records() const { return m_rows.records(); }

protected:
    void takeRecords(const MedicalFile &file) override { m_rows.setRecords(file.prescriptions); }

private:
    RecordRows<PrescriptionItem, QString> m_rows;
};

// The radiology tab. Roles: serviceName, modality, radiologistNotes,
// subtitle, hasReportFile, reportFileUrl, and "record", the whole
// RadiologyReport.
class RadiologyReportsModel : public qelora::MedicalFileListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RadiologyReportsModel(QObject *parent = nullptr);
    explicit RadiologyReportsModel(MedicalFileProvider &source, QObject *parent = nullptr);
    const QList<RadiologyReport> &records() const { return m_rows.records(); }

protected:
    void takeRecords(const MedicalFile &file) override { m_rows.setRecords(file.radiologyReports); }

private:
    RecordRows<RadiologyReport, QString> m_rows;
};

} // namespace qelora

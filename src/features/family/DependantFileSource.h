#pragma once

#include "core/state/Load.h"
#include "core/state/LoadFamily.h"
#include "features/medicalfile/MedicalFileSource.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class StateContainer;

// The medical files of the guardian's dependants for the run
// (state.shared<DependantFileSource>()), one cached load a dependant's id:
// GET "api/patient/family/{dependentId}/dossier/" read by readMedicalFile,
// the records shaped as in the patient's own file. A failure (no connection,
// a refusal, an unreadable reply) is the load's error with its Arabic text,
// so that the screen tells it from an empty file and offers to try again;
// the file is then the empty one. Signed out a file is empty without any
// request, and the files are fetched again when the patient changes.
class DependantFileSource : public QObject
{
    Q_OBJECT

public:
    explicit DependantFileSource(StateContainer &state);

    LoadOf<MedicalFile> *fileLoad(const QString &dependentId) { return m_loads.get(dependentId); }

private:
    StateContainer &m_state;
    LoadFamily<QString, LoadOf<MedicalFile>> m_loads;
};

// One dependant's file for a screen: `DependantFile { dependentId: … }`, the
// run's cached load of that id, for MedicalFileContent and its tab models.
class DependantFile : public qelora::MedicalFileProvider, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString dependentId READ dependentId WRITE setDependentId NOTIFY dependentIdChanged)

public:
    explicit DependantFile(QObject *parent = nullptr);
    // A file over the run's source, for C++.
    DependantFile(DependantFileSource &source, const QString &dependentId, QObject *parent = nullptr);

    QString dependentId() const { return m_dependentId; }
    void setDependentId(const QString &id);

    Load *load() const override { return m_load; }
    MedicalFile file() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void dependentIdChanged();

private:
    void follow();

    QPointer<DependantFileSource> m_source;
    QString m_dependentId;
    QPointer<LoadOf<MedicalFile>> m_load;
};

} // namespace qelora

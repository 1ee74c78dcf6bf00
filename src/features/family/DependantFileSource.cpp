/*
 * Gives a screen one dependant's medical file out of a family of loads keyed by the dependant's
 * id. Setting the id and completing the component both lead to follow(), which picks the load,
 * moves the signal connection to it and tells the readers. An id set before the source is known is
 * just stored, so QML may assign it before completion.
 */
#include "features/family/DependantFileSource.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"

#include <QUrl>

namespace qelora {

DependantFileSource::DependantFileSource(StateContainer &state)
    : m_state(state),
      m_loads([this](const QString &dependentId) {
          // Encoding turns a "/" in the id into "%2F", so the id stays a single segment of the
          // path.
          const QString path = QStringLiteral("api/patient/family/")
              + QString::fromLatin1(QUrl::toPercentEncoding(dependentId)) + QStringLiteral("/dossier/");
          auto *load = new LoadOf<MedicalFile>(
              envelopeFetcher<MedicalFile>(&m_state.api(), path, {}, readMedicalFile,
                                           FailurePolicy<MedicalFile>::error(medicalFileFailureText())),
              MedicalFile(), this);
          load->belongsToPatient(m_state.auth());
          return load;
      })
{
}

DependantFile::DependantFile(QObject *parent) : MedicalFileProvider(parent) {}

DependantFile::DependantFile(DependantFileSource &source, const QString &dependentId, QObject *parent)
    : MedicalFileProvider(parent), m_source(&source), m_dependentId(dependentId)
{
    follow();
}

void DependantFile::setDependentId(const QString &id)
{
    if (id == m_dependentId)
        return;
    m_dependentId = id;
    emit dependentIdChanged();
    follow();
}

void DependantFile::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this)) {
        m_source = state->shared<DependantFileSource>();
        follow();
    }
}

void DependantFile::follow()
{
    if (!m_source)
        return;
    LoadOf<MedicalFile> *next = m_dependentId.isEmpty() ? nullptr : m_source->fileLoad(m_dependentId);
    if (next == m_load)
        return;
    // The old load lives on in the source, and without this it would go on announcing changes of a
    // file no longer shown here.
    if (m_load)
        disconnect(m_load, nullptr, this, nullptr);
    m_load = next;
    if (m_load)
        connect(m_load, &Load::stateChanged, this, &MedicalFileProvider::fileChanged);
    emit loadChanged();
    emit fileChanged();
}

MedicalFile DependantFile::file() const
{
    if (m_load && (m_load->isReady() || m_load->isRefreshing()))
        return m_load->value();
    return MedicalFile();
}

} // namespace qelora

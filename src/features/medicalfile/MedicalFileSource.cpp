/*
 * Loads the patient's medical file once for the screens that share it, and opens report files
 * outside the application. The fetcher reads the reply with readMedicalFile into m_load, whose
 * state decides what file() gives. Each state change of the load goes out as fileChanged, so
 * listeners ask for file() again.
 */
#include "features/medicalfile/MedicalFileSource.h"

#include "core/platform/DesktopServices.h"
#include "core/session/AuthService.h"
#include "core/session/UserProfile.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

QString medicalFileFailureText()
{
    return QCoreApplication::translate("qelora::MedicalFileSource",
                                       QT_TRANSLATE_NOOP("qelora::MedicalFileSource", "تعذر تحميل الملف الطبي"));
}

bool openReportFile(const QString &reportFileUrl, const QUrl &baseUrl, const UrlOpener &open)
{
    const std::optional<QUrl> url = resolveMediaUrl(baseUrl, reportFileUrl);
    if (!url || !url->isValid() || url->host().isEmpty())
        return false;
    const QString scheme = url->scheme();
    if (scheme != u"https" && scheme != u"http")
        return false;
    // An empty opener gives false, where calling it would throw.
    return open && open(*url);
}

MedicalFileSource::MedicalFileSource(StateContainer &state)
    : m_state(state),
      m_load(new LoadOf<MedicalFile>(
          envelopeFetcher<MedicalFile>(&state.api(), QStringLiteral("api/patient/my-health-record/"), {},
                                       readMedicalFile, FailurePolicy<MedicalFile>::error(medicalFileFailureText())),
          MedicalFile(), this))
{
    m_load->belongsToPatient(state.auth());
    state.invalidation().follow(m_load, medicalFileTopic);
    connect(m_load, &Load::stateChanged, this, &MedicalFileSource::fileChanged);
}

MedicalFileSource *MedicalFileSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    MedicalFileSource *source = state->shared<MedicalFileSource>();
    // The state container shares this object with C++ code, so the QML engine must not take it
    // over and delete it.
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

MedicalFile MedicalFileSource::file() const
{
    // The state is asked before the value, so that a failed load gives the empty file whatever the
    // load still holds.
    if (m_load->isReady() || m_load->isRefreshing())
        return m_load->value();
    return MedicalFile();
}

void MedicalFileSource::invalidate()
{
    m_state.invalidation().invalidate(medicalFileTopic);
}

bool MedicalFileSource::openReportFile(const QString &reportFileUrl)
{
    DesktopServices *desktop = m_state.shared<DesktopServices>();
    // The qualified name reaches the free function, which the method of the same name hides here.
    return qelora::openReportFile(reportFileUrl, m_state.apiConfig().baseUrl,
                                  [desktop](const QUrl &url) { return desktop->openUrl(url); });
}

} // namespace qelora

/*
 * Sends an outside report to the server and holds the upload sheet's entries. ReportUploadForm
 * checks the file and the name, then submit() passes the entries to the shared ReportUploader,
 * which builds the multipart form and posts it through its one Action. A success invalidates the
 * medical file's topic, so the tabs' file is fetched again. The result returns to the form as
 * uploaded() or refused(), and the uploader's state changes reach it as changed(), which keeps
 * canSubmit current.
 */
#include "features/medicalfile/ReportUploader.h"

#include "core/api/ApiClient.h"
#include "core/platform/FileChoice.h"
#include "core/state/Action.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"
#include "features/medicalfile/MedicalFileSource.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

namespace {
// Must equal the context spelled out in the QT_TRANSLATE_NOOP calls: those mark the texts for
// extraction, while the lookup at run time uses this one.
constexpr const char *kReportUploaderContext = "qelora::ReportUploader";
} // namespace

// The codes listed here are the ones setReportType() accepts, and they go to the server as
// "inv_type".
QList<ReportType> reportTypes()
{
    return {
        {QStringLiteral("lab"),
         QCoreApplication::translate(kReportUploaderContext, QT_TRANSLATE_NOOP("qelora::ReportUploader", "فحص مخبري (تحليل دم / مختبر)"))},
        {QStringLiteral("radiology"),
         QCoreApplication::translate(
             kReportUploaderContext, QT_TRANSLATE_NOOP("qelora::ReportUploader", "فحص أشعة وتصوير طبي (رنين / مقطعية / X-Ray)"))},
    };
}

const QStringList &reportFileExtensions()
{
    static const QStringList extensions = {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"),
                                           QStringLiteral("jpeg")};
    return extensions;
}


bool isReportFileAllowed(const QString &path)
{
    return hasFileExtension(path, reportFileExtensions());
}

QString ReportUploader::fileFilterLabel() const
{
    return tr("تقرير طبي");
}

QString reportFileLabel(const QString &path)
{
    return fileDisplayName(path);
}

QString reportFileTypeRefusal()
{
    return QCoreApplication::translate(
        kReportUploaderContext, QT_TRANSLATE_NOOP("qelora::ReportUploader", "صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG"));
}

QString uploadFailureText()
{
    return QCoreApplication::translate(kReportUploaderContext, QT_TRANSLATE_NOOP("qelora::ReportUploader", "فشل رفع التقرير الطبي"));
}

// Only the ends are trimmed: the name "  Blood test " is sent as "Blood test". The type code goes
// out as given.
MultipartForm investigationForm(const QString &path, const QString &typeCode, const QString &notes,
                                const QString &testName)
{
    MultipartForm form;
    form.fields = {{QStringLiteral("inv_type"), typeCode},
                   {QStringLiteral("custom_name"), testName.trimmed()},
                   {QStringLiteral("notes"), notes.trimmed()}};
    form.files = {FilePart{QStringLiteral("report_file"), path}};
    return form;
}

ReportUploader::ReportUploader(StateContainer &state) : m_state(state), m_action(new Action(this))
{
    // Relayed on each state change of the action, so a listener may be told again while
    // isUploading() is the same.
    connect(m_action, &Action::stateChanged, this, &ReportUploader::isUploadingChanged);
}

ReportUploader *ReportUploader::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    ReportUploader *uploader = state->shared<ReportUploader>();
    QJSEngine::setObjectOwnership(uploader, QJSEngine::CppOwnership);
    return uploader;
}

bool ReportUploader::isUploading() const
{
    return m_action->isRunning();
}

QVariantList ReportUploader::reportTypeRows() const
{
    QVariantList rows;
    for (const ReportType &type : reportTypes()) {
        // ReportType has no meta-object, so QML gets each type as a map whose keys it can read by
        // name.
        rows.append(QVariantMap{{QStringLiteral("code"), type.code},
                                {QStringLiteral("label"), type.label}});
    }
    return rows;
}

bool ReportUploader::uploadInvestigationReport(const QString &path, const QString &typeCode, const QString &notes,
                                               const QString &testName, std::function<void(bool)> done)
{
    StateContainer *state = &m_state;
    const MultipartForm form = investigationForm(path, typeCode, notes, testName);
    // The form and the callback are captured by value, because the reply arrives after this method
    // has returned and its reference arguments may be gone.
    return m_action->run([state, form, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(QStringLiteral("api/patient/upload-investigation/"), form);
        call->onFinished(context, [state, done, finish](const ApiCall &finished) {
            std::optional<Failure> failure;
            // A failed call brings its own failure. A call that succeeded may still carry an
            // envelope that is no success, and that becomes a failure too, with
            // uploadFailureText() as the fallback text.
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), uploadFailureText());
            else
                state->invalidation().invalidate(medicalFileTopic);
            // Finishing comes before the callback, because submit()'s callback reads the error
            // text from the action's state.
            finish(failure);
            if (done)
                done(!failure);
        });
    });
}

ReportUploadForm::ReportUploadForm(QObject *parent) : QObject(parent) {}

ReportUploadForm::ReportUploadForm(ReportUploader &uploader, QObject *parent) : QObject(parent)
{
    setUploader(&uploader);
}

void ReportUploadForm::componentComplete()
{
    // An uploader from the state container replaces one given to the constructor; without a
    // container the earlier one stays.
    if (StateContainer *state = StateContainer::of(this))
        setUploader(state->shared<ReportUploader>());
}

void ReportUploadForm::setUploader(ReportUploader *uploader)
{
    // The old uploader must stop driving changed() before another takes its place.
    if (m_uploader)
        disconnect(m_uploader, nullptr, this, nullptr);
    m_uploader = uploader;
    if (m_uploader)
        connect(m_uploader, &ReportUploader::isUploadingChanged, this, &ReportUploadForm::changed);
    emit changed();
}

void ReportUploadForm::setReportType(const QString &code)
{
    if (code == m_reportType)
        return;
    // An unknown code leaves the type as it was: after "lab", setting "Lab" or "xray" changes
    // nothing and emits nothing.
    for (const ReportType &type : reportTypes()) {
        if (type.code == code) {
            m_reportType = code;
            emit changed();
            return;
        }
    }
}

void ReportUploadForm::setTestName(const QString &name)
{
    if (name == m_testName)
        return;
    // Kept as typed, spaces included; canSubmit() and investigationForm() do the trimming.
    m_testName = name;
    emit changed();
}

void ReportUploadForm::setNotes(const QString &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    emit changed();
}

QString ReportUploadForm::fileLabel() const
{
    if (m_filePath.isEmpty())
        return QCoreApplication::translate(kReportUploaderContext, QT_TRANSLATE_NOOP("qelora::ReportUploader", "إرفاق ملف التقرير *"));
    return reportFileLabel(m_filePath);
}

bool ReportUploadForm::canSubmit() const
{
    // A name of spaces only counts as blank. The pointer is tested before isUploading(), as the
    // form may have no uploader.
    return fileChosen() && !m_testName.trimmed().isEmpty() && m_uploader && !m_uploader->isUploading();
}

void ReportUploadForm::chooseFile(const QUrl &file)
{
    if (file.isEmpty())
        return; // the picker was cancelled
    choosePath(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

void ReportUploadForm::choosePath(const QString &path)
{
    if (path.isEmpty())
        return;
    if (!isReportFileAllowed(path)) {
        // m_filePath is left alone: with a.pdf chosen, picking b.docx sets the error and keeps
        // a.pdf, and picking c.png next replaces it and clears the error.
        m_fileError = reportFileTypeRefusal();
    } else {
        m_filePath = path;
        m_fileError.clear();
    }
    emit changed();
}

bool ReportUploadForm::submit()
{
    if (!canSubmit())
        return false;
    // The sheet may close while the upload runs. The upload then goes on, and the callback finds a
    // null pointer and drops the signals.
    QPointer<ReportUploadForm> self(this);
    ReportUploader *uploader = m_uploader;
    return uploader->uploadInvestigationReport(m_filePath, m_reportType, m_notes, m_testName, [self, uploader](bool ok) {
        if (!self)
            return;
        if (ok)
            emit self->uploaded();
        else
            emit self->refused(uploader->state()->errorText());
    });
}

} // namespace qelora

#pragma once

#include "core/api/ApiCall.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// A type of outside report: its code for the server and its label.
struct ReportType
{
    QString code;
    QString label;
};
// "lab" (the default) and "radiology", in the drop-down's order, labelled in
// the installed language.
QList<ReportType> reportTypes();

// The extensions of the files a report may be: pdf, png, jpg, jpeg.
const QStringList &reportFileExtensions();
// The path names a file with one of those extensions, in any case.
bool isReportFileAllowed(const QString &path);
// The file's name as the attach button shows it: the path after its last
// "\" or "/".
QString reportFileLabel(const QString &path);
// The text of a chosen file of another type.
QString reportFileTypeRefusal();
// The failure of a refused upload without the server's words.
QString uploadFailureText(); // "فشل رفع التقرير الطبي"

// The form of an upload, fields in this order: "inv_type", "custom_name"
// (trimmed), "notes" (trimmed, sent even when empty), and the file part
// "report_file" streamed from `path`.
MultipartForm investigationForm(const QString &path, const QString &typeCode, const QString &notes,
                                const QString &testName);

// Uploads outside reports into the medical file, with one action state for
// the run (state.shared<ReportUploader>()), so that every opening of the
// upload sheet sees an upload that still runs.
class ReportUploader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // running, failed and the failure's Arabic text (the server's words).
    Q_PROPERTY(qelora::Action *state READ state CONSTANT)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY isUploadingChanged)
    // The file picker's filter: its label and the extensions it offers.
    Q_PROPERTY(QString fileFilterLabel READ fileFilterLabel CONSTANT)
    Q_PROPERTY(QStringList fileExtensions READ fileExtensions CONSTANT)
    // {code, label} of each type.
    Q_PROPERTY(QVariantList reportTypes READ reportTypeRows CONSTANT)

public:
    explicit ReportUploader(StateContainer &state);
    static ReportUploader *create(QQmlEngine *qml, QJSEngine *js);

    Action *state() const { return m_action; }
    bool isUploading() const;
    QString fileFilterLabel() const;
    QStringList fileExtensions() const { return reportFileExtensions(); }
    QVariantList reportTypeRows() const;

    // POST "api/patient/upload-investigation/" with investigationForm. On
    // "success" the medical file is marked stale (fetched again) and `done`
    // gets true; any failure (a refusal, no connection, an unreadable file)
    // stays in the state and `done` gets false. Returns whether the upload
    // started (not while another runs; `done` is not called then).
    bool uploadInvestigationReport(const QString &path, const QString &typeCode, const QString &notes,
                                   const QString &testName, std::function<void(bool)> done);

signals:
    void isUploadingChanged();

private:
    StateContainer &m_state;
    Action *m_action;
};

// The upload sheet's entries while it is open: the type, the test's name,
// the notes and the chosen file, which a refusal leaves as they are.
class ReportUploadForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString reportType READ reportType WRITE setReportType NOTIFY changed)
    Q_PROPERTY(QString testName READ testName WRITE setTestName NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    // The chosen file's full path ("" before a choice).
    Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
    Q_PROPERTY(bool fileChosen READ fileChosen NOTIFY changed)
    // The attach button's label: the chosen file's name, or "إرفاق ملف التقرير *".
    Q_PROPERTY(QString fileLabel READ fileLabel NOTIFY changed)
    // Why the last file picked was not taken ("" when it was).
    Q_PROPERTY(QString fileError READ fileError NOTIFY changed)
    // A file is chosen, the name is not blank, and no upload runs.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(qelora::ReportUploader *uploader READ uploader NOTIFY changed)

public:
    explicit ReportUploadForm(QObject *parent = nullptr);
    explicit ReportUploadForm(ReportUploader &uploader, QObject *parent = nullptr);

    QString reportType() const { return m_reportType; }
    void setReportType(const QString &code);
    QString testName() const { return m_testName; }
    void setTestName(const QString &name);
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    QString filePath() const { return m_filePath; }
    bool fileChosen() const { return !m_filePath.isEmpty(); }
    QString fileLabel() const;
    QString fileError() const { return m_fileError; }
    bool canSubmit() const;
    ReportUploader *uploader() const { return m_uploader; }

    // The picker's choice (a local file URL or a path). A file of another
    // type is not taken: the earlier choice stays and fileError says why.
    Q_INVOKABLE void chooseFile(const QUrl &file);
    Q_INVOKABLE void choosePath(const QString &path);
    // Starts the upload when canSubmit; returns whether it started. Its end
    // is told by uploaded() or refused() (with the failure's text).
    Q_INVOKABLE bool submit();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void uploaded();
    void refused(const QString &text);

private:
    void setUploader(ReportUploader *uploader);

    QPointer<ReportUploader> m_uploader;
    QString m_reportType = QStringLiteral("lab");
    QString m_testName;
    QString m_notes;
    QString m_filePath;
    QString m_fileError;
};

} // namespace qelora

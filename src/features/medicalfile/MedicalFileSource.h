#pragma once

#include "core/state/Load.h"
#include "features/medicalfile/MedicalFile.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The topic that the medical file follows: an action that changes the file
// (a report upload) invalidates it.
inline const QString medicalFileTopic = QStringLiteral("medical-file");

// The text of a refused or unreadable file without the server's words.
QString medicalFileFailureText(); // "تعذر تحميل الملف الطبي"

// Hands a URL to the system; returns whether it was handed over.
using UrlOpener = std::function<bool(const QUrl &url)>;

// Opens a report file in another application (the browser or a PDF viewer):
// the text as an absolute http or https address, or a path on the API
// server resolved against `baseUrl`. Any other text, or a scheme other than
// http and https, opens nothing. Returns whether the address was handed over.
bool openReportFile(const QString &reportFileUrl, const QUrl &baseUrl, const UrlOpener &open);

// What the file's tabs show: a load of a MedicalFile (the patient's own file,
// or a dependant's) and the file read last. MedicalFileContent and the tab
// models take one; without it they show the patient's own file.
class MedicalFileProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the patient's or a dependant's file")
    // The state of the file's load, for the screen's load view.
    Q_PROPERTY(qelora::Load *load READ load NOTIFY loadChanged)
    Q_PROPERTY(qelora::MedicalFile file READ file NOTIFY fileChanged)

public:
    using QObject::QObject;

    virtual Load *load() const = 0;
    // The file read last while it is shown (ready, or refreshing with earlier
    // data at hand); the empty file otherwise.
    virtual MedicalFile file() const = 0;

signals:
    void loadChanged();
    void fileChanged();
};

// The patient's medical file for the run (state.shared<MedicalFileSource>()),
// one load that every screen reading the file shares: GET
// "api/patient/my-health-record/" read by readMedicalFile. Signed out it is
// the empty file without any request. A failure (no connection, a refusal,
// an unreadable reply) is the load's error with its Arabic text, so that a
// screen can tell it from an empty file and offer to try again (refresh());
// file() then gives the empty file. Fetched again when the patient changes
// and when medicalFileTopic is invalidated.
class MedicalFileSource : public qelora::MedicalFileProvider
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MedicalFileSource(StateContainer &state);
    static MedicalFileSource *create(QQmlEngine *qml, QJSEngine *js);

    LoadOf<MedicalFile> *fileLoad() const { return m_load; }
    Load *load() const override { return m_load; }
    MedicalFile file() const override;

    // Marks the file stale: fetched now when watched, else on the next watch.
    Q_INVOKABLE void invalidate();
    // openReportFile against the API server's address, through the desktop
    // services.
    Q_INVOKABLE bool openReportFile(const QString &reportFileUrl);

private:
    StateContainer &m_state;
    LoadOf<MedicalFile> *m_load;
};

} // namespace qelora

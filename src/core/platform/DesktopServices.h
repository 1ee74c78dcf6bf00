#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// Whether a link from server text may be handed to the system: web pages,
// phone calls and e-mail only.
bool isOpenableLink(const QUrl &url);

// The "tel:" link that dials `phone` (surrounding white space dropped); an
// invalid URL when nothing is left to dial.
QUrl phoneCallUrl(const QString &phone);

// What a screen asks of the file picker: the dialog's title, the filter's
// label and the extensions it offers.
struct FilePickRequest
{
    QString title;
    QString filterLabel;
    QStringList extensions;
};

// What the application hands to the desktop: links opened in another
// application (a call, a web page, a report file, a chat), text put on the
// clipboard, and files picked from disk. One per run
// (state.shared<DesktopServices>(), Desktop in QML), so that every screen
// goes through the same three doors and a test can replace them to see what
// was opened, copied or asked for, and pick a file of its own.
class DesktopServices : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Desktop)
    QML_SINGLETON
    // The newest request for the window's file dialog.
    Q_PROPERTY(QString pickTitle READ pickTitle NOTIFY filePickRequested)
    Q_PROPERTY(QStringList pickNameFilters READ pickNameFilters NOTIFY filePickRequested)

public:
    // Hands a URL to the system; returns whether it was handed over.
    using Opener = std::function<bool(const QUrl &url)>;
    using Copier = std::function<void(const QString &text)>;
    // Shows the picker for `request`; `deliver` gets the picked file's local
    // path, or is never called when the patient cancels.
    using FilePicker = std::function<void(const FilePickRequest &request, std::function<void(const QString &path)> deliver)>;

    explicit DesktopServices(StateContainer &state);
    static DesktopServices *create(QQmlEngine *qml, QJSEngine *js);

    // Hands `url` over as it is (the caller has checked what it may open).
    bool openUrl(const QUrl &url);
    // A link from server text: opened only when isOpenableLink.
    Q_INVOKABLE bool openLink(const QString &link);
    // Asks the system to dial `phone`; false when there is nothing to dial.
    Q_INVOKABLE bool call(const QString &phone);
    // Puts `text` on the system clipboard.
    Q_INVOKABLE void copyText(const QString &text);

    // Asks for one file with one of `extensions`; filePicked(requester,
    // path) answers when the patient picks one (FilePicker.qml listens for
    // its own requests). A request made while the picker shows replaces the
    // one before: only the newest requester is answered.
    Q_INVOKABLE void pickFile(QObject *requester, const QString &title, const QString &filterLabel,
                              const QStringList &extensions);
    void pickFile(const FilePickRequest &request, std::function<void(const QString &path)> deliver);
    // The window's file dialog reports here: the picked file's URL, or an
    // empty URL when it was cancelled.
    Q_INVOKABLE void finishFilePick(const QUrl &picked);
    // fileDisplayName() for QML: the part of a path after its last "/" or "\".
    Q_INVOKABLE QString fileName(const QString &path) const;
    QString pickTitle() const { return m_pickTitle; }
    QStringList pickNameFilters() const { return m_pickNameFilters; }

    // Tests replace how links are opened and text is copied.
    void setOpener(Opener opener) { m_open = std::move(opener); }
    void setCopier(Copier copier) { m_copy = std::move(copier); }
    void setFilePicker(FilePicker picker) { m_pick = std::move(picker); }

signals:
    // For the window's one file dialog: show it with this title and filter.
    void filePickRequested(const QString &title, const QStringList &nameFilters);
    void filePicked(QObject *requester, const QString &path);

private:
    Opener m_open;
    Copier m_copy;
    FilePicker m_pick;
    // What the window's dialog answers, while it shows.
    std::function<void(const QString &path)> m_pendingPick;
    QString m_pickTitle;
    QStringList m_pickNameFilters;
};

} // namespace qelora

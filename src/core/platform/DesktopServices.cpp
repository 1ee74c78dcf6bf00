/*
 * Hands links, text and file requests from the screens to the desktop through three replaceable
 * functions, m_open, m_copy and m_pick. Link text and phone numbers pass isOpenableLink() before
 * openUrl(). A file request is answered later: the default picker stores the callback and emits
 * filePickRequested, and finishFilePick() ends the request with the dialog's result.
 */
#include "core/platform/DesktopServices.h"

#include "core/platform/FileChoice.h"
#include "core/state/StateContainer.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJSEngine>

#include <utility>

namespace qelora {

bool isOpenableLink(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("mailto"))
        return !url.path().trimmed().isEmpty();
    return false;
}

QUrl phoneCallUrl(const QString &phone)
{
    const QString number = phone.trimmed();
    if (number.isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("tel:") + number);
}

DesktopServices::DesktopServices(StateContainer &)
    : m_open([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      m_copy([](const QString &text) {
          if (QClipboard *clipboard = QGuiApplication::clipboard())
              clipboard->setText(text);
      })
{
    // Without a test's picker, the window's dialog shows (Main.qml).
    m_pick = [this](const FilePickRequest &request, std::function<void(const QString &)> deliver) {
        // Stored before the signal, so that a handler that answers at once finds its callback.
        // Overwriting the old one is what drops an earlier, unanswered request.
        m_pendingPick = std::move(deliver);
        m_pickTitle = request.title;
        m_pickNameFilters = {fileNameFilter(request.filterLabel, request.extensions)};
        emit filePickRequested(m_pickTitle, m_pickNameFilters);
    };
}

DesktopServices *DesktopServices::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    DesktopServices *desktop = state->shared<DesktopServices>();
    // The object is shared through the state container, so the QML engine must not delete it as
    // its own.
    QJSEngine::setObjectOwnership(desktop, QJSEngine::CppOwnership);
    return desktop;
}

bool DesktopServices::openUrl(const QUrl &url)
{
    return url.isValid() && m_open && m_open(url);
}

bool DesktopServices::openLink(const QString &link)
{
    const QUrl url(link.trimmed());
    return isOpenableLink(url) && openUrl(url);
}

bool DesktopServices::call(const QString &phone)
{
    const QUrl url = phoneCallUrl(phone);
    return isOpenableLink(url) && openUrl(url);
}

void DesktopServices::copyText(const QString &text)
{
    if (m_copy)
        m_copy(text);
}

void DesktopServices::pickFile(QObject *requester, const QString &title, const QString &filterLabel,
                               const QStringList &extensions)
{
    // The requester may be destroyed while the dialog is open; the guarded pointer is then null
    // and no answer is emitted.
    QPointer<QObject> target(requester);
    pickFile(FilePickRequest{title, filterLabel, extensions}, [this, target](const QString &path) {
        if (target)
            emit filePicked(target, path);
    });
}

void DesktopServices::pickFile(const FilePickRequest &request, std::function<void(const QString &path)> deliver)
{
    if (m_pick)
        m_pick(request, std::move(deliver));
}

void DesktopServices::finishFilePick(const QUrl &picked)
{
    // The slot is emptied before the callback runs, so a callback that asks for another file keeps
    // its new request. A cancelled pick also empties it, without calling anyone.
    auto deliver = std::exchange(m_pendingPick, nullptr);
    const QString path = pickedFilePath(picked);
    if (deliver && !path.isEmpty())
        deliver(path);
}

QString DesktopServices::fileName(const QString &path) const
{
    return fileDisplayName(path);
}

} // namespace qelora

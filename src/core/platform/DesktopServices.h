#pragma once

#include <QObject>
#include <QString>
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

// What the application hands to the desktop: links opened in another
// application (a call, a web page, a report file, a chat) and text put on
// the clipboard. One per run (state.shared<DesktopServices>(), Desktop in
// QML), so that every screen goes through the same two doors and a test can
// replace them to see what was opened or copied.
class DesktopServices : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Desktop)
    QML_SINGLETON

public:
    // Hands a URL to the system; returns whether it was handed over.
    using Opener = std::function<bool(const QUrl &url)>;
    using Copier = std::function<void(const QString &text)>;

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

    // Tests replace how links are opened and text is copied.
    void setOpener(Opener opener) { m_open = std::move(opener); }
    void setCopier(Copier copier) { m_copy = std::move(copier); }

private:
    Opener m_open;
    Copier m_copy;
};

} // namespace qelora

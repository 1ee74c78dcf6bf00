/*
 * Makes Enter work the focused button of a window by swapping it for a space bar event. The filter
 * sits on the window, so it sees a key before the window hands it to its focused item; a key it
 * declines goes on as usual.
 */
#include "core/ui/EnterKeyActivation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace qelora {

namespace {

class EnterKeyFilter : public QObject
{
public:
    explicit EnterKeyFilter(QQuickWindow *window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter carries KeypadModifier, so that flag alone is ignored; Ctrl+Enter, for
        // instance, is declined.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QQuickItem *item = m_window->activeFocusItem();
        if (!item || !item->inherits("QQuickAbstractButton") || !item->isEnabled())
            return false;
        QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat(),
                        ushort(key->count()));
        // Sent straight to the item, so the window's filter does not meet it again.
        QCoreApplication::sendEvent(item, &space);
        return true;
    }

private:
    QQuickWindow *m_window;
};

} // namespace

void activateButtonsWithEnter(QQuickWindow *window)
{
    if (window)
        window->installEventFilter(new EnterKeyFilter(window));
}

} // namespace qelora

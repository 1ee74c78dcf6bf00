#pragma once

#include "QuickHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace qelora::test {

// The screen on top of a harness's window, the sheet or dialog above it, and
// the items on them by objectName, for screen tests.
struct ScreenProbe
{
    QuickHarness &h;

    QQuickItem *page() const { return h.screen(); }
    // The item on the top screen, else anywhere in the window (the sheets
    // and dialogs live above the pages).
    QQuickItem *find(const char *name) const
    {
        const QString key = QString::fromLatin1(name);
        if (QQuickItem *top = page()) {
            if (auto *item = top->findChild<QQuickItem *>(key))
                return item;
            if (auto *item = itemNamed(top, key))
                return item;
        }
        if (auto *item = h.item(key))
            return item;
        return itemNamed(h.window()->contentItem(), key);
    }
    // The visible items of that name under `root` (the top screen by default).
    QList<QQuickItem *> all(const char *name, QQuickItem *root = nullptr) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : itemsNamed(root ? root : page(), QString::fromLatin1(name)))
            if (item->isVisible())
                found.append(item);
        return found;
    }
    QString text(const char *name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool shown(const char *name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    void click(const char *name) const
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, name);
        test::click(item);
    }
    // Types into a labelled field (AppTextField) or a bare TextField.
    void type(const char *field, const QString &text) const
    {
        QQuickItem *f = find(field);
        QVERIFY2(f, field);
        f->setProperty("text", text);
    }
    // Presses a control from the keyboard: focus, then the space bar. The
    // control must be there and enabled.
    void press(const char *name) const { press(find(name), name); }
    void press(QQuickItem *item, const char *name) const
    {
        QVERIFY2(item, name);
        QVERIFY2(item->isEnabled(), name);
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h.window(), Qt::Key_Space);
    }
};

} // namespace qelora::test

#pragma once

#include "core/navigation/RouteTable.h"

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// The navigation state of the window: a base (the splash screen, the
// five-tab shell, or a page reached by go) and the pages pushed above it.
// QML shows what it says; every decision is taken here.
class AppRouter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qelora::Route base READ base NOTIFY baseChanged)
    Q_PROPERTY(bool shellShown READ shellShown NOTIFY baseChanged)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    QML_ELEMENT
    QML_UNCREATABLE("created by the application")

public:
    static constexpr int splashHandOverMs = 3200;

    // The table is read for every location; it outlives the router.
    explicit AppRouter(const RouteTable &table, QObject *parent = nullptr);

    const Route &base() const { return m_base; }
    bool shellShown() const { return m_base.isTab(); }
    int currentTab() const { return m_currentTab; }
    int depth() const { return int(m_pages.size()); }
    // The location of the page on top.
    QString location() const;
    const QList<Route> &pages() const { return m_pages; }

    // Replaces the navigation stack with the page of the location (inside
    // the shell for a tab path); open sheets close.
    Q_INVOKABLE void go(const QString &location);
    // Puts the page of the location on top; `payload` travels with it.
    Q_INVOKABLE void push(const QString &location, const QVariant &payload = {});
    // Puts the page of the location in place of the top page (pushes it when
    // there is none), so going back skips the page it replaced.
    Q_INVOKABLE void replace(const QString &location, const QVariant &payload = {});
    // Closes the top sheet or, without one, the top page.
    Q_INVOKABLE void back();
    // Closes the top sheet when one is open; the pages stay as they are.
    Q_INVOKABLE void closeTopSheet();
    // Shows a tab of the shell with its kept state.
    Q_INVOKABLE void goToTab(int index);
    // Shows a modal bottom sheet built from a QML file.
    Q_INVOKABLE void openSheet(const QUrl &component, const QVariantMap &properties = {});
    Q_INVOKABLE void sheetClosed();
    // Asks the shell to show its navigation drawer (menu buttons call this).
    Q_INVOKABLE void openDrawer();
    Q_INVOKABLE qelora::Route routeOf(const QString &location) const { return m_table.parse(location); }
    const RouteTable &table() const { return m_table; }

    // The splash screen calls this once when first shown; after the
    // hand-over time, if the splash is still the base, the router goes home.
    Q_INVOKABLE void splashShown();

signals:
    void baseChanged();
    void currentTabChanged();
    void depthChanged();
    void locationChanged();
    // The page stack above the base was replaced by `pages` (empty after go).
    void pagesReset();
    void pagePushed(const qelora::Route &route, const QVariant &payload);
    void pagePopped();
    void pageReplaced(const qelora::Route &route, const QVariant &payload);
    void sheetRequested(const QUrl &component, const QVariantMap &properties);
    void closeSheetRequested();
    void closeAllSheetsRequested();
    void drawerRequested();

private:
    void setBase(const Route &route);

    const RouteTable &m_table;
    Route m_base;
    int m_currentTab = 0;
    QList<Route> m_pages;
    int m_openSheets = 0;
    QTimer m_splashTimer;
};

} // namespace qelora

/*
 * Keeps the navigation state as a base route, a stack of pages above it and a count of open
 * sheets, and uses signals to make the view follow. go() clears the stack and sets a new base,
 * while push() and replace() work on the stack unless the path is a tab, which ends in go().
 * Sheets are requested and counted here, but the view must call sheetClosed() for the count to
 * fall.
 */
#include "core/navigation/AppRouter.h"

namespace qelora {

AppRouter::AppRouter(const RouteTable &table, QObject *parent)
    : QObject(parent), m_table(table), m_base(table.parse(QStringLiteral("/splash")))
{
    m_splashTimer.setSingleShot(true);
    m_splashTimer.setInterval(splashHandOverMs);
    connect(&m_splashTimer, &QTimer::timeout, this, [this] {
        // setBase() stops the timer once the base is no longer the splash; the test for pages
        // covers one pushed above it, which go() would discard.
        if (m_base.pattern == QLatin1String("/splash") && m_pages.isEmpty())
            go(QStringLiteral("/home"));
    });
}

QString AppRouter::location() const
{
    if (!m_pages.isEmpty())
        return m_pages.constLast().location;
    if (m_base.isTab())
        return tabPaths.at(m_currentTab);
    return m_base.location;
}

void AppRouter::setBase(const Route &route)
{
    const QString before = location();
    const bool wasShell = m_base.isTab();
    m_base = route;
    if (route.pattern != QLatin1String("/splash"))
        m_splashTimer.stop();
    // m_currentTab outlives a base outside the shell, so returning to the same tab emits no
    // currentTabChanged().
    if (route.isTab() && route.tab != m_currentTab) {
        m_currentTab = route.tab;
        emit currentTabChanged();
    }
    // Between two tabs the shell stays up: /home to /profile emits currentTabChanged() with index
    // 4 but not baseChanged().
    if (!(wasShell && route.isTab()))
        emit baseChanged();
    if (location() != before)
        emit locationChanged();
}

void AppRouter::go(const QString &location)
{
    // A sheet belongs to the page under it: going elsewhere closes them all.
    if (m_openSheets > 0) {
        m_openSheets = 0;
        emit closeAllSheetsRequested();
    }
    const bool hadPages = !m_pages.isEmpty();
    m_pages.clear();
    if (hadPages) {
        emit pagesReset();
        emit depthChanged();
    }
    setBase(m_table.parse(location));
}

void AppRouter::push(const QString &location, const QVariant &payload)
{
    const Route route = m_table.parse(location);
    if (route.isTab()) {
        // A tab is never stacked: it is shown in the shell as it was left.
        go(location);
        return;
    }
    m_pages.append(route);
    emit pagePushed(route, payload);
    emit depthChanged();
    emit locationChanged();
}

void AppRouter::replace(const QString &location, const QVariant &payload)
{
    const Route route = m_table.parse(location);
    // push() covers both cases: it stacks a first page and sends a tab path on to go(), which
    // clears the stack.
    if (route.isTab() || m_pages.isEmpty()) {
        push(location, payload);
        return;
    }
    // The depth stays the same, so depthChanged() is not emitted.
    m_pages.last() = route;
    emit pageReplaced(route, payload);
    emit locationChanged();
}

void AppRouter::back()
{
    // A sheet takes the step back before any page does. The count is left alone until the view
    // reports the closing.
    if (m_openSheets > 0) {
        emit closeSheetRequested();
        return;
    }
    if (m_pages.isEmpty())
        return;
    m_pages.removeLast();
    emit pagePopped();
    emit depthChanged();
    emit locationChanged();
}

void AppRouter::closeTopSheet()
{
    if (m_openSheets > 0)
        emit closeSheetRequested();
}

void AppRouter::goToTab(int index)
{
    if (index < 0 || index >= tabPaths.size())
        return;
    go(tabPaths.at(index));
}

void AppRouter::openSheet(const QUrl &component, const QVariantMap &properties)
{
    ++m_openSheets;
    emit sheetRequested(component, properties);
}

void AppRouter::sheetClosed()
{
    // The view may still report sheets after go() has reset the count, so it is kept from falling
    // below zero.
    if (m_openSheets > 0)
        --m_openSheets;
}

void AppRouter::openDrawer()
{
    // Looks only at the base, so pages pushed above the shell do not block the drawer.
    if (shellShown())
        emit drawerRequested();
}

void AppRouter::splashShown()
{
    // A repeated call while the timer runs does not start the wait again.
    if (!m_splashTimer.isActive())
        m_splashTimer.start();
}

} // namespace qelora

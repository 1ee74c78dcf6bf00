#pragma once

#include "core/state/Load.h"
#include "core/state/LoadFamily.h"
#include "features/guides/GuideSearch.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The load of one guide: its entries with their search keys.
using GuideLoad = LoadOf<GuideCatalogPtr>;

// The public medical guides of the run (state.shared<GuideItemsSource>()),
// one cached load per kind: GET guidePath(kind) without a query. A
// "success" envelope gives its entries (readGuideItems), any other envelope
// an empty guide; a request that fails (no connection, a refusal) is the
// load's error. Nobody needs to be signed in.
class GuideItemsSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The interface is in Arabic (the titles, hints and messages follow it).
    Q_PROPERTY(bool arabic READ arabic CONSTANT)

public:
    explicit GuideItemsSource(StateContainer &state);
    static GuideItemsSource *create(QQmlEngine *qml, QJSEngine *js);

    GuideLoad *guide(const QString &kind);
    bool arabic() const;

private:
    StateContainer &m_state;
    LoadFamily<QString, GuideLoad> m_guides;
};

// The entries of one guide that match the typed query, for a tab's list:
// `GuideListModel { kind: "diagnosis"; query: field.text }`. The guide is
// fetched while the model exists; `load` is its state. The typed text is
// trimmed and lower-cased; each change publishes the matching rows at once
// (a reset of the row list, so a view only makes the delegates it shows).
class GuideListModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The guide is fetched and followed from the first time this is true
    // (a tab that has been shown); a model made inactive stays put.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY loadChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Entries in the guide, before the query.
    Q_PROPERTY(int total READ total NOTIFY countChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1, // guideTitle in the interface language
        SubtitleRole,                 // the subtitle ("" when absent)
        HasSubtitleRole,              // whether the subtitle is present (it may be empty)
        DescriptionRole,              // the description ("" when absent)
        PriceBadgeRole,               // "{price} YER", or "" without a price above zero
        SpokenRole,                   // what a screen reader says after the title: subtitle and price badge
        RecordRole,                   // the whole GuideItem
    };

    explicit GuideListModel(QObject *parent = nullptr);
    GuideListModel(GuideItemsSource &source, const QString &kind, QObject *parent = nullptr);
    ~GuideListModel() override;

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    // The typed text; the model searches for it trimmed and lower-cased.
    QString query() const { return m_typed; }
    void setQuery(const QString &typed);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    Load *load() const { return m_load; }
    int count() const { return rowCount(); }
    int total() const;
    const std::vector<int> &rows() const { return m_filter.rows(); }
    const GuideItem &itemAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void kindChanged();
    void queryChanged();
    void activeChanged();
    void loadChanged();
    void countChanged();

private:
    void follow();
    void takeCatalog();

    QPointer<GuideItemsSource> m_source;
    QPointer<GuideLoad> m_load;
    QString m_kind = guideMedication;
    QString m_typed;
    GuideFilter m_filter;
    bool m_arabic = false;
    bool m_active = true;
};

} // namespace qelora

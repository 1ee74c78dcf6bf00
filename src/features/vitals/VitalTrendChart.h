#pragma once

#include "features/vitals/VitalReading.h"
#include "features/vitals/VitalReadings.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// One point of a trend: when (milliseconds since the epoch), the value, and
// whether the server flagged its reading as critical.
struct TrendPoint
{
    qint64 msecs = 0;
    double value = 0;
    bool critical = false;

    bool operator==(const TrendPoint &) const = default;
};

// The lines of a type's trend, each in time order: blood pressure has two
// (systolic, then diastolic), every other type one (glucose, weight, SpO2,
// temperature); an unknown type none. A reading without a readable
// "recorded_at" or without the line's value adds no point to it.
QList<QList<TrendPoint>> vitalTrendSeries(const QList<VitalReading> &readings, const QString &vitalType);

// How many readings put at least one point on the chart.
int vitalTrendReadingCount(const QList<VitalReading> &readings, const QString &vitalType);

// Round values for the y axis that cover [low, high]: about `count` of them,
// a step of 1, 2 or 5 times a power of ten, the first at or below `low` and
// the last at or above `high`.
QList<double> vitalTrendTicks(double low, double high, int count = 4);

// A small line chart of the readings of the model's type over time, drawn
// with QPainter: time runs along x from the first reading to the last
// (toward the leading edge when rightToLeft: the newest on the left), the
// value along y with a few labelled round values; each reading is a dot and
// a critical one a larger dot in criticalColor ringed in white. Nothing is
// drawn (and `enough` is false) with fewer than two readings that carry a
// value. `summary` says in Arabic what the chart shows, for screen readers.
class VitalTrendChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qelora::VitalReadingsModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY styleChanged)
    Q_PROPERTY(QColor secondLineColor MEMBER m_secondLineColor NOTIFY styleChanged)
    Q_PROPERTY(QColor criticalColor MEMBER m_criticalColor NOTIFY styleChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY styleChanged)
    Q_PROPERTY(QColor ringColor MEMBER m_ringColor NOTIFY styleChanged)
    Q_PROPERTY(QFont labelFont MEMBER m_labelFont NOTIFY styleChanged)
    Q_PROPERTY(bool rightToLeft MEMBER m_rightToLeft NOTIFY styleChanged)
    Q_PROPERTY(bool enough READ isEnough NOTIFY dataChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY dataChanged)

public:
    explicit VitalTrendChart(QQuickItem *parent = nullptr);

    VitalReadingsModel *model() const { return m_model; }
    void setModel(VitalReadingsModel *model);
    // The readings drawn, for charts fed without a model.
    void setReadings(const QList<VitalReading> &readings, const QString &vitalType);

    bool isEnough() const;
    QString summary() const;

    void paint(QPainter *painter) override;

signals:
    void modelChanged();
    void styleChanged();
    void dataChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void takeFromModel();

    QPointer<VitalReadingsModel> m_model;
    QList<VitalReading> m_readings;
    QString m_vitalType;
    QColor m_lineColor = QColor(0x00, 0x66, 0xFF);
    QColor m_secondLineColor = QColor(0x00, 0xC4, 0x8C);
    QColor m_criticalColor = QColor(0xE1, 0x1D, 0x48);
    QColor m_gridColor = QColor(0xE2, 0xE8, 0xF0);
    QColor m_labelColor = QColor(0x64, 0x74, 0x8B);
    QColor m_ringColor = Qt::white;
    QFont m_labelFont;
    bool m_rightToLeft = true;
};

} // namespace qelora

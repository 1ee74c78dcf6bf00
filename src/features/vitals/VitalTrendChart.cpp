/*
 * Draws the readings of one vital type as lines over time and sums up the same data in a sentence.
 * A type code selects one accessor per line, and a reading without a parseable time or a finite
 * value gets no point. The chart takes the model's records and type whenever either changes, and
 * dataChanged then schedules a repaint. Painting works out series, range, ticks and layout afresh
 * from those readings. The count behind isEnough() and summary() applies the same rules as the
 * series, so both must change together.
 */
#include "features/vitals/VitalTrendChart.h"

#include "features/vitals/VitalReadings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qelora {

namespace {

using Value = std::function<std::optional<double>(const VitalReading &)>;

// The values of each line of a type.
QList<Value> linesOf(const QString &vitalType)
{
    // These two helpers turn a member pointer into an accessor with one common result type. A
    // missing field stays missing instead of becoming 0, which would be drawn as a real value.
    const auto whole = [](std::optional<qint64> VitalReading::*field) -> Value {
        return [field](const VitalReading &r) -> std::optional<double> {
            return (r.*field) ? std::optional<double>(double(*(r.*field))) : std::nullopt;
        };
    };
    const auto decimal = [](std::optional<double> VitalReading::*field) -> Value {
        return [field](const VitalReading &r) { return r.*field; };
    };
    // The order matters: paint() gives the first line the main colour and a later one the second
    // colour, so systolic must come before diastolic.
    if (vitalType == u"blood_pressure")
        return {whole(&VitalReading::systolic), whole(&VitalReading::diastolic)};
    if (vitalType == u"glucose")
        return {decimal(&VitalReading::glucoseValue)};
    if (vitalType == u"weight_bmi")
        return {decimal(&VitalReading::weightKg)};
    if (vitalType == u"spo2")
        return {whole(&VitalReading::spo2Percent)};
    if (vitalType == u"temperature")
        return {decimal(&VitalReading::temperatureC)};
    // An unknown code has no lines, so its readings count as zero and nothing is painted.
    return {};
}

std::optional<qint64> timeOf(const VitalReading &r)
{
    // The form with milliseconds is tried first, then the plain one. Text that fits neither gives
    // no time, which keeps the reading off the chart. Qt takes a text without an offset as local
    // time.
    QDateTime at = QDateTime::fromString(r.recordedAt, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(r.recordedAt, Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    return at.toMSecsSinceEpoch();
}

// A tick's text: as many fractional digits as the step needs.
QString tickText(double value, double step)
{
    // A step of 0.5 gives 0.30 rounded up to 1 digit, and 0.05 gives 1.30 rounded up to 2. The
    // small subtraction keeps a step of 0.1 at 1 digit when its logarithm comes out slightly above
    // 1. Three digits is the limit.
    const int digits = step >= 1 ? 0 : std::min(3, int(std::ceil(-std::log10(step) - 1e-9)));
    return QLocale::c().toString(value, 'f', digits);
}

// A coordinate on the middle of a device pixel, so that a one-pixel line
// covers exactly one row or column of pixels.
qreal onPixel(qreal at, qreal ratio)
{
    // With a ratio of 2, 10.3 becomes 20.6 device pixels, then 20, then 20.5, and returns as
    // 10.25.
    return (std::floor(at * ratio) + 0.5) / ratio;
}

} // namespace

QList<QList<TrendPoint>> vitalTrendSeries(const QList<VitalReading> &readings, const QString &vitalType)
{
    QList<QList<TrendPoint>> series;
    for (const Value &value : linesOf(vitalType)) {
        QList<TrendPoint> points;
        for (const VitalReading &r : readings) {
            const std::optional<qint64> at = timeOf(r);
            const std::optional<double> v = value(r);
            // Each line is checked by itself: a blood pressure reading with only a systolic value
            // adds a point to the first line and none to the second.
            if (at && v && std::isfinite(*v))
                points.append({*at, *v, r.isCritical});
        }
        // The path joins points in list order, so they must run by time whatever order the
        // readings came in. Readings with equal times keep their given order.
        std::stable_sort(points.begin(), points.end(),
                         [](const TrendPoint &a, const TrendPoint &b) { return a.msecs < b.msecs; });
        series.append(points);
    }
    return series;
}

int vitalTrendReadingCount(const QList<VitalReading> &readings, const QString &vitalType)
{
    const QList<Value> lines = linesOf(vitalType);
    int count = 0;
    for (const VitalReading &r : readings) {
        if (!timeOf(r))
            continue;
        // Readings are counted, not points: 120 over 80 is one reading, so the first usable value
        // ends the search.
        for (const Value &value : lines) {
            const std::optional<double> v = value(r);
            if (v && std::isfinite(*v)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

QList<double> vitalTrendTicks(double low, double high, int count)
{
    // The step is divided by count - 1, so fewer than two ticks cannot work, and an infinite or
    // NaN bound would spoil the logarithm.
    if (!std::isfinite(low) || !std::isfinite(high) || count < 2)
        return {};
    if (high < low)
        std::swap(low, high);
    // Equal bounds would give a step of zero. A flat 37 gets a pad of 1.85 and spans 35.15 to
    // 38.85; a flat 0 gets the minimum pad and spans -1 to 1.
    if (high - low < 1e-9) {
        // One value: a band around it.
        const double pad = std::max(1.0, std::abs(low) * 0.05);
        low -= pad;
        high += pad;
    }
    // Steps are 1, 2, 5 or 10 times a power of ten. For 72 to 128 with a count of 4, rough is
    // 18.67 and power is 10, so the step is 20 and the ticks are 60, 80, 100, 120 and 140. That is
    // five ticks: count is a target, not a limit.
    const double rough = (high - low) / (count - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough - 1e-12)
            break;
    }
    // The small addition guards a bound that already lies on a step: 0.3 / 0.1 comes out just
    // under 3 and would otherwise start one tick too low.
    const double first = std::floor(low / step + 1e-9) * step;
    QList<double> ticks;
    // The cap of 50 ends the loop even if rounding keeps the tick from reaching the upper bound.
    for (double tick = first; ticks.size() < 50; tick += step) {
        // Repeated adding can leave a tiny remainder where zero is meant, which might be labelled
        // as a negative zero.
        ticks.append(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
        if (tick >= high - step * 1e-9)
            break;
    }
    return ticks;
}

VitalTrendChart::VitalTrendChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFillColor(Qt::transparent);
    m_rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // A painted item is only drawn again after update(), so both signals have to lead there.
    connect(this, &VitalTrendChart::styleChanged, this, [this] { update(); });
    connect(this, &VitalTrendChart::dataChanged, this, [this] { update(); });
}

void VitalTrendChart::setModel(VitalReadingsModel *model)
{
    if (model == m_model)
        return;
    // Otherwise the earlier model's signals would go on triggering reloads here.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &VitalReadingsModel::recordsChanged, this, &VitalTrendChart::takeFromModel);
        // The type decides which fields are drawn, so a new type matters even when the rows stay
        // the same.
        connect(m_model, &VitalReadingsModel::vitalTypeChanged, this, &VitalTrendChart::takeFromModel);
    }
    emit modelChanged();
    takeFromModel();
}

void VitalTrendChart::takeFromModel()
{
    if (m_model)
        setReadings(m_model->records(), m_model->vitalType());
    else
        setReadings({}, QString());
}

void VitalTrendChart::setReadings(const QList<VitalReading> &readings, const QString &vitalType)
{
    m_readings = readings;
    m_vitalType = vitalType;
    emit dataChanged();
}

bool VitalTrendChart::isEnough() const
{
    // One blood pressure reading has two values but still makes no trend, which is why readings
    // are counted here and not points.
    return vitalTrendReadingCount(m_readings, m_vitalType) >= 2;
}

QString VitalTrendChart::summary() const
{
    const int count = vitalTrendReadingCount(m_readings, m_vitalType);
    if (count == 0)
        return QCoreApplication::translate("qelora::VitalTrendChart",
                                           QT_TRANSLATE_NOOP("qelora::VitalTrendChart", "منحنى القراءات: لا توجد قيم"));
    // The newest reading that has a place on the chart.
    const VitalReading *latest = nullptr;
    qint64 latestAt = 0;
    int critical = 0;
    for (const VitalReading &r : m_readings) {
        // Asking the counting function about a single reading keeps this loop in step with count.
        // As count is above zero here, at least one reading passes and latest is set before it is
        // used below.
        if (vitalTrendReadingCount({r}, m_vitalType) == 0)
            continue;
        const qint64 at = timeOf(r).value_or(0);
        // The test for a missing latest is needed because times before 1970 are negative and would
        // never exceed the starting 0. Of readings with equal times the first one stays.
        if (!latest || at > latestAt) {
            latest = &r;
            latestAt = at;
        }
        if (r.isCritical)
            ++critical;
    }
    // Each arg() call fills the lowest place numbers still left, so the calls must follow the
    // order %1, then %2 with %3, then %4.
    return QCoreApplication::translate(
               "qelora::VitalTrendChart",
               QT_TRANSLATE_NOOP("qelora::VitalTrendChart",
                                 "منحنى القراءات: %1 قراءة، آخرها %2 بتاريخ %3، منها %4 حرجة"))
        .arg(count)
        .arg(latest->valueLine().trimmed(), latest->recordedDate())
        .arg(critical);
}

void VitalTrendChart::itemChange(ItemChange change, const ItemChangeData &data)
{
    // Pixel-aligned lines move with a new device pixel ratio.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickPaintedItem::itemChange(change, data);
}

void VitalTrendChart::paint(QPainter *painter)
{
    if (!isEnough())
        return;
    const QList<QList<TrendPoint>> series = vitalTrendSeries(m_readings, m_vitalType);
    // The extremes start reversed so that the first point replaces them. The check above
    // guarantees that there are points.
    qint64 firstAt = std::numeric_limits<qint64>::max();
    qint64 lastAt = std::numeric_limits<qint64>::min();
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const QList<TrendPoint> &line : series) {
        for (const TrendPoint &p : line) {
            firstAt = std::min(firstAt, p.msecs);
            lastAt = std::max(lastAt, p.msecs);
            low = std::min(low, p.value);
            high = std::max(high, p.value);
        }
    }
    // The outer ticks become the ends of the value axis, which widens the range to round numbers:
    // values from 72 to 128 are drawn on an axis from 60 to 140.
    const QList<double> ticks = vitalTrendTicks(low, high, 4);
    if (ticks.size() < 2)
        return;
    const double step = ticks.at(1) - ticks.at(0);
    const double bottomValue = ticks.constFirst();
    const double topValue = ticks.constLast();

    const qreal ratio = painter->device()->devicePixelRatioF();
    const QFontMetricsF metrics(m_labelFont, painter->device());
    qreal labelWidth = 0;
    // The widest label sets the gutter, so the plot gives up only as much width as the labels
    // need.
    for (double tick : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(tick, step)));
    const qreal gutter = std::ceil(labelWidth) + 8;
    const qreal dotRoom = 8; // a critical dot's radius and its ring
    const qreal w = width();
    const qreal h = height();
    // Half a label's height stays free above the top grid line, as its label is centred on it. The
    // space below holds the row of days.
    const qreal top = std::ceil(metrics.height() / 2) + 2;
    const qreal bottom = h - std::ceil(metrics.height()) - 6;
    // Right to left, the value labels stand on the right and the sides swap; the other edge keeps
    // only room for a dot.
    const qreal left = m_rightToLeft ? dotRoom : gutter;
    const qreal right = m_rightToLeft ? w - gutter : w - dotRoom;
    // An item that is too small or not yet laid out draws nothing. This comes before save(), so
    // returning needs no restore().
    if (right - left < 20 || bottom - top < 20)
        return;

    // Maps a time to x, with dot room kept at both ends. Left to right, with left 40 and right
    // 292, the inner width is 236 and the halfway time lands at 166. If all times are equal the
    // span is zero, and the points go to the middle instead of dividing by zero.
    const auto xOf = [&](qint64 at) {
        const double span = double(lastAt - firstAt);
        const double part = span > 0 ? double(at - firstAt) / span : 0.5;
        const qreal inner = (right - dotRoom) - (left + dotRoom);
        return m_rightToLeft ? (right - dotRoom) - part * inner : (left + dotRoom) + part * inner;
    };
    // Item coordinates grow downwards, hence the subtraction: on an axis from 60 to 140, 120 lies
    // three quarters of the way up. At least two ticks exist by now, so the divisor is not zero.
    const auto yOf = [&](double value) {
        return bottom - (value - bottomValue) / (topValue - bottomValue) * (bottom - top);
    };

    painter->save();
    painter->setFont(m_labelFont);

    // The grid and its labels, on whole device pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen gridPen(m_gridColor, 0); // cosmetic: one device pixel
    for (double tick : ticks) {
        const qreal y = onPixel(yOf(tick), ratio);
        painter->setPen(gridPen);
        painter->drawLine(QPointF(left, y), QPointF(right, y));
        painter->setPen(m_labelColor);
        // The box is centred on the grid line and ends 6 short of the plot, with the text aligned
        // towards it.
        const QRectF labelBox = m_rightToLeft ? QRectF(right + 6, y - metrics.height() / 2, gutter - 6, metrics.height())
                                              : QRectF(0, y - metrics.height() / 2, gutter - 6, metrics.height());
        painter->drawText(labelBox, (m_rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                          tickText(tick, step));
    }

    // The first and the last day, under their ends of the time axis.
    painter->setPen(m_labelColor);
    const QLocale c = QLocale::c();
    // The days are in local time, and 5 March reads "5/3".
    const QString firstDay = c.toString(QDateTime::fromMSecsSinceEpoch(firstAt).date(), QStringLiteral("d/M"));
    const QString lastDay = c.toString(QDateTime::fromMSecsSinceEpoch(lastAt).date(), QStringLiteral("d/M"));
    const QRectF dayRow(left, bottom + 4, right - left, metrics.height());
    painter->drawText(dayRow, (m_rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, firstDay);
    // Readings from one day would otherwise show the same label at both ends.
    if (lastDay != firstDay)
        painter->drawText(dayRow, (m_rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, lastDay);

    // The lines, then their dots above them.
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (qsizetype i = 0; i < series.size(); ++i) {
        const QList<TrendPoint> &line = series.at(i);
        const QColor colour = i == 0 ? m_lineColor : m_secondLineColor;
        QPainterPath path;
        // A line with a single point gives a path with nothing to stroke, so only its dot shows.
        for (qsizetype p = 0; p < line.size(); ++p) {
            const QPointF at(xOf(line.at(p).msecs), yOf(line.at(p).value));
            if (p == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        for (const TrendPoint &p : line)
            if (!p.critical)
                painter->drawEllipse(QPointF(xOf(p.msecs), yOf(p.value)), 3, 3);
    }
    // Critical readings last, so that nothing covers them.
    for (const QList<TrendPoint> &line : series) {
        // This needs its own pass: inside the loop above, the second line could run over a
        // critical dot of the first. The mark belongs to the reading, so a critical blood pressure
        // shows it on both lines.
        for (const TrendPoint &p : line) {
            if (!p.critical)
                continue;
            const QPointF at(xOf(p.msecs), yOf(p.value));
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_ringColor);
            // The radius of 7 under a dot of 5 leaves a rim of 2 in the ring colour, which sets
            // the dot off from the line behind it.
            painter->drawEllipse(at, 7, 7);
            painter->setBrush(m_criticalColor);
            painter->drawEllipse(at, 5, 5);
        }
    }
    painter->restore();
}

} // namespace qelora

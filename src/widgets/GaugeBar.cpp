#include "widgets/GaugeBar.h"

#include "core/Numbers.h"

GaugeBar::GaugeBar(QWidget* parent, Qt::Orientation orientation)
    : QProgressBar(parent)
{
    setOrientation(orientation);
    setRange(0, 100);
    setValue(0);
    setTextVisible(orientation == Qt::Horizontal);
    showValue(0);
}

void GaugeBar::setLimit(int maximum, const QString& hint)
{
    setMaximum(qMax(1, maximum));
    setToolTip(hint);
    showValue(m_value, m_suffix);
}

void GaugeBar::showValue(long long value, const QString& suffix)
{
    m_value = value;
    m_suffix = suffix;
    const long long shown = qBound(0LL, value, (long long)maximum());
    setValue(int(shown));
    // The whole text is ours; none of it is a %p, %v or %m placeholder.
    const long long percent = RoundHalfEven(double(shown) * 100 / maximum());
    setFormat(QString::number(percent) + suffix);
}

void GaugeBar::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QProgressBar::mousePressEvent(event);
}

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

namespace {

// A progress bar paints itself at once on some changes of its value or range;
// a gauge waits for the window's next paint, as other widgets do, so that
// setting several gauges one after another paints each of them once.
class PaintLater
{
public:
    explicit PaintLater(QWidget* widget)
        : m_widget(widget)
        , m_enabled(widget->updatesEnabled())
    {
        if (m_enabled)
            m_widget->setUpdatesEnabled(false);
    }
    ~PaintLater()
    {
        if (m_enabled)
            m_widget->setUpdatesEnabled(true);
    }
    PaintLater(const PaintLater&) = delete;
    PaintLater& operator=(const PaintLater&) = delete;

private:
    QWidget* m_widget;
    bool m_enabled;
};

} // namespace

void GaugeBar::setLimit(int maximum, const QString& hint)
{
    const PaintLater later(this);
    setMaximum(qMax(1, maximum));
    setToolTip(hint);
    showValue(m_value, m_suffix);
}

void GaugeBar::showValue(long long value, const QString& suffix)
{
    const PaintLater later(this);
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

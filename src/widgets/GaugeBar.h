#pragma once

#include <QProgressBar>

// A gauge that shows how far its value has come towards its maximum, as a
// whole percentage followed by a suffix ("%", or "% +23%" past the maximum).
// The bar never goes past full or below empty.
class GaugeBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit GaugeBar(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);

    void setLimit(int maximum, const QString& hint);
    void showValue(long long value, const QString& suffix = QStringLiteral("%"));

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    long long m_value = 0;
    QString m_suffix = QStringLiteral("%");
};

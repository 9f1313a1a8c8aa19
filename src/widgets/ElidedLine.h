#pragma once

#include <QLabel>

// A line of text that never widens its window: what does not fit ends in "…",
// and the whole text is the hint.
class ElidedLine : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLine(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_fullText;
};

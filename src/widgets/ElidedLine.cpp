/*
 * A label that keeps the full text separately and shows it cut to the current width with a
 * trailing ellipsis, recutting on each resize; the full text is also the tooltip.
 */
#include "widgets/ElidedLine.h"

#include <QFontMetrics>

ElidedLine::ElidedLine(QWidget* parent)
    : QLabel(parent)
{
    // The ignored horizontal policy and the zero-width minimumSizeHint let a layout shrink the
    // label below its text instead of widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ElidedLine::setFullText(const QString& text)
{
    m_fullText = text;
    setToolTip(text);
    elide();
}

QSize ElidedLine::minimumSizeHint() const
{
    return { 0, QLabel::minimumSizeHint().height() };
}

void ElidedLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLine::elide()
{
    // qMax guards against a negative width before the label has been laid out.
    setText(fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(0, contentsRect().width())));
}

/*
 * A line edit that drives a LookupPanel of results placed inside a host widget. The panel is
 * either a tabbed panel over the top of the host or a drop-down list just under the field. The
 * panel's nameChosen and leaveRequested signals lead back into take and hidePanel, while the
 * field's own Up, Down and Enter keys act on the panel's selection. A filter on the host places
 * the panel again when the host is resized. While the panel shows, an application-wide filter
 * turns wheel turns anywhere in the same window into selection moves; showPanel installs that
 * filter and hidePanel removes it.
 */
#include "widgets/LookupField.h"

#include "widgets/LookupPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTableView>
#include <QWheelEvent>

namespace {

// Rows the drop-down list shows before it scrolls.
constexpr int DropDownRows = 12;
// Pixel height of the result panel when two thirds of the host would be less; a 200-pixel host
// gives 133, so 160 is used.
constexpr int PanelMinimumHeight = 160;

} // namespace

LookupField::LookupField(Style style, QAbstractItemModel* results, QWidget* panelHost, QWidget* parent)
    : QLineEdit(parent)
    , m_style(style)
    , m_host(panelHost)
    , m_panel(new LookupPanel(results, style == Style::DropDown, panelHost))
{
    connect(m_panel, &LookupPanel::nameChosen, this, &LookupField::take);
    connect(m_panel, &LookupPanel::leaveRequested, this, [this] {
        setFocus();
        hidePanel();
    });
    // Stays installed for the field's whole life, so a resize of the host moves a shown panel with
    // it.
    m_host->installEventFilter(this);
}

void LookupField::showPanel()
{
    place();
    m_panel->show();
    m_panel->raise();
    // New results start at their first row; results shown again keep their selection.
    if (!m_panel->list()->currentIndex().isValid())
        m_panel->selectRow(0);
    // Installed on the application so that wheel events of every widget pass through eventFilter
    // until hidePanel removes it.
    qApp->installEventFilter(this);
}

void LookupField::hidePanel()
{
    m_panel->hide();
    qApp->removeEventFilter(this);
}

bool LookupField::panelShown() const
{
    return m_panel->isVisible();
}

void LookupField::place()
{
    if (m_style == Style::ResultPanel) {
        // Tall enough for every page's tab, as far as the host allows; a theme may set the chosen
        // tab in a wider font than the size hint knows.
        const int height = qMax(PanelMinimumHeight, m_host->height() * 2 / 3);
        // The tab bar's own height plus two text lines, capped at the host's height; the panel
        // takes the larger of this and the height above.
        const int tabs
            = qMin(m_panel->tabBar()->sizeHint().height() + 2 * fontMetrics().height(), m_host->height());
        m_panel->setGeometry(0, 0, m_host->width(), qMax(height, tabs));
        return;
    }
    const QTableView* list = m_panel->list();
    // An empty list still shows one row, and longer lists stop at 12 and scroll: 30 results give
    // 12 times the first row's height plus both frames and 2 pixels.
    const int rows = qBound(1, m_panel->rows(), DropDownRows);
    // The field's bottom-left corner in host coordinates, so the list opens right under the field
    // at the field's width.
    const QPoint corner = mapTo(m_host, QPoint(0, height()));
    m_panel->setGeometry(
        corner.x(), corner.y(), width(), rows * list->rowHeight(0) + 2 * list->frameWidth() + 2);
}

void LookupField::take(const QString& name)
{
    setText(name);
    selectAll();
    hidePanel();
    emit taken();
}

void LookupField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hidePanel();
        return;
    case Qt::Key_Down:
        m_panel->moveSelection(1);
        return;
    case Qt::Key_Up:
        m_panel->moveSelection(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The selected row's name wins only when the panel shows and has a selection; otherwise
        // the typed text is confirmed. Either way take hides the panel and emits taken.
        take(panelShown() && !m_panel->selectedName().isEmpty() ? m_panel->selectedName() : text());
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void LookupField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Only the result panel reacts to clicks; the drop-down list opens on focus instead.
    if (m_style != Style::ResultPanel)
        return;
    // An empty field asks the owner for results, while a non-empty one shows the results it
    // already has again.
    if (text().isEmpty())
        emit resultsWanted();
    else
        showPanel();
}

void LookupField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_style == Style::DropDown && text().isEmpty())
        emit resultsWanted();
}

void LookupField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Like any drop-down list, it closes when the field loses the keyboard to anything but the list.
    if (m_style == Style::DropDown && !m_panel->list()->hasFocus())
        hidePanel();
}

bool LookupField::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes count only from the host, but wheel turns from any widget are taken while the panel
    // shows.
    if (watched == m_host && event->type() == QEvent::Resize && panelShown())
        place();
    else if (event->type() == QEvent::Wheel && panelShown())
        return wheel(watched, static_cast<QWheelEvent*>(event));
    return QLineEdit::eventFilter(watched, event);
}

bool LookupField::wheel(QObject* watched, QWheelEvent* event)
{
    const auto* target = qobject_cast<QWidget*>(watched);
    // Turns in other windows pass through untouched. So do turns while the shown list has the
    // focus, since it scrolls itself, and turns when there are no rows.
    if (!target || target->window() != window() || m_panel->shownList()->hasFocus() || m_panel->rows() == 0)
        return false;
    // A turn toward the user moves one row down. Upward, the result panel takes any positive turn,
    // but the drop-down list takes only exactly 120 with no modifier or button, so 240 or Ctrl
    // with 120 moves nothing.
    const int delta = event->angleDelta().y();
    if (delta < 0)
        m_panel->moveSelection(1);
    else if (m_style == Style::ResultPanel
            ? delta > 0
            : delta == 120 && event->modifiers() == Qt::NoModifier && event->buttons() == Qt::NoButton)
        m_panel->moveSelection(-1);
    // Every non-zero turn is consumed, even one that moved nothing, so the widget under the mouse
    // does not scroll as well; a zero turn passes on.
    return delta != 0;
}

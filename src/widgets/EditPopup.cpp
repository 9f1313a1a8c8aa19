/*
 * Base of the cell-editing popups. It builds the caption, buttons and layout, keeps at most one
 * popup open through the static s_open, places the window at the pointer within the screen, and
 * lets the caption drag it. A subclass adds its field with setField and supplies apply. OK and
 * Enter run accept, which closes only when apply succeeds, while Cancel and Escape close without
 * applying.
 */
#include "widgets/EditPopup.h"

#include "widgets/LanguageFollower.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QPointer<EditPopup> EditPopup::s_open;

EditPopup::EditPopup(QWidget* owner, const char* caption, bool staysOnTop, Corner corner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | (staysOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget))
    , m_captionText(caption)
    , m_corner(corner)
{
    // The previous popup is closed before this one registers itself.
    closeOpen();
    s_open = this;
    // Closing deletes the popup, and s_open, being a QPointer, then clears itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("popupCaption"));
    m_caption->setCursor(Qt::SizeAllCursor);
    // The caption's mouse events go through eventFilter for dragging.
    m_caption->installEventFilter(this);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("popupOk"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("popupCancel"));
    connect(m_ok, &QPushButton::clicked, this, &EditPopup::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(6, 4, 6, 6);
    m_layout->addWidget(m_caption);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    m_layout->addLayout(buttons);
    // Texts are set now and after every language switch; the caption is kept untranslated so that
    // it can be retranslated.
    FollowLanguage(this, [this] { retranslate(); });
}

void EditPopup::retranslate()
{
    // tr here uses the EditPopup context, which matches the QT_TRANSLATE_NOOP("EditPopup", …)
    // marks on captions.
    m_caption->setText(tr(m_captionText));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Отмена"));
}

void EditPopup::closeOpen()
{
    if (s_open)
        s_open->close();
    // s_open is cleared even if the popup did not close.
    s_open = nullptr;
}

void EditPopup::setField(QWidget* field)
{
    field->setObjectName(QStringLiteral("popupField"));
    // Index 1 puts the field after the caption and before the button row.
    m_layout->insertWidget(1, field);
    // The filter lets Enter and Escape inside the field act on the popup.
    field->installEventFilter(this);
    field->setFocus();
}

void EditPopup::setOkEnabled(bool enabled)
{
    m_ok->setEnabled(enabled);
}

void EditPopup::showAt(const QPoint& globalPos)
{
    adjustSize();
    // For TopRight the window opens to the left of the pointer: with the pointer at x 500 and a
    // width of 300, the left edge is at 200.
    QPoint corner = m_corner == Corner::TopRight ? globalPos - QPoint(width(), 0) : globalPos;
    // With no screen at the point, the corner is used without clamping.
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // Keeps the popup on screen: in an area whose right() is 1919, a 300-wide popup asked for
        // at x 1800 moves to x 1619.
        corner.setX(qBound(area.left(), corner.x(), area.right() - width()));
        corner.setY(qBound(area.top(), corner.y(), area.bottom() - height()));
    }
    move(corner);
    show();
    // Activating the window lets the focused field receive keys at once.
    activateWindow();
}

void EditPopup::accept()
{
    // A disabled OK also ignores Enter, which comes through here too.
    if (m_ok->isEnabled() && apply())
        close();
}

void EditPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void EditPopup::closeEvent(QCloseEvent* event)
{
    // Only the registered popup clears s_open, so an older popup closing late does not drop a
    // newer one.
    if (s_open == this)
        s_open = nullptr;
    QFrame::closeEvent(event);
}

bool EditPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_caption) {
        if (event->type() == QEvent::MouseButtonPress)
            m_dragOffset = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pos();
        else if (event->type() == QEvent::MouseMove
            && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragOffset);
        // False lets the caption go on handling its own mouse events.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Consumed, so the field itself does not also react to Enter.
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

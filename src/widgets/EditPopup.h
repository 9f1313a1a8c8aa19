#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What a popup hands back on OK.
using PopupResult = std::function<void(const QString&)>;

// A small borderless window that edits one cell: a caption to drag it by, a
// field, OK and Cancel. It does not block the main window; at most one is open,
// and opening another closes it. Escape cancels.
class EditPopup : public QFrame
{
    Q_OBJECT
public:
    // Creates a popup of kind Popup and shows it at globalPos, the one open popup from now on.
    template <typename Popup, typename... Args> static Popup* open(const QPoint& globalPos, Args&&... args)
    {
        auto* popup = new Popup(std::forward<Args>(args)...);
        popup->showAt(globalPos);
        return popup;
    }
    // Closes the popup that is open, if any, without applying it.
    static void closeOpen();
    static EditPopup* openPopup() { return s_open; }

protected:
    // Which corner of the popup opens at the pointer.
    enum class Corner { TopLeft, TopRight };
    // caption is the untranslated text, marked with QT_TRANSLATE_NOOP("EditPopup", …).
    EditPopup(QWidget* owner, const char* caption, bool staysOnTop, Corner corner = Corner::TopLeft);
    // Adds the field between the caption and the buttons; Enter in it means OK.
    void setField(QWidget* field);
    void setOkEnabled(bool enabled);
    // Hands the result back; false keeps the popup open with what was typed.
    virtual bool apply() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAt(const QPoint& globalPos);
    void accept();
    void retranslate();

    static QPointer<EditPopup> s_open;
    const char* m_captionText;
    QLabel* m_caption;
    QPushButton* m_cancel;
    QVBoxLayout* m_layout;
    QPushButton* m_ok;
    Corner m_corner;
    QPoint m_dragOffset;
};

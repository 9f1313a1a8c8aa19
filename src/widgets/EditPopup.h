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
    // Closes the popup that is open, if any, without applying it.
    static void closeOpen();
    static EditPopup* openPopup() { return s_open; }

protected:
    EditPopup(QWidget* owner, const QString& caption, bool staysOnTop);
    // Adds the field between the caption and the buttons; Enter in it means OK.
    void setField(QWidget* field);
    void setOkEnabled(bool enabled);
    // Shows the popup with its top-left corner, or its top-right corner, at globalPos.
    void showAt(const QPoint& globalPos, bool rightEdge);
    virtual void apply() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accept();

    static QPointer<EditPopup> s_open;
    QLabel* m_caption;
    QVBoxLayout* m_layout;
    QPushButton* m_ok;
    QPoint m_dragOffset;
};

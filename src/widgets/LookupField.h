#pragma once

#include <QLineEdit>

class LookupPanel;
class QAbstractItemModel;

// A field to type part of a name into, with its result panel. The owner runs
// the lookup on every change of the text and on resultsWanted, fills the
// model and calls showPanel or hidePanel. Down and Up move the selection, Enter
// or a press on a row takes a name into the field, Escape hides the panel, and
// the mouse wheel anywhere in the window moves the selection while the panel
// shows and its list does not have the focus.
class LookupField : public QLineEdit
{
    Q_OBJECT
public:
    enum class Style {
        // Pages over the upper part of the host; it stays open until the owner hides it.
        ResultPanel,
        // A list under the field that opens when an empty field gets the focus and
        // closes when the field loses it. A single notch away from the user, with no
        // key or button held, is the only turn that moves the selection up.
        DropDown,
    };

    LookupField(Style style, QAbstractItemModel* results, QWidget* panelHost, QWidget* parent);

    LookupPanel* panel() const { return m_panel; }
    // Shows the panel; new results with their first row selected.
    void showPanel();
    void hidePanel();
    bool panelShown() const;

signals:
    // The empty field was clicked (result panel) or got the focus (drop-down).
    void resultsWanted();
    // Enter in the field or the list, or a press on a row, took a name or confirmed the text.
    void taken();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void take(const QString& name);
    void place();
    bool wheel(QObject* watched, QWheelEvent* event);

    Style m_style;
    QWidget* m_host;
    LookupPanel* m_panel;
};

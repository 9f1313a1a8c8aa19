#pragma once

#include "core/KeyFilter.h"

#include <QObject>

class QLineEdit;
class QWidget;

// Applies a key filter to a line edit or an editable combo box as the user types.
class KeyFilterBinder : public QObject
{
    Q_OBJECT
public:
    static void attach(QWidget* field, KeyFilterKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilterBinder(KeyFilterKind kind, QLineEdit* edit, QObject* parent);
    KeyFilterKind m_kind;
    QLineEdit* m_edit;
};

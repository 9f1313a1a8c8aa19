#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;

// Asks for the first and the last day of the report; the last is never before the first.
class ReportPeriodDialog : public QDialog
{
    Q_OBJECT
public:
    // The period offered at first: the four weeks up to today.
    ReportPeriodDialog(const QDate& today, QWidget* parent = nullptr);

    QDate from() const;
    QDate to() const;

private:
    void retranslate();

    QDateEdit* m_from;
    QDateEdit* m_to;
    QLabel* m_fromCaption;
    QLabel* m_toCaption;
    QLabel* m_hint;
};

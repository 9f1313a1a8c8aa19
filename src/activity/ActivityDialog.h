#pragma once

#include "activity/UserBaseDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Добавить новый вид деятельности": the user's own activities, kept in
// userburn.csv for every profile. New ones are offered to the vendor's service.
class ActivityDialog : public UserBaseDialog
{
    Q_OBJECT
public:
    explicit ActivityDialog(Session& session, QWidget* parent = nullptr);

private:
    void retranslate();
    QString fileCaption() const override;
    QString closeQuestion() const override;
    QVector<QStringList> rowsFromLines(const QStringList& lines) const override;
    QStringList linesFromRows() const override;
    void addActivity();

    QLineEdit* m_name = nullptr;
    QLineEdit* m_rate = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_save = nullptr;
    QVector<QLabel*> m_captions;
};

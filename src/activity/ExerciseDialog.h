#pragma once

#include "activity/UserBaseDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Добавить упражнение в базу": the user's own exercises, kept in userex.csv
// for every profile. New ones are offered to the vendor's service.
class ExerciseDialog : public UserBaseDialog
{
    Q_OBJECT
public:
    explicit ExerciseDialog(Session& session, QWidget* parent = nullptr);

private:
    void retranslate();
    QString fileCaption() const override;
    QString closeQuestion() const override;
    QVector<QStringList> rowsFromLines(const QStringList& lines) const override;
    QStringList linesFromRows() const override;
    void addExercise();

    QLineEdit* m_name = nullptr;
    QLineEdit* m_apparatus = nullptr;
    QLineEdit* m_bodyPart = nullptr;
    QLineEdit* m_muscle = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_save = nullptr;
    QToolButton* m_search = nullptr;
    QVector<QLabel*> m_captions;
};

#pragma once

#include "activity/UserBaseDialog.h"

class QLineEdit;
class QPushButton;

// "Добавить упражнение в базу": the user's own exercises, kept in userex.csv
// for every profile. New ones are offered to the vendor's service.
class ExerciseDialog : public UserBaseDialog
{
    Q_OBJECT
public:
    explicit ExerciseDialog(Session& session, QWidget* parent = nullptr);

private:
    QVector<QStringList> rowsFromLines(const QStringList& lines) const override;
    QStringList linesFromRows() const override;
    void addExercise();

    QLineEdit* m_name = nullptr;
    QLineEdit* m_apparatus = nullptr;
    QLineEdit* m_bodyPart = nullptr;
    QLineEdit* m_muscle = nullptr;
    QPushButton* m_add = nullptr;
};

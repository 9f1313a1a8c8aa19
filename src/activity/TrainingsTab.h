#pragma once

#include "core/TextGrid.h"
#include "widgets/NumberField.h"

#include <QWidget>

class LookupField;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QStringListModel;
class QTableView;
class QToolButton;
class Session;

// The "Тренировки" tab: a training plan composed from the exercise base,
// marked while training, kept by name in the profile, exported, imported and printed.
class TrainingsTab : public QWidget
{
    Q_OBJECT
public:
    explicit TrainingsTab(Session& session, QWidget* parent = nullptr);
    ~TrainingsTab() override;

    TextGrid& plan() { return m_plan; }
    // Loads the exercise base and lists the profile's trainings.
    void loadexe();
    // Prints the plan on a paged device (the default printer, or a file).
    void printPlan(QPagedPaintDevice& device);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void retranslate();
    void loadExercises();
    // Lists the profile's trainings; the first of them becomes the current one and is loaded.
    void listTrainings();
    QComboBox* numberBox(const QString& objectName, NumberRange range, const QStringList& items);
    // The exercises whose names hold the typed text, all of them for an empty field.
    void suggestExercises();
    void exerciseChosen(const QString& text);
    void addToPlan();
    void trainingNameChanged(const QString& name);
    void saveTraining();
    void deleteTraining();
    void exportPlan();
    void importPlan();
    void print();
    void askToDelete(int row);
    void showPlanMenu(const QPoint& position);
    void openExerciseDialog();

    Session& m_session;
    TextGrid m_plan;

    QStringListModel* m_exerciseNames = nullptr;
    LookupField* m_exercise = nullptr;
    QLineEdit* m_apparatus = nullptr;
    QLineEdit* m_bodyPart = nullptr;
    QLineEdit* m_muscle = nullptr;
    QComboBox* m_weight = nullptr;
    QComboBox* m_sets = nullptr;
    QComboBox* m_repetitions = nullptr;
    QComboBox* m_minutes = nullptr;
    QComboBox* m_trainingName = nullptr;
    // The name offered for a plan not saved yet, in the interface language.
    QString m_suggestedName;
    QTableView* m_planView = nullptr;
    QAction* m_copyCell = nullptr;
    QAction* m_copyAll = nullptr;
    QVector<QLabel*> m_captions;
    QToolButton* m_searchButton = nullptr;
    QToolButton* m_clearButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QToolButton* m_exerciseBaseButton = nullptr;
    QToolButton* m_exportButton = nullptr;
    QToolButton* m_importButton = nullptr;
    QToolButton* m_printButton = nullptr;
    QGroupBox* m_trainingBox = nullptr;
};

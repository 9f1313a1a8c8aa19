/*
 * The training tab. The user picks an exercise from the session's exercise base, sets weight,
 * sets, repetitions and minutes, and adds the result as a row of the editable plan grid m_plan.
 * Plans are saved, loaded and deleted by name through TrainingFiles, and they can be exported,
 * imported and printed. m_plan keeps its header in row 0, so a view row r is grid row r + 1
 * wherever the code reads cells by view index. loadexe runs when the exercise base reports it has
 * loaded, and at construction when a profile is already open. It refreshes the exercise details
 * and then lists the training files, which loads the first training over the plan.
 */
#include "activity/TrainingsTab.h"

#include "activity/ExerciseBase.h"
#include "activity/ExerciseDialog.h"
#include "activity/TrainingFiles.h"
#include "activity/TrainingPlan.h"
#include "activity/WebSearch.h"
#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "printing/GridPrinting.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/LookupField.h"
#include "widgets/LookupPanel.h"
#include "widgets/NumberField.h"
#include "widgets/SpreadsheetExport.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon markIcon(const QWidget* widget, const QString& mark)
{
    // Only the two known marks get an icon; any other text gives a null icon, so nothing is drawn.
    if (mark == TrainingPlan::DoneMark)
        return widget->style()->standardIcon(QStyle::SP_DialogApplyButton);
    if (mark == TrainingPlan::LimitMark)
        return widget->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return QIcon();
}

// Column 0 shows the mark as its icon; a click changes it, it is never typed.
class MarkDelegate : public QStyledItemDelegate
{
public:
    explicit MarkDelegate(QWidget* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        plain.text.clear();
        // Paints with an invalid index and the text cleared, so only the cell's background and
        // selection are drawn, not the mark's "1" or "2".
        QStyledItemDelegate::paint(painter, plain, QModelIndex());
        const QIcon icon = markIcon(m_view, index.data().toString());
        if (icon.isNull())
            return;
        // The icon is a square 4 pixels smaller than the cell's shorter side: a 28 by 30 cell gets
        // a 24 pixel icon, centred in the cell.
        const int side = qMin(option.rect.width(), option.rect.height()) - 4;
        QRect box(0, 0, side, side);
        box.moveCenter(option.rect.center());
        icon.paint(painter, box);
    }

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // No editor ever opens, although the plan is editable; marks change only through the click
        // handled in eventFilter.
        return nullptr;
    }

private:
    QWidget* m_view;
};

QLineEdit* detailField(const QString& objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    // Read only: exerciseChosen fills these fields from the exercise base.
    field->setReadOnly(true);
    return field;
}

QToolButton* toolButton(const QString& objectName, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    // Takes its icon from the parent's style, so parent must not be null.
    button->setIcon(parent->style()->standardIcon(icon));
    return button;
}

} // namespace

TrainingsTab::TrainingsTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_plan(PlanColumn::Count)
{
    setObjectName(QStringLiteral("trainingsTab"));
    m_plan.setEditable(true);
    buildLayout();
    FollowLanguage(this, [this] { retranslate(); });
    connect(&m_session.bases(), &Bases::exercisesLoaded, this, &TrainingsTab::loadexe);
    // The next profile starts from an empty plan, not from the one the last profile left on screen.
    connect(&m_session.profile(), &Profile::closed, this, [this] {
        m_plan.setDataRows({});
        // Blocked so that restoring the suggested name does not reach trainingNameChanged and load
        // a training of that name.
        const QSignalBlocker quiet(m_trainingName);
        m_trainingName->setEditText(m_suggestedName);
    });
    // A tab first shown while a profile is open lists its trainings at once.
    if (m_session.profile().isOpen())
        loadexe();
}

QComboBox* TrainingsTab::numberBox(const QString& objectName, NumberRange range, const QStringList& items)
{
    // Each number box starts at "0", and Enter in its editor adds to the plan just like the Add
    // button.
    QComboBox* box = NewNumberBox(objectName, this, range, items, QStringLiteral("0"));
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, &TrainingsTab::addToPlan);
    return box;
}

TrainingsTab::~TrainingsTab()
{
    // The training-name box reports a change of text while it is taken down, when
    // this tab is already gone.
    m_trainingName->disconnect(this);
}

void TrainingsTab::buildLayout()
{
    // Holds the suggestions under the exercise field: loadExercises empties it and
    // suggestExercises fills it.
    m_exerciseNames = new QStringListModel(this);
    m_exercise = new LookupField(LookupField::Style::DropDown, m_exerciseNames, this, this);
    m_exercise->setObjectName(QStringLiteral("exerciseChoice"));
    m_exercise->panel()->setObjectName(QStringLiteral("exerciseList"));
    m_exercise->setMinimumWidth(260);
    KeyFilterBinder::attach(m_exercise, KeyFilterKind::StoredText);
    // textChanged also fires when the text is set or cleared by code, so the details always follow
    // the field; suggestions follow only typing or an explicit request.
    connect(m_exercise, &QLineEdit::textChanged, this, &TrainingsTab::exerciseChosen);
    connect(m_exercise, &QLineEdit::textEdited, this, &TrainingsTab::suggestExercises);
    connect(m_exercise, &LookupField::resultsWanted, this, &TrainingsTab::suggestExercises);
    m_apparatus = detailField(QStringLiteral("apparatusField"), this);
    m_bodyPart = detailField(QStringLiteral("bodyPartField"), this);
    m_muscle = detailField(QStringLiteral("muscleField"), this);
    m_searchButton = new QToolButton(this);
    m_searchButton->setObjectName(QStringLiteral("exerciseSearchButton"));
    m_searchButton->setText(QStringLiteral("?"));
    connect(m_searchButton, &QToolButton::clicked, this, [this] { WebSearch::open(m_exercise->text()); });
    m_clearButton = toolButton(QStringLiteral("clearExerciseButton"), QStyle::SP_LineEditClearButton, this);
    connect(m_clearButton, &QToolButton::clicked, this, [this] {
        // Clearing fires textChanged, which empties the detail fields as well.
        m_exercise->clear();
        m_exercise->setFocus();
    });

    m_weight = numberBox(
        QStringLiteral("weightBox"), Ranges::BodyWeight, NumberItems(1, 20) + NumberItems(30, 100, 5));
    m_sets = numberBox(QStringLiteral("setsBox"), Ranges::Count, NumberItems(0, 20));
    m_repetitions = numberBox(
        QStringLiteral("repetitionsBox"), Ranges::Repetitions, NumberItems(0, 10) + NumberItems(15, 100, 5));
    m_minutes = numberBox(
        QStringLiteral("timeBox"), Ranges::DayMinutes, NumberItems(0, 5) + NumberItems(10, 60, 5));
    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("addToPlanButton"));
    connect(m_addButton, &QPushButton::clicked, this, &TrainingsTab::addToPlan);

    // Rows 0 and 1 hold the exercise and detail captions and fields; rows 2 and 3 put the number
    // captions and boxes under columns 3 to 6, with Add in column 7.
    auto* entry = new QGridLayout;
    const auto caption = [this] {
        m_captions.append(new QLabel(this));
        return m_captions.last();
    };
    // Captions are created in the order retranslate's SetTexts expects: the exercise and its three
    // details, the four numbers, then the two legend texts.
    entry->addWidget(caption(), 0, 0);
    entry->addWidget(m_exercise, 1, 0);
    entry->addWidget(m_clearButton, 1, 1);
    entry->addWidget(m_searchButton, 1, 2);
    const QList<QLineEdit*> details = { m_apparatus, m_bodyPart, m_muscle };
    for (int i = 0; i < details.size(); ++i) {
        entry->addWidget(caption(), 0, 3 + i);
        entry->addWidget(details.at(i), 1, 3 + i);
    }
    const QList<QComboBox*> numbers = { m_weight, m_sets, m_repetitions, m_minutes };
    for (int i = 0; i < numbers.size(); ++i) {
        entry->addWidget(caption(), 2, 3 + i);
        entry->addWidget(numbers.at(i), 3, 3 + i);
    }
    entry->addWidget(m_addButton, 3, 7);
    entry->setColumnStretch(0, 1);

    m_trainingName = new QComboBox(this);
    m_trainingName->setObjectName(QStringLiteral("trainingName"));
    m_trainingName->setEditable(true);
    // Typed names are never added to the list; only listTrainings fills it from the saved files.
    m_trainingName->setInsertPolicy(QComboBox::NoInsert);
    m_trainingName->setMinimumWidth(240);
    // Every change of text, typed or chosen, tries to load the training of that name; a name
    // without a file leaves the plan as it is.
    connect(m_trainingName, &QComboBox::currentTextChanged, this, &TrainingsTab::trainingNameChanged);
    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(QStringLiteral("saveTrainingButton"));
    connect(m_saveButton, &QPushButton::clicked, this, &TrainingsTab::saveTraining);
    m_deleteButton = new QPushButton(this);
    m_deleteButton->setObjectName(QStringLiteral("deleteTrainingButton"));
    connect(m_deleteButton, &QPushButton::clicked, this, &TrainingsTab::deleteTraining);
    m_exerciseBaseButton
        = toolButton(QStringLiteral("exerciseBaseButton"), QStyle::SP_FileDialogNewFolder, this);
    connect(m_exerciseBaseButton, &QToolButton::clicked, this, &TrainingsTab::openExerciseDialog);
    m_exportButton = toolButton(QStringLiteral("exportPlanButton"), QStyle::SP_DialogSaveButton, this);
    connect(m_exportButton, &QToolButton::clicked, this, &TrainingsTab::exportPlan);
    m_importButton = toolButton(QStringLiteral("importPlanButton"), QStyle::SP_DialogOpenButton, this);
    connect(m_importButton, &QToolButton::clicked, this, &TrainingsTab::importPlan);
    m_printButton = toolButton(QStringLiteral("printPlanButton"), QStyle::SP_FileIcon, this);
    connect(m_printButton, &QToolButton::clicked, this, &TrainingsTab::print);

    m_trainingBox = new QGroupBox(this);
    auto* trainingRow = new QHBoxLayout(m_trainingBox);
    trainingRow->addWidget(m_trainingName, 1);
    trainingRow->addWidget(m_saveButton);
    trainingRow->addWidget(m_deleteButton);
    trainingRow->addSpacing(16);
    for (QToolButton* button : { m_exerciseBaseButton, m_exportButton, m_importButton, m_printButton })
        trainingRow->addWidget(button);

    m_planView = new QTableView(this);
    m_planView->setObjectName(QStringLiteral("planTable"));
    m_planView->setModel(&m_plan);
    PrepareGridView(m_planView);
    m_planView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_planView->horizontalHeader()->setSectionResizeMode(PlanColumn::Exercise, QHeaderView::Stretch);
    m_planView->horizontalHeader()->setSectionsClickable(false);
    m_planView->setColumnWidth(PlanColumn::Mark, 28);
    m_planView->setColumnWidth(PlanColumn::Notes, 200);
    m_planView->setItemDelegateForColumn(PlanColumn::Mark, new MarkDelegate(m_planView));
    auto* icons = new DeleteIconColumn(m_planView, m_plan, PlanColumn::Delete, PlanColumn::Exercise);
    // A click on a row's delete icon goes to askToDelete, which asks before removing the row.
    connect(icons, &DeleteIconColumn::deleteClicked, this, &TrainingsTab::askToDelete);
    // Presses on the cells and on the header both go through eventFilter, which cycles marks and
    // keeps the copy action's state current.
    m_planView->viewport()->installEventFilter(this);
    m_planView->horizontalHeader()->viewport()->installEventFilter(this);

    m_copyCell = new QAction(m_planView);
    m_copyCell->setObjectName(QStringLiteral("copyPlanCellAction"));
    m_copyCell->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    // Ctrl+C copies a cell only while the plan view has focus.
    m_copyCell->setShortcutContext(Qt::WidgetShortcut);
    // Stays disabled until a press lands on a cell.
    m_copyCell->setEnabled(false);
    connect(m_copyCell, &QAction::triggered, this, [this] {
        const QModelIndex current = m_planView->currentIndex();
        if (current.isValid())
            QGuiApplication::clipboard()->setText(m_plan.cell(current.row() + 1, current.column()));
    });
    m_planView->addAction(m_copyCell);
    m_copyAll = new QAction(m_planView);
    m_copyAll->setObjectName(QStringLiteral("copyAllPlanAction"));
    connect(m_copyAll, &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(TrainingPlan::copyAllText(m_plan)); });
    m_planView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_planView, &QTableView::customContextMenuRequested, this, &TrainingsTab::showPlanMenu);

    auto* legend = new QHBoxLayout;
    const auto legendIcon = [this, legend](const QString& mark) {
        auto* icon = new QLabel(this);
        icon->setPixmap(markIcon(this, mark).pixmap(16, 16));
        legend->addWidget(icon);
    };
    // The legend reads: done icon, its caption, a gap, the limit caption, the limit icon; the
    // caption texts begin and end with "-" to match this order.
    legendIcon(TrainingPlan::DoneMark);
    legend->addWidget(caption());
    legend->addSpacing(24);
    legend->addWidget(caption());
    legendIcon(TrainingPlan::LimitMark);
    legend->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(m_trainingBox);
    layout->addWidget(m_planView, 1);
    layout->addLayout(legend);
}

void TrainingsTab::retranslate()
{
    m_plan.setHeaders(TrainingPlan::headers());
    SetTexts(m_captions,
        { tr("Выберите упражнение"), tr("Снаряд"), tr("Часть тела"), tr("Мыщца"), tr("Утяжеление"),
            tr("Подходов"), tr("Повторений"), tr("Время"),
            tr("- для отметки выполненных упражнений (клик в первом столбце)"),
            tr("достигнут предел в упражнении -") });
    m_searchButton->setToolTip(tr("Поиск упражнения онлайн"));
    m_clearButton->setToolTip(tr("Очистить"));
    m_addButton->setText(tr("Добавить"));
    m_saveButton->setText(tr("Сохранить"));
    m_deleteButton->setText(tr("Удалить"));
    m_exerciseBaseButton->setToolTip(tr("Добавить упражнение в базу"));
    m_exportButton->setToolTip(tr("Экспортировать набор упражнений"));
    m_importButton->setToolTip(tr("Импортировать набор упражнений"));
    m_printButton->setToolTip(tr("Печать"));
    m_trainingBox->setTitle(tr("Тренировочный план (введите название и составьте план тренировки)"));
    m_copyCell->setText(tr("Копировать"));
    m_copyAll->setText(tr("Копировать все"));
    // The suggested name follows the language until the user types another.
    const QString suggested = tr("Основная тренировка");
    if (m_trainingName->currentText() == m_suggestedName) {
        // Blocked so that swapping in the new language's name does not load a training of that
        // name.
        const QSignalBlocker quiet(m_trainingName);
        m_trainingName->setEditText(suggested);
    }
    m_suggestedName = suggested;
}

void TrainingsTab::loadexe()
{
    // The exercises come first, so the details are refreshed before the first training is loaded
    // over the plan.
    loadExercises();
    listTrainings();
}

void TrainingsTab::loadExercises()
{
    // The old suggestions are dropped; the detail fields are looked up again in the newly loaded
    // base for the current text.
    m_exerciseNames->setStringList({});
    exerciseChosen(m_exercise->text());
}

void TrainingsTab::listTrainings()
{
    // With no open profile the list is empty and the plan stays untouched.
    const QStringList trainings
        = m_session.profile().isOpen() ? TrainingFiles::list(m_session.profile().dir()) : QStringList();
    const QString typed = m_trainingName->currentText();
    {
        // Blocked while the list is rebuilt, so clear and addItems cannot trigger loads for names
        // passing by.
        const QSignalBlocker quiet(m_trainingName);
        m_trainingName->clear();
        m_trainingName->addItems(trainings);
        // With no saved trainings the text the user had typed is kept; otherwise the first saved
        // name is shown.
        m_trainingName->setEditText(trainings.isEmpty() ? typed : trainings.first());
    }
    if (!trainings.isEmpty())
        trainingNameChanged(trainings.first());
}

void TrainingsTab::suggestExercises()
{
    const QString typed = m_exercise->text();
    // With text typed, only names containing it in any case are offered: "pre" keeps "Bench
    // press". With no text typed, every name is offered.
    QStringList names = m_session.bases().Exercises.ExerciseNames;
    if (!typed.isEmpty())
        names = names.filter(typed, Qt::CaseInsensitive);
    m_exerciseNames->setStringList(names);
    if (names.isEmpty())
        m_exercise->hidePanel();
    else
        m_exercise->showPanel();
}

void TrainingsTab::exerciseChosen(const QString& text)
{
    m_exercise->setToolTip(text);
    m_muscle->setToolTip(QString());
    // An unknown name gives an empty list, and value() then clears all three detail fields.
    const QStringList fields = m_session.bases().Exercises.find(text);
    m_apparatus->setText(fields.value(1));
    m_bodyPart->setText(fields.value(2));
    m_muscle->setText(fields.value(3));
    m_muscle->setToolTip(fields.value(3));
}

void TrainingsTab::addToPlan()
{
    const QString exercise = m_exercise->text();
    // Only an empty name is refused here; a name of blanks passes on to the plan.
    if (exercise.isEmpty()) {
        m_session.prompts().message(tr("Введите название упражнения."));
        m_exercise->setFocus();
        return;
    }
    const QStringList fields = { exercise, m_weight->currentText(), m_sets->currentText(),
        m_repetitions->currentText(), m_minutes->currentText() };
    for (const QString& text : fields) {
        // One field that would break a stored line refuses the whole row, leaving the fields as
        // typed.
        if (BreaksStoredLine(text)) {
            m_session.prompts().message(StoredLineRefusal());
            return;
        }
    }
    TrainingPlan::addExercise(m_plan, fields);
    // The number boxes keep their values for the next exercise; only the exercise field is
    // cleared.
    m_exercise->clear();
    m_exercise->setFocus();
}

void TrainingsTab::trainingNameChanged(const QString& name)
{
    // While no profile is open, or the text cannot be a file name (for example mid-typing),
    // nothing is loaded.
    if (!m_session.profile().isOpen() || !TrainingFiles::NameProblem(name).isEmpty())
        return;
    QString error;
    // A missing file is not reported; only a failed read shows its message.
    if (TrainingFiles::load(m_session.profile().dir(), name, m_plan, &error)
        == TrainingFiles::LoadOutcome::Failed)
        m_session.prompts().message(error);
}

void TrainingsTab::saveTraining()
{
    const QString name = m_trainingName->currentText();
    if (name.isEmpty()) {
        m_session.prompts().message(tr("Придумайте название для данной тренировки."));
        m_trainingName->setFocus();
        return;
    }
    const QString problem = TrainingFiles::NameProblem(name);
    // A bad name, or no open profile, stops the save before anything is written.
    if (!problem.isEmpty() || !m_session.profile().isOpen()) {
        m_session.prompts().message(problem);
        m_trainingName->setFocus();
        return;
    }
    QString error;
    if (!TrainingFiles::save(m_session.profile().dir(), name, m_plan, &error)) {
        m_session.prompts().message(error);
        return;
    }
    // An existing training of the same name has been replaced without asking.
    m_session.prompts().message(tr("Тренировка \"%1\" успешно сохранена.").arg(name));
}

void TrainingsTab::deleteTraining()
{
    const QString name = m_trainingName->currentText();
    const QString problem = TrainingFiles::NameProblem(name);
    if (!problem.isEmpty()) {
        m_session.prompts().message(problem);
        return;
    }
    QString error;
    // With no open profile nothing is removed and no message is shown.
    if (m_session.profile().isOpen() && !TrainingFiles::remove(m_session.profile().dir(), name, &error))
        m_session.prompts().message(error);
    // Relisting shows the remaining trainings and, if there are any, loads the first one over the
    // plan.
    listTrainings();
}

void TrainingsTab::exportPlan()
{
    // Nothing is exported while the grid has only the header and at most one more row.
    if (m_plan.rows() <= 2)
        return;
    SpreadsheetExport::save(m_session.prompts(), QString(), TrainingPlan::exportLines(m_plan),
        SpreadsheetExport::Finish::Silently);
}

void TrainingsTab::importPlan()
{
    const QString path
        = m_session.prompts().openFileName(QStringLiteral("Excel CSV, Text (*.csv, *.txt)|*.csv;*.txt"));
    if (path.isEmpty())
        return;
    QString error;
    // A failed import leaves the plan as it was and shows the reason.
    if (!TrainingFiles::importPlan(path, m_plan, &error))
        m_session.prompts().message(error);
}

void TrainingsTab::print()
{
    PrintGridOnDefaultPrinter(m_plan, *m_planView, m_session.prompts());
}

void TrainingsTab::printPlan(QPagedPaintDevice& device)
{
    PrintGrid(device, m_plan, *m_planView, m_session.prompts());
}

void TrainingsTab::askToDelete(int row)
{
    // Only OK removes the row; the question names the row's exercise.
    if (m_session.prompts().askOkCancel(tr("Удалить - %1?").arg(m_plan.cell(row, PlanColumn::Exercise))))
        GridDeleteRow(row, m_plan);
}

bool TrainingsTab::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses are handled here; every other event passes on unchanged.
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A press on the header disables the cell copy, and the event still reaches the header.
    if (watched != m_planView->viewport()) {
        // A press on the header.
        m_copyCell->setEnabled(false);
        return false;
    }
    const QModelIndex index = m_planView->indexAt(mouse->position().toPoint());
    // Any press decides whether Ctrl+C and the menu entry can copy: only a press on a cell enables
    // it.
    m_copyCell->setEnabled(index.isValid());
    if (index.isValid() && mouse->button() == Qt::LeftButton && index.column() == PlanColumn::Mark) {
        // A left click on column 0 cycles the mark of grid row index.row() + 1. The event is
        // consumed so the view does not react to it, and the current index is then set by hand so
        // the clicked cell still becomes current.
        TrainingPlan::cycleMark(m_plan, index.row() + 1);
        m_planView->setCurrentIndex(index);
        return true;
    }
    return false;
}

void TrainingsTab::showPlanMenu(const QPoint& position)
{
    QMenu menu(this);
    // Copy is enabled or not according to the last press, which is the right-click that opened
    // this menu.
    menu.addActions({ m_copyCell, m_copyAll });
    menu.exec(m_planView->viewport()->mapToGlobal(position));
}

void TrainingsTab::openExerciseDialog()
{
    // The dialog runs modally and is destroyed when this method returns.
    ExerciseDialog dialog(m_session, this);
    // Only the exercises: listing the trainings again would load the first one over the plan being composed.
    connect(&dialog, &ExerciseDialog::baseSaved, &m_session.bases(), &Bases::loadexe);
    dialog.exec();
}

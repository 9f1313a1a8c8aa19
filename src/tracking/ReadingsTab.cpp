/*
 * The readings tab places an entry row (time, name, value, comment) above the day's readings grid
 * and the reminders panel. Recording, editing the time of, or deleting a reading changes the
 * session day's ReadingsGrid, sorts and regroups it, and then saves the day; editing a value or
 * comment only saves. Names come from MedNames when a profile opens and after the new-name dialog
 * closes, and they feed both the tab's name box and the panel's. Signals from the open day and the
 * profile keep the grids grouped and the entry row cleared.
 */
#include "tracking/ReadingsTab.h"

#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/GridOps.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "printing/GridPrinting.h"
#include "tracking/MedNames.h"
#include "tracking/NewMedNameDialog.h"
#include "tracking/ReadingEntry.h"
#include "tracking/ReadingGroups.h"
#include "tracking/ReadingWidgets.h"
#include "tracking/RemindersPanel.h"
#include "widgets/DayPicker.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/ShadedRowsDelegate.h"
#include "widgets/SpreadsheetExport.h"
#include "widgets/TimeField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The layout is built before any signal is connected, so every widget a slot touches already
// exists.
ReadingsTab::ReadingsTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("readingsTab"));
    buildLayout();
    connect(&m_session.day(), &OpenDay::dayLoaded, this, &ReadingsTab::regroup);
    connect(&m_session.profile(), &Profile::opened, this, &ReadingsTab::loadNames);
    connect(&m_session.profile(), &Profile::closed, this, &ReadingsTab::clearEntry);
    // The times of the rows are drawn from the options.
    connect(&m_session.profile(), &Profile::optionsChanged, this, [this] {
        regroup();
        m_table->viewport()->update();
    });
    FollowLanguage(this, [this] { retranslate(); });
    // The day may have been loaded before dayLoaded was connected, so the grids are grouped once
    // here.
    regroup();
    // If the profile opened before the connection, opened has already been emitted, so the names
    // are loaded now.
    if (m_session.profile().isOpen())
        loadNames();
}

void ReadingsTab::buildLayout()
{
    TextGrid& readings = m_session.day().ReadingsGrid;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("readingsTitle"));
    m_title->setAlignment(Qt::AlignCenter);

    // Widgets are created before the layout because NewNameBox needs m_value as its next widget.
    m_time = ReadingWidgets::NewEntryTimeField(QStringLiteral("readingTime"), m_session.clock(), this);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("readingValue"));
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("readingComment"));
    for (QLineEdit* field : { m_value, m_comment })
        KeyFilterBinder::attach(field, KeyFilterKind::StoredText);
    m_name = ReadingWidgets::NewNameBox(QStringLiteral("readingName"), m_value, this);
    m_record = new QPushButton(this);
    m_record->setObjectName(QStringLiteral("recordReadingButton"));
    connect(m_record, &QPushButton::clicked, this, &ReadingsTab::record);
    m_newName = new QToolButton(this);
    m_newName->setObjectName(QStringLiteral("newMedNameButton"));
    connect(m_newName, &QToolButton::clicked, this, &ReadingsTab::openNewNameDialog);

    auto* entry = new QGridLayout;
    // Only the four fields get captions. The record and new-name buttons in columns 4 and 5 have
    // none.
    for (int column = 0; column < 4; ++column) {
        m_captions.append(new QLabel(this));
        entry->addWidget(m_captions.last(), 0, column);
    }
    entry->addWidget(m_time, 1, 0);
    entry->addWidget(m_name, 1, 1);
    entry->addWidget(m_value, 1, 2);
    entry->addWidget(m_comment, 1, 3);
    entry->addWidget(m_record, 1, 4);
    entry->addWidget(m_newName, 1, 5);
    // The name and comment columns get twice the spare width of the value column.
    entry->setColumnStretch(1, 2);
    entry->setColumnStretch(2, 1);
    entry->setColumnStretch(3, 2);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("readingsTable"));
    // The lambda reads the setting on each paint, so a change takes effect without rebuilding the
    // view.
    ShadedRowsDelegate* rows = ReadingWidgets::PrepareGroupedGrid(m_table, readings, ReadingColumn::Time,
        ReadingColumn::Group, [this] { return m_session.profile().settings.showEachReadingTime; });
    auto* icons = new DeleteIconColumn(m_table, readings, ReadingColumn::Group, ReadingColumn::Name);
    // The delete icons use the same shading as the delegate, so the icon cell matches the colour
    // of its row.
    icons->setRowBackground([this, rows](int row) { return rows->rowBackground(row, m_table->palette()); });
    connect(icons, &DeleteIconColumn::deleteClicked, this, &ReadingsTab::askToDelete);
    m_table->setColumnWidth(ReadingColumn::Time, 60);
    m_table->horizontalHeader()->setSectionResizeMode(ReadingColumn::Name, QHeaderView::Stretch);
    m_table->setColumnWidth(ReadingColumn::Value, 140);
    m_table->setColumnWidth(ReadingColumn::Comment, 260);
    ReadingWidgets::OnGridClick(
        m_table, [this](int row, int column, const QPoint& at) { clicked(row, column, at); });

    m_reminders = new RemindersPanel(m_session, this);
    m_reminders->setObjectName(QStringLiteral("remindersPanel"));

    m_export = new QToolButton(this);
    m_export->setObjectName(QStringLiteral("exportReadingsButton"));
    m_export->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(m_export, &QToolButton::clicked, this, &ReadingsTab::exportReadings);
    m_print = new QToolButton(this);
    m_print->setObjectName(QStringLiteral("printReadingsButton"));
    connect(m_print, &QToolButton::clicked, this, &ReadingsTab::print);

    auto* top = new QHBoxLayout;
    top->addWidget(new DayPicker(m_session, this));
    top->addWidget(m_export);
    top->addWidget(m_print);
    top->addWidget(m_title, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(m_table, 3);
    layout->addWidget(m_reminders, 2);
}

void ReadingsTab::retranslate()
{
    // The headers live on the grid itself, in the order of its four columns.
    m_session.day().ReadingsGrid.setHeaders(
        { tr("Время"), tr("Медицина"), tr("Значение"), tr("Комментарий") });
    m_title->setText(tr("Регистрация медицинских показаний и приема лекарств") + u'\n'
        + tr("(и любые другие записи, отметки и напоминания)"));
    SetTexts(m_captions,
        { tr("Время"), tr("Лекарство или измеряемый параметр"), tr("Значение"), tr("Комментарий") });
    m_time->setToolTip(tr("Двойной клик чтобы установить текущее время"));
    m_record->setText(tr("Записать"));
    m_newName->setText(tr("+"));
    m_newName->setToolTip(tr("Новое лекарство или параметр"));
    m_export->setToolTip(tr("Экспортировать в Excel (*.csv)"));
    m_print->setText(tr("Печать"));
    m_print->setToolTip(tr("Печать"));
}

// Reloads the shipped and user name lists into both name boxes.
void ReadingsTab::loadNames()
{
    const MedNames::Loaded loaded = MedNames::load(m_session.programFolder(), m_session.userDataRoot());
    ReadingWidgets::SetNames(m_name, loaded.names);
    m_reminders->setNames(loaded.names);
    // The names that came back are applied before any error is shown, so a partial load is still
    // used.
    if (!loaded.error.isEmpty())
        m_session.prompts().message(loaded.error);
}

// Sorts and groups the readings, and groups the reminders, of the open day.
void ReadingsTab::regroup()
{
    SortAndGroupReadings(m_session.day().ReadingsGrid);
    GroupReminders(m_session.day().RemindersGrid);
}

// Adds a reading from the entry row. The name is trimmed and required, while the value and comment
// are stored as typed.
void ReadingsTab::record()
{
    const QString name = m_name->currentText().trimmed();
    if (name.isEmpty()) {
        m_session.prompts().message(tr("Введите название лекарства или измеряемый параметр."));
        m_name->setFocus();
        return;
    }
    TextGrid& readings = m_session.day().ReadingsGrid;
    // EntryTime combines the text in the time field with the clock's current time.
    const QString time = EntryTime(m_time->timeText(), m_session.clock().now());
    ReadingEntry::AddReading(readings, time, name, m_value->text(), m_comment->text());
    // The fields are cleared and focus returns to the name box, ready for the next reading. The
    // time field is not cleared, so it keeps its time.
    clearEntry();
    m_name->setFocus();
    SortAndGroupReadings(readings);
    m_session.day().save();
}

// Empties the name, value and comment fields. The time field is left as it is.
void ReadingsTab::clearEntry()
{
    m_name->setCurrentIndex(-1);
    m_name->clearEditText();
    m_value->clear();
    m_comment->clear();
}

// Rows whose name cell is empty open no editor.
void ReadingsTab::clicked(int row, int column, const QPoint& at)
{
    TextGrid& readings = m_session.day().ReadingsGrid;
    if (readings.cell(row, ReadingColumn::Name).isEmpty())
        return;
    const auto save = [this] { m_session.day().save(); };
    switch (column) {
    // A new time can move the row, so the grid is sorted and grouped again before it is saved.
    case ReadingColumn::Time:
        ReadingWidgets::EditCell(
            ReadingWidgets::CellEditor::Time, this, at, readings, row, column, [this, save] {
                SortAndGroupReadings(m_session.day().ReadingsGrid);
                save();
            });
        break;
    // A value or comment does not change the order of rows, so these edits are only saved.
    case ReadingColumn::Value:
    case ReadingColumn::Comment:
        ReadingWidgets::EditCell(ReadingWidgets::CellEditor::Text, this, at, readings, row, column, save);
        break;
    // The name column has no editor.
    default:
        break;
    }
}

void ReadingsTab::askToDelete(int row)
{
    TextGrid& readings = m_session.day().ReadingsGrid;
    if (!ReadingWidgets::DeleteRowAfterAsking(m_session.prompts(), readings, row, ReadingColumn::Name))
        return;
    // The groups on either side of the row may now be one.
    SortAndGroupReadings(readings);
    m_session.day().save();
}

// exec() blocks until the dialog closes. The names are then reloaded whether or not a name was
// added.
void ReadingsTab::openNewNameDialog()
{
    NewMedNameDialog dialog(m_session, this);
    dialog.exec();
    loadNames();
}

void ReadingsTab::exportReadings()
{
    // Sends the readings grid, as lines, to SpreadsheetExport, which uses the prompts for anything
    // it needs to ask.
    SpreadsheetExport::save(m_session.prompts(), QString(),
        GridLines(m_session.day().ReadingsGrid, 0, ReadingColumn::Group, LineEnd::SeparatorBetween));
}

void ReadingsTab::print()
{
    // Prints the readings grid on the default printer, also passing the table and the prompts.
    PrintGridOnDefaultPrinter(m_session.day().ReadingsGrid, *m_table, m_session.prompts());
}

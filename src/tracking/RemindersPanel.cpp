/*
 * The reminders panel places an entry row (time, text, comment) above the day's RemindersGrid,
 * with a bell column that turns each reminder on or off. Adding, editing or deleting changes the
 * grid, groups it when rows may move, and saves the day. Its names come from the readings tab
 * through setNames, not from a load of its own.
 */
#include "tracking/RemindersPanel.h"

#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "tracking/ReadingEntry.h"
#include "tracking/ReadingGroups.h"
#include "tracking/ReadingWidgets.h"
#include "tracking/ReminderBellDelegate.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/ShadedRowsDelegate.h"
#include "widgets/TimeField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// m_comment is created before the name box because the box hands focus to it.
RemindersPanel::RemindersPanel(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    TextGrid& reminders = m_session.day().RemindersGrid;
    m_time = ReadingWidgets::NewEntryTimeField(QStringLiteral("reminderTime"), m_session.clock(), this);
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("reminderComment"));
    KeyFilterBinder::attach(m_comment, KeyFilterKind::StoredText);
    m_text = ReadingWidgets::NewNameBox(QStringLiteral("reminderText"), m_comment, this);
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addReminderButton"));
    connect(m_add, &QPushButton::clicked, this, &RemindersPanel::add);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("remindersTable"));
    // No showEachTime is passed, so the time appears once per group.
    ShadedRowsDelegate* rows
        = ReadingWidgets::PrepareGroupedGrid(m_table, reminders, ReminderColumn::Time, ReminderColumn::Group);
    const auto background = [this, rows](int row) { return rows->rowBackground(row, m_table->palette()); };
    m_table->setItemDelegateForColumn(
        ReminderColumn::Active, new ReminderBellDelegate(m_table, reminders, background));
    auto* icons = new DeleteIconColumn(m_table, reminders, ReminderColumn::Group, ReminderColumn::Time);
    icons->setRowBackground(background);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &RemindersPanel::askToDelete);
    m_table->setColumnWidth(ReminderColumn::Time, 60);
    m_table->setColumnWidth(ReminderColumn::Active, 24);
    // Fixed at 24 pixels, so the bell keeps its size when the table is resized.
    m_table->horizontalHeader()->setSectionResizeMode(ReminderColumn::Active, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(ReminderColumn::Text, QHeaderView::Stretch);
    m_table->setColumnWidth(ReminderColumn::Comment, 260);
    ReadingWidgets::OnGridClick(
        m_table, [this](int row, int column, const QPoint& at) { clicked(row, column, at); });

    auto* entry = new QGridLayout;
    for (int column = 0; column < 3; ++column) {
        m_captions.append(new QLabel(this));
        entry->addWidget(m_captions.last(), 0, column);
    }
    entry->addWidget(m_time, 1, 0);
    entry->addWidget(m_text, 1, 1);
    entry->addWidget(m_comment, 1, 2);
    entry->addWidget(m_add, 1, 3);
    entry->setColumnStretch(1, 2);
    entry->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(entry);
    layout->addWidget(m_table, 1);

    // When the profile closes, the entry fields are cleared. The grid is left to the open day.
    connect(&m_session.profile(), &Profile::closed, this, &RemindersPanel::clearEntry);
    FollowLanguage(this, [this] { retranslate(); });
}

void RemindersPanel::retranslate()
{
    // Three headers, one for each column of the reminders grid that has a title.
    m_session.day().RemindersGrid.setHeaders({ tr("Время"), tr("Медицина"), tr("Комментарий") });
    SetTexts(m_captions, { tr("Время"), tr("Напоминание"), tr("Комментарий") });
    m_time->setToolTip(tr("Двойной клик чтобы установить текущее время"));
    m_add->setText(tr("Добавить"));
}

void RemindersPanel::setNames(const QStringList& names)
{
    ReadingWidgets::SetNames(m_text, names);
}

// Adds a reminder from the entry row. The text is trimmed and required, and the comment is stored
// as typed.
void RemindersPanel::add()
{
    const QString text = m_text->currentText().trimmed();
    if (text.isEmpty()) {
        m_session.prompts().message(tr("Введите название лекарства или измеряемый параметр."));
        m_text->setFocus();
        return;
    }
    TextGrid& reminders = m_session.day().RemindersGrid;
    const QString time = EntryTime(m_time->timeText(), m_session.clock().now());
    ReadingEntry::AddReminder(reminders, time, text, m_comment->text());
    // The time field is not cleared, so the next reminder starts from the same time.
    clearEntry();
    GroupReminders(reminders);
    m_session.day().save();
}

void RemindersPanel::clearEntry()
{
    m_text->setCurrentIndex(-1);
    m_text->clearEditText();
    m_comment->clear();
}

// Rows with an empty time open no editor and cannot be toggled.
void RemindersPanel::clicked(int row, int column, const QPoint& at)
{
    TextGrid& reminders = m_session.day().RemindersGrid;
    if (reminders.cell(row, ReminderColumn::Time).isEmpty())
        return;
    const auto save = [this] { m_session.day().save(); };
    switch (column) {
    // A new time can move the reminder, so the grid is regrouped before it is saved.
    case ReminderColumn::Time:
        ReadingWidgets::EditCell(
            ReadingWidgets::CellEditor::Time, this, at, reminders, row, column, [this, save] {
                GroupReminders(m_session.day().RemindersGrid);
                save();
            });
        break;
    case ReminderColumn::Comment:
        ReadingWidgets::EditCell(ReadingWidgets::CellEditor::Text, this, at, reminders, row, column, save);
        break;
    case ReminderColumn::Active:
        // Saved at once, so that a bell turned off stays off whatever happens next.
        ReadingEntry::ToggleReminder(reminders, row);
        save();
        break;
    // The text column has no editor.
    default:
        break;
    }
}

void RemindersPanel::askToDelete(int row)
{
    TextGrid& reminders = m_session.day().RemindersGrid;
    if (!ReadingWidgets::DeleteRowAfterAsking(m_session.prompts(), reminders, row, ReminderColumn::Text))
        return;
    // Regroups the reminders after a deletion and saves the day.
    GroupReminders(reminders);
    m_session.day().save();
}

/*
 * Builds the measurements tab and keeps its slot names, the table header and column visibility in
 * step with the profile's settings. Each name box writes its text into settings.measurementNames,
 * in the kept Russian form for offered names. showName then puts the shown form into header row 0
 * and hides the column of a slot without a name. Values from the panel go to
 * MeasurementTable::add, and the table is read from the file again whenever the tab is shown, or a
 * profile opens while it is visible.
 */
#include "tracking/MeasurementsTab.h"

#include "core/Fields.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "tracking/MeasurementFile.h"
#include "widgets/DayFollowingDate.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"
#include "widgets/ShadedRowsDelegate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Where a slot stands in the two columns of the entry panel: the first twelve
// fill six rows of each column, the last four a further two rows of each.
QPoint panelPlace(int slot)
{
    // Examples: slot 7 goes to panel column 1, row 1; slot 13 to column 0, row 7; slot 15 to
    // column 1, row 7.
    if (slot < 12)
        return QPoint(slot / 6, slot % 6);
    return QPoint((slot - 12) / 2, 6 + (slot - 12) % 2);
}

// The names a slot list offers. A slot keeps them in Russian, whatever the
// language, and shows them in the language of the interface.
const char* const kOfferedNames[] = { QT_TRANSLATE_NOOP("MeasurementsTab", "Талия"),
    QT_TRANSLATE_NOOP("MeasurementsTab", "Грудь"), QT_TRANSLATE_NOOP("MeasurementsTab", "Предплечье"),
    QT_TRANSLATE_NOOP("MeasurementsTab", "Живот"), QT_TRANSLATE_NOOP("MeasurementsTab", "Шея"),
    QT_TRANSLATE_NOOP("MeasurementsTab", "Плечи"), QT_TRANSLATE_NOOP("MeasurementsTab", "Л. бицепс"),
    QT_TRANSLATE_NOOP("MeasurementsTab", "П. бицепс"), QT_TRANSLATE_NOOP("MeasurementsTab", "Л. бедро"),
    QT_TRANSLATE_NOOP("MeasurementsTab", "П. бедро"), QT_TRANSLATE_NOOP("MeasurementsTab", "Голень"),
    QT_TRANSLATE_NOOP("MeasurementsTab", "Ягодицы"), QT_TRANSLATE_NOOP("MeasurementsTab", "% жира") };

} // namespace

MeasurementsTab::MeasurementsTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("measurementsTab"));
    buildLayout();
    // Read, write and set-aside problems of the table reach the user as a message.
    connect(&m_measurements, &MeasurementTable::problem, this,
        [this](const QString& text) { m_session.prompts().message(text); });
    // The names are applied on every open, but the file is read only while the tab is visible;
    // otherwise showEvent reads it when the tab comes up.
    connect(&m_session.profile(), &Profile::opened, this, [this] {
        applyNames();
        if (isVisible())
            reload();
    });
    // Closing the profile empties the grid and forgets its file, so no later write can reach the
    // old profile's file.
    connect(&m_session.profile(), &Profile::closed, &m_measurements, &MeasurementTable::close);
    FollowLanguage(this, [this] { retranslate(); });
}

void MeasurementsTab::buildLayout()
{
    auto* panelGrid = new QGridLayout;
    for (int slot = 0; slot < MeasurementSlotCount; ++slot) {
        const QString number = QString::number(slot + 1);
        auto* name = new QComboBox(this);
        name->setObjectName(QStringLiteral("measurementName") + number);
        name->setEditable(true);
        // Typed names stay out of the offered list, but the typed text still reaches rename
        // through editTextChanged.
        name->setInsertPolicy(QComboBox::NoInsert);
        name->setMinimumContentsLength(12);
        KeyFilterBinder::attach(name, KeyFilterKind::StoredText);
        connect(name, &QComboBox::editTextChanged, this,
            [this, slot](const QString& text) { rename(slot, text); });
        auto* value = NewNumberField(QStringLiteral("measurementValue") + number, this, Ranges::Measurement);
        const QPoint place = panelPlace(slot);
        // Each slot takes two grid columns, name then value, so panel column x lands at grid
        // columns 2x and 2x+1.
        panelGrid->addWidget(name, place.y(), place.x() * 2);
        panelGrid->addWidget(value, place.y(), place.x() * 2 + 1);
        m_names.append(name);
        m_values.append(value);
    }

    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addMeasurementButton"));
    connect(m_add, &QPushButton::clicked, this, &MeasurementsTab::add);
    m_date = new DayFollowingDate(m_session, this);
    m_date->setObjectName(QStringLiteral("measurementDate"));
    auto* adding = new QHBoxLayout;
    adding->addWidget(m_date);
    adding->addWidget(m_add);
    adding->addStretch(1);

    auto* panel = new QVBoxLayout;
    panel->addLayout(panelGrid);
    panel->addLayout(adding);
    auto* top = new QHBoxLayout;
    top->addLayout(panel);
    top->addStretch(1);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("measurementsTable"));
    m_table->setModel(&m_measurements.Grid);
    PrepareGridView(m_table);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    TextGrid& grid = m_measurements.Grid;
    auto* shading = new ShadedRowsDelegate(m_table,
        [&grid](int row) { return row % 2 == 0 && !grid.cell(row, MeasurementColumn::Date).isEmpty(); });
    m_table->setItemDelegate(shading);
    auto* icons = new DeleteIconColumn(m_table, grid, MeasurementColumn::Delete);
    // The delete-icon column paints the same background as the row it stands in, shaded or not.
    icons->setRowBackground(
        [this, shading](int row) { return shading->rowBackground(row, m_table->palette()); });
    connect(icons, &DeleteIconColumn::deleteClicked, this, &MeasurementsTab::askToDelete);
    // A date and the room the text stands in from the cell's edges.
    m_table->setColumnWidth(
        MeasurementColumn::Date, m_table->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 12);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
}

void MeasurementsTab::retranslate()
{
    // Only the date heading is set here; the slot headings are written by showName through
    // applyNames below.
    m_measurements.Grid.setCell(0, MeasurementColumn::Date, tr("Дата"));
    m_add->setText(tr("Добавить замер"));
    QStringList offered;
    for (const char* name : kOfferedNames)
        offered.append(tr(name));
    for (QComboBox* name : std::as_const(m_names)) {
        // Blocked so that clearing and refilling the list does not run rename, which would
        // overwrite the saved name with empty text.
        const QSignalBlocker quiet(name);
        name->clear();
        name->addItems(offered);
        // No offered item stays picked; applyNames then puts each slot's own name into the edit
        // text.
        name->setCurrentIndex(-1);
    }
    applyNames();
}

QString MeasurementsTab::shownName(const QString& kept) const
{
    for (const char* name : kOfferedNames) {
        // Matches against the untranslated text: a kept "Талия" is shown as its translation, and a
        // name not on the list is shown exactly as kept.
        if (kept == QString::fromUtf8(name))
            return tr(name);
    }
    return kept;
}

QString MeasurementsTab::keptName(const QString& shown) const
{
    for (const char* name : kOfferedNames) {
        // A shown text equal to a translation is kept as the Russian original, so a later change
        // of interface language still finds it; any other text is kept as typed.
        if (shown == tr(name))
            return QString::fromUtf8(name);
    }
    return shown;
}

void MeasurementsTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window brought back from the task bar is no new showing of the tab.
    if (!event->spontaneous())
        reload();
}

void MeasurementsTab::reload()
{
    const Profile& profile = m_session.profile();
    // Without an open profile, the table keeps whatever close left in it.
    if (profile.isOpen())
        m_measurements.load(MeasurementTable::filePath(profile.dir()));
}

void MeasurementsTab::applyNames()
{
    const QStringList& names = m_session.profile().settings.measurementNames;
    for (int slot = 0; slot < MeasurementSlotCount; ++slot) {
        // Blocked so that loading a name does not go back through rename into the settings.
        const QSignalBlocker quiet(m_names.at(slot));
        // value() gives an empty name to a slot the settings list does not reach, and showName
        // then hides that slot's column.
        m_names.at(slot)->setEditText(shownName(names.value(slot)));
        showName(slot);
    }
}

void MeasurementsTab::rename(int slot, const QString& typed)
{
    // A pasted ";" or line break would split the settings line the names are kept in.
    const QString name = StoredField(typed);
    if (name != typed) {
        const QSignalBlocker quiet(m_names.at(slot));
        m_names.at(slot)->setEditText(name);
    }
    // Stored in kept form, so an offered name picked in a translated interface is saved as its
    // Russian original.
    m_session.profile().settings.measurementNames[slot] = keptName(name);
    showName(slot);
}

void MeasurementsTab::showName(int slot)
{
    const int column = MeasurementColumn::FirstSlot + slot;
    const QString name = shownName(m_session.profile().settings.measurementNames.value(slot));
    // Header row 0 shows the name in the interface language.
    m_measurements.Grid.setCell(0, column, name);
    if (name.isEmpty()) {
        m_table->hideColumn(column);
        return;
    }
    m_table->showColumn(column);
    // As wide as the name, and never so narrow that a value such as "38,5" is cut.
    const int nameWidth = m_table->horizontalHeader()->fontMetrics().horizontalAdvance(name);
    const int valueWidth = m_table->fontMetrics().horizontalAdvance(QStringLiteral("000,00"));
    // Example: a name narrower than "000,00" still gets the width of "000,00", plus 5 pixels of
    // margin.
    m_table->setColumnWidth(column, qMax(nameWidth, valueWidth) + 5);
}

void MeasurementsTab::add()
{
    QStringList values;
    for (QLineEdit* field : std::as_const(m_values)) {
        // Pasted text may carry a "." the key filter never saw.
        field->setText(MeasurementFile::storedValue(field->text()));
        values.append(field->text());
    }
    // Failures reach the user through the problem signal, so the result is not needed here.
    m_measurements.add(m_date->date(), values);
    // Focus goes back to the first value for the next entry; the typed values stay in their
    // fields.
    m_values.first()->setFocus();
}

void MeasurementsTab::askToDelete(int row)
{
    const QString date = m_measurements.Grid.cell(row, MeasurementColumn::Date);
    // The row is deleted only after the user confirms, and the prompt names it by its date text.
    if (m_session.prompts().askOkCancel(tr("Удалить замер от \"%1\"?").arg(date)))
        m_measurements.remove(row);
}

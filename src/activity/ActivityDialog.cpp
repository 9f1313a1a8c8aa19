/*
 * A dialog for editing the user's own activities: a UserBaseDialog over userburn.csv, with a name
 * field, a rate field and an Add button under the table. Lines from the file become [name, rate]
 * rows through rowsFromLines, and linesFromRows turns the grid back into name;rate lines, both
 * through ActivityBase. addActivity checks the entry, marks the dialog changed, sends the activity
 * to the vendor service and appends it to the grid. It writes no file itself; the Save button
 * calls UserBaseDialog::save.
 */
#include "activity/ActivityDialog.h"

#include "activity/ActivityBase.h"
#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ActivityDialog::ActivityDialog(Session& session, QWidget* parent)
    : UserBaseDialog(
        session, 2, ActivityBase::userFile(session.userDataRoot()), QStringLiteral("activityDialog"), parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("activityName"));
    KeyFilterBinder::attach(m_name, KeyFilterKind::StoredText);
    m_rate = NewNumberField(
        QStringLiteral("activityRate"), this, Ranges::BurnRate, KeyFilterKind::DecimalNoChange);
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addActivityButton"));
    m_add->setEnabled(false);
    // Neither button takes part in QDialog's auto-default handling, so pressing Enter in a field
    // does not click Add or Save.
    m_add->setAutoDefault(false);
    connect(m_name, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_add->setEnabled(!text.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &ActivityDialog::addActivity);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveActivitiesButton"));
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { UserBaseDialog::save(); });

    // There are five captions: 0 is the intro above the table, 1 the example below the fields, 2
    // and 3 the headings over name and rate, and 4 the unit after the rate.
    for (int i = 0; i < 5; ++i)
        m_captions.append(new QLabel(this));
    QLabel* intro = m_captions.at(0);
    intro->setWordWrap(true);
    QLabel* example = m_captions.at(1);
    example->setWordWrap(true);

    auto* fields = new QGridLayout;
    fields->addWidget(m_captions.at(2), 0, 0);
    fields->addWidget(m_name, 1, 0);
    fields->addWidget(m_captions.at(3), 0, 1);
    fields->addWidget(m_rate, 1, 1);
    fields->addWidget(m_captions.at(4), 1, 2);
    fields->addWidget(m_add, 1, 3);
    fields->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table);
    layout->addLayout(fields);
    layout->addWidget(example);
    layout->addWidget(m_save, 0, Qt::AlignRight);
    resize(560, 480);
    // The widgets are created without text; retranslate, hooked through FollowLanguage, supplies
    // all of it.
    FollowLanguage(this, [this] { retranslate(); });
}

void ActivityDialog::retranslate()
{
    setWindowTitle(tr("Добавить новый вид деятельности"));
    m_grid.setHeaders({ tr("Вид деятельности"), tr("ккал / кг (час)") });
    // The order of these five strings must match the m_captions indices that the constructor
    // placed in the layout.
    SetTexts(m_captions,
        { tr("Добавляйте новые виды деятельности, если вы их не нашли на вкладке сжигателя калорий"),
            tr("Для примера \"Бег вверх по ступенькам\" - сжигает 12,9 ККал на килограмм веса в час."),
            tr("Название вида деятельности"), tr("ккал на"), tr("килограмм веса в час") });
    m_add->setText(tr("Добавить"));
    m_save->setText(tr("Сохранить изменения"));
}

QString ActivityDialog::fileCaption() const
{
    return tr("ваши виды деятельности");
}

QString ActivityDialog::closeQuestion() const
{
    return tr("Вы не сохранили внесенные изменения в базу сжигателя калорий, сохранить?");
}

// Each line becomes [name, rate]; a line without ";" gives an empty rate cell, and a line with
// more fields keeps everything after the first ";" in the rate cell.
QVector<QStringList> ActivityDialog::rowsFromLines(const QStringList& lines) const
{
    QVector<QStringList> rows;
    for (const QString& line : lines)
        rows.append({ ActivityBase::ActivityName(line), ActivityBase::ActivityRate(line) });
    return rows;
}

QStringList ActivityDialog::linesFromRows() const
{
    return ActivityBase::UserFileLines(m_grid);
}

void ActivityDialog::addActivity()
{
    // Only the name is trimmed; the rate is used exactly as typed, both in the grid and in the
    // request.
    const QString name = m_name->text().trimmed();
    const QString rate = m_rate->text();
    // An empty rate and the text "0" are refused with the same message, and focus goes back to the
    // rate field.
    if (rate.isEmpty() || rate == QLatin1String("0")) {
        m_session.prompts().message(tr("Сперва нужно заполнить, сколько калорий в час на килограмм "
                                       "веса вы сожжете на этом виде деятельности."));
        m_rate->setFocus();
        return;
    }
    // A rate that does not parse would stop every later computation with this activity.
    const DecimalResult number = ParseDecimal(rate);
    if (!number.ok) {
        m_session.prompts().message(number.error);
        m_rate->setFocus();
        return;
    }
    // This check runs after both rate checks and, unlike them, leaves focus where it is.
    if (BreaksStoredLine(name)) {
        m_session.prompts().message(StoredLineRefusal());
        return;
    }
    // This flags unsaved work for the base class; the new row reaches userburn.csv only when Save
    // runs.
    markChanged();
    // The activity is also sent to /base/addburn.php as name, kk (the rate text) and im (the
    // profile name, " | " and the program version); the return value of pageLoad is not used, and
    // the row is appended after the call.
    m_session.vendor().pageLoad(QStringLiteral("/base/addburn.php"),
        { { QStringLiteral("name"), name }, { QStringLiteral("kk"), rate },
            { QStringLiteral("im"),
                m_session.profile().settings.name + QLatin1String(" | ")
                    + QLatin1String(VendorService::ProgramVersion) } });
    // After the row is appended, both fields are emptied and Add is disabled, ready for the next
    // entry.
    m_grid.appendLoadedRow({ name, rate });
    m_name->clear();
    m_rate->clear();
    m_add->setEnabled(false);
}

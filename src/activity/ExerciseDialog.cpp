/*
 * Lets the user keep their own list of exercises in a table held by UserBaseDialog. This class
 * gives the base the column count, the user file's path and a name, and through its overrides
 * turns file lines into table rows and back. New exercises are typed into four fields under the
 * table. Adding one checks every field, marks the dialog changed, sends the fields to the vendor's
 * service page and appends them as a table row. The save button hands over to the base's save;
 * closeQuestion and fileCaption supply the texts for it.
 */
#include "activity/ExerciseDialog.h"

#include "activity/ExerciseBase.h"
#include "activity/WebSearch.h"
#include "core/Fields.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

ExerciseDialog::ExerciseDialog(Session& session, QWidget* parent)
    : UserBaseDialog(session, int(ExerciseBase::headers().size()),
        ExerciseBase::userFile(session.userDataRoot()), QStringLiteral("exerciseDialog"), parent)
{
    // Makes one entry field with the StoredText key filter; the four fields built from it follow
    // the table's column order.
    const auto field = [this](const QString& objectName) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(objectName);
        KeyFilterBinder::attach(edit, KeyFilterKind::StoredText);
        return edit;
    };
    m_name = field(QStringLiteral("exerciseName"));
    m_apparatus = field(QStringLiteral("exerciseApparatus"));
    m_bodyPart = field(QStringLiteral("exerciseBodyPart"));
    m_muscle = field(QStringLiteral("exerciseMuscle"));
    m_search = new QToolButton(this);
    m_search->setObjectName(QStringLiteral("exerciseDialogSearch"));
    m_search->setText(QStringLiteral("?"));
    // Searches for whatever the name field holds at the moment of the click, which may be empty.
    connect(m_search, &QToolButton::clicked, this, [this] { WebSearch::open(m_name->text()); });
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addExerciseButton"));
    // Add starts disabled and is enabled only while the name field holds text; the text is not
    // trimmed for this check.
    m_add->setEnabled(false);
    // Not auto-default, so Enter in an entry field does not press this button as the dialog's
    // default.
    m_add->setAutoDefault(false);
    connect(m_name, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_add->setEnabled(!text.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &ExerciseDialog::addExercise);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveExercisesButton"));
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { UserBaseDialog::save(); });

    auto* fields = new QGridLayout;
    const QList<QLineEdit*> edits = { m_name, m_apparatus, m_bodyPart, m_muscle };
    // Caption i goes in row 0 and field i in row 1 of column i; retranslate's caption texts must
    // keep this same order.
    for (int i = 0; i < edits.size(); ++i) {
        m_captions.append(new QLabel(this));
        fields->addWidget(m_captions.last(), 0, i);
        fields->addWidget(edits.at(i), 1, i);
    }
    // The name column gets twice the stretch of the columns that have none set.
    fields->setColumnStretch(0, 2);
    // Search and Add sit after the four fields, in columns 4 and 5 of the field row.
    fields->addWidget(m_search, 1, int(edits.size()));
    fields->addWidget(m_add, 1, int(edits.size()) + 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(fields);
    layout->addWidget(m_save, 0, Qt::AlignRight);
    resize(720, 480);
    FollowLanguage(this, [this] { retranslate(); });
}

void ExerciseDialog::retranslate()
{
    setWindowTitle(tr("Добавить упражнение в базу"));
    // The table headers come from ExerciseBase, so they name the same four fields that
    // rowsFromLines fills.
    m_grid.setHeaders(ExerciseBase::headers());
    // Texts go to m_captions by position: name, apparatus, body part, muscle, as built in the
    // constructor.
    SetTexts(m_captions, { tr("Введите название упражнения"), tr("Снаряд"), tr("Часть тела"), tr("Мыщца") });
    m_search->setToolTip(tr("Поиск упражнения онлайн"));
    m_add->setText(tr("Добавить"));
    m_save->setText(tr("Сохранить изменения"));
}

QString ExerciseDialog::fileCaption() const
{
    return tr("ваши упражнения");
}

QString ExerciseDialog::closeQuestion() const
{
    return tr("Вы не сохранили внесенные изменения в базу упражнений, сохранить?");
}

QVector<QStringList> ExerciseDialog::rowsFromLines(const QStringList& lines) const
{
    QVector<QStringList> rows;
    // Each stored line becomes one row of four fields, as ExerciseBase splits it.
    for (const QString& line : lines)
        rows.append(ExerciseBase::ExerciseFields(line));
    return rows;
}

QStringList ExerciseDialog::linesFromRows() const
{
    // The rows go back out in table order, each as its four fields and an empty fifth, as
    // UserFileLines writes them.
    return ExerciseBase::UserFileLines(m_grid);
}

void ExerciseDialog::addExercise()
{
    const QStringList fields
        = { m_name->text().trimmed(), m_apparatus->text(), m_bodyPart->text(), m_muscle->text() };
    for (const QString& text : fields) {
        // One field that would break a stored line refuses the whole exercise before the table or
        // the service sees anything.
        if (BreaksStoredLine(text)) {
            m_session.prompts().message(StoredLineRefusal());
            return;
        }
    }
    // The dialog is marked changed first, so closing without saving brings up closeQuestion.
    markChanged();
    // The service gets the four fields under its own keys, plus "im": the profile's name, " | "
    // and the program version.
    m_session.vendor().pageLoad(QStringLiteral("/base/addex.php"),
        { { QStringLiteral("name"), fields.at(0) }, { QStringLiteral("snar"), fields.at(1) },
            { QStringLiteral("body"), fields.at(2) }, { QStringLiteral("mish"), fields.at(3) },
            { QStringLiteral("im"),
                m_session.profile().settings.name + QLatin1String(" | ")
                    + QLatin1String(VendorService::ProgramVersion) } });
    // The row exists only in the table until the user saves.
    m_grid.appendLoadedRow(fields);
    for (QLineEdit* edit : { m_name, m_apparatus, m_bodyPart, m_muscle })
        edit->clear();
    m_add->setEnabled(false);
}

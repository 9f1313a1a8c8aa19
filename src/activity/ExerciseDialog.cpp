#include "activity/ExerciseDialog.h"

#include "activity/ExerciseBase.h"
#include "activity/WebSearch.h"
#include "core/Fields.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "widgets/KeyFilterBinder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

ExerciseDialog::ExerciseDialog(Session& session, QWidget* parent)
    : UserBaseDialog(session, ExerciseBase::headers(), ExerciseBase::userFile(session.userDataRoot()),
        { QStringLiteral("exerciseDialog"), QStringLiteral("Добавить упражнение в базу"),
            QStringLiteral("ваши упражнения"),
            QStringLiteral("Вы не сохранили внесенные изменения в базу упражнений, сохранить?") },
        parent)
{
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
    auto* search = new QToolButton(this);
    search->setObjectName(QStringLiteral("exerciseDialogSearch"));
    search->setText(QStringLiteral("?"));
    search->setToolTip(QStringLiteral("Поиск упражнения онлайн"));
    connect(search, &QToolButton::clicked, this, [this] { WebSearch::open(m_name->text()); });
    m_add = new QPushButton(QStringLiteral("Добавить"), this);
    m_add->setObjectName(QStringLiteral("addExerciseButton"));
    m_add->setEnabled(false);
    m_add->setAutoDefault(false);
    connect(m_name, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_add->setEnabled(!text.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &ExerciseDialog::addExercise);
    auto* save = new QPushButton(QStringLiteral("Сохранить изменения"), this);
    save->setObjectName(QStringLiteral("saveExercisesButton"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { UserBaseDialog::save(); });

    auto* fields = new QGridLayout;
    const QStringList captions = { QStringLiteral("Введите название упражнения"), QStringLiteral("Снаряд"),
        QStringLiteral("Часть тела"), QStringLiteral("Мыщца") };
    const QList<QLineEdit*> edits = { m_name, m_apparatus, m_bodyPart, m_muscle };
    for (int i = 0; i < edits.size(); ++i) {
        fields->addWidget(new QLabel(captions.at(i), this), 0, i);
        fields->addWidget(edits.at(i), 1, i);
    }
    fields->setColumnStretch(0, 2);
    fields->addWidget(search, 1, int(edits.size()));
    fields->addWidget(m_add, 1, int(edits.size()) + 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(fields);
    layout->addWidget(save, 0, Qt::AlignRight);
    resize(720, 480);
}

QVector<QStringList> ExerciseDialog::rowsFromLines(const QStringList& lines) const
{
    QVector<QStringList> rows;
    for (const QString& line : lines)
        rows.append(ExerciseBase::ExerciseFields(line));
    return rows;
}

QStringList ExerciseDialog::linesFromRows() const
{
    return ExerciseBase::UserFileLines(m_grid);
}

void ExerciseDialog::addExercise()
{
    const QStringList fields
        = { m_name->text().trimmed(), m_apparatus->text(), m_bodyPart->text(), m_muscle->text() };
    for (const QString& text : fields) {
        if (BreaksStoredLine(text)) {
            m_session.prompts().message(StoredLineRefusal());
            return;
        }
    }
    markChanged();
    m_session.vendor().pageLoad(QStringLiteral("/base/addex.php"),
        { { QStringLiteral("name"), fields.at(0) }, { QStringLiteral("snar"), fields.at(1) },
            { QStringLiteral("body"), fields.at(2) }, { QStringLiteral("mish"), fields.at(3) },
            { QStringLiteral("im"),
                m_session.profile().settings.name + QLatin1String(" | ")
                    + QLatin1String(VendorService::ProgramVersion) } });
    m_grid.appendLoadedRow(fields);
    for (QLineEdit* edit : { m_name, m_apparatus, m_bodyPart, m_muscle })
        edit->clear();
    m_add->setEnabled(false);
}

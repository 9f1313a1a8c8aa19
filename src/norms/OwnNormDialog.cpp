/*
 * A dialog that edits the protein, fat and carbohydrate ratio held in the profile's settings, or
 * lets the user type gram amounts to set as an own norm. Ratio edits and preset choices go to
 * NormsModel::setRatio, and the dialog then hears the model's changed signal: showRatio copies the
 * settings back into the ratio fields, and a split the model has not yet shown is written into the
 * gram fields. Each gram change recomputes that nutrient's kcal line with the profile's energy
 * factors, then the total. Entering a gram field clears the ratio, and the two buttons hand the
 * grams or the standard norm to the model.
 */
#include "norms/OwnNormDialog.h"

#include "core/Numbers.h"
#include "core/Profile.h"
#include "core/Prompts.h"
#include "norms/NormsModel.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

} // namespace

OwnNormDialog::OwnNormDialog(Profile& profile, NormsModel& norms, Prompts& prompts, QWidget* parent)
    : QDialog(parent)
    , m_profile(profile)
    , m_norms(norms)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("ownNormDialog"));
    setModal(true);
    // buildLayout must run first, because retranslate and showLines use the captions, buttons and
    // fields it creates.
    buildLayout();
    FollowLanguage(this, [this] { retranslate(); });
    showRatio();
    // Fills each kcal line and the kcal array from whatever the gram fields hold.
    for (int n = 0; n < 3; ++n)
        gramsChanged(n);
    // The total starts hidden, and showLines refreshes it only while it is non-empty, so it
    // appears once a gram field changes.
    m_total->setText(QString());
    connect(&m_profile, &Profile::opened, this, &OwnNormDialog::showProfile);
    // The factors of the lines follow the option that rounds them.
    connect(&m_profile, &Profile::optionsChanged, this, &OwnNormDialog::showLines);
    connect(&m_norms, &NormsModel::changed, this, [this] {
        showRatio();
        // Only a split made since the last one shown overwrites the gram fields; any other model
        // change leaves the user's typed grams as they are.
        if (m_shownSplits != m_norms.splitCount())
            showSplit(m_norms.lastSplit());
    });
}

void OwnNormDialog::showProfile()
{
    showRatio();
    const ProfileSettings& s = m_profile.settings;
    // Without an own norm in use, the gram fields keep their current text.
    if (s.ownNormInUse)
        showGrams(s.ownProteins, s.ownFats, s.ownCarbs);
}

void OwnNormDialog::retranslate()
{
    setWindowTitle(tr("Установить свою норму БЖУ"));
    // The texts follow the order in which buildLayout called caption(): intro, the three letters,
    // the three nutrient names, the note, and last the "choose a ratio" line, which comes second
    // in the layout but was created last.
    SetTexts(m_captions,
        { tr("Вы можете в любое время изменить суточную норму Белков, Жиров и Углеводов в зависимости от "
             "Ваших целей."),
            tr("Б"), tr("Ж"), tr("У"), tr("Белки"), tr("Жиры"), tr("Углеводы"),
            tr("При указании количества БЖУ без соотношения итоговая сумма может не совпасть с выбранным "
               "лимитом калорий, в таком случае, если Вы хотите следовать этой норме, Вам нужно поменять "
               "лимит на вкладке \"Профиль\"."),
            tr("Вы можете выбрать нужное соотношение:") });
    // After a split has been shown, the label keeps the split's percentages instead of going back
    // to its caption.
    if (!m_balanceShown)
        m_balance->setText(tr("Баланс БЖУ:"));
    m_setButton->setText(tr("Установить"));
    m_resetButton->setText(tr("Отменить"));
    showLines();
}

void OwnNormDialog::showLines()
{
    // A field that does not parse keeps its line until it is changed.
    for (int n = 0; n < 3; ++n) {
        const OwnNorm::GramLine line = OwnNorm::gramLine(m_grams[n]->text(), factor(n));
        if (!line.ok)
            continue;
        m_kcal[n] = line.kcal;
        m_lines[n]->setText(line.text);
    }
    // The carbohydrate flag is kept, so the total keeps the form of the field that last set it.
    if (!m_total->text().isEmpty())
        m_total->setText(OwnNorm::totalLine(m_kcal[0] + m_kcal[1] + m_kcal[2], m_totalFromCarbs));
}

void OwnNormDialog::buildLayout()
{
    const auto caption = [this] {
        m_captions.append(new QLabel(this));
        return m_captions.last();
    };
    QLabel* intro = caption();
    intro->setWordWrap(true);

    m_presets = new QComboBox(this);
    m_presets->setObjectName(QStringLiteral("ratioPresets"));
    m_presets->addItems(OwnNorm::presetItems());
    // No preset shows as chosen. The activated signal fires on each user choice, even a repeat of
    // the same item, so a preset can be applied again.
    m_presets->setCurrentIndex(-1);
    QFont fixed = m_presets->font();
    fixed.setFamily(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::Monospace);
    m_presets->setFont(fixed);
    connect(m_presets, &QComboBox::activated, this, &OwnNormDialog::choosePreset);

    const QStringList ratioNames
        = { QStringLiteral("ratioProteins"), QStringLiteral("ratioFats"), QStringLiteral("ratioCarbs") };
    auto* ratioRow = new QHBoxLayout;
    for (int n = 0; n < 3; ++n) {
        m_ratio[n] = NewNumberField(ratioNames.at(n), this, Ranges::Percent, KeyFilterKind::DecimalNoChange);
        ratioRow->addWidget(caption());
        ratioRow->addWidget(m_ratio[n]);
        connect(m_ratio[n], &QLineEdit::textChanged, this, &OwnNormDialog::ratioChanged);
    }
    ratioRow->addWidget(m_presets, 1);

    m_balance = label(QStringLiteral("balanceLine"), QString(), this);

    const QStringList gramNames
        = { QStringLiteral("gramProteins"), QStringLiteral("gramFats"), QStringLiteral("gramCarbs") };
    const QStringList lineNames
        = { QStringLiteral("proteinLine"), QStringLiteral("fatLine"), QStringLiteral("carbLine") };
    auto* grams = new QGridLayout;
    for (int n = 0; n < 3; ++n) {
        m_grams[n] = NewNumberField(gramNames.at(n), this, Ranges::Grams, KeyFilterKind::DecimalNoChange);
        // Focus events of the gram fields go to eventFilter, which clears the ratio.
        m_grams[n]->installEventFilter(this);
        m_lines[n] = label(lineNames.at(n), QString(), this);
        grams->addWidget(caption(), n, 0);
        grams->addWidget(m_grams[n], n, 1);
        grams->addWidget(m_lines[n], n, 2);
        connect(m_grams[n], &QLineEdit::textChanged, this, [this, n] { gramsChanged(n); });
    }
    m_total = label(QStringLiteral("totalLine"), QString(), this);
    grams->addWidget(m_total, 3, 2);
    grams->setColumnStretch(2, 1);

    QLabel* note = caption();
    note->setWordWrap(true);

    m_setButton = new QPushButton(this);
    m_setButton->setObjectName(QStringLiteral("setOwnNormButton"));
    // Neither button is auto-default, so pressing Enter in a field neither sets nor resets the
    // norm.
    m_setButton->setAutoDefault(false);
    connect(m_setButton, &QPushButton::clicked, this, &OwnNormDialog::setOwnNorm);
    m_resetButton = new QPushButton(this);
    m_resetButton->setObjectName(QStringLiteral("resetOwnNormButton"));
    m_resetButton->setAutoDefault(false);
    connect(m_resetButton, &QPushButton::clicked, this, &OwnNormDialog::setStandardNorm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_setButton);
    buttons->addWidget(m_resetButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(caption());
    layout->addLayout(ratioRow);
    layout->addWidget(m_balance);
    layout->addLayout(grams);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(520);
}

double OwnNormDialog::factor(int nutrient) const
{
    // Factors are read again on each call, so a change to the rounding option shows in the next
    // line that is computed.
    const EnergyFactors f = EnergyFactors::forRounding(m_profile.settings.roundEnergy);
    // Index 0 gives protein and 1 gives fat; any other index gives carbohydrate.
    return nutrient == 0 ? f.protein : nutrient == 1 ? f.fat : f.carbohydrate;
}

void OwnNormDialog::showRatio()
{
    const ProfileSettings& s = m_profile.settings;
    const QString texts[3] = { s.ownNormField1, s.ownNormField2, s.ownNormField3 };
    for (int n = 0; n < 3; ++n) {
        // Skipping equal text leaves a field the user is typing in untouched.
        if (m_ratio[n]->text() == texts[n])
            continue;
        // Blocking stops ratioChanged from sending the ratio back to the model, which would emit
        // changed and call this again.
        const QSignalBlocker block(m_ratio[n]);
        m_ratio[n]->setText(texts[n]);
    }
}

void OwnNormDialog::showGrams(double proteins, double fats, double carbs)
{
    const double grams[3] = { proteins, fats, carbs };
    // Each setText emits textChanged, which runs gramsChanged. Because carbs are set last, the
    // total ends in its carbohydrate form.
    for (int n = 0; n < 3; ++n)
        m_grams[n]->setText(FormatNum(2, grams[n]));
}

void OwnNormDialog::showSplit(const OwnNorm::Split& split)
{
    // Recorded before the fields change, so the model's next changed signal does not show the same
    // split again.
    m_shownSplits = m_norms.splitCount();
    m_grams[0]->setText(QString::number(split.proteins));
    m_grams[1]->setText(QString::number(split.fats));
    m_grams[2]->setText(QString::number(split.carbs));
    if (!split.balanceLine.isEmpty()) {
        m_balance->setText(split.balanceLine);
        m_balanceShown = true;
    }
}

void OwnNormDialog::ratioChanged()
{
    m_norms.setRatio({ m_ratio[0]->text(), m_ratio[1]->text(), m_ratio[2]->text() });
}

void OwnNormDialog::gramsChanged(int nutrient)
{
    const OwnNorm::GramLine line = OwnNorm::gramLine(m_grams[nutrient]->text(), factor(nutrient));
    if (!line.ok) {
        m_prompts.message(line.error);
        return;
    }
    m_kcal[nutrient] = line.kcal;
    m_lines[nutrient]->setText(line.text);
    m_totalFromCarbs = nutrient == 2;
    m_total->setText(OwnNorm::totalLine(m_kcal[0] + m_kcal[1] + m_kcal[2], m_totalFromCarbs));
}

void OwnNormDialog::choosePreset(int index)
{
    m_norms.setRatio(OwnNorm::preset(index));
}

void OwnNormDialog::setOwnNorm()
{
    double grams[3] = {};
    for (int n = 0; n < 3; ++n) {
        // If any field is empty the method returns without a message and the dialog stays open.
        if (m_grams[n]->text().isEmpty())
            return;
    }
    for (int n = 0; n < 3; ++n) {
        const DecimalResult parsed = ParseDecimal(m_grams[n]->text());
        if (!parsed.ok) {
            // The first field that fails to parse stops the method with the parser's message, and
            // the dialog stays open.
            m_prompts.message(parsed.error);
            return;
        }
        grams[n] = parsed.value;
    }
    // The dialog closes before the model receives the grams; setStandardNorm tells the model first
    // and closes afterwards.
    accept();
    m_norms.setOwnNorm(grams[0], grams[1], grams[2]);
}

void OwnNormDialog::setStandardNorm()
{
    m_norms.setStandardNorm();
    accept();
}

void OwnNormDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each opening puts focus on the preset list.
    m_presets->setFocus();
}

bool OwnNormDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Typed grams no longer follow a ratio. Coming back to the window is not entering the field.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that comes back when the window is reactivated or a popup closes does not count as
        // entering the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (QLineEdit* ratio : m_ratio)
                ratio->clear();
        }
    }
    // The event is always passed on and never consumed here.
    return QDialog::eventFilter(watched, event);
}

/*
 * Builds a dialog that asks for a report period with two date fields. "from" starts 27 days before
 * today and "to" starts on today, so the first period offered is 28 days, counting both ends. The
 * "to" field's minimum follows the "from" date, so "to" can never be set earlier than "from". The
 * captions and the hint are created without text; retranslate fills them and is handed to
 * FollowLanguage. from() and to() read the fields when called, so callers read them after exec()
 * returns.
 */
#include "report/ReportPeriodDialog.h"

#include "widgets/LanguageFollower.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Both fields show day.month.year and open a calendar popup; the object name lets the fields be
// found by name.
QDateEdit* dateField(const QString& objectName, const QDate& date, QWidget* parent)
{
    auto* field = new QDateEdit(date, parent);
    field->setObjectName(objectName);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setCalendarPopup(true);
    return field;
}

} // namespace

ReportPeriodDialog::ReportPeriodDialog(const QDate& today, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("reportPeriodDialog"));
    // -27 rather than -28 because both ends count: for today on the 28th, the period starts on the
    // 1st.
    m_from = dateField(QStringLiteral("reportFrom"), today.addDays(-27), this);
    m_to = dateField(QStringLiteral("reportTo"), today, this);
    // The minimum is set before the connection, because the signal only carries later changes of
    // "from".
    m_to->setMinimumDate(m_from->date());
    // QDateEdit clamps to its minimum, so moving "from" past "to" also moves "to" up to the same
    // day.
    connect(m_from, &QDateEdit::dateChanged, m_to, &QDateEdit::setMinimumDate);
    m_fromCaption = new QLabel(this);
    m_toCaption = new QLabel(this);
    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(m_fromCaption, m_from);
    form->addRow(m_toCaption, m_to);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addLayout(form);
    layout->addWidget(buttons);
    FollowLanguage(this, [this] { retranslate(); });
}

void ReportPeriodDialog::retranslate()
{
    setWindowTitle(tr("Отчет для диетолога"));
    m_hint->setText(
        tr("Отчет в PDF: профиль и нормы, съеденное по дням, вес, замеры и показания за выбранные дни."));
    m_fromCaption->setText(tr("С"));
    m_toCaption->setText(tr("по"));
}

QDate ReportPeriodDialog::from() const
{
    return m_from->date();
}

QDate ReportPeriodDialog::to() const
{
    return m_to->date();
}

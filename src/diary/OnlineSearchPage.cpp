/*
 * The online product search tab inside the lookup panel. A query, typed or handed over by enter,
 * goes through runSearch to an OnlineProductSearch made on first use. The rows it finds fill
 * m_found, a TextGrid that serves as the table's model. Pressing a named row either emits chosen
 * with its cells or, in the Id column, adds the product to the user's base after a check and a
 * confirmation. The search button is enabled only for a query that FoundProducts::isQuery accepts
 * while no search is busy.
 */
#include "diary/OnlineSearchPage.h"

#include "core/Prompts.h"
#include "diary/ProductLookupModel.h"
#include "document/Bases.h"
#include "document/Session.h"
#include "online/FoundProducts.h"
#include "online/OnlineProductSearch.h"
#include "products/NewProduct.h"
#include "widgets/GridCellPainter.h"
#include "widgets/LanguageFollower.h"
#include "widgets/LookupPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using FoundProducts::Column;

// The found product's number at the service is never shown: its cell holds the add icon.
class AddIconDelegate : public QStyledItemDelegate
{
public:
    AddIconDelegate(const TextGrid& found, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_found(found)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The background is always painted; rows without a name get no plus.
        const QRect box = PaintIconCell(painter, option);
        // View row n is grid row n + 1, as in pressed.
        if (m_found.cell(index.row() + 1, Column::Name).isEmpty())
            return;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The plus is two lines across the box, and its pen colour follows the selection so that
        // it stays visible on the highlight.
        painter->setPen(
            QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Link), 2.2));
        painter->drawLine(QPoint(box.center().x(), box.top()), QPoint(box.center().x(), box.bottom()));
        painter->drawLine(QPoint(box.left(), box.center().y()), QPoint(box.right(), box.center().y()));
        painter->restore();
    }

private:
    const TextGrid& m_found;
};

} // namespace

OnlineSearchPage::OnlineSearchPage(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_found(Column::ColumnCount)
{
    setObjectName(QStringLiteral("onlineSearchPage"));
    auto* layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    layout->addWidget(m_caption);

    auto* queryRow = new QHBoxLayout;
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("onlineSearchButton"));
    // Stays disabled until updateButton sees a query that isQuery accepts.
    m_button->setEnabled(false);
    connect(m_button, &QPushButton::clicked, this, &OnlineSearchPage::runSearch);
    m_query = new QLineEdit(this);
    m_query->setObjectName(QStringLiteral("onlineQuery"));
    // The filter handles Escape, the arrows and Enter while the query has the focus.
    m_query->installEventFilter(this);
    connect(m_query, &QLineEdit::textChanged, this, &OnlineSearchPage::updateButton);
    queryRow->addWidget(m_button);
    queryRow->addWidget(m_query, 1);
    layout->addLayout(queryRow);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("onlineList"));
    m_list->setModel(&m_found);
    PrepareResultList(m_list);
    for (int column = Column::Proteins; column <= Column::Kcal; ++column)
        m_list->setColumnWidth(column, 56);
    // The delegate reads m_found directly and is parented to the list.
    m_list->setItemDelegateForColumn(Column::Id, new AddIconDelegate(m_found, m_list));
    m_list->horizontalHeader()->setSectionResizeMode(Column::Id, QHeaderView::Fixed);
    m_list->setColumnWidth(Column::Id, 24);
    connect(m_list, &QAbstractItemView::pressed, this, &OnlineSearchPage::pressed);
    layout->addWidget(m_list, 1);
    FollowLanguage(this, [this] { retranslate(); });
}

void OnlineSearchPage::retranslate()
{
    m_caption->setText(tr("Вы можете использовать несколько слов для поиска нужного продукта"));
    m_button->setText(tr("Поиск"));
    // The extra empty header is for the Id column that holds the icon.
    m_found.setHeaders(ProductLookupModel::headers() << QString());
    m_list->setToolTip(tr("Выберите продукт или добавьте его в свою базу продуктов (+)"));
}

OnlineProductSearch& OnlineSearchPage::search()
{
    // Made on first use: the service client is handed to the session after the tabs may exist.
    if (!m_search) {
        m_search = new OnlineProductSearch(m_session.vendor(), this);
        // Each busy change re-evaluates the button, so a second search cannot start while one
        // runs.
        connect(m_search, &OnlineProductSearch::busyChanged, this, &OnlineSearchPage::updateButton);
        connect(m_search, &OnlineProductSearch::found, this, &OnlineSearchPage::showFound);
        connect(m_search, &OnlineProductSearch::failed, this,
            [this](const QString& error) { m_session.prompts().message(error); });
    }
    return *m_search;
}

void OnlineSearchPage::enter(const QString& productText)
{
    m_query->setFocus();
    // The focus always moves; an empty text leaves the previous query and results in place.
    if (productText.isEmpty())
        return;
    m_query->setText(productText);
    runSearch();
}

void OnlineSearchPage::updateButton()
{
    // Before the first search m_search is null, which counts as not busy.
    m_button->setEnabled(FoundProducts::isQuery(m_query->text()) && !(m_search && m_search->isBusy()));
}

void OnlineSearchPage::runSearch()
{
    const QString query = m_query->text().trimmed();
    // Written back trimmed, and the setText fires updateButton.
    m_query->setText(query);
    // Blanks around a query are not sent, and what is left may be too short to search.
    if (!FoundProducts::isQuery(query))
        return;
    search().search(query);
}

void OnlineSearchPage::showFound(const QVector<QStringList>& rows)
{
    m_found.setDataRows(rows);
    // Selects the first row so that Up and Down start from it.
    m_list->selectRow(0);
    if (!FoundProducts::anyNamed(rows))
        m_session.prompts().message(tr("Ничего не найдено, попробуйте изменить поисковой запрос."));
}

void OnlineSearchPage::pressed(const QModelIndex& index)
{
    const int row = index.row() + 1;
    const QString name = m_found.cell(row, Column::Name);
    // Rows without a name are ignored, as in the delegate.
    if (name.isEmpty())
        return;
    if (index.column() == Column::Id) {
        addToUserBase(row);
        return;
    }
    // A press in any other column picks the product for the entry line instead of adding it.
    emit chosen(m_found.rowCells(row).mid(Column::Name, Column::Id));
}

void OnlineSearchPage::addToUserBase(int row)
{
    const QStringList cells = m_found.rowCells(row);
    // Built from the found cells with an empty last field and checked before the user is asked
    // anything.
    const NewProduct::Checked product = NewProduct { cells.at(Column::Name), cells.at(Column::Proteins),
        cells.at(Column::Fats), cells.at(Column::Carbohydrates), cells.at(Column::Kcal), QString() }
                                            .check();
    Prompts& prompts = m_session.prompts();
    if (!product.error.isEmpty()) {
        prompts.message(product.error);
        return;
    }
    if (!prompts.askOkCancel(tr("Добавить \"%1\" в базу продуктов?").arg(cells.at(Column::Name))))
        return;
    // Called only after the confirmation and before the bases change.
    search().rate(cells.at(Column::Id));
    QString error;
    Bases& bases = m_session.bases();
    // Short-circuit: the source is recorded only when the product was added, and whichever step
    // fails shows its error.
    if (!bases.Products.addFoundProduct(product.fields, &error)
        || !bases.Sources.recordServiceProduct(
            product.fields.first(), tr("№ %1").arg(cells.at(Column::Id)), &error))
        prompts.message(error);
}

bool OnlineSearchPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_query || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        emit hideRequested();
        return true;
    case Qt::Key_Down:
        MoveRowSelection(m_list, 1);
        return true;
    case Qt::Key_Up:
        MoveRowSelection(m_list, -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click does nothing on a disabled button, so Enter follows the button's state.
        m_button->click();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

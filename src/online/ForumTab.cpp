/*
 * Holds the Forum tab: an editable address list and three buttons above a browser view, which the
 * given maker creates on the tab's first show. Until that view exists, the buttons stay disabled
 * and every load request returns at once. makeBrowser then connects reload and back to the view
 * and enables the buttons. Addresses reach load() on the first show, from "Перейти" or Enter, and
 * from picking or typing an item of the list. Each page that finishes loading writes its address
 * back into the field.
 */
#include "online/ForumTab.h"

#include "core/Prompts.h"
#include "document/Session.h"
#include "online/ForumAddresses.h"
#include "online/VendorService.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NamedButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ForumTab::ForumTab(Session& session, ForumBrowserMaker makeBrowser, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_makeBrowser(std::move(makeBrowser))
{
    setObjectName(QStringLiteral("forumTab"));
    m_address = new QComboBox(this);
    m_address->setObjectName(QStringLiteral("forumAddress"));
    m_address->setEditable(true);
    // NoInsert keeps the list to the offered addresses, so followListedAddress only ever matches
    // those.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    // Enter goes to the typed address, never to a completion of it.
    m_address->setCompleter(nullptr);
    m_address->addItems(ForumAddresses::offered(m_session.vendor().baseUrl()));
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_go = NewNamedButton(QStringLiteral("forumGoButton"), this);
    m_reload = NewNamedButton(QStringLiteral("forumReloadButton"), this);
    m_back = NewNamedButton(QStringLiteral("forumBackButton"), this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_address, 1);
    for (QPushButton* button : { m_go, m_reload, m_back }) {
        // Nothing to act on until the view is there.
        button->setEnabled(false);
        bar->addWidget(button);
    }
    m_layout = new QVBoxLayout(this);
    m_layout->addLayout(bar);
    // Without a maker no view is ever made, so the label takes the view's place and the buttons
    // stay disabled.
    if (!m_makeBrowser) {
        m_noBrowser = new QLabel(this);
        m_noBrowser->setObjectName(QStringLiteral("forumWithoutBrowser"));
        m_noBrowser->setAlignment(Qt::AlignCenter);
        m_noBrowser->setWordWrap(true);
        m_layout->addWidget(m_noBrowser, 1);
    }

    connect(m_go, &QPushButton::clicked, this, &ForumTab::goToTyped);
    connect(m_address->lineEdit(), &QLineEdit::returnPressed, this, &ForumTab::goToTyped);
    connect(m_address, &QComboBox::textActivated, this, &ForumTab::followListedAddress);
    // Connected to both activation and typing, so typing text equal to a listed address loads it
    // as soon as it matches.
    connect(m_address->lineEdit(), &QLineEdit::textEdited, this, &ForumTab::followListedAddress);
    FollowLanguage(this, [this] { retranslate(); });
}

void ForumTab::retranslate()
{
    m_go->setText(tr("Перейти"));
    m_go->setToolTip(tr("Перейти по адресу"));
    m_reload->setText(tr("Обновить"));
    m_reload->setToolTip(tr("Загрузить страницу заново"));
    m_back->setText(tr("Назад"));
    m_back->setToolTip(tr("Вернуться на предыдущую страницу"));
    if (m_noBrowser)
        m_noBrowser->setText(tr("В этой сборке программы нет встроенного браузера."));
}

void ForumTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_browser && m_makeBrowser)
        makeBrowser();
    // An invalid current text loads nothing and leaves m_loadedOnce false, so the next show tries
    // again.
    if (!m_loadedOnce)
        load(ForumAddresses::typed(m_address->currentText()));
}

void ForumTab::makeBrowser()
{
    m_browser = m_makeBrowser(this);
    m_browser->setObjectName(QStringLiteral("forumBrowser"));
    m_layout->addWidget(m_browser, 1);
    connect(m_browser, &ForumBrowser::pageLoaded, this, &ForumTab::showAddress);
    connect(m_reload, &QPushButton::clicked, m_browser, &ForumBrowser::reload);
    connect(m_back, &QPushButton::clicked, m_browser, &ForumBrowser::back);
    for (QPushButton* button : { m_go, m_reload, m_back })
        button->setEnabled(true);
}

void ForumTab::goToTyped()
{
    // Enter in the field can still arrive before the view exists; it is ignored then.
    if (!m_browser)
        return;
    const QUrl address = ForumAddresses::typed(m_address->currentText());
    if (!address.isValid()) {
        m_session.prompts().message(
            tr("Можно открыть только адрес, который начинается с http:// или https://."));
        return;
    }
    load(address);
}

void ForumTab::followListedAddress(const QString& text)
{
    // The match is exact and case-sensitive, so a partial address typed on the way to a listed one
    // loads nothing.
    const int listed = m_address->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!m_browser || listed < 0)
        return;
    // The list then has nothing to pick itself when the focus leaves it.
    m_address->setCurrentIndex(listed);
    load(QUrl(text));
    m_browser->setFocus();
}

void ForumTab::load(const QUrl& address)
{
    if (!m_browser || !address.isValid())
        return;
    // Set only once a load is actually handed to the view.
    m_loadedOnce = true;
    m_browser->load(address);
}

void ForumTab::showAddress(const QUrl& address)
{
    // The view's final address, which may differ from the one requested, replaces the field's text
    // but adds nothing to the list.
    m_address->setEditText(address.toString());
}

/*
 * Holds the main window's ten pages, each made at the start as an empty widget with a zero-margin
 * layout. tab() builds a page's widget on first use through make() and puts it into that page's
 * layout. It then connects the signals that lead from one tab to another and emits built().
 * Switching tabs builds the new tab through the currentChanged connection made in the constructor.
 * The typed getters and showTab() also go through tab(), so any of them can be the first to build
 * a tab.
 */
#include "shell/MainTabs.h"

#include "activity/BurnerTab.h"
#include "activity/TrainingsTab.h"
#include "diary/DiaryTab.h"
#include "norms/ProfileTab.h"
#include "online/ForumTab.h"
#include "products/ProductsTab.h"
#include "stats/StatsTab.h"
#include "tracking/MeasurementsTab.h"
#include "tracking/PhotosTab.h"
#include "tracking/ReadingsTab.h"

#include <QVBoxLayout>

MainTabs::MainTabs(Session& session, ForumBrowserMaker forumBrowser, QWidget* parent)
    : QTabWidget(parent)
    , m_session(session)
    , m_forumBrowser(std::move(forumBrowser))
{
    setObjectName(QStringLiteral("mainTabs"));
    for (int index = 0; index < MainTabCount; ++index) {
        auto* page = new QWidget(this);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        addTab(page, QString());
    }
    // Before anyone else hears of the change, so that they find the tab there.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // currentChanged reports -1 when there is no current tab, which must not reach MainTab().
        if (index >= 0)
            tab(MainTab(index));
    });
}

QWidget* MainTabs::make(MainTab which, QWidget* page)
{
    switch (which) {
    case MainTab::Profile:
        return new ProfileTab(m_session, page);
    case MainTab::Meals:
        return new DiaryTab(m_session, page);
    case MainTab::Products:
        return new ProductsTab(m_session, page);
    case MainTab::Burner:
        return new BurnerTab(m_session, page);
    case MainTab::Trainings:
        return new TrainingsTab(m_session, page);
    case MainTab::Statistics:
        return new StatsTab(m_session, page);
    case MainTab::Measurements:
        return new MeasurementsTab(m_session, page);
    case MainTab::Photos:
        return new PhotosTab(m_session, page);
    case MainTab::Readings:
        return new ReadingsTab(m_session, page);
    case MainTab::Forum:
        return new ForumTab(m_session, m_forumBrowser, page);
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

QWidget& MainTabs::tab(MainTab which)
{
    // A reference to the array slot, so that the assignment below stores the new tab.
    QWidget*& tab = m_tabs[int(which)];
    if (tab)
        return *tab;
    QWidget* page = widget(int(which));
    tab = make(which, page);
    // Each page's layout was made in the constructor, so layout() is never null here.
    page->layout()->addWidget(tab);
    // The page may already be visible, and a child added to a visible parent stays hidden until it
    // is shown.
    tab->show();
    switch (which) {
    case MainTab::Profile:
        // The slot is filled before this switch, so profile() returns the tab being built instead
        // of building it again.
        connect(&profile(), &ProfileTab::mealsRequested, this, [this] { showTab(MainTab::Meals); });
        connect(&profile(), &ProfileTab::forumRequested, this, [this] { showTab(MainTab::Forum); });
        break;
    case MainTab::Meals:
        // profile() builds the Profile tab at that moment if it has not been opened yet.
        connect(&diary(), &DiaryTab::ownNormDialogRequested, this, [this] { profile().openOwnNormDialog(); });
        break;
    case MainTab::Statistics:
        connect(&stats(), &StatsTab::ownNormDialogRequested, this, [this] { profile().openOwnNormDialog(); });
        connect(&stats(), &StatsTab::fillDayRequested, this, [this](const QDate& day) {
            // The Meals tab is shown only when the diary reports that it took the chosen day.
            if (diary().fillFromChosenDay(day))
                showTab(MainTab::Meals);
        });
        break;
    default:
        break;
    }
    // Emitted after the cross-tab connections, so listeners get a tab that is already wired.
    emit built(which);
    return *tab;
}

void MainTabs::buildAll()
{
    for (int index = 0; index < MainTabCount; ++index)
        tab(MainTab(index));
}

ProfileTab& MainTabs::profile()
{
    // The cast relies on make() creating a ProfileTab for MainTab::Profile; the same holds for the
    // three getters below.
    return static_cast<ProfileTab&>(tab(MainTab::Profile));
}

DiaryTab& MainTabs::diary()
{
    return static_cast<DiaryTab&>(tab(MainTab::Meals));
}

ProductsTab& MainTabs::products()
{
    return static_cast<ProductsTab&>(tab(MainTab::Products));
}

StatsTab& MainTabs::stats()
{
    return static_cast<StatsTab&>(tab(MainTab::Statistics));
}

void MainTabs::showTab(MainTab which)
{
    // Built first because setCurrentIndex emits nothing when the tab is already current.
    tab(which);
    setCurrentIndex(int(which));
}

#include "document/PeriodStatistics.h"

#include "diary/ProductLookup.h"
#include "document/Session.h"

PeriodStatistics::PeriodStatistics(Session& session)
    : m_session(session)
{
    // A login reads the day before the product base: the period is computed
    // once all of it is read, with the base in place for the recent products.
    connect(&m_session.day(), &OpenDay::dayLoaded, this, [this] {
        if (!m_session.isOpening())
            recompute();
    });
    connect(&m_session, &Session::profileRead, this, &PeriodStatistics::recompute);
    // The rounded energy factors change the shares.
    connect(&m_session.profile(), &Profile::optionsChanged, this, &PeriodStatistics::recompute);
    connect(&m_session.profile(), &Profile::closed, this, &PeriodStatistics::recompute);
}

void PeriodStatistics::recompute()
{
    Profile& profile = m_session.profile();
    Statistics::Input input;
    if (profile.isOpen())
        input.days = m_cache.days(profile.dir());
    input.period = profile.settings.statsPeriod.toInt();
    input.dailyNeed = m_session.norms().values().dailyNeed;
    input.weight = profile.settings.weight;
    input.factors = EnergyFactors::forRounding(profile.settings.roundEnergy);
    input.today = m_session.clock().today();
    m_result = Statistics::compute(input);
    if (!profile.isOpen())
        m_result.summary.clear();

    Bases& bases = m_session.bases();
    bases.EatenProducts = m_result.eatenProducts;
    bases.Activities.History = m_result.activities;
    // Built once a run, from the first period read with a product base in place.
    if (bases.RecentProducts.isEmpty())
        bases.RecentProducts = BuildRecentProducts(bases.Products, bases.EatenProducts);
    m_session.lastFilledDay().setDay(profile.isOpen() ? m_result.lastFilledDay : QDate());
    if (profile.isOpen())
        m_session.measuredNeed().set(m_result.needEstimate);
    emit computed();
}

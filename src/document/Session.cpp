#include "document/Session.h"

Session::Session(
    const QString& programFolder, const QString& userDataRoot, UserStore& store, Prompts& prompts)
    : m_programFolder(programFolder)
    , m_store(store)
    , m_prompts(prompts)
    , m_profile(userDataRoot, prompts)
    , m_day(m_profile, prompts)
    , m_bases(programFolder, userDataRoot, prompts)
    , m_norms(m_profile, m_day, prompts)
    , m_burnerDay(m_day, prompts)
{
    m_bases.loadburn();
}

void Session::openProfile(const QString& name, const QDate& day)
{
    m_profile.open(name, m_norms.readingActions());
    m_bases.loadburn();
    m_bases.loadexe();
    m_day.open(day);
    m_bases.loadProductBase();
    m_bases.loadmeri();
    m_day.loadPhotoList();
}

void Session::saveOnLeave()
{
    m_day.saveOnLeave(m_clock.today());
}

void Session::leaveProfile()
{
    saveOnLeave();
    m_profile.close();
    m_day.close();
    m_lastFilledDay.setDay(QDate());
    m_bases.loadburn();
    m_bases.loadexe();
    m_bases.loadProductBase();
}

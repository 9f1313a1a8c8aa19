#pragma once

#include "core/ProfileSettings.h"
#include "norms/Norms.h"
#include "norms/NormsCalculator.h"
#include "norms/OwnNorm.h"

#include <QObject>
#include <QString>

class OpenDay;
class Profile;
class Prompts;

// Today's norms, computed from the profile's settings and the day's weight and
// kept up to date as either changes. The Profile tab edits the settings
// through it; everything else only reads it.
class NormsModel : public QObject
{
    Q_OBJECT
public:
    NormsModel(Profile& profile, OpenDay& day, Prompts& prompts, QObject* parent = nullptr);

    const Norms& values() const { return m_norms; }

    // The texts of the last computation; one left unset by a run keeps its value.
    QString goalStatus() const { return m_goalStatus; }
    QString adviceText() const { return m_adviceText; }
    QString bodyFatText() const { return m_bodyFatText; }
    QString bmiText() const { return m_bmiText; }
    QString needText() const { return m_needText; }
    QString waterText() const { return m_waterText; }
    // The last split of the calorie limit by the ratio, and a count that grows
    // with every new split, so that a view shows each split once.
    const OwnNorm::Split& lastSplit() const { return m_split; }
    int splitCount() const { return m_splitCount; }

    // Recomputes everything from the settings; nothing happens without an open day.
    void compute();
    // The texts again, in the interface language now installed; the norms stay as they are.
    void retranslate();
    // A text field of the person's data (age, height, waist, neck, hips).
    void setPersonField(QString ProfileSettings::*field, const QString& text);
    void setSex(int sex);
    void setActivity(int activity);
    void setGoal(int goal);
    void setGoalWeight(const QString& text);
    // The limit field's text, however it changed.
    void setCalorieLimit(const QString& text);
    // A limit the user types is the limit, also when it was cleared first.
    void typeCalorieLimit(const QString& text);
    // The limit field's value becomes the limit the diary measures against: when
    // the Meals tab is shown and when the user enters the field.
    void takeCalorieLimit();
    void setWaterLimit(const QString& text);
    // What the user types is kept; an emptied field stays empty until the profile is opened again.
    void typeWaterLimit(const QString& text);
    // The ratio of the own-norm dialog; the norms follow it at once.
    void setRatio(const OwnNorm::Ratio& ratio);
    void setOwnNorm(double proteins, double fats, double carbs);
    void setStandardNorm();

    // What reading a settings file does as each of these lines is applied.
    ProfileSettingsActions readingActions();

signals:
    void changed();
    // A computation stopped early after saying why; focus says where the user has to look.
    void computationStopped(NormsOutcome::Focus focus);

private:
    void applyOutcome(const NormsOutcome& outcome);
    void applyTexts(const NormsOutcome& outcome);
    void applyCalorieLimit(const QString& text, bool splitByRatio);
    // The stored water limit into the norms; the parser's message when it is not a number.
    QString applyWaterLimit();
    bool splitByRatio();
    void setNutrientNorms(double proteins, double fats, double carbs);
    void applySex(int sex);
    void profileOpened();
    void profileClosed();
    void publish();

    Profile& m_profile;
    OpenDay& m_day;
    Prompts& m_prompts;
    Norms m_norms;
    QString m_goalStatus;
    QString m_adviceText;
    QString m_bodyFatText;
    QString m_bmiText;
    QString m_needText;
    QString m_waterText;
    OwnNorm::Split m_split;
    int m_splitCount = 0;
};

#pragma once

#include "core/ProfileSettings.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class Session;

// "Настройки": the switches of the diary, the burner, the readings and the
// look. Each switch changes the open profile's options at once and announces
// the change; the options are written with the next day save.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    SettingsDialog(Session& session, QWidget* parent);

signals:
    // Item 0 "Русский" or 1 "English" of the language list was picked.
    void languageChosen(int index);

private:
    struct Option
    {
        QCheckBox* box;
        bool ProfileSettings::*setting;
    };

    QGroupBox* group(const QString& objectName);
    QCheckBox* option(QGroupBox* group, const char* objectName, bool ProfileSettings::*setting);
    void retranslate();

    Session& m_session;
    QVector<Option> m_options;
    QVector<QGroupBox*> m_groups;
    QComboBox* m_language;
    QComboBox* m_breadUnitGrams;
    QLabel* m_languageCaption;
    QLabel* m_breadUnitCaption;
};

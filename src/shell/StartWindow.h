#pragma once

#include <QDate>
#include <QDialog>
#include <QUrl>

class Autostart;
class ClickableLabel;
class LanguageFile;
class Prompts;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QPushButton;
class UserStore;

// The window where the user chooses or creates the profile to open and the day to show.
class StartWindow : public QDialog
{
    Q_OBJECT
public:
    StartWindow(const QString& userDataRoot, Prompts& prompts, UserStore& store, Autostart& autostart,
        const LanguageFile& texts, QWidget* parent = nullptr);

    QString profileText() const;
    void setProfileText(const QString& text);
    // Why name cannot be a profile, in the user's words; empty when it can.
    QString nameRefusal(const QString& name) const;
    // The listed name that equals name without regard to case, or an empty text.
    QString listedProfile(const QString& name) const;
    void insertProfileAtTop(const QString& name);
    void removeProfile(const QString& name);
    QStringList profiles() const;
    QDate chosenDay() const;

    // While set, closing the window asks whether to end the program.
    void setNoProfile(bool noProfile) { m_noProfile = noProfile; }
    bool noProfile() const { return m_noProfile; }
    // About one second from now, logs into the named profile as if typed; once.
    void scheduleCommandLineLogin(const QString& profile);
    // Hides the window without the question on closing.
    void dismiss();
    // The vendor's note in place of the greeting. A click on it opens link, but
    // only when that is a web address.
    void setGreeting(const QString& text, const QUrl& link);

signals:
    void loginRequested();
    // The user chose to end the program without opening a profile.
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildLayout();
    void retranslate();
    void openGreetingLink();

    QString m_userDataRoot;
    Prompts& m_prompts;
    UserStore& m_store;
    Autostart& m_autostart;
    const LanguageFile& m_texts;
    bool m_noProfile = true;

    ClickableLabel* m_greeting = nullptr;
    QString m_vendorGreeting;
    QUrl m_greetingLink;
    QComboBox* m_profileList = nullptr;
    QPushButton* m_loginButton = nullptr;
    QCheckBox* m_autostartCheck = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QGroupBox* m_profileGroup = nullptr;
    QLabel* m_year = nullptr;
    QToolButton* m_vkButton = nullptr;
    QToolButton* m_okButton = nullptr;
    QToolButton* m_forumButton = nullptr;
};

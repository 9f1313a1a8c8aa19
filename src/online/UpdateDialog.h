#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Session;
class VersionCheck;

// "Обновление программы": what the last version reply said about the newest
// version, and the ways to it. Nothing is downloaded or started here: the
// vendor's page for the new version opens in the browser, and the update
// comes through the package or copy the program was installed from.
class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    UpdateDialog(Session& session, const VersionCheck& version, QWidget* parent = nullptr);

    // Fills the dialog from the last version reply and shows it.
    void showOffer();

private:
    void buildLayout();
    void retranslate();
    void fill();
    // Opens the vendor's page for the new version; false when there is none to open.
    bool openVersionPage();
    void remindLater();
    void openHistory();

    Session& m_session;
    const VersionCheck& m_version;

    QLabel* m_headline = nullptr;
    QLabel* m_versionLine = nullptr;
    QLabel* m_dateLine = nullptr;
    QLabel* m_advice = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_openSite = nullptr;
    QPushButton* m_remindLater = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_programCaption = nullptr;
    QLineEdit* m_programFolder = nullptr;
    QLabel* m_profilesCaption = nullptr;
    QLineEdit* m_dataRoot = nullptr;
    QLabel* m_history = nullptr;
    QCheckBox* m_autoInstall = nullptr;
};

#pragma once

#include "online/SyncApply.h"
#include "online/VendorReply.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class Session;
class VendorCall;

// "Синхронизация": the open profile's data to and from the service under an
// account, or to and from a file. A sync file that arrives is checked whole,
// asked about, backed up and written; then the main window opens the profile
// again or goes back to the start window.
class SyncDialog : public QDialog
{
    Q_OBJECT
public:
    SyncDialog(Session& session, QWidget* parent);

    // How long the requests may take and how much they may bring.
    void setRequestLimits(const VendorLimits& limits) { m_limits = limits; }

signals:
    // The open profile's files were replaced: its login has to run again.
    void openProfileSynchronised();
    // Another profile's files were written: back to the start window.
    void otherProfileSynchronised();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void upload();
    void uploadFinished(const VendorReply& reply);
    void download();
    void downloadFinished(const VendorReply& reply);
    void exportToFile();
    void importFromFile();
    void apply(const QString& text, SyncApply::Source source);
    // The open profile as a sync file; false after saying which file could not be read.
    bool packOpenProfile(QStringList* lines);
    // Says what is wrong with the account and puts the cursor there; false when nothing is.
    bool refuseAccount(bool refused, const QString& text);
    // Requests for a profile that was left end without a word.
    void dropRequests();
    void retranslate();

    Session& m_session;
    VendorLimits m_limits;
    QPointer<VendorCall> m_upload;
    QPointer<VendorCall> m_download;
    QLabel* m_warning;
    QLabel* m_replaced;
    QLabel* m_notProducts;
    QLabel* m_fileInstead;
    QLabel* m_instruction;
    QLabel* m_accountLabel;
    QLineEdit* m_account;
    QPushButton* m_uploadButton;
    QPushButton* m_downloadButton;
    QPushButton* m_exportButton;
    QPushButton* m_importButton;
};

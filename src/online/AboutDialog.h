#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Session;

// "О программе": the program's name and version and the feedback form. A
// message is sent to the vendor's service; the thanks and the emptied box
// come only once the service has taken it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(Session& session, QWidget* parent);

    // The address of the mail button.
    static constexpr const char* MailAddress = "feedback@zumo-soft.example";

    void send();
    void writeMail();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    // "Отправить" works while the service answers and no message is on its way.
    void showSendable();

    Session& m_session;
    QLabel* m_program;
    QGroupBox* m_form;
    QLabel* m_emailCaption;
    QLineEdit* m_email;
    QPlainTextEdit* m_message;
    QPushButton* m_send;
    QPushButton* m_mail;
    QPushButton* m_close;
    bool m_sending = false;
};

#include "activity/ActivityDialog.h"
#include "activity/ExerciseDialog.h"
#include "core/TextFile.h"
#include "diary/WaterDialog.h"
#include "online/AboutDialog.h"
#include "online/OnlineUpdates.h"
#include "online/SyncDialog.h"
#include "online/UpdateDialog.h"
#include "products/MixerWindow.h"
#include "products/PortionsDialog.h"
#include "shell/RestoreBackupDialog.h"
#include "shell/SettingsDialog.h"
#include "support/InterfaceTexts.h"
#include "support/ShellFixture.h"
#include "widgets/CommentPopup.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimePopup.h"

#include <QTranslator>

namespace {

const QString Mark = QStringLiteral("EN:");

// Stands in for a language file: every text that goes through the text route
// comes back marked, so a text set anywhere else stays unmarked.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Qt's own texts stay as they are.
        if (QByteArray(context).startsWith('Q'))
            return QString();
        return Mark + QString::fromUtf8(sourceText);
    }
};

// Every interface text of a window that lacks the mark.
QStringList unmarkedTexts(QWidget* window)
{
    QStringList unmarked;
    for (const InterfaceText& shown : interfaceTexts(window)) {
        if (!shown.text.contains(Mark))
            unmarked.append(shown.where + QLatin1String(": ") + shown.text);
    }
    return unmarked;
}

} // namespace

// A language switch reaches every text of every window without a restart.
class TestLanguageChange : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowSetsItsTextsAgain();
    void dialogsAndPopupsSetTheirTextsAgain();
};

namespace {

// Installs the marking translator for as long as it lives, as a language switch would.
struct MarkedLanguage
{
    MarkingTranslator translator;
    MarkedLanguage()
    {
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
    ~MarkedLanguage() { QCoreApplication::removeTranslator(&translator); }
};

void reportUnmarked(const QStringList& unmarked)
{
    for (const QString& text : unmarked)
        qWarning("outside the text route: %s", qPrintable(text));
}

} // namespace

void TestLanguageChange::everyWindowSetsItsTextsAgain()
{
    ShellFixture f;
    // Texts of a language file are laid over the translated ones; without any, every text is a translation.
    QVERIFY(TextFile::writeLines(f.languageFile("russian.lng"), {}));
    f.loginAs(QStringLiteral("Анна"));
    QTRY_VERIFY(f.window->isVisible());
    f.visitEveryTab();

    const MarkedLanguage marked;
    // The start window and the own-norm dialog are the main window's own.
    const QStringList unmarked = unmarkedTexts(f.window.get());
    reportUnmarked(unmarked);
    QCOMPARE(unmarked.size(), 0);
    // What the program computes follows too, and so do the items of the profile's lists.
    QVERIFY(f.window->findChild<QLabel*>(QStringLiteral("kcalLabel"))->text().startsWith(Mark));
    auto* sex = f.window->findChild<QComboBox*>(QStringLiteral("sexList"));
    QCOMPARE(sex->itemText(1), Mark + QStringLiteral("Женщина"));
}

void TestLanguageChange::dialogsAndPopupsSetTheirTextsAgain()
{
    ShellFixture f;
    QVERIFY(TextFile::writeLines(f.languageFile("russian.lng"), {}));
    f.loginAs(QStringLiteral("Анна"));
    Session& session = f.window->session();
    int water = 400;
    WaterDialog waterDialog(water, 2000, f.prompts, f.window.get());
    ActivityDialog activities(session, f.window.get());
    ExerciseDialog exercises(session, f.window.get());
    PortionsDialog portions(session, f.window.get());
    MixerWindow mixer(session, f.window.get());
    SettingsDialog settings(session, f.window.get());
    AboutDialog about(session, f.window.get());
    SyncDialog sync(session, f.window.get());
    RestoreBackupDialog backups({ { QStringLiteral("backup/"), QDateTime(QDate(2026, 12, 12), QTime(9, 0)),
                                    BackupArchive::Kind::Daily } },
        f.window.get());
    UpdateDialog update(session, f.window->updates().version(), f.window.get());
    QStringList unmarked;
    {
        const MarkedLanguage marked;
        for (QWidget* window : std::initializer_list<QWidget*> {
                 &waterDialog, &activities, &exercises, &portions, &mixer, &settings, &about, &sync,
                 &backups, &update })
            unmarked += unmarkedTexts(window);
    }
    // At most one popup is open at a time.
    const PopupResult ignored = [](const QString&) {};
    const std::function<QWidget*()> popups[] = {
        [&] {
            return EditPopup::open<QuantityPopup>(
                QPoint(), f.window.get(), QStringLiteral("100"), f.prompts, ignored);
        },
        [&] {
            return EditPopup::open<TimePopup>(QPoint(), f.window.get(), QStringLiteral("08:30"), ignored);
        },
        [&] {
            return EditPopup::open<CommentPopup>(
                QPoint(), f.window.get(), QStringLiteral("сладкий"), ignored);
        },
    };
    for (const auto& open : popups) {
        QWidget* popup = open();
        const MarkedLanguage marked;
        unmarked += unmarkedTexts(popup);
        popup->close();
    }
    reportUnmarked(unmarked);
    QCOMPARE(unmarked.size(), 0);
}

QTEST_MAIN(TestLanguageChange)
#include "tst_languagechange.moc"

/*
 * Tests ProgramSetup, which prepares the running application from a program folder. It installs
 * Qt's and the program's translations, switched through its Translations, and loads
 * skins/default.qss as the application style sheet, which also feeds GridColours. Each test builds
 * a ProgramSetup on the one qApp all tests share, and cleanup clears the style sheet afterwards.
 * Texts are read back through the buttons of a fresh QDialogButtonBox, QCoreApplication::translate
 * and a non-native QFileDialog. Looks are read through a polished QLabel and GridColours::of.
 */
#include "core/TextFile.h"
#include "shell/ProgramSetup.h"
#include "widgets/GridColours.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The start-up of the program: Qt's own texts, window titles and the theme.
class TestProgramSetup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void programTextsFollowTheLanguage();
    void missingProgramTranslationKeepsTheWrittenTexts();
    void withoutProgramFolderOnlyQtTextsFollow();
    void fileDialogFollowsTheLanguage();
    void windowTitlesGetNothingAppended();
    void defaultThemeGivesTheUsualLook();
    void themeSetsTheGridColours();
    void missingThemeKeepsThePlainLook();
};

namespace {

// ZUMO_SOURCE_DIR comes from the build; the trailing slash matches the form in which the other
// program folders are passed.
QString sourceFolder()
{
    return QStringLiteral(ZUMO_SOURCE_DIR "/");
}

// A built program folder: languages/ holds the program's translations.
QString builtFolder()
{
    return QStringLiteral(ZUMO_PROGRAM_FOLDER);
}

// Reads the text of a standard button from a box made on the spot, so it shows whichever
// translation is installed at the call; the mnemonic ampersand is dropped so "&Cancel" compares as
// "Cancel".
QString buttonText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box(which);
    return box.button(which)->text().remove(u'&');
}

} // namespace

// ProgramSetup sets a style sheet on the shared application object; clearing it keeps one test's
// theme out of the next.
void TestProgramSetup::cleanup()
{
    qApp->setStyleSheet(QString());
}

// Each row gives a standard button with its text under the Russian and under the English Qt
// translation.
void TestProgramSetup::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Отмена"
                            << "Cancel";
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "Да"
                         << "Yes";
    QTest::newRow("No") << int(QDialogButtonBox::No) << "Нет"
                        << "No";
}

void TestProgramSetup::qtOwnTextsFollowTheLanguage()
{
    QFETCH(int, button);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    const auto which = QDialogButtonBox::StandardButton(button);
    // With the built folder the setup starts in Russian, so the first compare expects Russian
    // before any apply.
    ProgramSetup setup(builtFolder());
    QCOMPARE(buttonText(which), russian);
    // apply returns true when the language took; switching there and back shows the change is not
    // one-way.
    QVERIFY(setup.translations().apply(Translations::English));
    QCOMPARE(buttonText(which), english);
    QVERIFY(setup.translations().apply(Translations::Russian));
    QCOMPARE(buttonText(which), russian);
}

void TestProgramSetup::programTextsFollowTheLanguage()
{
    ProgramSetup setup(builtFolder());
    // Looked up on each call, since translate reads whichever translators are installed at that
    // moment.
    const auto tab = [] { return QCoreApplication::translate("MainWindow", "Приемы пищи"); };
    QCOMPARE(tab(), QStringLiteral("Приемы пищи"));
    QVERIFY(setup.translations().apply(Translations::English));
    QCOMPARE(tab(), QStringLiteral("Meals"));
    QVERIFY(setup.translations().apply(Translations::Russian));
    QCOMPARE(tab(), QStringLiteral("Приемы пищи"));
}

// A program folder without languages/zumo_en.qm: the choice is refused and
// the program goes on in its own texts, with Qt's in English.
void TestProgramSetup::missingProgramTranslationKeepsTheWrittenTexts()
{
    QTemporaryDir program;
    ProgramSetup setup(program.path() + u'/');
    QVERIFY(!setup.translations().apply(Translations::English));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Приемы пищи"), QStringLiteral("Приемы пищи"));
    QCOMPARE(buttonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

void TestProgramSetup::withoutProgramFolderOnlyQtTextsFollow()
{
    // A bare Translations with no program folder still switches Qt's texts; the program's own
    // texts keep their written form, as no program translation is loaded.
    Translations translations;
    QVERIFY(translations.apply(Translations::Russian));
    QCOMPARE(buttonText(QDialogButtonBox::Cancel), QStringLiteral("Отмена"));
    QVERIFY(translations.apply(Translations::English));
    QCOMPARE(buttonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Приемы пищи"), QStringLiteral("Приемы пищи"));
}

void TestProgramSetup::fileDialogFollowsTheLanguage()
{
    ProgramSetup setup(sourceFolder());
    QFileDialog dialog;
    // Qt's own dialog is needed: only it has the lookInLabel child to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(lookIn);
    QVERIFY(!lookIn->text().isEmpty());
    // Before the switch the label must be in some language other than English; the message prints
    // the text found.
    QVERIFY2(!lookIn->text().startsWith(QLatin1String("Look in")), qPrintable(lookIn->text()));
    // The return value is not checked here; the label's change is what counts.
    setup.translations().apply(Translations::English);
    // The open dialog follows the switch.
    QTRY_COMPARE(lookIn->text(), QStringLiteral("Look in:"));
}

void TestProgramSetup::windowTitlesGetNothingAppended()
{
    ProgramSetup setup(sourceFolder());
    // A display name the program sets is appended by the platform to every
    // window title; left unset, it is only the application's name.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

void TestProgramSetup::defaultThemeGivesTheUsualLook()
{
    // With the source folder as program folder, an excess label is drawn bold and red and the grid
    // colours take the values listed below.
    ProgramSetup setup(sourceFolder());
    QLabel excess;
    excess.setProperty("excess", true);
    excess.ensurePolished();
    QCOMPARE(excess.palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(excess.font().bold());

    QTableView view;
    const GridColours* colours = GridColours::of(&view);
    QCOMPARE(colours->totalRow(), QColor(Qt::yellow));
    QCOMPARE(colours->level(GridColours::Level::Low), QColor(Qt::green));
    QCOMPARE(colours->level(GridColours::Level::High), QColor(255, 87, 79));
    QCOMPARE(colours->userItem(), QColor(Qt::red));
    QCOMPARE(colours->eatenItem(), QColor(Qt::blue));
}

void TestProgramSetup::themeSetsTheGridColours()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("skins")));
    // Two rules: one sets totalRow only for GridColours inside the widget named diaryGrid, the
    // other colours the excess label.
    QVERIFY(TextFile::writeLines(program.filePath(QStringLiteral("skins/default.qss")),
        { QStringLiteral("#diaryGrid GridColours { qproperty-totalRow: #123456; }"),
            QStringLiteral("QLabel[excess=\"true\"] { color: #654321; }") }));
    ProgramSetup setup(program.path() + u'/');

    QTableView diary;
    diary.setObjectName(QStringLiteral("diaryGrid"));
    // 0x12, 0x34, 0x56 is the #123456 of the rule; the unnamed view next keeps the yellow default,
    // so the rule reaches only by object name.
    QCOMPARE(GridColours::of(&diary)->totalRow(), QColor(0x12, 0x34, 0x56));
    QTableView other;
    QCOMPARE(GridColours::of(&other)->totalRow(), QColor(Qt::yellow));
    QLabel excess;
    excess.setProperty("excess", true);
    excess.ensurePolished();
    QCOMPARE(excess.palette().color(QPalette::WindowText), QColor(0x65, 0x43, 0x21));
}

void TestProgramSetup::missingThemeKeepsThePlainLook()
{
    QTemporaryDir program;
    // The empty temporary folder has no skins/default.qss, so no style sheet is set and the grid
    // keeps its built-in colours.
    ProgramSetup setup(program.path() + u'/');
    QCOMPARE(qApp->styleSheet(), QString());
    QTableView view;
    QCOMPARE(GridColours::of(&view)->totalRow(), QColor(Qt::yellow));
}

QTEST_MAIN(TestProgramSetup)
#include "tst_programsetup.moc"

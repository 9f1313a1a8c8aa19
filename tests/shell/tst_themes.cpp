/*
 * Tests the themes of the program folder against a full shell built by ShellFixture. It checks
 * which .qss files the Profile tab offers, how choosing, storing, switching off and the border
 * option change the application style sheet, and that the link colour comes from the theme. Each
 * test gets a fresh fixture in init(), which writes four sheets into the skins folder. cleanup()
 * drops the fixture and clears qApp's style sheet, which is global and would otherwise carry into
 * the next test. Profile changes are applied either through setTheme or by editing the settings
 * and emitting optionsChanged.
 */
#include "core/ProfileSettings.h"
#include "core/TextFile.h"
#include "shell/Theme.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"

#include <QAction>
#include <QStyle>

// The themes of the program folder: the list on the Profile tab, switching,
// switching off and the extended borders.
class TestThemes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listShowsThemesButNoBorderSheets();
    void choosingSwitchesTheWholeLook_data();
    void choosingSwitchesTheWholeLook();
    void storedThemeComesBackAtLogin_data();
    void storedThemeComesBackAtLogin();
    void themeOffShowsThePlainLookUntilOn();
    void bordersFollowTheOptionAndTheKey();
    void shippedThemesAllStyleTheSameParts();
    void themeGivesTheLinkColour();

private:
    void writeSheet(const QString& file, const QString& text);
    void writeSettings(const QString& profile, const std::function<void(ProfileSettings&)>& change);
    // Shortcut to the window's Theme, valid only between init() and cleanup() while the fixture
    // exists.
    Theme& theme() { return m_f->window->theme(); }

    std::unique_ptr<ShellFixture> m_f;
};

// These sheet texts are written in init() and compared against qApp's style sheet; dark has a
// border sheet beside it, while mine does not.
const QString Light = QStringLiteral("QLabel { color: #111111; }");
const QString Dark = QStringLiteral("QLabel { color: #eeeeee; }");
const QString DarkBorders = QStringLiteral("QGroupBox { border: 1px solid #555555; }");

void TestThemes::init()
{
    m_f = std::make_unique<ShellFixture>();
    writeSheet("default.qss", Light);
    writeSheet("dark.qss", Dark);
    // dark.borders.qss is the border sheet of dark and must not appear in the theme list.
    writeSheet("dark.borders.qss", DarkBorders);
    writeSheet("mine.qss", "QLabel { color: #123123; }");
}

void TestThemes::cleanup()
{
    m_f.reset();
    qApp->setStyleSheet(QString());
}

void TestThemes::writeSheet(const QString& file, const QString& text)
{
    // Sheets live in the skins folder under the program folder, and mkpath succeeds when that
    // folder already exists.
    QVERIFY(QDir().mkpath(m_f->config.programFolder + "skins"));
    QVERIFY(TextFile::writeLines(m_f->config.programFolder + "skins/" + file, { text }));
}

// Builds default ProfileSettings, lets the caller change them, and writes them as the profile's
// settings.ini before login, so that login reads them as stored.
void TestThemes::writeSettings(const QString& profile, const std::function<void(ProfileSettings&)>& change)
{
    ProfileSettings settings;
    change(settings);
    m_f->makeProfile(profile);
    QVERIFY(TextFile::writeLines(
        m_f->profileDir(profile) + "settings.ini", ProfileSettingsFile::toLines(settings)));
}

namespace {

// The style sheet in use: each file read as it is, the border sheet after the theme.
QString sheet(const QStringList& files)
{
    // For example, sheet({Dark, DarkBorders}) is Dark + "\r\n\n" + DarkBorders + "\r\n", and
    // sheet({Dark}) is Dark + "\r\n".
    return files.join(QStringLiteral("\r\n\n")) + QStringLiteral("\r\n");
}

} // namespace

void TestThemes::listShowsThemesButNoBorderSheets()
{
    m_f->loginAs("Анна");
    auto* list = namedChild<QComboBox>(m_f->window.get(), "themeList");
    QStringList names;
    QStringList shown;
    // itemData holds the file name without .qss, and itemText holds the label shown.
    for (int i = 0; i < list->count(); ++i) {
        names.append(list->itemData(i).toString());
        shown.append(list->itemText(i));
    }
    // dark.borders is left out, and the names come in this order.
    QCOMPARE(names, (QStringList { "dark", "default", "mine" }));
    // The shipped themes by their names, a theme of the user's by its file's.
    QCOMPARE(shown, (QStringList { "Темная", "Светлая", "mine" }));
}

void TestThemes::choosingSwitchesTheWholeLook_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("deleteFirst");
    QTest::addColumn<QString>("inUse");
    QTest::newRow("a listed theme") << "dark" << false << "dark";
    // Choosing a name that is not available leaves default in use and the style sheet unchanged.
    // That covers dark deleted after login, a name with no file, and the border sheet's name,
    // which is not a theme.
    QTest::newRow("a listed theme deleted since: the look stays") << "dark" << true << "default";
    QTest::newRow("a name not in the list") << "missing" << false << "default";
    QTest::newRow("a border sheet is no theme") << "dark.borders" << false << "default";
}

void TestThemes::choosingSwitchesTheWholeLook()
{
    QFETCH(QString, chosen);
    QFETCH(bool, deleteFirst);
    QFETCH(QString, inUse);
    m_f->loginAs("Анна");
    if (deleteFirst)
        QVERIFY(QFile::remove(m_f->config.programFolder + "skins/" + chosen + ".qss"));
    // Captured before the change, to prove that a refused choice leaves the style sheet exactly as
    // it was.
    const QString before = qApp->styleSheet();
    m_f->window->session().profile().setTheme(chosen);
    QCOMPARE(theme().current(), inUse);
    // Only the "dark" row takes this branch; with the profile's default settings no border sheet
    // is appended.
    if (inUse == chosen)
        QCOMPARE(qApp->styleSheet(), sheet({ Dark }));
    else
        QCOMPARE(qApp->styleSheet(), before);
    // The choice is kept with the profile all the same.
    QCOMPARE(m_f->window->session().profile().settings.theme, chosen);
}

void TestThemes::storedThemeComesBackAtLogin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("inUse");
    QTest::newRow("stored theme") << "dark" << false << "dark";
    QTest::newRow("stored theme whose file was deleted") << "dark" << true << "default";
    QTest::newRow("theme of another installation") << "Весна" << false << "default";
    QTest::newRow("none stored") << QString() << false << "default";
}

void TestThemes::storedThemeComesBackAtLogin()
{
    QFETCH(QString, stored);
    QFETCH(bool, deleted);
    QFETCH(QString, inUse);
    writeSettings("Анна", [&](ProfileSettings& s) { s.theme = stored; });
    if (deleted)
        QVERIFY(QFile::remove(m_f->config.programFolder + "skins/dark.qss"));
    m_f->loginAs("Анна");
    QCOMPARE(theme().current(), inUse);
    // The list marks the stored theme only when it is in use; otherwise there is no current item
    // and currentData is empty. For "Весна", inUse is default, which differs from the stored name,
    // so an empty string is expected. With nothing stored, default again differs from the empty
    // stored name.
    QCOMPARE(namedChild<QComboBox>(m_f->window.get(), "themeList")->currentData().toString(),
        deleted ? QString() : (inUse == stored ? stored : QString()));
}

void TestThemes::themeOffShowsThePlainLookUntilOn()
{
    writeSettings("Анна", [](ProfileSettings& s) {
        s.theme = QStringLiteral("dark");
        s.themeOff = true;
    });
    m_f->loginAs("Анна");
    // With themeOff in the stored settings, login leaves the style sheet empty even though dark is
    // stored.
    QCOMPARE(qApp->styleSheet(), QString());
    // A theme chosen while they are off waits for them to come on.
    Profile& profile = m_f->window->session().profile();
    profile.setTheme(QStringLiteral("mine"));
    QCOMPARE(qApp->styleSheet(), QString());
    profile.settings.themeOff = false;
    // Writing the field applies nothing by itself; the theme reacts only when optionsChanged is
    // emitted.
    emit profile.optionsChanged();
    QCOMPARE(qApp->styleSheet(), sheet({ "QLabel { color: #123123; }" }));
    profile.settings.themeOff = true;
    emit profile.optionsChanged();
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestThemes::bordersFollowTheOptionAndTheKey()
{
    writeSettings("Анна", [](ProfileSettings& s) {
        s.theme = QStringLiteral("dark");
        s.extendedBordersOff = false;
    });
    m_f->loginAs("Анна");
    // The stored option keeps the borders on, so dark's border sheet follows its theme sheet.
    QCOMPARE(qApp->styleSheet(), sheet({ Dark, DarkBorders }));
    Profile& profile = m_f->window->session().profile();
    auto* key = namedChild<QAction>(m_f->window.get(), "bordersAction");
    // Each trigger of bordersAction flips extendedBordersOff and applies the change at once: the
    // first trigger drops the border sheet, and the second adds it back.
    key->trigger();
    QCOMPARE(profile.settings.extendedBordersOff, true);
    QCOMPARE(qApp->styleSheet(), sheet({ Dark }));
    key->trigger();
    QCOMPARE(qApp->styleSheet(), sheet({ Dark, DarkBorders }));
    // A theme without a border sheet has no extended borders to show.
    profile.setTheme(QStringLiteral("mine"));
    QCOMPARE(qApp->styleSheet(), sheet({ "QLabel { color: #123123; }" }));
    profile.settings.extendedBordersOff = true;
    emit profile.optionsChanged();
    // With borders switched off, returning to dark gives the theme sheet alone.
    profile.setTheme(QStringLiteral("dark"));
    QCOMPARE(qApp->styleSheet(), sheet({ Dark }));
}

void TestThemes::shippedThemesAllStyleTheSameParts()
{
    // Every part of the window a theme names has its look in every shipped theme.
    const QString skins = QStringLiteral(ZUMO_SOURCE_DIR "/skins/");
    // These selector and property names must appear in every shipped theme, which is read from the
    // source tree rather than from the fixture's skins folder.
    const QStringList parts = { "QLabel#logoLabel", "QLabel#greetingLabel", "QLabel#tipLine",
        "QGroupBox#tipBox", "QLabel#goalStatus", "QLabel#statusLine[news=\"true\"]",
        "QLabel#todayWeightCaption", "QLabel[excess=\"true\"]", "GaugeBar[water=\"true\"]::chunk",
        "QLabel#forumWithoutBrowser", "GridColours", "qproperty-totalRow", "qproperty-levelLow",
        "qproperty-levelMedium", "qproperty-levelHigh", "qproperty-deleteIcon", "qproperty-userItem",
        "qproperty-eatenItem", "qproperty-markedText", "StatsCharts", "qproperty-weightColour",
        "qproperty-eatenColour", "qproperty-burnedColour" };
    // Each shipped theme must load, must have its .borders.qss beside it, and must contain every
    // listed name as text, since the check is a plain substring search.
    for (const QString name : { "default", "dark", "contrast" }) {
        const TextFile::ReadResult theme = TextFile::readText(skins + name + ".qss");
        QVERIFY2(theme.ok, qPrintable(name));
        QVERIFY2(QFileInfo::exists(skins + name + ".borders.qss"), qPrintable(name));
        for (const QString& part : parts)
            QVERIFY2(theme.text.contains(part), qPrintable(name + ": " + part));
    }
}

void TestThemes::themeGivesTheLinkColour()
{
    writeSheet("blue.qss", "QLabel#linkColour { color: #2040a0; }");
    m_f->loginAs("Анна");
    // The usual colour is the link colour of the current style's standard palette, read before any
    // theme sets one.
    const QColor usual = QApplication::style()->standardPalette().link().color();
    QCOMPARE(QApplication::palette().link().color(), usual);
    m_f->window->session().profile().setTheme(QStringLiteral("blue"));
    // The colour given to QLabel#linkColour in the sheet, #2040a0, becomes the application
    // palette's link colour.
    QCOMPARE(QApplication::palette().link().color(), QColor(0x20, 0x40, 0xa0));
    // A theme without a link colour, and no theme at all, give links their usual colour back.
    m_f->window->session().profile().setTheme(QStringLiteral("mine"));
    QCOMPARE(QApplication::palette().link().color(), usual);
    m_f->window->session().profile().setTheme(QStringLiteral("blue"));
    m_f->window->session().profile().settings.themeOff = true;
    emit m_f->window->session().profile().optionsChanged();
    QCOMPARE(QApplication::palette().link().color(), usual);
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"

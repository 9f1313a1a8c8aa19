/*
 * Drives the day picker and the three edit popups through their widgets, found by object name, and
 * checks what reaches the session or the result callback. Each DayPicker works on a session shared
 * through SessionFixture, so a step taken in one picker must move the other picker too and write
 * the day being left. Each popup is opened through EditPopup::open, which tracks one open popup
 * that openPopup reports and closeOpen shuts. OK or Return hands the field's text to the callback
 * and closes the popup, while Escape and Cancel close it without calling back. The quantity popup
 * also checks its number and reports a refusal through the scripted prompts, staying open.
 */
#include "core/DayGrids.h"
#include "support/ScriptedPrompts.h"
#include "support/SessionFixture.h"
#include "support/Typing.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayPicker.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimePopup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

class TestDayAndPopups : public QObject
{
    Q_OBJECT
private slots:
    void stepButtonsMoveEveryPickerAndKeepTheDay();
    void steppingPastDaysLeavesNoFileAndNoStaleWeight();
    void typedDateOpensThatDay();
    void popupOkHandsBackTheText_data();
    void popupOkHandsBackTheText();
    void escapeAndCancelApplyNothing();
    void openingAnotherPopupClosesTheFirst();
    void quantityOkIsDisabledWhileEmpty();
    void quantityRefusesWhatIsNotANumber_data();
    void quantityRefusesWhatIsNotANumber();
    void typedTimeTakesEffectAtOnce_data();
    void typedTimeTakesEffectAtOnce();
};

void TestDayAndPopups::stepButtonsMoveEveryPickerAndKeepTheDay()
{
    SessionFixture f;
    QWidget page;
    // Both pickers share one session and one parent, so a step taken in either must show in the
    // other's date field.
    DayPicker first(*f.session, &page);
    DayPicker second(*f.session, &page);
    // The entry is only put into the grid, never saved, so finding it again after stepping back
    // shows the day was written when it was left.
    f.session->day().DiaryGrid.setDataRows({ { "08:00", "Банан", "100" } });

    first.findChild<QToolButton*>("nextDay")->click();
    QCOMPARE(f.session->day().date(), SessionFixture::day().addDays(1));
    QCOMPARE(second.findChild<QDateEdit*>("dayEdit")->date(), SessionFixture::day().addDays(1));
    // The next day opens with no entry where the banana was.
    QCOMPARE(f.session->day().DiaryGrid.cell(1, DiaryColumn::Name), QString());

    // The entry never saved by hand was written before the other day opened.
    second.findChild<QToolButton*>("previousDay")->click();
    QCOMPARE(first.findChild<QDateEdit*>("dayEdit")->date(), SessionFixture::day());
    QCOMPARE(f.session->day().DiaryGrid.cell(1, DiaryColumn::Name), QStringLiteral("Банан"));
}

void TestDayAndPopups::steppingPastDaysLeavesNoFileAndNoStaleWeight()
{
    SessionFixture f;
    DayPicker picker(*f.session, nullptr);
    // The weight is saved with the starting day, so it is on disk before any step.
    f.session->day().setWeight("80");
    f.session->day().save();
    // Three steps forward and three back pass days with nothing in them; none of them may leave a
    // file in the profile folder.
    for (int step = 0; step < 3; ++step)
        picker.findChild<QToolButton*>("nextDay")->click();
    for (int step = 0; step < 3; ++step)
        picker.findChild<QToolButton*>("previousDay")->click();
    // Only the day that was saved is expected among the profile's .txt files.
    const QStringList days = QDir(f.session->profile().dir()).entryList({ "*.txt" }, QDir::Files);
    QCOMPARE(days, QStringList { "12.12.2026.txt" });

    // A later weight is not taken back by a day passed before it.
    f.session->day().setWeight("75");
    // The two steps pass the day saved with 80 while 75 is set; the settings must keep 75, and no
    // prompt may be shown on the way.
    picker.findChild<QToolButton*>("nextDay")->click();
    picker.findChild<QToolButton*>("nextDay")->click();
    QCOMPARE(f.session->profile().settings.weight, QStringLiteral("75"));
    QCOMPARE(f.prompts.shown, QStringList());
}

void TestDayAndPopups::typedDateOpensThatDay()
{
    SessionFixture f;
    DayPicker picker(*f.session, nullptr);
    auto* edit = picker.findChild<QDateEdit*>("dayEdit");
    // Setting the date alone opens nothing; only the finished edit, emitted here by hand, moves
    // the session to the typed day.
    edit->setDate(QDate(2026, 1, 5));
    QCOMPARE(f.session->day().date(), SessionFixture::day());
    emit edit->editingFinished();
    QCOMPARE(f.session->day().date(), QDate(2026, 1, 5));
    // The session's day file must end with the path the profile gives for that date.
    QVERIFY(f.session->day().currentDayFile().endsWith(f.session->profile().dayFilePath(QDate(2026, 1, 5))));
}

void TestDayAndPopups::popupOkHandsBackTheText_data()
{
    // Each row names the popup kind, the text it opens with, what is typed and what the callback
    // must get.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // A typed point in the quantity comes back as a comma: 12.5 is handed back as 12,5.
    QTest::newRow("grams") << "quantity"
                           << "150"
                           << "12.5"
                           << "12,5";
    // Nothing is typed into the time field, so OK hands back the time it opened with.
    QTest::newRow("time") << "time"
                          << "08:15"
                          << ""
                          << "08:15";
    // A semicolon in a comment comes back as a comma.
    QTest::newRow("comment") << "comment"
                             << ""
                             << "обед; дома"
                             << "обед, дома";
}

void TestDayAndPopups::popupOkHandsBackTheText()
{
    QFETCH(QString, kind);
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QWidget owner;
    ScriptedPrompts prompts;
    // The marker stays when the callback never runs, so a missing call shows in the failure
    // message.
    QString got = "not called";
    auto take = [&](const QString& text) { got = text; };
    // Only the quantity popup takes the prompts, for its refusal messages.
    EditPopup* popup = kind == "quantity"
        ? static_cast<EditPopup*>(EditPopup::open<QuantityPopup>(QPoint(), &owner, initial, prompts, take))
        : kind == "time"
        ? static_cast<EditPopup*>(EditPopup::open<TimePopup>(QPoint(), &owner, initial, take))
        : static_cast<EditPopup*>(EditPopup::open<CommentPopup>(QPoint(), &owner, initial, take));
    QWidget* field = popup->findChild<QWidget*>("popupField");
    // The field's type decides how text goes in: a combo box gets real key clicks into its line
    // edit, a line edit gets the text whole, and any other field, such as the time edit, gets
    // nothing, which suits the time row whose typed text is empty.
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), typed);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(typed);
    }
    // Return on the field stands for OK; afterwards the callback must hold the result and no popup
    // may stay open.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(got, result);
    QVERIFY(!EditPopup::openPopup());
}

void TestDayAndPopups::escapeAndCancelApplyNothing()
{
    QWidget owner;
    bool called = false;
    auto* popup
        = EditPopup::open<CommentPopup>(QPoint(), &owner, "a", [&](const QString&) { called = true; });
    // Escape on the comment field closes it without applying its text.
    QTest::keyClick(popup->findChild<QWidget*>("popupField"), Qt::Key_Escape);
    QVERIFY(!EditPopup::openPopup());
    auto* time
        = EditPopup::open<TimePopup>(QPoint(), &owner, "10:00", [&](const QString&) { called = true; });
    // Cancel on the time popup closes it the same way; neither callback may run.
    time->findChild<QPushButton*>("popupCancel")->click();
    QVERIFY(!EditPopup::openPopup());
    QVERIFY(!called);
}

void TestDayAndPopups::openingAnotherPopupClosesTheFirst()
{
    QWidget owner;
    bool firstApplied = false;
    ScriptedPrompts prompts;
    // The QPointer turns null once the first popup is deleted.
    QPointer<CommentPopup> first
        = EditPopup::open<CommentPopup>(QPoint(), &owner, "a", [&](const QString&) { firstApplied = true; });
    // Opening a second popup closes the first without handing back its text.
    auto* second = EditPopup::open<QuantityPopup>(QPoint(), &owner, "100", prompts, [](const QString&) {});
    // QTRY_VERIFY lets events run, since the first popup may go away only after open has returned.
    QTRY_VERIFY(!first);
    QCOMPARE(EditPopup::openPopup(), second);
    // closeOpen shuts the popup still open, so the next test starts with none.
    EditPopup::closeOpen();
    QVERIFY(!EditPopup::openPopup());
    QVERIFY(!firstApplied);
}

void TestDayAndPopups::quantityOkIsDisabledWhileEmpty()
{
    QWidget owner;
    ScriptedPrompts prompts;
    int calls = 0;
    auto* popup
        = EditPopup::open<QuantityPopup>(QPoint(), &owner, "100", prompts, [&](const QString&) { ++calls; });
    auto* box = popup->findChild<QComboBox*>("popupField");
    // With the edit text emptied, OK is disabled, and Return must neither call back nor close the
    // popup.
    box->setEditText(QString());
    QVERIFY(!popup->findChild<QPushButton*>("popupOk")->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(calls, 0);
    // The popup is still open here, so it is closed by hand.
    QCOMPARE(EditPopup::openPopup(), popup);
    EditPopup::closeOpen();
}

void TestDayAndPopups::quantityRefusesWhatIsNotANumber_data()
{
    QTest::addColumn<QString>("typed"); // keys typed into the list with the focus
    QTest::addColumn<QString>("pasted"); // or a text put there whole
    QTest::addColumn<QString>("handedBack"); // empty: refused
    QTest::addColumn<QString>("message");
    // Keys go through the field's filter: a typed point becomes a comma.
    QTest::newRow("a typed point becomes a comma") << "250.5"
                                                   << ""
                                                   << "250,5"
                                                   << "";
    // Letters are dropped as they are typed, so 3x0.5 turns into 30,5 and is accepted.
    QTest::newRow("letters are not typed") << "3x0.5"
                                           << ""
                                           << "30,5"
                                           << "";
    // A second comma gets through typing but fails the number check on Return, with a message
    // naming the text.
    QTest::newRow("two commas") << "1,2,3"
                                << ""
                                << ""
                                << "'1,2,3' is not a valid floating point value";
    // Inserted whole, the text skips the key filter and is refused on Return with the message
    // naming it.
    QTest::newRow("pasted words") << ""
                                  << "3x0.5"
                                  << ""
                                  << "'3x0.5' is not a valid floating point value";
    // The seventh digit is not taken: 1000000 typed ends as 100000.
    QTest::newRow("more than anyone eats stops at the last digit") << "1000000"
                                                                   << ""
                                                                   << "100000"
                                                                   << "";
}

void TestDayAndPopups::quantityRefusesWhatIsNotANumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, handedBack);
    QFETCH(QString, message);
    QWidget owner;
    ScriptedPrompts prompts;
    QString got;
    // The popup opens empty, so the field holds only what the row types or pastes.
    auto* popup = EditPopup::open<QuantityPopup>(
        QPoint(), &owner, "", prompts, [&](const QString& text) { got = text; });
    auto* box = popup->findChild<QComboBox*>("popupField");
    typeText(box, typed);
    if (!pasted.isEmpty())
        box->lineEdit()->insert(pasted);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(got, handedBack);
    // A message is expected only for a refused row, and then exactly one.
    QCOMPARE(prompts.shown, message.isEmpty() ? QStringList() : QStringList { message });
    // A refused text stays in the open popup, to be put right.
    QCOMPARE(EditPopup::openPopup() == popup, handedBack.isEmpty());
    // The field must still show the refused text exactly as typed or pasted, with no comma put in.
    if (handedBack.isEmpty())
        QCOMPARE(box->currentText(), pasted.isEmpty() ? typed : pasted);
    EditPopup::closeOpen();
}

void TestDayAndPopups::typedTimeTakesEffectAtOnce_data()
{
    // Rows: the time the popup opens with, whether to click near the right end of the field first,
    // the digits typed and the text expected back.
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("clickAtTheEnd");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Four digits typed over 00:00 fill the hours, then the minutes: 0830 gives 08:30.
    QTest::newRow("at midnight") << "00:00" << false << "0830"
                                 << "08:30";
    QTest::newRow("clicked behind the minutes") << "00:00" << true << "0830"
                                                << "08:30";
    // Typing over 13:45 after a click at the end replaces the whole time: 2105 gives 21:05.
    QTest::newRow("over another time") << "13:45" << true << "2105"
                                       << "21:05";
}

void TestDayAndPopups::typedTimeTakesEffectAtOnce()
{
    QFETCH(QString, initial);
    QFETCH(bool, clickAtTheEnd);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QWidget owner;
    QString got;
    auto* popup
        = EditPopup::open<TimePopup>(QPoint(), &owner, initial, [&](const QString& text) { got = text; });
    // The mouse click needs the popup on screen, so the test waits until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    auto* field = popup->findChild<QTimeEdit*>("popupField");
    auto* edit = field->findChild<QLineEdit*>();
    // The click lands 3 pixels inside the right edge; the expected result is the same as without
    // it, so where the cursor sits must not change how the digits fill the time.
    if (clickAtTheEnd)
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
    typeText(field, typed);
    // Return right after the digits must hand back the typed time with no further step to commit
    // it.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(got, result);
}

// QTEST_MAIN sets up an application object, which the widgets here need.
QTEST_MAIN(TestDayAndPopups)
#include "tst_dayandpopups.moc"

#include "core/DayGrids.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayPicker.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimePopup.h"
#include "support/SessionFixture.h"

#include <QComboBox>
#include <QDateEdit>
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
    void typedDateOpensThatDay();
    void popupOkHandsBackTheText_data();
    void popupOkHandsBackTheText();
    void escapeAndCancelApplyNothing();
    void openingAnotherPopupClosesTheFirst();
    void quantityOkIsDisabledWhileEmpty();
};

void TestDayAndPopups::stepButtonsMoveEveryPickerAndKeepTheDay()
{
    SessionFixture f;
    QWidget page;
    DayPicker first(*f.session, &page);
    DayPicker second(*f.session, &page);
    f.session->DiaryGrid.setDataRows({ { "08:00", "Банан", "100" } });

    first.findChild<QToolButton*>("nextDay")->click();
    QCOMPARE(f.session->currentDay(), SessionFixture::day().addDays(1));
    QCOMPARE(second.findChild<QDateEdit*>("dayEdit")->date(), SessionFixture::day().addDays(1));
    QCOMPARE(f.session->DiaryGrid.cell(1, DiaryColumn::Name), QString());

    // The entry never saved by hand was written before the other day opened.
    second.findChild<QToolButton*>("previousDay")->click();
    QCOMPARE(first.findChild<QDateEdit*>("dayEdit")->date(), SessionFixture::day());
    QCOMPARE(f.session->DiaryGrid.cell(1, DiaryColumn::Name), QStringLiteral("Банан"));
}

void TestDayAndPopups::typedDateOpensThatDay()
{
    SessionFixture f;
    DayPicker picker(*f.session, nullptr);
    auto* edit = picker.findChild<QDateEdit*>("dayEdit");
    edit->setDate(QDate(2026, 1, 5));
    QCOMPARE(f.session->currentDay(), SessionFixture::day());
    emit edit->editingFinished();
    QCOMPARE(f.session->currentDay(), QDate(2026, 1, 5));
    QVERIFY(f.session->currentDayFile().endsWith(f.session->dayFilePath(QDate(2026, 1, 5))));
}

void TestDayAndPopups::popupOkHandsBackTheText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("grams") << "quantity"
                           << "150"
                           << "12.5"
                           << "12,5";
    QTest::newRow("time") << "time"
                          << "08:15"
                          << ""
                          << "08:15";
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
    QString got = "not called";
    auto take = [&](const QString& text) { got = text; };
    EditPopup* popup = kind == "quantity"
        ? static_cast<EditPopup*>(QuantityPopup::open(&owner, {}, initial, take))
        : kind == "time" ? static_cast<EditPopup*>(TimePopup::open(&owner, {}, initial, take))
                         : static_cast<EditPopup*>(CommentPopup::open(&owner, {}, initial, take));
    QWidget* field = popup->findChild<QWidget*>("popupField");
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), typed);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(typed);
    }
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(got, result);
    QVERIFY(!EditPopup::openPopup());
}

void TestDayAndPopups::escapeAndCancelApplyNothing()
{
    QWidget owner;
    bool called = false;
    CommentPopup* popup = CommentPopup::open(&owner, {}, "a", [&](const QString&) { called = true; });
    QTest::keyClick(popup->findChild<QWidget*>("popupField"), Qt::Key_Escape);
    QVERIFY(!EditPopup::openPopup());
    TimePopup* time = TimePopup::open(&owner, {}, "10:00", [&](const QString&) { called = true; });
    time->findChild<QPushButton*>("popupCancel")->click();
    QVERIFY(!EditPopup::openPopup());
    QVERIFY(!called);
}

void TestDayAndPopups::openingAnotherPopupClosesTheFirst()
{
    QWidget owner;
    bool firstApplied = false;
    QPointer<CommentPopup> first
        = CommentPopup::open(&owner, {}, "a", [&](const QString&) { firstApplied = true; });
    QuantityPopup* second = QuantityPopup::open(&owner, {}, "100", [](const QString&) {});
    QTRY_VERIFY(!first);
    QCOMPARE(EditPopup::openPopup(), second);
    EditPopup::closeOpen();
    QVERIFY(!EditPopup::openPopup());
    QVERIFY(!firstApplied);
}

void TestDayAndPopups::quantityOkIsDisabledWhileEmpty()
{
    QWidget owner;
    int calls = 0;
    QuantityPopup* popup = QuantityPopup::open(&owner, {}, "100", [&](const QString&) { ++calls; });
    auto* box = popup->findChild<QComboBox*>("popupField");
    box->setEditText(QString());
    QVERIFY(!popup->findChild<QPushButton*>("popupOk")->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(calls, 0);
    QCOMPARE(EditPopup::openPopup(), popup);
    EditPopup::closeOpen();
}

QTEST_MAIN(TestDayAndPopups)
#include "tst_dayandpopups.moc"

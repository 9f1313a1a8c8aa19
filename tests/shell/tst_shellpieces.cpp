/*
 * Checks small widgets and shell helpers one at a time: key filters that KeyFilterBinder attaches
 * to line edits and editable combo boxes, number fields that refuse values outside their range,
 * the SingleInstance lock with its show request and a leftover lock file, and DeleteIconColumn
 * reporting clicks on a TextGrid. Each data-driven slot pairs a _data table of typed and expected
 * text with one run of the body per row. Text reaches the widgets through typeText, never through
 * setText, so the filters take part. QTEST_MAIN builds a full application because these tests
 * create and show widgets.
 */
#include "core/TextGrid.h"
#include "shell/SingleInstance.h"
#include "support/Typing.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/NumberField.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTableView>
#include <QTest>
#include <QUuid>

class TestShellPieces : public QObject
{
    Q_OBJECT
private slots:
    void typedKeysAreFiltered_data();
    void typedKeysAreFiltered();
    void numberFieldsKeepToTheirRange_data();
    void numberFieldsKeepToTheirRange();
    void secondInstanceIsRefusedAndCanAskToShow();
    void lockLeftByACrashedCopyDoesNotKeepTheProgramOut();
    void deleteIconReportsNamedRowsOnly();
};

// Each row gives a filter kind, the keys typed and the text expected; for example, SignedWhole
// keeps the leading minus but drops the dot, so "-250.5" ends as "-2505".
void TestShellPieces::typedKeysAreFiltered_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal: dot becomes comma") << int(KeyFilterKind::Decimal) << "12.5"
                                                << "12,5";
    QTest::newRow("decimal: letters swallowed") << int(KeyFilterKind::Decimal) << "1a2б"
                                                << "12";
    QTest::newRow("whole number") << int(KeyFilterKind::Whole) << "6,0"
                                  << "60";
    QTest::newRow("signed whole") << int(KeyFilterKind::SignedWhole) << "-250.5"
                                  << "-2505";
    // Only the semicolon is dropped, while the space and the letters pass, so "чай; сахар" becomes
    // "чай сахар".
    QTest::newRow("stored text keeps out the separator") << int(KeyFilterKind::StoredText) << "чай; сахар"
                                                         << "чай сахар";
}

// Each row is checked on three targets: a plain QLineEdit, the line edit inside an editable
// QComboBox, and the combo box itself receiving the keys. A filter that hooks only the inner edit
// would fail the third case.
void TestShellPieces::typedKeysAreFiltered()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit edit;
    KeyFilterBinder::attach(&edit, KeyFilterKind(kind));
    typeText(&edit, typed);
    QCOMPARE(edit.text(), shown);

    QComboBox combo;
    combo.setEditable(true);
    // The filter is attached to the combo, not to its line edit, yet the typing goes to the inner
    // edit, so the binder has to reach it.
    KeyFilterBinder::attach(&combo, KeyFilterKind(kind));
    typeText(combo.lineEdit(), typed);
    QCOMPARE(combo.currentText(), shown);

    // A list with the keyboard focus gets the keys itself and hands them to its line edit.
    QComboBox focused;
    focused.setEditable(true);
    KeyFilterBinder::attach(&focused, KeyFilterKind(kind));
    typeText(&focused, typed);
    QCOMPARE(focused.currentText(), shown);
}

// The kept text is the longest run of keys that stays within range. For 0..1439 the keys "1440"
// stop at "144", because the last key would make 1440. For 0..700 the decimal "99.55" passes and
// shows with a comma.
void TestShellPieces::numberFieldsKeepToTheirRange_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const int decimal = int(KeyFilterKind::Decimal);
    QTest::newRow("grams") << 0.0 << 100000.0 << decimal << "1000000"
                           << "100000";
    QTest::newRow("age") << 0.0 << 150.0 << decimal << "1500"
                         << "150";
    QTest::newRow("weight with a decimal") << 0.0 << 700.0 << decimal << "99.55"
                                           << "99,55";
    QTest::newRow("weight") << 0.0 << 700.0 << decimal << "7001"
                            << "700";
    QTest::newRow("minutes of a day") << 0.0 << 1439.0 << int(KeyFilterKind::Whole) << "1440"
                                      << "144";
    QTest::newRow("water taken back")
        << -100000.0 << 100000.0 << int(KeyFilterKind::SignedWhole) << "-1000000"
        << "-100000";
}

void TestShellPieces::numberFieldsKeepToTheirRange()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget parent;
    // The field gets both the range and the key filter, and the range is checked on each key, so
    // an out-of-range key is dropped while the earlier ones stay.
    QLineEdit* field = NewNumberField("field", &parent, { minimum, maximum }, KeyFilterKind(kind));
    typeText(field, typed);
    QCOMPARE(field->text(), shown);
    // A pasted number out of range is not taken either.
    field->clear();
    // Ten times the maximum inserted in one go is refused whole, which leaves the field empty. For
    // age 0..150 that is "1500", and the field does not end as "150".
    field->insert(QString::number(maximum * 10, 'f', 0));
    QCOMPARE(field->text(), QString());

    // The combo variant, given a one-item list, must filter and keep to the range just as the
    // field does for the same row.
    QComboBox* box = NewNumberBox("box", &parent, { minimum, maximum }, { "1" }, "", KeyFilterKind(kind));
    typeText(box, typed);
    QCOMPARE(box->currentText(), shown);
}

void TestShellPieces::secondInstanceIsRefusedAndCanAskToShow()
{
    // A fresh UUID makes the lock name unique to this run, so a lock left by another run or test
    // cannot decide acquire().
    const QString name = QStringLiteral("zumo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    // The first object holds the lock for the whole test, so the second object with the same name
    // is refused while it lives.
    QVERIFY(first.acquire());
    QSignalSpy show(&first, &SingleInstance::showMainWindowRequested);
    SingleInstance second(name);
    QVERIFY(!second.acquire());
    // The refused copy can still ask the holder to show its window. QTRY_COMPARE processes events,
    // up to its timeout, until the holder's signal has been counted once.
    QVERIFY(second.sendShowMainWindow());
    QTRY_COMPARE(show.count(), 1);
}

void TestShellPieces::lockLeftByACrashedCopyDoesNotKeepTheProgramOut()
{
    const QString name = QStringLiteral("zumo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    // The lock file sits in the system temp folder as <name>.lock and is written by hand, with
    // this machine's host name on its third line and no running holder behind it.
    QFile lock(QDir::temp().absoluteFilePath(name + ".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("999999\nvitu\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance instance(name);
    // acquire() must take over such a leftover file instead of refusing it as it would for a live
    // holder.
    QVERIFY(instance.acquire());
}

void TestShellPieces::deleteIconReportsNamedRowsOnly()
{
    // The grid has three columns, the last with an empty header for the icons, and its second data
    // row has an empty name.
    TextGrid grid({ QStringLiteral("Название"), QStringLiteral("Вес"), QString() });
    grid.setDataRows({ { "Тарелка", "250", "" }, { "", "", "" } });
    QTableView view;
    view.setModel(&grid);
    view.resize(400, 200);
    // The icons go on column 2, and the test reads the first argument of deleteClicked as an int.
    DeleteIconColumn icons(&view, grid, 2);
    QSignalSpy clicked(&icons, &DeleteIconColumn::deleteClicked);
    view.show();
    // Waiting for the window to be exposed makes visualRect return real geometry, so the clicks
    // below land inside the intended cells.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const auto centre
        = [&view](int row, int column) { return view.visualRect(view.model()->index(row, column)).center(); };
    // A click on the icon of the named row 0 is reported once, with the value 1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(0, 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
    // Neither the icon of the row with an empty name nor a cell outside the icon column adds a
    // signal, so the count stays at 1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(1, 2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(0, 0));
    QCOMPARE(clicked.count(), 1);

    // A right click still selects its row, here row 1, even though that row's icon reports
    // nothing.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, centre(1, 1));
    QCOMPARE(view.selectionModel()->selectedRows().value(0).row(), 1);

    // A printout leaves the icons out.
    QVERIFY(DeleteIconColumn::isIconColumn(view, 2));
    // Only the column given to the constructor counts as the icon column; column 1 of the same
    // view does not.
    QVERIFY(!DeleteIconColumn::isIconColumn(view, 1));
}

QTEST_MAIN(TestShellPieces)
#include "tst_shellpieces.moc"

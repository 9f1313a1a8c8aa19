#include "core/TextGrid.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/KeyFilterBinder.h"
#include "shell/SingleInstance.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QUuid>

class TestShellPieces : public QObject
{
    Q_OBJECT
private slots:
    void typedKeysAreFiltered_data();
    void typedKeysAreFiltered();
    void secondInstanceIsRefusedAndCanAskToShow();
    void lockLeftByACrashedCopyDoesNotKeepTheProgramOut();
    void deleteIconReportsNamedRowsOnly();
};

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
    QTest::newRow("stored text keeps out the separator") << int(KeyFilterKind::StoredText) << "чай; сахар"
                                                         << "чай сахар";
}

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
    KeyFilterBinder::attach(&combo, KeyFilterKind(kind));
    typeText(combo.lineEdit(), typed);
    QCOMPARE(combo.currentText(), shown);
}

void TestShellPieces::secondInstanceIsRefusedAndCanAskToShow()
{
    const QString name = QStringLiteral("zumo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    QVERIFY(first.acquire());
    QSignalSpy show(&first, &SingleInstance::showMainWindowRequested);
    SingleInstance second(name);
    QVERIFY(!second.acquire());
    QVERIFY(second.sendShowMainWindow());
    QTRY_COMPARE(show.count(), 1);
}

void TestShellPieces::lockLeftByACrashedCopyDoesNotKeepTheProgramOut()
{
    const QString name = QStringLiteral("zumo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    QFile lock(QDir::temp().absoluteFilePath(name + ".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("999999\nvitu\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance instance(name);
    QVERIFY(instance.acquire());
}

void TestShellPieces::deleteIconReportsNamedRowsOnly()
{
    TextGrid grid({ QStringLiteral("Название"), QStringLiteral("Вес"), QString() });
    grid.setDataRows({ { "Тарелка", "250", "" }, { "", "", "" } });
    QTableView view;
    view.setModel(&grid);
    view.resize(400, 200);
    DeleteIconColumn icons(&view, grid, 2);
    QSignalSpy clicked(&icons, &DeleteIconColumn::deleteClicked);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const auto centre
        = [&view](int row, int column) { return view.visualRect(view.model()->index(row, column)).center(); };
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(0, 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(1, 2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(0, 0));
    QCOMPARE(clicked.count(), 1);

    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, centre(1, 1));
    QCOMPARE(view.selectionModel()->selectedRows().value(0).row(), 1);

    // A printout leaves the icons out.
    QVERIFY(DeleteIconColumn::isIconColumn(view, 2));
    QVERIFY(!DeleteIconColumn::isIconColumn(view, 1));
}

QTEST_MAIN(TestShellPieces)
#include "tst_shellpieces.moc"

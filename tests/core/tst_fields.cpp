/*
 * Table-driven checks for the field helpers of the stored text format. FieldSplit and FieldSplitBy
 * pick the field at a zero-based index from a separated line. StoredField rewrites free text so it
 * can be stored as one field, and BreaksStoredLine reports whether that rewrite had to remove a
 * separator or a line break. storedField checks both functions on the same input, so each row
 * fixes the pair together.
 */
#include "core/Fields.h"

#include <QTest>

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void fieldSplit_data();
    void fieldSplit();
    void fieldSplitBy_data();
    void fieldSplitBy();
    void storedField_data();
    void storedField();
};

void TestFields::fieldSplit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    // Fields count from zero, and an empty field between adjacent separators still takes an index:
    // "a;b;;d" has "" at index 2 and "d" at index 3.
    QTest::newRow("empty field between separators") << "a;b;;d" << 2 << "";
    QTest::newRow("fourth field") << "a;b;;d" << 3 << "d";
    // An index past the end or below zero gives an empty string rather than failing.
    QTest::newRow("beyond the last field") << "a;b;;d" << 5 << "";
    QTest::newRow("negative index") << "a;b" << -1 << "";
    // A field made of exactly one blank reads as empty, while "two blanks stay" shows that a
    // longer run of blanks is returned as it is.
    QTest::newRow("one blank reads empty") << "a; ;c" << 1 << "";
    QTest::newRow("two blanks stay") << "a;  ;c" << 1 << "  ";
    QTest::newRow("after a trailing separator") << "x;" << 1 << "";
    QTest::newRow("before a leading separator") << ";x" << 0 << "";
    QTest::newRow("field 0 is before the first separator") << "Хлеб;7,5;" << 0 << "Хлеб";
    QTest::newRow("no separator at all") << "whole" << 0 << "whole";
}

void TestFields::fieldSplit()
{
    QFETCH(QString, line);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(FieldSplit(line, n), field);
}

void TestFields::fieldSplitBy_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("blank separator splits words") << "сыр твердый"
                                                  << " " << 1 << "твердый";
    QTest::newRow("empty separator means ;") << "a;b"
                                             << "" << 1 << "b";
    // With ";;" as the separator, "a;;b" comes back whole at index 0 and empty at index 1, so a
    // separator longer than one character splits nothing.
    QTest::newRow("long separator never matches") << "a;;b"
                                                  << ";;" << 0 << "a;;b";
    QTest::newRow("long separator, field 1 empty") << "a;;b"
                                                   << ";;" << 1 << "";
    QTest::newRow("blank rule applies") << "a| |b"
                                        << "|" << 1 << "";
}

void TestFields::fieldSplitBy()
{
    QFETCH(QString, line);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(FieldSplitBy(line, separator, n), field);
}

void TestFields::storedField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("breaks");
    QTest::newRow("plain text unchanged") << "Гречка, крупа"
                                          << "Гречка, крупа" << false;
    QTest::newRow("separator replaced") << "a;b"
                                        << "a,b" << true;
    QTest::newRow("CR LF becomes one blank") << "a\r\nb"
                                             << "a b" << true;
    QTest::newRow("lone LF and CR") << "a\nb\rc"
                                    << "a b c" << true;
    // "%%" ends the entry lines of a day file.
    QTest::newRow("percent signs in pairs shortened") << "сок 100%%, 50%%%%"
                                                      << "сок 100%, 50%" << false;
    QTest::newRow("single percent sign stays") << "Молоко 3,2%"
                                               << "Молоко 3,2%" << false;
    // Halving the percent pair does not count as a break, so breaks is true here only because of
    // the ";".
    QTest::newRow("separator and percent signs") << "1%%;2"
                                                 << "1%,2" << true;
}

void TestFields::storedField()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(bool, breaks);
    QCOMPARE(StoredField(text), stored);
    QCOMPARE(BreaksStoredLine(text), breaks);
}

QTEST_APPLESS_MAIN(TestFields)
#include "tst_fields.moc"

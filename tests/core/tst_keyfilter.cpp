/*
 * Table-driven checks of FilterTypedChar, which decides, for each typed character and input kind,
 * whether the character is swallowed, passed as it is or replaced. An empty result string in the
 * table stands for a swallowed character, that is a std::nullopt from the filter.
 */
#include "core/KeyFilter.h"

#include <QTest>

class TestKeyFilter : public QObject
{
    Q_OBJECT
private slots:
    void filter_data();
    void filter();
};

void TestKeyFilter::filter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QString>("result"); // empty: swallowed
    // Character code 8 is backspace: Decimal lets it through, while NoTyping swallows it.
    const QChar backspace(8);
    // Decimal turns a typed "." into ",", whereas DecimalNoChange swallows the dot and accepts
    // only the comma.
    QTest::newRow("decimal: dot becomes comma") << int(KeyFilterKind::Decimal) << QChar('.') << ",";
    QTest::newRow("decimal: digit") << int(KeyFilterKind::Decimal) << QChar('7') << "7";
    QTest::newRow("decimal: backspace") << int(KeyFilterKind::Decimal) << backspace << QString(backspace);
    QTest::newRow("decimal: letter swallowed") << int(KeyFilterKind::Decimal) << QChar('a') << "";
    QTest::newRow("decimal: minus swallowed") << int(KeyFilterKind::Decimal) << QChar('-') << "";
    QTest::newRow("decimal no change: dot swallowed")
        << int(KeyFilterKind::DecimalNoChange) << QChar('.') << "";
    QTest::newRow("decimal no change: comma") << int(KeyFilterKind::DecimalNoChange) << QChar(',') << ",";
    // The signed kinds accept a minus, which Decimal swallows.
    QTest::newRow("signed whole: minus") << int(KeyFilterKind::SignedWhole) << QChar('-') << "-";
    QTest::newRow("signed whole: comma swallowed") << int(KeyFilterKind::SignedWhole) << QChar(',') << "";
    QTest::newRow("signed decimal: minus") << int(KeyFilterKind::SignedDecimal) << QChar('-') << "-";
    QTest::newRow("signed decimal: dot becomes comma")
        << int(KeyFilterKind::SignedDecimal) << QChar('.') << ",";
    QTest::newRow("signed decimal: letter swallowed")
        << int(KeyFilterKind::SignedDecimal) << QChar('e') << "";
    QTest::newRow("whole: comma swallowed") << int(KeyFilterKind::Whole) << QChar(',') << "";
    // Period accepts digits but swallows the dot.
    QTest::newRow("period: dot swallowed") << int(KeyFilterKind::Period) << QChar('.') << "";
    QTest::newRow("period: digit") << int(KeyFilterKind::Period) << QChar('3') << "3";
    // NoTyping swallows every character tested here, backspace included.
    QTest::newRow("no typing: digit swallowed") << int(KeyFilterKind::NoTyping) << QChar('1') << "";
    QTest::newRow("no typing: backspace swallowed") << int(KeyFilterKind::NoTyping) << backspace << "";
    // ProfileName swallows the slash, backslash, quote, grave and ";" but passes Cyrillic letters
    // and the dot.
    QTest::newRow("profile name: slash") << int(KeyFilterKind::ProfileName) << QChar('/') << "";
    QTest::newRow("profile name: backslash") << int(KeyFilterKind::ProfileName) << QChar('\\') << "";
    QTest::newRow("profile name: quote") << int(KeyFilterKind::ProfileName) << QChar('"') << "";
    QTest::newRow("profile name: grave") << int(KeyFilterKind::ProfileName) << QChar('`') << "";
    QTest::newRow("profile name: separator") << int(KeyFilterKind::ProfileName) << QChar(';') << "";
    QTest::newRow("profile name: cyrillic") << int(KeyFilterKind::ProfileName) << QChar(u'Ж') << "Ж";
    QTest::newRow("profile name: dot passes") << int(KeyFilterKind::ProfileName) << QChar('.') << ".";
    // StoredText swallows the separator while "/" passes.
    QTest::newRow("stored text: separator") << int(KeyFilterKind::StoredText) << QChar(';') << "";
    QTest::newRow("stored text: slash passes") << int(KeyFilterKind::StoredText) << QChar('/') << "/";
}

void TestKeyFilter::filter()
{
    QFETCH(int, kind);
    QFETCH(QChar, typed);
    QFETCH(QString, result);
    const std::optional<QChar> passed = FilterTypedChar(KeyFilterKind(kind), typed);
    QCOMPARE(passed ? QString(*passed) : QString(), result);
}

QTEST_APPLESS_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"

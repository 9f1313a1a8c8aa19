/*
 * Exercises Feedback's static helpers through data-driven Qt tests. check sorts an address and a
 * message into a Problem, refusal gives text for each Problem, joinedText flattens the message and
 * adds a version suffix, and keys builds the name, mail and text pairs. Each _data function fills
 * a table that QTest runs row by row through the test function of the same name.
 */
#include "online/Feedback.h"

#include <QTest>

// The feedback form's checks and the text that is sent.
class TestFeedback : public QObject
{
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void joinedText_data();
    void joinedText();
    void keysNameTheWriter();
};

void TestFeedback::check_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("problem");
    using P = Feedback::Problem;
    const QString message = QStringLiteral("Спасибо за программу");
    // These rows and the next two show that any address holding an at sign passes, even a lone
    // one.
    QTest::newRow("usual") << "anna@example.org" << message << int(P::None);
    QTest::newRow("short with @ passes") << "a@" << message << int(P::None);
    QTest::newRow("only @") << "@" << message << int(P::None);
    // An address of blanks only counts as no address, the same as an empty one.
    QTest::newRow("empty address") << "" << message << int(P::NoAddress);
    QTest::newRow("blank address") << "   " << message << int(P::NoAddress);
    QTest::newRow("without @") << "anna.example.org" << message << int(P::BadAddress);
    // Two addresses joined by a comma are refused even though each has an at sign.
    QTest::newRow("comma with @") << "anna@example.org,ivan@example.org" << message << int(P::BadAddress);
    // Both fields are wrong here and the address problem is reported, so check tests the address
    // before the message.
    QTest::newRow("address checked before the message") << "anna"
                                                        << "" << int(P::BadAddress);
    QTest::newRow("empty message") << "a@b"
                                   << "" << int(P::NoMessage);
    QTest::newRow("blank lines only") << "a@b"
                                      << " \n\n " << int(P::NoMessage);
    // MaxMessageChars is inclusive: exactly that many characters pass, and one more gives TooLong.
    QTest::newRow("longest message") << "a@b" << QString(Feedback::MaxMessageChars, u'я') << int(P::None);
    QTest::newRow("one character too many")
        << "a@b" << QString(Feedback::MaxMessageChars + 1, u'я') << int(P::TooLong);
}

void TestFeedback::check()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(int, problem);
    QCOMPARE(int(Feedback::check(email, message)), problem);
    // Ties refusal to check: only Problem::None has an empty refusal, and every other row's
    // problem has some text.
    QCOMPARE(
        Feedback::refusal(Feedback::Problem(problem)).isEmpty(), problem == int(Feedback::Problem::None));
}

void TestFeedback::joinedText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // Each break becomes one blank, and the text ends with two blanks, a bar and the version. A
    // break at the end adds nothing, CR LF counts as one break, and an empty line in between gives
    // two blanks.
    QTest::newRow("two lines: two blanks before the bar") << "Привет\nкак дела"
                                                          << "Привет как дела  | Версия: 2.61";
    QTest::newRow("one line") << "Спасибо"
                              << "Спасибо  | Версия: 2.61";
    QTest::newRow("break at the end starts no line") << "Спасибо\n"
                                                     << "Спасибо  | Версия: 2.61";
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a b  | Версия: 2.61";
    QTest::newRow("an empty line in between") << "a\n\nb"
                                              << "a  b  | Версия: 2.61";
    // joinedText leaves marks such as &, #, + and % as typed and does not escape them.
    QTest::newRow("marks of an address stay as typed") << "&text=x#1+2%"
                                                       << "&text=x#1+2%  | Версия: 2.61";
}

void TestFeedback::joinedText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(Feedback::joinedText(message), text);
}

void TestFeedback::keysNameTheWriter()
{
    // The two names are joined with a bar, the mail address loses its outer blanks, and the text
    // goes through joinedText.
    const auto keys = Feedback::keys("Мария", "Маша", " maria@example.org ", "Привет");
    const QList<QPair<QString, QString>> expected = { { "name", "Мария | Маша" },
        { "mail", "maria@example.org" }, { "text", "Привет  | Версия: 2.61" } };
    QCOMPARE(keys, expected);
}

QTEST_GUILESS_MAIN(TestFeedback)
#include "tst_feedback.moc"

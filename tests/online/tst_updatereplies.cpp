/*
 * Checks how the update-service replies are read: VersionReply::parse yields a reply only for text
 * whose very first character is '!', StandInServer-free helpers BaseOffer::parse and SaysError
 * read the base offer and the error marker, and each check runs from string to parsed value with
 * no network. Every data function fills a table, and the framework runs the matching test once per
 * row, where QFETCH and QTEST read that row's columns. The rows treat build 261 as the running
 * one: 262 and above offer a newer build, 261 and below do not.
 */
#include "online/UpdateReplies.h"

#include <QTest>

class TestUpdateReplies : public QObject
{
    Q_OBJECT
private slots:
    void versionReply_data();
    void versionReply();
    void versionReplyFields();
    void baseOffer_data();
    void baseOffer();
    void errorReplies_data();
    void errorReplies();
};

void TestUpdateReplies::versionReply_data()
{
    // A missing build is carried as -1, matching what the test gets from value_or(-1).
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isReply");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<int>("build");

    // Trailing fields may be empty or absent, as the next rows show down to "!300" with nothing
    // after the build.
    QTest::newRow("newer build") << "!262;2.62;01.12.2026;http://h/p;;;;note;" << true << true << 262;
    QTest::newRow("this build") << "!261;2.61;;;;;;;" << true << false << 261;
    QTest::newRow("older build") << "!200;2.00" << true << false << 200;
    // Blanks around the build are trimmed before it is read as a number.
    QTest::newRow("blanks around the build") << "! 263 ;2.63" << true << true << 263;
    QTest::newRow("only the build") << "!300" << true << true << 300;
    // A build that is no whole number offers nothing.
    QTest::newRow("letters") << "!26x;2.62" << true << false << -1;
    QTest::newRow("empty build") << "!;2.62" << true << false << -1;
    // A build that overflows an int is still a reply, only without a build.
    QTest::newRow("too big for a number") << "!99999999999999999999;9" << true << false << -1;
    QTest::newRow("decimal") << "!262.5;2.62" << true << false << -1;
    QTest::newRow("no mark") << "262;2.62" << false << false << -1;
    // The mark must be the first character, so one leading blank is enough to reject the text.
    QTest::newRow("mark later") << " !262;2.62" << false << false << -1;
    QTest::newRow("empty") << "" << false << false << -1;
    QTest::newRow("html page") << "<html>!262</html>" << false << false << -1;
}

void TestUpdateReplies::versionReply()
{
    QFETCH(QString, text);
    QFETCH(bool, isReply);
    QFETCH(bool, newer);
    QFETCH(int, build);

    const std::optional<VersionReply> reply = VersionReply::parse(text);
    QCOMPARE(reply.has_value(), isReply);
    // With no reply there is nothing more to compare for this row.
    if (!reply)
        return;
    QCOMPARE(reply->offersNewerBuild(), newer);
    QCOMPARE(reply->build.value_or(-1), build);
}

void TestUpdateReplies::versionReplyFields()
{
    // The fields follow the mark in this order: build, version, date, page, updater, program, a
    // seventh field that is not checked, the message and the link, and the trailing CRLF does not
    // end up in the link.
    const auto reply = VersionReply::parse(QStringLiteral(
        "!262;2.62;01.12.2026;http://h/new;http://h/upd;http://h/prog;x;Новое:\r\n меню;https://h/news\r\n"));
    QVERIFY(reply);
    QCOMPARE(reply->version, QStringLiteral("2.62"));
    QCOMPARE(reply->date, QStringLiteral("01.12.2026"));
    QCOMPARE(reply->page, QStringLiteral("http://h/new"));
    QCOMPARE(reply->updater, QStringLiteral("http://h/upd"));
    QCOMPARE(reply->program, QStringLiteral("http://h/prog"));
    // A note that spans lines stays one line in the status line.
    QCOMPARE(reply->message, QStringLiteral("Новое: меню"));
    QCOMPARE(reply->link, QStringLiteral("https://h/news"));
}

void TestUpdateReplies::baseOffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("stamp");

    // The field before the first ';' plays no part in the address, and the trailing CRLF is not
    // kept in the stamp.
    QTest::newRow("offer") << "!;http://h/base/base.csv;a1b2\r\n"
                           << true << "http://h/base/base.csv"
                           << "a1b2";
    QTest::newRow("without mark") << ";http://h/base.csv;a1b2" << false << "http://h/base.csv"
                                  << "a1b2";
    // A '!' anywhere, even inside the address, allows the download.
    QTest::newRow("mark anywhere") << "x;http://h/b!.csv;s" << true << "http://h/b!.csv"
                                   << "s";
    // Missing fields give empty strings, not a failed parse.
    QTest::newRow("fields missing") << "!" << true << ""
                                    << "";
    QTest::newRow("empty") << "" << false << ""
                           << "";
}

void TestUpdateReplies::baseOffer()
{
    QFETCH(QString, text);
    const BaseOffer offer = BaseOffer::parse(text);
    QTEST(offer.downloadAllowed, "allowed");
    QTEST(offer.address, "address");
    QTEST(offer.stamp, "stamp");
}

void TestUpdateReplies::errorReplies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("error");
    // SaysError matches "Error" as a case-sensitive substring, so a whole page containing it
    // counts.
    QTest::newRow("Error alone") << "Error" << true;
    QTest::newRow("inside a page") << "<html><h1>Database Error</h1></html>" << true;
    QTest::newRow("lower case is a reply") << "!262;error;" << false;
    QTest::newRow("version reply") << "!262;2.62" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUpdateReplies::errorReplies()
{
    QFETCH(QString, text);
    QTEST(SaysError(text), "error");
}

// Builds main on a core application without GUI, and the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUpdateReplies)
#include "tst_updatereplies.moc"

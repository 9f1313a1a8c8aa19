// Reading the multipart bodies of the two upload addresses.

#include "MultipartForm.h"

#include <QTest>

// Tests MultipartForm::parse on hand-written bodies. parse takes the Content-Type value and the
// body, and returns false with a non-empty error() on malformed input. After parsing, text(),
// part() and has() look up parts by their name.
class TestMultipartForm : public QObject
{
    Q_OBJECT
private slots:
    void readsFieldsAndFileParts();
    void fileDataKeepsEveryByte();
    void refusesMalformedBodies_data();
    void refusesMalformedBodies();
};

void TestMultipartForm::readsFieldsAndFileParts()
{
    // The second part uses a lower-case header name and an unquoted name, while the boundary in
    // the content type is quoted. All three forms must still be read.
    const QByteArray body = "--XyZ\r\nContent-Disposition: form-data; name=\"KEY\"\r\n\r\nabcdefghijklmn\r\n"
                            "--XyZ\r\ncontent-disposition: form-data; name=PROF\r\n\r\nmariya\r\n"
                            "--XyZ\r\nContent-Disposition: form-data; name=\"DF2SOW\"; filename=\"a.txt\"\r\n"
                            "Content-Type: text/html\r\n\r\nline 1\r\nline 2\r\n--XyZ--\r\n";
    MultipartForm form;
    QVERIFY2(form.parse("multipart/form-data; boundary=\"XyZ\"", body), qPrintable(form.error()));
    QCOMPARE(form.text(QStringLiteral("KEY")), QStringLiteral("abcdefghijklmn"));
    QCOMPARE(form.text(QStringLiteral("PROF")), QStringLiteral("mariya"));
    const MultipartForm::Part file = form.part(QStringLiteral("DF2SOW"));
    QCOMPARE(file.data, QByteArray("line 1\r\nline 2"));
    QCOMPARE(file.fileName, QStringLiteral("a.txt"));
    QCOMPARE(file.contentType, QByteArray("text/html"));
    // Only the parts present in the body exist.
    QVERIFY(!form.has(QStringLiteral("MAX_FILE_SIZE")));
}

void TestMultipartForm::fileDataKeepsEveryByte()
{
    // A file that holds the boundary text without the line break before it is still one part.
    QByteArray data = "x--XyZ inside\r\n\xff\xfe end";
    // A NUL byte at index 3 and the bytes that are not UTF-8 check that the data is kept as raw
    // bytes.
    data.insert(3, '\0');
    const QByteArray body
        = "--XyZ\r\nContent-Disposition: form-data; name=\"DF2SOW\"\r\n\r\n" + data + "\r\n--XyZ--";
    MultipartForm form;
    QVERIFY2(form.parse("multipart/form-data; boundary=XyZ", body), qPrintable(form.error()));
    QCOMPARE(form.part(QStringLiteral("DF2SOW")).data, data);
}

void TestMultipartForm::refusesMalformedBodies_data()
{
    const QByteArray part = "--b\r\nContent-Disposition: form-data; name=\"KEY\"\r\n\r\nvalue\r\n";
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not multipart") << QByteArray("application/x-www-form-urlencoded")
                                   << QByteArray("KEY=value");
    QTest::newRow("no boundary") << QByteArray("multipart/form-data") << QByteArray(part + "--b--");
    QTest::newRow("boundary never met")
        << QByteArray("multipart/form-data; boundary=c") << QByteArray(part + "--b--");
    QTest::newRow("cut short before the closing boundary")
        << QByteArray("multipart/form-data; boundary=b") << part;
    QTest::newRow("no parts") << QByteArray("multipart/form-data; boundary=b") << QByteArray("--b--\r\n");
    QTest::newRow("part without a name")
        << QByteArray("multipart/form-data; boundary=b")
        << QByteArray("--b\r\nContent-Disposition: form-data\r\n\r\nvalue\r\n--b--");
    QTest::newRow("part without a header end")
        << QByteArray("multipart/form-data; boundary=b")
        << QByteArray("--b\r\nContent-Disposition: form-data; name=\"KEY\"\r\nvalue\r\n--b--");
    // Seventeen copies of an otherwise valid part must be refused.
    QTest::newRow("seventeen parts") << QByteArray("multipart/form-data; boundary=b")
                                     << QByteArray(part.repeated(17) + "--b--");
}

void TestMultipartForm::refusesMalformedBodies()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    MultipartForm form;
    QVERIFY(!form.parse(contentType, body));
    QVERIFY(!form.error().isEmpty());
    // A refused body leaves no part readable, not even one placed before the fault.
    QVERIFY(!form.has(QStringLiteral("KEY")));
}

QTEST_GUILESS_MAIN(TestMultipartForm)
#include "tst_multipartform.moc"

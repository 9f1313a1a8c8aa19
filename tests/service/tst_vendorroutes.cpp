// The service's replies, driven without sockets.

#include "ServiceFixture.h"
#include "VendorRoutes.h"
#include "products/Unscramble.h"

#include <QDir>
#include <QTest>
#include <memory>

// Each slot runs between init and cleanup, so every test starts from its own temporary folder, a
// store seeded from fixtureProducts and routes built over both. Requests go to
// VendorRoutes::handle as ServiceRequest values and replies are checked field by field.
class TestVendorRoutes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void seedingSkipsBrokenRecordsAndHappensOnce();
    void search_data();
    void search();
    void searchLinesCarryPointDecimalsAndTheProductNumber();
    void searchStopsAtTheConfiguredLimit();
    void searchRefusesBadQueries_data();
    void searchRefusesBadQueries();
    void versionReplyComesFromTheConfiguration();
    void baseOfferPointsAtAFileThatUnscramblesToTheProducts();
    void acceptedContributionsReachSearchAndANewBaseStamp();
    void contributionsAreStored_data();
    void contributionsAreStored();
    void contributionsWithMissingOrEmptyFieldsAreRefused_data();
    void contributionsWithMissingOrEmptyFieldsAreRefused();
    void rating_data();
    void rating();
    void syncFileRoundTrip();
    void syncUploadRefusesBadNames_data();
    void syncUploadRefusesBadNames();
    void syncDownloadRefusesNamesOutsideItsFolder_data();
    void syncDownloadRefusesNamesOutsideItsFolder();
    void oversizedBodiesAreRefused_data();
    void oversizedBodiesAreRefused();
    void sharedPageIsPublishedUnderTheReturnedAddress();
    void sitePages_data();
    void sitePages();
    void unknownAddressesAndWrongMethods_data();
    void unknownAddressesAndWrongMethods();

private:
    void startRoutes();
    ServiceReply get(const QString& path, const QString& query = QString());
    ServiceReply post(const QString& path, const MultipartBody& form);
    ServiceReply search(const QString& words);

    // Owns the folder that holds the database, any service ini a test writes and the files
    // StoredFiles keeps; everything below is released before it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProductStore> m_store;
    std::unique_ptr<StoredFiles> m_files;
    // Built from *m_store and *m_files in startRoutes, which tests call again after changing the
    // configuration.
    std::unique_ptr<VendorRoutes> m_routes;
};

void TestVendorRoutes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<ProductStore>();
    StoreOptions options;
    // The database lives in the per-test folder, so no test sees another's products, ratings or
    // contributions.
    options.name = m_dir->filePath(QStringLiteral("service.sqlite"));
    QVERIFY2(m_store->open(options), qPrintable(m_store->error()));
    // seedIfEmpty loads the fixture products only into an empty store;
    // seedingSkipsBrokenRecordsAndHappensOnce checks the nine records it keeps.
    QVERIFY(m_store->seedIfEmpty(fixtureProducts()));
    // StoredFiles shares the root with the database: sync files are expected under its users
    // folder and published pages under share, and the download tests rely on the database sitting
    // one level above users.
    m_files = std::make_unique<StoredFiles>(m_dir->path());
    startRoutes();
}

void TestVendorRoutes::cleanup()
{
    // Released in the reverse order of creation, so the routes go before the store and files they
    // were built from, and the folder is removed last.
    m_routes.reset();
    m_files.reset();
    m_store.reset();
    m_dir.reset();
}

void TestVendorRoutes::startRoutes()
{
    // ServiceConfig::load reads the folder's configuration at this moment, so a test that writes a
    // service ini must call this again for new routes to see it; the assignment destroys the
    // previous routes.
    m_routes = std::make_unique<VendorRoutes>(ServiceConfig::load(m_dir->path()), *m_store, *m_files);
}

ServiceReply TestVendorRoutes::get(const QString& path, const QString& query)
{
    // The method is left at its default, which the routes treat as a GET: the upload paths answer
    // 405 to these requests.
    ServiceRequest request;
    request.path = path;
    request.queryText = query;
    // A fixed host lets tests compare the absolute addresses the service builds from it, such as
    // the download link in the version reply.
    request.host = "127.0.0.1:8080";
    return m_routes->handle(request);
}

ServiceReply TestVendorRoutes::post(const QString& path, const MultipartBody& form)
{
    ServiceRequest request;
    request.method = ServiceRequest::Method::Post;
    request.path = path;
    request.host = "127.0.0.1:8080";
    // The content type carries the multipart boundary the body was built with, so both must come
    // from the same MultipartBody.
    request.contentType = form.contentType;
    request.body = form.body;
    return m_routes->handle(request);
}

ServiceReply TestVendorRoutes::search(const QString& words)
{
    QUrlQuery query;
    // The words are percent-encoded before they go in, so blanks, % and & reach the service as
    // part of the search text instead of splitting or escaping the query.
    query.addQueryItem(QStringLiteral("produkt"), QString::fromLatin1(QUrl::toPercentEncoding(words)));
    query.addQueryItem(QStringLiteral("id"), QStringLiteral("1"));
    return get(QStringLiteral("/base/search.php"), query.toString(QUrl::FullyEncoded));
}

// The names of a search reply, in reply order.
static QStringList names(const ServiceReply& reply)
{
    // Splits on newlines, dropping empty lines such as a trailing one, and keeps the text before
    // the first ';': a line "Суп гороховый;4.4;2.4;..." gives "Суп гороховый", and an empty body
    // gives an empty list.
    QStringList found;
    for (const QString& line : QString::fromUtf8(reply.body).split(u'\n', Qt::SkipEmptyParts))
        found.append(line.section(u';', 0, 0));
    return found;
}

void TestVendorRoutes::seedingSkipsBrokenRecordsAndHappensOnce()
{
    // The fixture seeds nine products, the broken records left out; a second seedIfEmpty on the
    // filled store still reports success and adds nothing.
    QCOMPARE(m_store->productCount(), 9);
    QVERIFY(m_store->seedIfEmpty(fixtureProducts()));
    QCOMPARE(m_store->productCount(), 9);
    // No stored product matches this word, so the search reply has no lines.
    QVERIFY(names(search(QStringLiteral("хлеб"))).isEmpty());
}

void TestVendorRoutes::search_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("expected");
    // Expected lists are compared with QCOMPARE, so the reply's order counts as well as which
    // names appear.
    QTest::newRow("one word") << "борщ" << QStringList { "Борщ", "Борщ постный", "Борщ со сметаной" };
    QTest::newRow("every word must match, in any order")
        << "сметаной борщ" << QStringList { "Борщ со сметаной" };
    QTest::newRow("a word that matches nothing empties the list") << "борщ щи" << QStringList {};
    QTest::newRow("upper case") << "БОРЩ ПОСТНЫЙ" << QStringList { "Борщ постный" };
    // These two rows show е and ё compared as the same letter in either direction; with the
    // upper-case rows they show that matching ignores case.
    QTest::newRow("е finds ё") << "тушенка" << QStringList { "Тушенка свиная", "Тушёнка говяжья" };
    QTest::newRow("ё finds е") << "ТУШЁНКА" << QStringList { "Тушенка свиная", "Тушёнка говяжья" };
    QTest::newRow("part of a word") << "ороХ" << QStringList { "Суп гороховый" };
    QTest::newRow("blanks around and between words")
        << "  суп   гороховый " << QStringList { "Суп гороховый" };
    // In an SQL LIKE pattern % and _ are wildcards; these rows require each to match only itself,
    // so "%" finds just the two names that contain a percent sign.
    QTest::newRow("% is a plain character") << "%" << QStringList { "Кефир 1%", "Сметана 20%" };
    QTest::newRow("_ is a plain character") << "_" << QStringList { "Сметана_10" };
}

void TestVendorRoutes::search()
{
    QFETCH(QString, words);
    QFETCH(QStringList, expected);
    const ServiceReply reply = search(words);
    // Status 200 also holds for the row whose list is empty: finding nothing is not an error.
    QCOMPARE(reply.status, 200);
    QCOMPARE(names(reply), expected);
}

void TestVendorRoutes::searchLinesCarryPointDecimalsAndTheProductNumber()
{
    const ServiceReply reply = search(QStringLiteral("гороховый"));
    QCOMPARE(reply.contentType, QByteArray("text/plain; charset=utf-8"));
    // trimmed drops any trailing newline so the last field, the product number, parses as a whole
    // number.
    const QStringList fields = QString::fromUtf8(reply.body).trimmed().split(u';');
    // The same record appears in the base file with comma decimals ("4,4;2,4"); search lines give
    // them with a point.
    QCOMPARE(fields.mid(0, 5), (QStringList { "Суп гороховый", "4.4", "2.4", "12", "94" }));
    bool numbered = false;
    // The sixth field is the product's number in the store: one rate.php call with it leaves that
    // product's rating at 1.
    const qint64 id = fields.value(5).toLongLong(&numbered);
    QVERIFY(numbered);
    QCOMPARE(get(QStringLiteral("/base/rate.php"), QStringLiteral("id=1&rate=%1").arg(id)).status, 200);
    QCOMPARE(m_store->rating(id), 1);
}

void TestVendorRoutes::searchStopsAtTheConfiguredLimit()
{
    // Written after init's startRoutes, so the routes are built again to pick it up; the three
    // borscht matches are cut to the first two in reply order.
    writeServiceIni(m_dir->path(), "[limits]\nsearch_results=2\n");
    startRoutes();
    QCOMPARE(names(search(QStringLiteral("борщ"))), (QStringList { "Борщ", "Борщ постный" }));
}

void TestVendorRoutes::searchRefusesBadQueries_data()
{
    QTest::addColumn<QString>("query");
    // Rows cover a missing key, an empty value, a value of blanks only (blanks are trimmed, as the
    // search rows show) and a value one character past 200.
    QTest::newRow("no produkt key") << "id=1";
    QTest::newRow("empty") << "produkt=&id=1";
    QTest::newRow("only blanks") << "produkt=%20%20&id=1";
    QTest::newRow("longer than 200 characters") << "produkt=" + QString(201, u'a') + "&id=1";
}

void TestVendorRoutes::searchRefusesBadQueries()
{
    QFETCH(QString, query);
    const ServiceReply reply = get(QStringLiteral("/base/search.php"), query);
    QCOMPARE(reply.status, 400);
    // A refusal still carries a body, so the client gets an explanation rather than an empty
    // reply.
    QVERIFY(!reply.body.isEmpty());
}

void TestVendorRoutes::versionReplyComesFromTheConfiguration()
{
    // The ini gives the build, version, date, message, news link and an updater path relative to
    // the site.
    writeServiceIni(m_dir->path(),
        "[version]\nbuild=262\nversion=2.62\ndate=01.12.2026\nmessage=\"Новая версия; скоро\"\n"
        "link=http://example.org/news\nupdater=/files/updater\n");
    startRoutes();
    const QStringList fields
        = QString::fromUtf8(get(QStringLiteral("/base/ver.php"), QStringLiteral("id=1&ver=2.61&name=x")).body)
              .split(u';');
    // The reply is nine ';'-separated fields; fields 5 and 6 are not checked here.
    QCOMPARE(fields.size(), 9);
    // The build number is sent behind a '!'; the contribution tests require their replies never to
    // begin with one.
    QCOMPARE(fields.at(0), QStringLiteral("!262"));
    QCOMPARE(fields.at(1), QStringLiteral("2.62"));
    QCOMPARE(fields.at(2), QStringLiteral("01.12.2026"));
    // The download link is not in the ini: it is the request's host followed by /download.htm, and
    // the relative updater path in field 4 is made absolute the same way.
    QCOMPARE(fields.at(3), QStringLiteral("http://127.0.0.1:8080/download.htm"));
    QCOMPARE(fields.at(4), QStringLiteral("http://127.0.0.1:8080/files/updater"));
    // A ";" in the message would shift the link: it is kept out of the field.
    QCOMPARE(fields.at(7), QStringLiteral("Новая версия, скоро"));
    QCOMPARE(fields.at(8), QStringLiteral("http://example.org/news"));
}

void TestVendorRoutes::baseOfferPointsAtAFileThatUnscramblesToTheProducts()
{
    const QStringList fields = QString::fromUtf8(
        get(QStringLiteral("/base/update.php"), QStringLiteral("id=1&base=1?13122026101500")).body)
                                   .split(u';');
    QCOMPARE(fields.size(), 3);
    QVERIFY(fields.at(0).contains(u'!'));
    QCOMPARE(fields.at(1), QStringLiteral("http://127.0.0.1:8080/base/base.csv"));
    QVERIFY(!fields.at(2).isEmpty());

    const ServiceReply file = get(QStringLiteral("/base/base.csv"));
    QCOMPARE(file.status, 200);
    // Unscramble turns the served file back into records: all nine stored products come back with
    // comma decimals, and a product without its last value keeps an empty last field.
    const QStringList records = Unscramble(file.body);
    QCOMPARE(records.size(), 9);
    QVERIFY(records.contains(QStringLiteral("Суп гороховый;4,4;2,4;12;94;20")));
    QVERIFY(records.contains(QStringLiteral("Тушёнка говяжья;20,52;17,57;0;246;")));
}

void TestVendorRoutes::acceptedContributionsReachSearchAndANewBaseStamp()
{
    // section(';', 2) keeps everything from the third field on, the stamp the update reply
    // carries; update.php is asked here without a query.
    const QString stamp = QString::fromUtf8(get(QStringLiteral("/base/update.php")).body).section(u';', 2);
    // The encoded name is the one search later returns; bel uses a decimal comma and jir a point,
    // and both come back as point decimals.
    QCOMPARE(get(QStringLiteral("/base/add.php"),
                 QStringLiteral("name=%D0%A9%D0%B8%20%D0%BA%D0%B8%D1%81%D0%BB%D1%8B%D0%B5&bel=1,5&jir=2.1&"
                                "ugl=3&kk=33&gi=&im=Ivan"))
                 .status,
        200);
    // A non-numeric bel still gets 200, so the reply does not tell the sender whether the record
    // is usable; only one record is accepted below.
    QCOMPARE(get(QStringLiteral("/base/add.php"), QStringLiteral("name=Bad&bel=one&jir=1&ugl=1&kk=1&gi=&im="))
                 .status,
        200);
    // Contributions wait in the store and cannot be found by search until accepted.
    QVERIFY(names(search(QStringLiteral("щи"))).isEmpty());

    // The first call accepts the one usable pending product; a second call finds none left and
    // returns 0.
    QCOMPARE(m_store->acceptProductContributions(), 1);
    QCOMPARE(m_store->acceptProductContributions(), 0);
    QCOMPARE(QString::fromUtf8(search(QStringLiteral("щи")).body).section(u';', 0, 4),
        QStringLiteral("Щи кислые;1.5;2.1;3;33"));
    // The accepted product also enters the base file, with comma decimals and an empty last field
    // since gi was sent empty.
    QVERIFY(Unscramble(get(QStringLiteral("/base/base.csv")).body)
                .contains(QStringLiteral("Щи кислые;1,5;2,1;3;33;")));
    // Accepting changed the product base, so the stamp offered by update.php differs from the one
    // taken at the start.
    QVERIFY(QString::fromUtf8(get(QStringLiteral("/base/update.php")).body).section(u';', 2) != stamp);
}

void TestVendorRoutes::contributionsAreStored_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("stored");
    // Each row's stored list is the query's values in order, kept as text: "11,5" is not turned
    // into a point decimal, and the comment row checks that encoded &, +, #, % and | are decoded
    // exactly once, %2B giving '+' rather than a blank.
    QTest::newRow("product") << "/base/add.php"
                             << "name=Oladyi&bel=6&jir=7&ugl=30&kk=210&gi=60&im=Anna"
                             << "product" << QStringList { "Oladyi", "6", "7", "30", "210", "60", "Anna" };
    QTest::newRow("activity") << "/base/addburn.php"
                              << "name=Skakalka&kk=11,5&im=Anna"
                              << "activity" << QStringList { "Skakalka", "11,5", "Anna" };
    QTest::newRow("exercise") << "/base/addex.php"
                              << "name=Prised&snar=Shtanga&body=Nogi&mish=Kvadritseps&im=Anna"
                              << "exercise"
                              << QStringList { "Prised", "Shtanga", "Nogi", "Kvadritseps", "Anna" };
    QTest::newRow("comment, with & + # % encoded in the text")
        << "/base/comment.php"
        << "name=Maria%20%7C%20Masha&mail=m@example.org&text=A%26B%2B1%20%23%20100%25%20%7C%20%D0%92%D0%B5%"
           "D1%80%D1%81%D0%B8%D1%8F:%202.61"
        << "comment" << QStringList { "Maria | Masha", "m@example.org", "A&B+1 # 100% | Версия: 2.61" };
}

void TestVendorRoutes::contributionsAreStored()
{
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(QString, kind);
    QFETCH(QStringList, stored);
    const ServiceReply reply = get(path, query);
    QCOMPARE(reply.status, 200);
    // The program reads these replies as version replies: they must not look like one or like a failure.
    QVERIFY(!reply.body.startsWith('!'));
    QVERIFY(!reply.body.contains("Error"));
    // Exactly one record of the row's kind is stored, with every field as sent.
    QCOMPARE(m_store->contributions(kind), QList<QStringList> { stored });
}

void TestVendorRoutes::contributionsWithMissingOrEmptyFieldsAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("named");
    // Each row names the field the refusal must mention; a name of one blank counts as empty, and
    // 201 characters is one too many.
    QTest::newRow("product without kk") << "/base/add.php"
                                        << "name=A&bel=1&jir=1&ugl=1&gi=&im="
                                        << "kk";
    QTest::newRow("product with an empty name") << "/base/add.php"
                                                << "name=%20&bel=1&jir=1&ugl=1&kk=1&gi=&im="
                                                << "name";
    QTest::newRow("activity without name") << "/base/addburn.php"
                                           << "kk=5&im="
                                           << "name";
    QTest::newRow("exercise without mish") << "/base/addex.php"
                                           << "name=A&snar=B&body=C&im="
                                           << "mish";
    QTest::newRow("comment without text") << "/base/comment.php"
                                          << "name=A&mail=a@b"
                                          << "text";
    QTest::newRow("comment with an empty text") << "/base/comment.php"
                                                << "name=A&mail=a@b&text="
                                                << "text";
    QTest::newRow("name longer than 200 characters") << "/base/addburn.php"
                                                     << "name=" + QString(201, u'n') + "&kk=5&im="
                                                     << "name";
}

void TestVendorRoutes::contributionsWithMissingOrEmptyFieldsAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(QString, named);
    const ServiceReply reply = get(path, query);
    QCOMPARE(reply.status, 400);
    // The body is printed on failure to show which field was named instead.
    QVERIFY2(reply.body.contains(named.toUtf8()), reply.body.constData());
    // No kind gains a record, so a refused request stores nothing, not even under another kind.
    for (const char* kind : { "product", "activity", "exercise", "comment" })
        QVERIFY(m_store->contributions(QLatin1String(kind)).isEmpty());
}

void TestVendorRoutes::rating_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    // A missing or non-numeric rate is a bad request, while a well-formed number that names no
    // product gets 404.
    QTest::newRow("no rate key") << "id=1" << 400;
    QTest::newRow("not a number") << "id=1&rate=abc" << 400;
    QTest::newRow("no such product") << "id=1&rate=99999" << 404;
}

void TestVendorRoutes::rating()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    QCOMPARE(get(QStringLiteral("/base/rate.php"), query).status, status);
}

void TestVendorRoutes::syncFileRoundTrip()
{
    // The upload is raw bytes, not UTF-8, with CRLF line ends, a NUL and a 0xff byte, so the round
    // trip proves the file is stored and served byte for byte.
    QByteArray day = "[DATE=05.03.2026. \xcf\xf0\xee\xf4\xe8\xeb\xfc: "
                     "\xcc\xe0\xf0\xe8\xff]\r\n[FILE=05.03.2026.txt]\r\nFILET;100\r\n";
    day.append('\0');
    day.append("\xff\r\n");
    // KEY and PROF name the stored file: it is served back under /users/ as PROF then KEY then
    // ".txt"; the file's bytes go in the part named DF2SOW.
    const ServiceReply upload = post(QStringLiteral("/users/upload2.php"),
        multipart({ { "MAX_FILE_SIZE", "30000000" }, { "KEY", "abcdefghijklmn" }, { "PROF", "mariya" } },
            "DF2SOW", day));
    QCOMPARE(upload.body, QByteArray("OK"));
    const ServiceReply download = get(QStringLiteral("/users/mariyaabcdefghijklmn.txt"));
    QCOMPARE(download.status, 200);
    QCOMPARE(download.body, day);

    // A second upload replaces the first.
    post(QStringLiteral("/users/upload2.php"),
        multipart({ { "KEY", "abcdefghijklmn" }, { "PROF", "mariya" } }, "DF2SOW", "second"));
    QCOMPARE(get(QStringLiteral("/users/mariyaabcdefghijklmn.txt")).body, QByteArray("second"));
    // A name differing from the stored one only in its last character is not found, so lookups use
    // the whole name.
    QCOMPARE(get(QStringLiteral("/users/mariyaabcdefghijklmo.txt")).status, 404);
}

void TestVendorRoutes::syncUploadRefusesBadNames_data()
{
    QTest::addColumn<QByteArray>("prof");
    QTest::addColumn<QByteArray>("key");
    // Each row has a PROF or KEY that, once joined into a file name, could leave the users folder,
    // hide the file, break the name or pass the length limit.
    QTest::newRow("slash in the profile") << QByteArray("../mariya") << QByteArray("abcdefghijklmn");
    QTest::newRow("slash in the account") << QByteArray("mariya") << QByteArray("a/b/cdefghijklmn");
    QTest::newRow("backslash") << QByteArray("..\\mariya") << QByteArray("abcdefghijklmn");
    QTest::newRow("profile is ..") << QByteArray("..") << QByteArray("..");
    QTest::newRow("empty account") << QByteArray("mariya") << QByteArray();
    QTest::newRow("hidden file") << QByteArray(".mariya") << QByteArray("abcdefghijklmn");
    QTest::newRow("control character") << QByteArray("mar\nya") << QByteArray("abcdefghijklmn");
    QTest::newRow("account of 65 characters") << QByteArray("mariya") << QByteArray(65, 'k');
}

void TestVendorRoutes::syncUploadRefusesBadNames()
{
    QFETCH(QByteArray, prof);
    QFETCH(QByteArray, key);
    const ServiceReply reply = post(QStringLiteral("/users/upload2.php"),
        multipart({ { "KEY", key }, { "PROF", prof } }, "DF2SOW", "data"));
    QCOMPARE(reply.status, 400);
    // Hidden files are listed too so a refused leading-dot name cannot pass unnoticed, and the
    // root is checked for a name that escaped users.
    QDir users(m_dir->filePath(QStringLiteral("users")));
    QVERIFY(users.entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("mariyaabcdefghijklmn.txt"))));
}

void TestVendorRoutes::syncDownloadRefusesNamesOutsideItsFolder_data()
{
    QTest::addColumn<QString>("path");
    // Every path must fail with 404, whether it climbs out of users with ".." or names a file that
    // is not a sync file.
    QTest::newRow("parent folder") << "/users/../service.sqlite";
    QTest::newRow("the store itself beside users") << "/users/..";
    QTest::newRow("a published page") << "/users/../share/x.htm";
    QTest::newRow("not a sync file") << "/users/service.ini";
}

void TestVendorRoutes::syncDownloadRefusesNamesOutsideItsFolder()
{
    QFETCH(QString, path);
    // The ini is written so that a leak of it, or of the database whose file begins with the text
    // "SQLite", would show in the reply body.
    writeServiceIni(m_dir->path(), "[site]\n");
    const ServiceReply reply = get(path);
    QCOMPARE(reply.status, 404);
    QVERIFY(!reply.body.contains("SQLite"));
    QVERIFY(!reply.body.contains("[site]"));
}

void TestVendorRoutes::oversizedBodiesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<int>("status");
    // With upload_bytes=4096, a 4096-byte file part passes even with the form's other parts around
    // it, one more byte gets 413, and the search route refuses a 70000-byte body as well.
    QTest::newRow("sync file at the limit") << "/users/upload2.php" << 4096 << 200;
    QTest::newRow("sync file past the limit") << "/users/upload2.php" << 4097 << 413;
    QTest::newRow("page past the limit") << "/share/upload2.php" << 4097 << 413;
    QTest::newRow("page far past the limit") << "/share/upload2.php" << 200000 << 413;
    QTest::newRow("a form body too big for a search") << "/base/search.php" << 70000 << 413;
}

void TestVendorRoutes::oversizedBodiesAreRefused()
{
    QFETCH(QString, path);
    QFETCH(int, fileBytes);
    QFETCH(int, status);
    writeServiceIni(m_dir->path(), "[limits]\nupload_bytes=4096\n");
    startRoutes();
    const ServiceReply reply = post(path,
        multipart(
            { { "KEY", "abcdefghijklmn" }, { "PROF", "mariya" } }, "DF2SOW", QByteArray(fileBytes, 'x')));
    QCOMPARE(reply.status, status);
    // The sync file exists only when the upload was accepted, and no refused request leaves a page
    // in share.
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("users/mariyaabcdefghijklmn.txt"))), status == 200);
    QVERIFY(!QDir(m_dir->filePath(QStringLiteral("share"))).exists()
        || QDir(m_dir->filePath(QStringLiteral("share"))).isEmpty());
}

void TestVendorRoutes::sharedPageIsPublishedUnderTheReturnedAddress()
{
    const QByteArray page = "<html><body>Рацион</body></html>";
    const ServiceReply reply = post(
        QStringLiteral("/share/upload2.php"), multipart({ { "MAX_FILE_SIZE", "30000000" } }, "DF2SOW", page));
    QCOMPARE(reply.status, 200);
    const QString address = QString::fromUtf8(reply.body);
    QVERIFY2(address.startsWith(QLatin1String("http://127.0.0.1:8080/share/")), qPrintable(address));
    // The reply body is the page's whole absolute address, built on the request's host; only its
    // path goes back through get.
    const ServiceReply shown = get(QUrl(address).path());
    QCOMPARE(shown.body, page);
    QVERIFY(shown.contentType.startsWith("text/html"));
    QVERIFY(shown.untrustedPage);
    // Two uploads of the same page get two addresses.
    QVERIFY(post(QStringLiteral("/share/upload2.php"), multipart({}, "DF2SOW", page)).body != reply.body);
    QCOMPARE(post(QStringLiteral("/share/upload2.php"), multipart({ { "MAX_FILE_SIZE", "1" } })).status, 400);
}

void TestVendorRoutes::sitePages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("title");
    // The version history is asked for as "/" with the query "history.htm", the form the program
    // opens it in; each page is recognised by its title.
    QTest::newRow("start page") << "/"
                                << ""
                                << "<title>Калькулятор калорий Zumo</title>";
    QTest::newRow("version history as the program opens it") << "/"
                                                             << "history.htm"
                                                             << "<title>История версий</title>";
    QTest::newRow("forum") << "/forum/"
                           << ""
                           << "<title>Форум</title>";
    QTest::newRow("download page") << "/download.htm"
                                   << ""
                                   << "<title>Скачать программу</title>";
}

void TestVendorRoutes::sitePages()
{
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(QString, title);
    const ServiceReply reply = get(path, query);
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.contentType.startsWith("text/html"));
    QVERIFY(QString::fromUtf8(reply.body).contains(title));
}

void TestVendorRoutes::unknownAddressesAndWrongMethods_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    // Unknown paths and missing pages get 404, a GET on either upload path gets 405, and every
    // refusal has a body.
    QTest::newRow("unknown path") << "/base/drop.php" << 404;
    QTest::newRow("unknown page") << "/admin.htm" << 404;
    QTest::newRow("sync upload by GET") << "/users/upload2.php" << 405;
    QTest::newRow("page upload by GET") << "/share/upload2.php" << 405;
    QTest::newRow("missing page") << "/share/0123456789abcdef.htm" << 404;
}

void TestVendorRoutes::unknownAddressesAndWrongMethods()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const ServiceReply reply = get(path);
    QCOMPARE(reply.status, status);
    QVERIFY(!reply.body.isEmpty());
}

QTEST_GUILESS_MAIN(TestVendorRoutes)
#include "tst_vendorroutes.moc"

// The vendor service under load: product searches over 10,000 products while
// 50 clients keep uploading and downloading their sync files. The service
// runs as its own program on 127.0.0.1, as it would in use.
//
//   ./bench/bench_service [seconds]

#include "BenchSupport.h"
#include "service/UploadForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>

namespace {

// Per-request times and the failure count for one kind of request, shared by every client that
// sends it.
struct Latencies
{
    QVector<double> milliseconds;
    int failures = 0;

    // A percentile is the sorted element at index share×n, clamped to the last one. With 200
    // samples, 0.99 picks index 198 and 0.5 picks index 100. An empty list gives 0.
    QString summary(double seconds) const
    {
        QVector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const auto percentile = [&sorted](double share) {
            return sorted.isEmpty()
                ? 0.0
                : sorted.at(std::min<qsizetype>(sorted.size() - 1, qsizetype(share * sorted.size())));
        };
        // The per-second rate divides the count of successful requests by the seconds passed in.
        return QStringLiteral("%1 requests, %2 per second, median %3 ms, 99th percentile %4 ms, %5 failed")
            .arg(sorted.size())
            .arg(sorted.size() / seconds, 0, 'f', 0)
            .arg(percentile(0.5), 0, 'f', 1)
            .arg(percentile(0.99), 0, 'f', 1)
            .arg(failures);
    }
};

// Sends one request after another until the deadline, timing each.
class Client : public QObject
{
public:
    // The request of a round and the figures its time goes into.
    using Request = std::function<std::pair<QNetworkReply*, Latencies*>(QNetworkAccessManager&, int)>;
    // The clock is held by reference, so it must outlive the client. In main it is declared before
    // the clients vector and so outlives it.
    Client(Request request, const QElapsedTimer& clock, qint64 endMs)
        : m_request(std::move(request))
        , m_clock(clock)
        , m_endMs(endMs)
    {
        m_network.setProxy(QNetworkProxy::NoProxy);
    }

    // Each client has at most one request in flight: the finished handler calls next() again. done
    // turns true only when a call finds the deadline passed, so a request started before the
    // deadline still completes and is counted.
    void next()
    {
        if (m_clock.elapsed() >= m_endMs) {
            m_done = true;
            return;
        }
        // The start is taken before the request is built, so building the request is counted in
        // its time.
        const qint64 started = m_clock.nsecsElapsed();
        const auto [reply, latencies] = m_request(m_network, m_round++);
        connect(reply, &QNetworkReply::finished, this, [this, reply, latencies, started] {
            if (reply->error() == QNetworkReply::NoError)
                latencies->milliseconds.append((m_clock.nsecsElapsed() - started) / 1e6);
            else
                ++latencies->failures;
            // deleteLater defers freeing the reply until control is back in the event loop, since
            // it is still emitting finished here.
            reply->deleteLater();
            next();
        });
    }
    bool done() const { return m_done; }

private:
    QNetworkAccessManager m_network;
    Request m_request;
    const QElapsedTimer& m_clock;
    qint64 m_endMs;
    int m_round = 0;
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A non-numeric or non-positive argument becomes 1 second, since atoi returns 0 on bad text.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    QTemporaryDir dir;
    QRandomGenerator random(7);
    const QStringList products = benchProducts(10000, random);
    const QString seed = dir.filePath(QStringLiteral("base.csv"));
    TextFile::writeBytes(seed, Scramble(products).bytes);

    QProcess service;
    // Port 0 leaves the choice of port to the service, which reports it on standard output.
    service.start(QStringLiteral(ZUMO_SERVICE_PROGRAM),
        { QStringLiteral("--data"), dir.filePath(QStringLiteral("data")), QStringLiteral("--port"),
            QStringLiteral("0"), QStringLiteral("--seed"), seed });
    // Waits up to 30 seconds for the first output line.
    if (!service.waitForReadyRead(30000)) {
        out << "the service did not start: " << service.readAllStandardError() << Qt::endl;
        return 1;
    }
    // The port is the text after " port " in that first line, e.g. a line ending "port 41234"
    // gives "41234".
    const QString port = QString::fromUtf8(service.readLine()).trimmed().section(QStringLiteral(" port "), 1);
    const QString base = QStringLiteral("http://127.0.0.1:") + port;

    const QStringList words
        = { "молоко", "сыр домашний", "каша", "суп", "ёлочный", "рыба запеченный", "печенье", "рис" };
    QByteArray syncFile;
    // The sync file is 400 identical CRLF-terminated lines.
    for (int line = 0; line < 400; ++line)
        syncFile += "12:30;Творог 5%;150;25,5;7,5;4,5;181,5;;\r\n";

    Latencies searches;
    Latencies uploads;
    Latencies downloads;
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = seconds * 1000;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 8; ++i) {
        clients.push_back(std::make_unique<Client>(
            [&, i](QNetworkAccessManager& network, int round) {
                QUrlQuery query;
                query.addQueryItem(QStringLiteral("produkt"),
                    QString::fromLatin1(QUrl::toPercentEncoding(words.at((round + i) % words.size()))));
                query.addQueryItem(QStringLiteral("id"), QStringLiteral("1"));
                QUrl url(base + QStringLiteral("/base/search.php"));
                url.setQuery(query);
                return std::pair { network.get(QNetworkRequest(url)), &searches };
            },
            clock, endMs));
    }
    for (int i = 0; i < 50; ++i) {
        // Each sync client uploads under its own name, "client0" to "client49".
        const QByteArray prof = "client" + QByteArray::number(i);
        // Each sync client uploads its file, then downloads it, and so on.
        clients.push_back(std::make_unique<Client>(
            [&, prof](QNetworkAccessManager& network, int round) {
                // Even rounds upload and odd rounds download, so each download follows that
                // client's own upload.
                if (round % 2 == 0)
                    return std::pair { postUploadForm(network,
                                           QUrl(base + QStringLiteral("/users/upload2.php")), prof, syncFile),
                        &uploads };
                const QUrl url(base + QStringLiteral("/users/") + QString::fromLatin1(prof)
                    + QStringLiteral("abcdefghijklmn.txt"));
                return std::pair { network.get(QNetworkRequest(url)), &downloads };
            },
            clock, endMs));
    }
    // Only the first request of each client is started here; later ones are chained by the
    // finished handlers.
    for (auto& client : clients)
        client->next();
    while (!std::all_of(clients.begin(), clients.end(), [](const auto& client) { return client->done(); }))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    // Elapsed time includes requests still finishing after the deadline, so rates are divided by
    // slightly more than the set seconds.
    const double elapsed = clock.elapsed() / 1000.0;

    out << "10,000 products, 8 search clients and 50 sync clients for " << seconds << " s\n";
    out << "  searches:          " << searches.summary(elapsed) << '\n';
    out << "  sync uploads:      " << uploads.summary(elapsed) << '\n';
    out << "  sync downloads:    " << downloads.summary(elapsed) << '\n';
    out << "  (sync file " << syncFile.size() << " bytes, uploaded and downloaded in turn)\n";
    // The service is stopped and waited for before exit, so it is not left running.
    service.kill();
    service.waitForFinished();
    return 0;
}

// The vendor service: product search, base and version updates, sync files,
// contributions and published pages for the calorie diary.
//
//   zumo-service --data <folder> [--port N] [--listen ADDRESS] [--seed base.csv]
//                [--db-driver QPSQL --db-name NAME --db-host HOST --db-port N --db-user USER]
//                [--accept-contributions] [--idle-exit SECONDS]
//
// The database password, when one is needed, comes from ZUMO_SERVICE_DB_PASSWORD.

#include "IdleExit.h"
#include "ServiceRunner.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The shipped product base of an installed copy, or else of the build tree.
QString defaultSeed()
{
    // ZUMO_SERVICE_INSTALLED_SEED is resolved against the executable's folder. When no file exists
    // there, the build-tree path ZUMO_SERVICE_SEED is used as it stands.
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath(QStringLiteral(ZUMO_SERVICE_INSTALLED_SEED));
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : QStringLiteral(ZUMO_SERVICE_SEED);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zumo-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The calorie diary's vendor service"));
    parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"),
        QStringLiteral("Folder for the store, sync files and pages."), QStringLiteral("folder"));
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Port to listen on; 0 picks a free one."), QStringLiteral("port"),
        QStringLiteral("8080"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption seed(QStringLiteral("seed"),
        QStringLiteral("Scrambled product base that fills an empty product table."), QStringLiteral("file"),
        defaultSeed());
    const QCommandLineOption driver(QStringLiteral("db-driver"),
        QStringLiteral("Qt SQL driver, QSQLITE or QPSQL."), QStringLiteral("driver"),
        QStringLiteral("QSQLITE"));
    const QCommandLineOption dbName(
        QStringLiteral("db-name"), QStringLiteral("Database name (SQLite: file)."), QStringLiteral("name"));
    const QCommandLineOption dbHost(
        QStringLiteral("db-host"), QStringLiteral("Database server host."), QStringLiteral("host"));
    const QCommandLineOption dbPort(
        QStringLiteral("db-port"), QStringLiteral("Database server port."), QStringLiteral("port"));
    const QCommandLineOption dbUser(
        QStringLiteral("db-user"), QStringLiteral("Database user."), QStringLiteral("user"));
    const QCommandLineOption accept(QStringLiteral("accept-contributions"),
        QStringLiteral("Add the pending product contributions to the product base, then exit."));
    const QCommandLineOption idleExit(QStringLiteral("idle-exit"),
        QStringLiteral("Exit after this many seconds without a request."), QStringLiteral("seconds"));
    parser.addOptions({ data, port, listen, seed, driver, dbName, dbHost, dbPort, dbUser, accept, idleExit });
    // process prints the help text or an unknown-option error and ends the program by itself.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Usage errors exit with 2, and a failed start exits with 1.
    if (!parser.isSet(data)) {
        err << "zumo-service: --data <folder> is needed" << Qt::endl;
        return 2;
    }
    ServiceRunner::Options options;
    options.dataFolder = parser.value(data);
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    // toUInt accepts any 32-bit value, so ports above 65535 are refused here before the narrowing
    // cast.
    if (!portOk || portNumber > 65535) {
        err << "zumo-service: bad port " << parser.value(port) << Qt::endl;
        return 2;
    }
    options.port = quint16(portNumber);
    if (!options.address.setAddress(parser.value(listen))) {
        err << "zumo-service: bad address " << parser.value(listen) << Qt::endl;
        return 2;
    }
    // A seed path, the default included, that names no existing file is skipped without error, and
    // the product table stays as it is.
    if (QFileInfo::exists(parser.value(seed)))
        options.seedFile = parser.value(seed);
    options.store.driver = parser.value(driver);
    options.store.name = parser.value(dbName);
    options.store.host = parser.value(dbHost);
    // -1 matches the unset default of StoreOptions when --db-port is not given.
    options.store.port = parser.isSet(dbPort) ? parser.value(dbPort).toInt() : -1;
    options.store.user = parser.value(dbUser);
    // The password comes only from the environment, never from the command line.
    options.store.password = qEnvironmentVariable("ZUMO_SERVICE_DB_PASSWORD");
    // The accept mode still starts the whole service, but on a free port so it does not clash with
    // a listener on the configured one. It exits right after adding the contributions.
    if (parser.isSet(accept))
        options.port = 0;
    int idleSeconds = 0;
    if (parser.isSet(idleExit)) {
        bool idleOk = false;
        idleSeconds = parser.value(idleExit).toInt(&idleOk);
        // A day at most, so that the milliseconds fit the timer.
        if (!idleOk || idleSeconds < 1 || idleSeconds > 86400) {
            err << "zumo-service: bad --idle-exit " << parser.value(idleExit) << " (1 to 86400 seconds)"
                << Qt::endl;
            return 2;
        }
    }

    // ServiceRunner owns the store, the files, the routes and the server, so it has to outlive
    // app.exec.
    ServiceRunner service;
    if (!service.start(options)) {
        err << "zumo-service: " << service.error() << Qt::endl;
        return 1;
    }
    if (parser.isSet(accept)) {
        // A negative count signals failure and gives exit code 1.
        const int added = service.store().acceptProductContributions();
        out << "Products added: " << added << Qt::endl;
        return added < 0 ? 1 : 0;
    }
    out << "Listening on " << options.address.toString() << " port " << service.port() << Qt::endl;
    if (idleSeconds > 0) {
        // IdleExit is parented to app and watches the server. The limit is given in milliseconds,
        // at most 86400000.
        auto* exit = new IdleExit(service.server(), idleSeconds * 1000, &app);
        // Capturing out by reference works because out lives until app.exec returns.
        QObject::connect(exit, &IdleExit::idle, &app, [&out, idleSeconds] {
            out << "No request for " << idleSeconds << " seconds, exiting" << Qt::endl;
            QCoreApplication::quit();
        });
    }
    // The event loop serves requests until quit is called, for example by the idle timer.
    return app.exec();
}

#pragma once

#include <QString>

// Where the service keeps its tables. The default is an SQLite file in the
// data folder; any other Qt SQL driver (QPSQL for PostgreSQL) is reached with
// the same tables through driver, name, host, port, user and password.
struct StoreOptions
{
    QString driver = QStringLiteral("QSQLITE");
    // For SQLite the database file; for a server the database name.
    QString name;
    QString host;
    int port = -1;
    QString user;
    QString password;
};

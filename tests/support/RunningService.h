#pragma once

// The project's own service, running inside the test on 127.0.0.1 over a
// temporary data folder. Tests that use it link zumo_service.

#include "ServiceRunner.h"
#include "products/Unscramble.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class RunningService
{
public:
    // products: the seed product lines "name;p;f;c;kcal;gi" as in the shipped base;
    // ini: the text of service.ini (version announcement, limits), or empty.
    bool start(const QStringList& products, const QByteArray& ini = {})
    {
        if (!m_dir.isValid())
            return false;
        QFile seed(m_dir.filePath(QStringLiteral("seed.csv")));
        if (!seed.open(QIODevice::WriteOnly) || seed.write(Scramble(products).bytes) < 0)
            return false;
        seed.close();
        if (!QDir().mkpath(dataFolder()))
            return false;
        if (!ini.isEmpty()) {
            QFile file(dataFolder() + QStringLiteral("/service.ini"));
            if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
                return false;
        }
        ServiceRunner::Options options;
        options.dataFolder = dataFolder();
        options.seedFile = seed.fileName();
        m_runner = std::make_unique<ServiceRunner>();
        return m_runner->start(options);
    }

    QString error() const { return m_runner ? m_runner->error() : QStringLiteral("no data folder"); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_runner->port()); }
    QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    ServiceRunner& runner() { return *m_runner; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServiceRunner> m_runner;
};

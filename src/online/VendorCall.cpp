/*
 * Follows one network reply to its end and turns it into a single VendorReply. The deadline timer
 * and the byte cap both end the reply through stop, which records why and aborts. Every path,
 * abort included, then reaches complete through the reply's finished signal. complete picks the
 * error in a fixed order before report emits once and schedules deletion.
 */
#include "online/VendorCall.h"

#include <QNetworkReply>

VendorCall::VendorCall(QNetworkReply* reply, const VendorLimits& limits, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_limits(limits)
{
    // As a child, the reply is deleted together with the call.
    reply->setParent(this);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(tr("Сервис не ответил вовремя.")); });
    m_deadline.start(m_limits.timeoutMs);
    connect(reply, &QNetworkReply::metaDataChanged, this, &VendorCall::checkAnnouncedSize);
    connect(reply, &QNetworkReply::readyRead, this, &VendorCall::readArrived);
    connect(reply, &QNetworkReply::downloadProgress, this, &VendorCall::progress);
    connect(reply, &QNetworkReply::finished, this, &VendorCall::complete);
}

VendorCall::VendorCall(const QString& error, QObject* parent)
    : QObject(parent)
{
    // A zero-time timer lets the caller connect to finished before the error arrives.
    QTimer::singleShot(0, this, [this, error] {
        VendorReply reply;
        reply.error = error;
        report(reply);
    });
}

void VendorCall::abort()
{
    if (m_reported)
        return;
    m_cancelled = true;
    if (m_reply) {
        m_reply->abort();
        return;
    }
    VendorReply reply;
    reply.error = tr("Отменено.");
    reply.cancelled = true;
    report(reply);
}

void VendorCall::drop()
{
    m_reported = true;
    if (m_reply) {
        // Disconnecting first keeps the abort's finished from reaching complete. m_reported, set
        // above, also silences a pending zero-time report.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    deleteLater();
}

void VendorCall::checkAnnouncedSize()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
        stop(tr("Ответ сервиса слишком велик."));
}

void VendorCall::readArrived()
{
    m_body += m_reply->readAll();
    if (m_body.size() > m_limits.maxBytes)
        stop(tr("Ответ сервиса слишком велик."));
}

void VendorCall::stop(const QString& error)
{
    // The first reason wins: a time-out after the size cap still reports the size.
    if (m_failure.isEmpty())
        m_failure = error;
    m_reply->abort();
}

void VendorCall::complete()
{
    m_deadline.stop();
    if (m_reported)
        return;
    m_body += m_reply->readAll();
    VendorReply reply;
    reply.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Cancellation outranks a recorded failure, which outranks the transport error, and a status
    // outside 200–299 comes next. So a 404 reads "error 404" even if the reply also flags an
    // error. A 200 whose Content-Length says 100 while only 80 bytes came is reported as
    // incomplete.
    if (m_cancelled) {
        reply.cancelled = true;
        reply.error = tr("Отменено.");
    } else if (!m_failure.isEmpty()) {
        reply.error = m_failure;
    } else if (m_reply->error() != QNetworkReply::NoError && reply.status == 0) {
        reply.error = m_reply->errorString();
    } else if (reply.status < 200 || reply.status > 299) {
        reply.error = tr("Сервис ответил ошибкой %1.").arg(reply.status);
    } else if (m_reply->error() != QNetworkReply::NoError
        || (length.isValid() && length.toLongLong() != m_body.size())) {
        reply.error = tr("Ответ сервиса пришёл не полностью.");
    } else {
        reply.ok = true;
        reply.body = m_body;
    }
    report(reply);
}

void VendorCall::report(VendorReply reply)
{
    if (m_reported)
        return;
    m_reported = true;
    emit finished(reply);
    deleteLater();
}

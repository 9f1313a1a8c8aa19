/*
 * Turns the vendor's one-line replies into structures. Fields are split at ";", and a missing
 * field reads as empty through QStringList::value.
 */
#include "online/UpdateReplies.h"

#include <QStringList>

bool SaysError(const QString& reply)
{
    return reply.contains(QLatin1String("Error"));
}

std::optional<VersionReply> VersionReply::parse(const QString& text)
{
    if (!text.startsWith(u'!'))
        return std::nullopt;
    const QStringList fields = text.split(u';');
    VersionReply reply;
    bool parsed = false;
    // The first field without its "!" is the build: "!262;…" gives 262, while "!abc" leaves build
    // empty, so offersNewerBuild is false.
    const int build = fields.value(0).mid(1).trimmed().toInt(&parsed);
    if (parsed)
        reply.build = build;
    reply.version = fields.value(1).trimmed();
    reply.date = fields.value(2).trimmed();
    reply.page = fields.value(3).trimmed();
    reply.updater = fields.value(4).trimmed();
    reply.program = fields.value(5).trimmed();
    // Field 6 is not read. The note has its runs of whitespace folded into single spaces.
    reply.message = fields.value(7).simplified();
    reply.link = fields.value(8).trimmed();
    return reply;
}

BaseOffer BaseOffer::parse(const QString& text)
{
    const QStringList fields = text.split(u';');
    BaseOffer offer;
    // The "!" may stand in any field, the address included.
    offer.downloadAllowed = text.contains(u'!');
    offer.address = fields.value(1).trimmed();
    offer.stamp = fields.value(2).trimmed();
    return offer;
}

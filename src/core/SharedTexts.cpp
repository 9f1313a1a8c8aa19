/*
 * Returns one shared copy for repeated texts, replacing a hash slot's text on a mismatch.
 */
#include "core/SharedTexts.h"

QString SharedTexts::take(QStringView text)
{
    size_t hash = size_t(text.size());
    for (const QChar c : text)
        hash = hash * 31 + c.unicode();
    QString& slot = m_slots[(hash ^ (hash >> 12)) % m_slots.size()];
    if (slot != text)
        slot = text.toString();
    return slot;
}

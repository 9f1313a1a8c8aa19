/*
 * Decides what each typed key becomes in each kind of input field. FilterTypedChar switches on the
 * field's kind and returns the character, a replacement for it, or nothing.
 * IsForbiddenInProfileName holds the character set that the profile name check in Folders also
 * uses.
 */
#include "core/KeyFilter.h"

#include <QString>

bool IsForbiddenInProfileName(QChar c)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\`|");
    return forbidden.contains(c);
}

std::optional<QChar> FilterTypedChar(KeyFilterKind kind, QChar typed)
{
    const bool digit = typed >= u'0' && typed <= u'9';
    // Code 8 is backspace, which lets deleting work in every field that accepts typing.
    const bool backspace = typed == QChar(8);
    switch (kind) {
    case KeyFilterKind::Decimal:
        if (typed == u'.')
            return QChar(u',');
        // Decimal differs from DecimalNoChange only by turning "." into ",".
        [[fallthrough]];
    case KeyFilterKind::DecimalNoChange:
        if (digit || backspace || typed == u',')
            return typed;
        return std::nullopt;
    case KeyFilterKind::SignedDecimal:
        if (typed == u'.')
            return QChar(u',');
        if (digit || backspace || typed == u',' || typed == u'-')
            return typed;
        return std::nullopt;
    case KeyFilterKind::SignedWhole:
        if (digit || backspace || typed == u'-')
            return typed;
        return std::nullopt;
    case KeyFilterKind::Whole:
    case KeyFilterKind::Period:
        if (digit || backspace)
            return typed;
        return std::nullopt;
    case KeyFilterKind::NoTyping:
        return std::nullopt;
    case KeyFilterKind::ProfileName:
        if (IsForbiddenInProfileName(typed) || typed == u';')
            return std::nullopt;
        return typed;
    case KeyFilterKind::StoredText:
        if (typed == u';')
            return std::nullopt;
        return typed;
    case KeyFilterKind::ProductName:
        // This is the profile set with the double quote allowed and ";" refused.
        if (QStringLiteral("*/:<>?\\`|;").contains(typed))
            return std::nullopt;
        return typed;
    }
    // Reached only for a value outside the listed kinds.
    return std::nullopt;
}

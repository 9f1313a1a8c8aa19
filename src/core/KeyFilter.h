#pragma once

#include <QChar>
#include <optional>

// What a key filter lets through as the user types. Backspace always passes
// where typing is allowed at all.
enum class KeyFilterKind {
    Decimal, // digits, ",", a typed "." becomes ","
    DecimalNoChange, // digits and ","
    SignedDecimal, // digits, "," and "-", a typed "." becomes ","
    SignedWhole, // digits and "-"
    Whole, // digits
    Period, // digits ("." and "," are swallowed)
    NoTyping, // nothing
    ProfileName, // everything but the characters a folder name cannot hold
    StoredText, // everything but ";", which would split a stored line
    ProductName, // everything but ";" and the characters a recipe file name cannot hold
};

// The character to insert for a typed character, or nothing when the key is swallowed.
std::optional<QChar> FilterTypedChar(KeyFilterKind kind, QChar typed);

// The ten characters a profile name can never hold.
bool IsForbiddenInProfileName(QChar c);

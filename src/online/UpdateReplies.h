#pragma once

#include <QString>
#include <optional>

// The build number this program carries; a version reply naming a higher one offers an update.
inline constexpr int ProgramBuild = 261;

// Whether a reply of the vendor's service says that it failed: it holds
// "Error" anywhere.
bool SaysError(const QString& reply);

// The answer to a version request: "!" and the newest build, then the fields
// below, separated by ";".
struct VersionReply
{
    // The build number, when the text after "!" is a whole number.
    std::optional<int> build;
    QString version;
    QString date;
    // The vendor's page for the new version.
    QString page;
    QString updater;
    QString program;
    // A short note of the vendor, and the link kept with it.
    QString message;
    QString link;

    // Nothing unless the text starts with "!".
    static std::optional<VersionReply> parse(const QString& text);
    // A newer build than this program's; a build that did not parse is none.
    bool offersNewerBuild() const { return build && *build > ProgramBuild; }
};

// The answer to a product-base request: "!" somewhere allows the download,
// the second field is the address of the base file, the third its date stamp.
struct BaseOffer
{
    bool downloadAllowed = false;
    QString address;
    QString stamp;

    static BaseOffer parse(const QString& text);
};

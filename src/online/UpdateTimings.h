#pragma once

#include "products/BaseLines.h"

// How long the update exchanges may take and how much they may bring; tests shorten them.
struct UpdateTimings
{
    // The version and product-base replies: a line of text each.
    int replyTimeoutMs = 30000;
    qint64 replyMaxBytes = 64 * 1024;
    // The new product base; it must stay readable by the loader.
    int downloadTimeoutMs = 300000;
    qint64 downloadMaxBytes = BaseReadLimit;
    // After a version request that failed, the next one goes out this much later.
    int retryMs = 180000;
};

#pragma once

#include "tulvia/components/logic/signals/Payload.h"

#include <optional>

/// What the clinic recommends, read from its service's reply.
struct Reply
{
    /// Takes the prices from the member `currency`. One broken record spoils the whole reply, since
    /// the rest would pass for the clinic's full advice; the reason goes to standard error.
    static std::optional<Reply> parse(const QString &json, const QString &currency);

    std::vector<ResultEntry> entries;
    QStringList indexes;
    bool usesDonatedEggs = false;
};

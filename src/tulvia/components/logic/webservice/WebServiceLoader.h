#pragma once

#include "platform/HttpLoader.h"
#include "tulvia/mediators/Mediator.h"

/// The client of the clinic's treatment service; it reports with ON_WEBSERVICE_UPDATE.
class WebServiceLoader : public Mediator
{
public:
    /// `baseUrl` runs up to and including the query key's equals sign.
    explicit WebServiceLoader(const QString &baseUrl);

    /// A request that fails is written to standard error and sends nothing further.
    void loadData(const QString &additionalURLParams = {});
    void abandon() { loader.abandon(); }

private:
    const QString baseUrl;
    HttpLoader loader;
};

/*
 * Turns the events of one HttpLoader into signals. A load first announces WEBSERVICE_LOADING, then
 * reports progress, and ends with the text in a WEBSERVICE_LOADED signal or with a warning in the
 * log.
 */
#include "tulvia/components/logic/webservice/WebServiceLoader.h"

#include "tulvia/components/logic/constants/Constants.h"

namespace {

constexpr qint64 LargestReply = 1024 * 1024;

} // namespace

WebServiceLoader::WebServiceLoader(const QString &baseUrl) : baseUrl(baseUrl), loader(LargestReply)
{
    // Behind the loading text, where nothing moves.
    delayedCall(*this, 0ms, [baseUrl] { HttpLoader::prepareFor(baseUrl); });

    loader.progressed.add(*this, [this](qint64 loaded, qint64 total) {
        // A fraction, not hundredths: 512 of 1024 gives 0.5. The casts avoid integer division,
        // which would give 0 until the end.
        sm.dispatchSignal(SignalsManager::ON_RESULTADO_LOADING,
                          {.percent = double(loaded) / double(total)});
    });
    loader.completed.add(*this, [this](const QString &text) {
        sm.dispatchSignal(SignalsManager::ON_WEBSERVICE_UPDATE,
                          {.state = Constants::WEBSERVICE_LOADED, .data = text});
    });
    loader.failed.add(*this, [](const QString &reason) {
        qWarning("The request to the clinic failed: %s", qPrintable(reason));
    });
}

void WebServiceLoader::loadData(const QString &additionalURLParams)
{
    // Sent before the request starts, so that it precedes any signal from the loader.
    sm.dispatchSignal(SignalsManager::ON_WEBSERVICE_UPDATE,
                      {.state = Constants::WEBSERVICE_LOADING});
    loader.load(baseUrl + additionalURLParams);
}

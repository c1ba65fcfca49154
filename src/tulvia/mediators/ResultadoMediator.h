#pragma once

#include "platform/FileLoader.h"
#include "tulvia/components/logic/webservice/WebServiceLoader.h"
#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/models/FormularioModel.h"
#include "tulvia/views/sections/ResultadoView.h"

/// Asks the clinic for treatments at every entry into the result section, and acts on its buttons.
class ResultadoMediator : public SectionMediator<ResultadoView>
{
public:
    explicit ResultadoMediator(ResultadoView &view);

    void onViewBeginLoad(const Payload &o) override;
    void onViewLoad(const Payload &) override;

private:
    void onButtonClicked(const Payload &o) override;
    void onWebServiceUpdate(const Payload &o);
    void loadImage(const QString &kind);

    const QString baseUrl;
    WebServiceLoader webServiceLoader{baseUrl};
    FormularioModel &formularioModel = FormularioModel::getInstance();
    QString lang;
    /// The answer code that the request under way, and the stored treatments, belong to.
    QString askedCode;
    QString currentImageID;
    FileLoader imageLoader;
};

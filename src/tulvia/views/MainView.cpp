/*
 * Creates twelve pairs of view and mediator, and once the assets have loaded lets a timer pass
 * that news to the mediators one by one. Two seconds after the last of them it announces that all
 * views are rendered and asks Navigator for the first section. From then on, signals tell it which
 * view to put into the holder and which to take out.
 */
#include "tulvia/views/MainView.h"

#include "platform/Stage.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/mediators/BackgroundMediator.h"
#include "tulvia/mediators/EdadMediator.h"
#include "tulvia/mediators/FormularioMediator.h"
#include "tulvia/mediators/HomeMediator.h"
#include "tulvia/mediators/InicioTestMediator.h"
#include "tulvia/mediators/IntentosMediator.h"
#include "tulvia/mediators/LanguageModuleMediator.h"
#include "tulvia/mediators/LanguageSelectorMediator.h"
#include "tulvia/mediators/RegistroMediator.h"
#include "tulvia/mediators/ResultadoMediator.h"
#include "tulvia/mediators/SignosInfertilidadMediator.h"
#include "tulvia/mediators/SigueIntentandoMediator.h"

MainView::MainView() : firstSectionToShow(Constants::LANGUAGE_SELECTOR)
{
    // The key listener waits for addedToStage, because it is attached to the stage itself.
    addedToStage.add(
        *this, [this] { stage()->keyPressed.add(*this, [this](int key) { myKeyDown(key); }); });
    init();
}

// Defined here because the header only declares Mediator, and unique_ptr needs the complete type
// to delete one.
MainView::~MainView() = default;

void MainView::addView(View &view)
{
    holder.addChild(view);
}

void MainView::removeView(View &view)
{
    holder.removeChild(view);
}

void MainView::init()
{
    using C = Constants;
    using D = Dimensions;

    // Before any mediator exists: all of them find a section's view already put in or taken out.
    sm.addCallback(SignalsManager::ON_ASSETS_COMPLETED, this, &MainView::onAssetsLoaded);
    sm.addCallback(SignalsManager::ON_VIEW_BEGIN_LOAD, this, &MainView::onViewLoad);
    sm.addCallback(SignalsManager::ON_VIEW_UNLOAD, this, &MainView::onViewUnLoad);

    // The background goes into this view and not into the holder, so the holder's offset and scale
    // do not touch it.
    setupViewMediator<BackgroundView, BackgroundMediator>(*this, C::BACKGROUND, C::NO_NAVIGABLE);

    addChild(holder);
    // The offset is worked out from the canvas's size on the screen, which the holder has only
    // after the scaling below.
    holder.setPosition({(D::w - D::canvasWidth) / 2.0, (D::h - D::canvasHeight) / 2.0});
    if (D::needsCorrelation)
        holder.setScale(qreal(D::canvasWidth) / D::DesignWidth);

    // This is the sections' order and also the order in which they hear a press. The form must
    // come before the result screen, or the latter's "arrowLeft" would move the form as well.
    setupViewMediator<LanguageModuleView, LanguageModuleMediator>(holder, C::LANGUAGE_MODULE,
                                                                  C::NO_NAVIGABLE);
    setupViewMediator<LanguageSelectorView, LanguageSelectorMediator>(holder, C::LANGUAGE_SELECTOR,
                                                                      C::NAVIGABLE);
    setupViewMediator<HomeView, HomeMediator>(holder, C::HOME, C::NAVIGABLE);
    setupViewMediator<EdadView, EdadMediator>(holder, C::EDAD, C::NAVIGABLE);
    setupViewMediator<IntentosView, IntentosMediator>(holder, C::INTENTOS, C::NAVIGABLE);
    setupViewMediator<SigueIntentandoView, SigueIntentandoMediator>(holder, C::SIGUE_INTENTANDO,
                                                                    C::NAVIGABLE);
    setupViewMediator<SignosInfertilidadView, SignosInfertilidadMediator>(
        holder, C::SIGNOS_INFERTILIDAD, C::NAVIGABLE);
    setupViewMediator<InicioTestView, InicioTestMediator>(holder, C::INICIO_TEST, C::NAVIGABLE);
    setupViewMediator<FormularioView, FormularioMediator>(holder, C::FORMULARIO, C::NAVIGABLE);
    setupViewMediator<ResultadoView, ResultadoMediator>(holder, C::RESULTADO, C::NAVIGABLE);
    setupViewMediator<RegistroView, RegistroMediator>(holder, C::REGISTRO, C::NAVIGABLE);

    totalViews = int(mediators_array.size());
}

// Builds one pair and keeps it. The view comes first because its mediator takes a reference to it.
// The vectors hold pointers, so the references given out here stay valid while the vectors grow,
// and the mediators, declared after the views, are destroyed before them.
template <class ViewClass, class MediatorClass>
void MainView::setupViewMediator(DisplayObject &holder, const QString &SECTION_ID,
                                 const QString &features)
{
    auto view = std::make_unique<ViewClass>();
    view->name = SECTION_ID;
    auto mediator = std::make_unique<MediatorClass>(*view);

    // A view that takes no part in navigation gets its parent at once. The others have none until
    // ON_VIEW_BEGIN_LOAD brings them in.
    if (features == Constants::NO_NAVIGABLE) {
        holder.addChild(*view);
        noNavigableViews.insert(SECTION_ID, view.get());
    } else {
        Navigator::getInstance().add(*mediator, SECTION_ID, features);
    }
    views.push_back(std::move(view));
    mediators_array.push_back(std::move(mediator));
}

void MainView::onAssetsLoaded(const Payload &)
{
    temporizadorMediators.start();
}

void MainView::attachStageLoop()
{
    // One mediator per tick, in the order of creation, spreads the work over time. With twelve of
    // them and ticks of 100 ms, the last comes after 1.2 s at the earliest, and startApp 2 s
    // later.
    mediators_array.at(loadedViews)->onAssetsLoaded({});
    if (++loadedViews == totalViews) {
        // Without the stop, the next tick would read past the end of mediators_array.
        temporizadorMediators.stop();
        delayedCall(*this, 2s, [this] { startApp(); });
    }
}

void MainView::startApp()
{
    sm.dispatchSignal(SignalsManager::ON_ALL_VIEWS_RENDERED);
    Navigator::getInstance().setView(firstSectionToShow, Constants::TRANSITION_DYNAMIC);
}

void MainView::onViewLoad(const Payload &o)
{
    addView(*o.view);
    // The language flag is added again after the section, so that the new screen does not cover
    // it.
    addView(*noNavigableViews.value(Constants::LANGUAGE_MODULE));
}

void MainView::onViewUnLoad(const Payload &o)
{
    // The view only leaves the holder. It stays in `views` and can be shown again.
    removeView(*o.view);
}

void MainView::myKeyDown(int key)
{
    if (key == Qt::Key_E)
        sm.dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_PETITION, {.lang = "en"});
    else if (key == Qt::Key_C)
        sm.dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_PETITION, {.lang = "es"});
}

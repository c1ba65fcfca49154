/*
 * Keeps one Signal for each registered name and hands every payload to the listeners of its name.
 * The constructor registers the whole list of names before it starts a repeating 50 ms timer,
 * whose ticks go out through the same dispatchSignal as any other event. The list is closed after
 * that, because addSignal is private and called only from the constructor.
 */
#include "tulvia/components/logic/signals/SignalsManager.h"

// Defined only in this source file, so no other code can build the argument that the public
// constructor asks for.
struct SignalsManager::SingletonEnforcer
{};

// The count rises before it is sent, so the first tick carries 1, and about twenty follow each
// second.
SignalsManager::SignalsManager(SingletonEnforcer)
    : globalTimer(50ms, Timer::Repeating,
                  [this] { dispatchSignal(ON_GLOBAL_TIMER, {.tick = ++ticks}); })
{
    const auto names = {
        ON_GLOBAL_TIMER,
        ON_LOADING,
        ON_ASSETS_COMPLETED,
        ON_PREASSETS_COMPLETED,
        ON_INITIAL_LOADING_FINISHED,
        ON_BUTTON_CLICKED,
        ON_NAVIGATION_REQUESTED,
        ON_SOUND_TRIGGEDED,
        ON_VIEW_RENDERED,
        ON_ALL_VIEWS_RENDERED,
        ON_VIEW_BEGIN_LOAD,
        ON_VIEW_LOAD,
        ON_VIEW_BEGIN_UNLOAD,
        ON_VIEW_UNLOAD,
        ON_HOME_SHOW_FINISHED,
        ON_SOUND_SETTED,
        ON_SOUND_SET_VOLUME,
        ON_TRACKER_MOVED,
        ON_TRACKER_UPDATED,
        ON_PAGESMENU_SETUP,
        ON_PAGES_UPDATE,
        ON_SELECTION_UPDATE,
        ON_RESPUESTA_UPDATE,
        ON_WEBSERVICE_UPDATE,
        ON_RESET_FORM,
        ON_BOCADILLO_UDATE,
        ON_PASO_FORM_UDATE,
        ON_PASO_DENIED,
        ON_UPDATE_RESULTS,
        ON_RESULTADO_VIEW_SHOW,
        ON_RESULTADO_VIEW_HIDE,
        ON_RESULTADO_LOADING,
        ON_PAGES_FINISHED,
        ON_SIGUE_INTENTANDO_UPDATE,
        ON_NEW_LANGUAGE_PETITION,
        ON_NEW_LANGUAGE_READY,
    };
    for (const auto name : names)
        addSignal(name);
    globalTimer.start();
}

SignalsManager &SignalsManager::getInstance()
{
    if (!_instance)
        _instance = new SignalsManager(SingletonEnforcer{});
    return *_instance;
}

void SignalsManager::dispatchSignal(const QString &id, const Payload &obj) const
{
    if (const auto found = signalsDictionary.find(id); found != signalsDictionary.end())
        found->second.dispatch(obj);
}

Subscription SignalsManager::addCallback(const QString &id, const Owner &owner,
                                         Signal<Payload>::Callback callback)
{
    // An unknown name gives an empty subscription here, where at() alone would throw.
    if (!signalsDictionary.contains(id))
        return {};
    return signalsDictionary.at(id).add(owner, std::move(callback));
}

void SignalsManager::removeCallback(const QString &id, const Subscription &callback)
{
    if (signalsDictionary.contains(id))
        signalsDictionary.at(id).remove(callback);
}

void SignalsManager::addSignal(const QString &id)
{
    // For a name that is already there, try_emplace changes nothing, so its listeners would stay.
    signalsDictionary.try_emplace(id);
}

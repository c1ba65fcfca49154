/*
 * Declares a process-wide bus that maps names to signals carrying a Payload. Callers reach it
 * through getInstance, subscribe with one of the two addCallback forms and send with
 * dispatchSignal. The public constants are the names to pass, and the private map holds the
 * matching signals. A timer inside the object sends ON_GLOBAL_TIMER by itself, so listeners can do
 * periodic work without timers of their own.
 */
#pragma once

#include "platform/Timer.h"
#include "tulvia/components/logic/signals/Payload.h"

#include <map>

/// The signal bus: the one channel by which the app's objects tell each other what happened.
///
/// Listeners run in the order in which they subscribed, and a nested dispatch ends before the outer
/// one goes on. A name that is not registered is ignored.
class SignalsManager
{
    // Private and left incomplete here: it keeps the constructor, though public, for getInstance
    // alone.
    struct SingletonEnforcer;

public:
    // A new constant must also go into the list in the constructor. Otherwise dispatching it
    // reaches nobody and addCallback returns an empty subscription, both without a message.
    static constexpr QLatin1StringView ON_GLOBAL_TIMER{"ON_GLOBAL_TIMER"};
    static constexpr QLatin1StringView ON_LOADING{"ON_LOADING"};
    static constexpr QLatin1StringView ON_ASSETS_COMPLETED{"ON_ASSETS_COMPLETED"};
    static constexpr QLatin1StringView ON_PREASSETS_COMPLETED{"ON_PREASSETS_COMPLETED"};
    static constexpr QLatin1StringView ON_INITIAL_LOADING_FINISHED{"ON_INITIAL_LOADING_FINISHED"};
    static constexpr QLatin1StringView ON_BUTTON_CLICKED{"ON_BUTTON_CLICKED"};
    static constexpr QLatin1StringView ON_NAVIGATION_REQUESTED{"ON_NAVIGATION_REQUESTED"};
    static constexpr QLatin1StringView ON_SOUND_TRIGGEDED{"ON_SOUND_TRIGGEDED"};
    static constexpr QLatin1StringView ON_VIEW_RENDERED{"ON_VIEW_RENDERED"};
    static constexpr QLatin1StringView ON_ALL_VIEWS_RENDERED{"ON_ALL_VIEWS_RENDERED"};
    static constexpr QLatin1StringView ON_VIEW_BEGIN_LOAD{"ON_VIEW_BEGIN_LOAD"};
    static constexpr QLatin1StringView ON_VIEW_LOAD{"ON_VIEW_LOAD"};
    static constexpr QLatin1StringView ON_VIEW_BEGIN_UNLOAD{"ON_VIEW_BEGIN_UNLOAD"};
    static constexpr QLatin1StringView ON_VIEW_UNLOAD{"ON_VIEW_UNLOAD"};
    static constexpr QLatin1StringView ON_HOME_SHOW_FINISHED{"ON_HOME_SHOW_FINISHED"};
    static constexpr QLatin1StringView ON_SOUND_SETTED{"ON_SOUND_SETTED"};
    static constexpr QLatin1StringView ON_SOUND_SET_VOLUME{"ON_SOUND_SET_VOLUME"};
    static constexpr QLatin1StringView ON_TRACKER_MOVED{"ON_TRACKER_MOVED"};
    static constexpr QLatin1StringView ON_TRACKER_UPDATED{"ON_TRACKER_UPDATED"};
    static constexpr QLatin1StringView ON_PAGESMENU_SETUP{"ON_PAGESMENU_SETUP"};
    static constexpr QLatin1StringView ON_PAGES_UPDATE{"ON_PAGES_UPDATE"};
    static constexpr QLatin1StringView ON_SELECTION_UPDATE{"ON_SELECTION_UPDATE"};
    static constexpr QLatin1StringView ON_RESPUESTA_UPDATE{"ON_RESPUESTA_UPDATE"};
    static constexpr QLatin1StringView ON_WEBSERVICE_UPDATE{"ON_WEBSERVICE_UPDATE"};
    static constexpr QLatin1StringView ON_RESET_FORM{"ON_RESET_FORM"};
    static constexpr QLatin1StringView ON_BOCADILLO_UDATE{"ON_BOCADILLO_UDATE"};
    static constexpr QLatin1StringView ON_PASO_FORM_UDATE{"ON_PASO_FORM_UDATE"};
    static constexpr QLatin1StringView ON_PASO_DENIED{"ON_PASO_DENIED"};
    static constexpr QLatin1StringView ON_UPDATE_RESULTS{"ON_UPDATE_RESULTS"};
    static constexpr QLatin1StringView ON_RESULTADO_VIEW_SHOW{"ON_RESULTADO_VIEW_SHOW"};
    static constexpr QLatin1StringView ON_RESULTADO_VIEW_HIDE{"ON_RESULTADO_VIEW_HIDE"};
    static constexpr QLatin1StringView ON_RESULTADO_LOADING{"ON_RESULTADO_LOADING"};
    static constexpr QLatin1StringView ON_PAGES_FINISHED{"ON_PAGES_FINISHED"};
    static constexpr QLatin1StringView ON_SIGUE_INTENTANDO_UPDATE{"ON_SIGUE_INTENTANDO_UPDATE"};
    static constexpr QLatin1StringView ON_NEW_LANGUAGE_PETITION{"ON_NEW_LANGUAGE_PETITION"};
    static constexpr QLatin1StringView ON_NEW_LANGUAGE_READY{"ON_NEW_LANGUAGE_READY"};

    explicit SignalsManager(SingletonEnforcer);
    // Builds the object on the first call, which also starts the timer.
    static SignalsManager &getInstance();

    // Without a payload, listeners receive a default-built one. It is const because sending leaves
    // the map of signals as it is.
    void dispatchSignal(const QString &id, const Payload &obj = {}) const;

    /// The subscription ends with `owner`.
    Subscription addCallback(const QString &id, const Owner &owner,
                             Signal<Payload>::Callback callback);

    // The object is both the receiver and the owner, so the bound raw pointer is not called once
    // the subscription has ended with it. T is deduced from both arguments and must agree, so a
    // method inherited from a base class does not fit a pointer to the derived class.
    template <std::derived_from<Owner> T>
    Subscription addCallback(const QString &id, T *owner, void (T::*method)(const Payload &))
    {
        return addCallback(id, *owner, std::bind_front(method, owner));
    }

    void removeCallback(const QString &id, const Subscription &callback);

private:
    void addSignal(const QString &id);

    // Being inline, it needs no definition in the source file.
    static inline SignalsManager *_instance = nullptr;
    // Filled by the constructor only; the set of keys stays fixed afterwards.
    std::map<QString, Signal<Payload>> signalsDictionary;
    int ticks = 0;
    // Declared last, so it is built after the map and the tick count that its callback uses, and
    // destroyed before them.
    Timer globalTimer;
};

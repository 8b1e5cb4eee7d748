#pragma once
// The feature handlers of received replies, one entry per handler that the
// routing table names. Owners fill it through the generated adapters of
// Tervalo/Messages/Routes/<Owner>Routes.h, which hand each reply over as the
// class of its number, never as MsgBase:
//
//     bool HeroNet::ProcessMsg(Msg_S_C_AckAddHero& reply);
//     HeroNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), *this);
//
// An entry holds its owner by reference, so the owner takes its entries out
// (<Owner>Routes::Unregister) before it goes. Main thread only.

#include <array>
#include <functional>

#include "Tervalo/Messages/JasonMsgRoutes.h"

class MsgBase;

class JasonMsgHandlers {
public:
    // An adapter bound to its owner: the reply and the route's argument ("" for none).
    using Entry = std::function<bool(MsgBase& msg, const char* argument)>;

    // The first entry of a handler is kept: false, changing nothing, when the
    // handler has one already (or is Ignore, or the entry is empty).
    bool Set(JasonMsgHandler handler, Entry entry);
    void Clear(JasonMsgHandler handler);
    bool Has(JasonMsgHandler handler) const;
    // The entry's result; false, logged as not handled, for a handler without one.
    bool Call(JasonMsgHandler handler, MsgBase& msg, const char* argument) const;

    // What an adapter does with a reply that is not of its route's class:
    // logged with the number and both classes, and refused (false).
    static bool Refuse(const MsgBase& msg, const char* routedClass);
    // What a handler's entry does with a number not routed to it.
    static bool Unrouted(const MsgBase& msg, JasonMsgHandler handler);

private:
    std::array<Entry, kJasonMsgHandlerCount> m_entries;
};

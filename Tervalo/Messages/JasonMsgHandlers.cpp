/*
 * Keeps one callable per handler in an array and runs it when a reply is routed to that handler.
 * Owners fill and empty the places with Set and Clear; Call returns the entry's own result. Every
 * failing path ends in a log line and false, so the caller needs no exception handling for an
 * empty place.
 */
#include "Tervalo/Messages/JasonMsgHandlers.h"

#include <string>
#include <utility>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgBase.h"

namespace {

// The enum value is the array position, so it must stay below kJasonMsgHandlerCount.
std::size_t Index(JasonMsgHandler handler) { return static_cast<std::size_t>(handler); }

}  // namespace

bool JasonMsgHandlers::Set(JasonMsgHandler handler, Entry entry) {
    if (handler == JasonMsgHandler::Ignore || !entry || Has(handler)) return false;
    m_entries[Index(handler)] = std::move(entry);
    return true;
}

// Afterwards Has is false and Set accepts a new entry for this handler.
void JasonMsgHandlers::Clear(JasonMsgHandler handler) { m_entries[Index(handler)] = nullptr; }

bool JasonMsgHandlers::Has(JasonMsgHandler handler) const { return static_cast<bool>(m_entries[Index(handler)]); }

bool JasonMsgHandlers::Call(JasonMsgHandler handler, MsgBase& msg, const char* argument) const {
    const Entry& entry = m_entries[Index(handler)];
    if (!entry) {
        DebugCustom::LogWarning(std::string("JasonMsgProcess: no handler installed for ") +
                                JasonMsgRoutes::HandlerName(handler) + " (reply " +
                                std::to_string(msg.m_sMsgHead.m_stMsgType) + ")");
        return false;
    }
    // The entry runs from its place in the array, so it must not clear its own handler while
    // running.
    return entry(msg, argument);
}

bool JasonMsgHandlers::Refuse(const MsgBase& msg, const char* routedClass) {
    DebugCustom::LogError("JasonMsgProcess: reply " + std::to_string(msg.m_sMsgHead.m_stMsgType) + " is a " +
                          msg.GetClassName() + ", not its route's " + routedClass + "; refused");
    return false;
}

bool JasonMsgHandlers::Unrouted(const MsgBase& msg, JasonMsgHandler handler) {
    DebugCustom::LogError("JasonMsgProcess: reply " + std::to_string(msg.m_sMsgHead.m_stMsgType) +
                          " is not routed to " + JasonMsgRoutes::HandlerName(handler) + "; refused");
    return false;
}

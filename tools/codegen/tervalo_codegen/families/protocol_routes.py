"""Part of the protocol family: the typed adapters of the routing table.

For every owner that `route=Owner.Handler` names, one header
Tervalo/Messages/Routes/<Owner>Routes.h holds one adapter per route: it casts
the received reply once, checked, to the class of its number, and calls
`bool Owner::Handler(Class& reply)` (with the route's argument as a second
parameter where the description gives routearg=). The owner registers its
handlers in one place, `<Owner>Routes::Register(handlers, *this)`, into the
router's table (JasonMsgHandlers) and takes them out again with
`<Owner>Routes::Unregister(handlers)`.

Test support: tests/Tervalo/Messages/JasonMsgEveryRoute.h registers one
owner for every handler of the table.
"""

from __future__ import annotations

from typing import Dict, List

from ..output import BANNER, cpp_string

ROUTES_DIR = "Tervalo/Messages/Routes"
EVERY_ROUTE_HEADER = "tests/Tervalo/Messages/JasonMsgEveryRoute.h"


def enumerator(handler: str) -> str:
    return "JasonMsgHandler::" + handler.replace(".", "_")


def by_owner(model) -> Dict[str, Dict[str, List]]:
    """Owner -> handler name -> its routed messages, by number."""
    owners: Dict[str, Dict[str, List]] = {}
    for m in model.by_number.values():
        if not m.route or m.route == "ignore":
            continue
        owner, handler = m.route.split(".")
        owners.setdefault(owner, {}).setdefault(handler, []).append(m)
    return {o: dict(sorted(h.items())) for o, h in sorted(owners.items())}


def header_path(owner: str) -> str:
    return f"{ROUTES_DIR}/{owner}Routes.h"


def adapter(owner: str, handler: str, m) -> str:
    """One route: the checked cast and the call of the typed handler."""
    arg = "const char* argument" if m.route_arg else "const char*"
    call = f"owner.{handler}(*reply, argument)" if m.route_arg else f"owner.{handler}(*reply)"
    return (f"    // {m.number} {m.name} to {owner}.{handler}.\n"
            f"    template <class Owner>\n"
            f"    static bool Route{m.number}(Owner& owner, MsgBase& msg, {arg}) {{\n"
            f"        auto* reply = dynamic_cast<{m.name}*>(&msg);\n"
            f"        if (reply == nullptr) return JasonMsgHandlers::Refuse(msg, {cpp_string(m.name)});\n"
            f"        return {call};\n"
            f"    }}\n")


def registration(owner: str, handler: str, msgs: List) -> str:
    e = enumerator(f"{owner}.{handler}")
    listed = ", ".join(f"{m.number} {m.name}" for m in msgs)
    lines = [f"    // {owner}.{handler}: {listed}.\n",
             "    template <class Owner>\n",
             f"    static bool Register{handler}(JasonMsgHandlers& handlers, Owner& owner) {{\n",
             f"        constexpr JasonMsgHandler kHandler = {e};\n",
             "        return handlers.Set(kHandler, [&owner](MsgBase& msg, const char* argument) {\n",
             "            switch (msg.m_sMsgHead.m_stMsgType) {\n"]
    for m in msgs:
        lines.append(f"            case {m.number}: return Route{m.number}(owner, msg, argument);\n")
    lines.append("            default: return JasonMsgHandlers::Unrouted(msg, kHandler);\n"
                 "            }\n        });\n    }\n")
    return "".join(lines)


def owner_header(owner: str, handlers: Dict[str, List]) -> str:
    msgs = [m for ms in handlers.values() for m in ms]
    src = sorted({m.entry.filename for m in msgs})
    text = [BANNER.format(source=", ".join(src)), "#pragma once\n\n",
            "#include \"Tervalo/Messages/JasonMsgHandlers.h\"\n"]
    text += [f"#include \"{h}\"\n" for h in sorted({m.header for m in msgs})]
    text.append(f"\n// The replies the routing table sends to {owner}, each handed to its handler as\n"
                "// the class of its number. The owner registers them in one place\n"
                f"// ({owner}Routes::Register(handlers, *this)) and takes them out with\n"
                "// Unregister before it goes.\n"
                f"struct {owner}Routes {{\n"
                "    // Every handler of the owner; false when one of them already had an entry.\n"
                "    template <class Owner>\n"
                "    static bool Register(JasonMsgHandlers& handlers, Owner& owner) {\n"
                "        bool all = true;\n")
    for h in handlers:
        text.append(f"        all = Register{h}(handlers, owner) && all;\n")
    text.append("        return all;\n    }\n\n    static void Unregister(JasonMsgHandlers& handlers) {\n")
    for h in handlers:
        text.append(f"        handlers.Clear({enumerator(owner + '.' + h)});\n")
    text.append("    }\n")
    for h, ms in handlers.items():
        text.append("\n" + registration(owner, h, ms))
    for h, ms in handlers.items():
        for m in ms:
            text.append("\n" + adapter(owner, h, m))
    text.append("};\n")
    return "".join(text)


def every_route_header(owners: Dict[str, Dict[str, List]]) -> str:
    src = sorted({m.entry.filename for hs in owners.values() for ms in hs.values() for m in ms})
    text = [BANNER.format(source=", ".join(src)), "#pragma once\n\n#include <functional>\n\n",
            "#include \"Tervalo/Messages/JasonMsgHandlers.h\"\n"]
    text += [f"#include \"{header_path(o)}\"\n" for o in owners]
    members = sorted({(h, bool(m.route_arg)) for hs in owners.values() for h, ms in hs.items() for m in ms})
    text.append("\nnamespace msgtest {\n\n"
                "// An owner of every handler: each reply goes to take with the name of the\n"
                "// handler member it came through and the number of the class it came as.\n"
                "struct EveryRouteOwner {\n"
                "    std::function<bool(const char* handler, int classNumber, MsgBase& reply)> take;\n")
    for h, arg in members:
        params = f"T& reply, const char* /*argument*/" if arg else "T& reply"
        text.append(f"    template <class T>\n    bool {h}({params}) {{ return take({cpp_string(h)}, T::kMsgType, reply); }}\n")
    text.append("};\n\n"
                "// Registers one owner for every handler of the routing table (it has a member\n"
                "// of each handler's name for each class routed to it); false when a handler\n"
                "// already had an entry, which stays.\n"
                "template <class Owner>\ninline bool RegisterEveryRoute(JasonMsgHandlers& handlers, Owner& owner) {\n"
                "    bool all = true;\n")
    for o in owners:
        text.append(f"    all = {o}Routes::Register(handlers, owner) && all;\n")
    text.append("    return all;\n}\n\n}  // namespace msgtest\n")
    return "".join(text)


def emit(model, out) -> None:
    owners = by_owner(model)
    for owner, handlers in owners.items():
        out.add(header_path(owner), owner_header(owner, handlers))
    out.add(EVERY_ROUTE_HEADER, every_route_header(owners))

"""Reads C++ sources for the definition check: the classes a file declares
(with their namespaces and enclosing classes) and the member bodies it
defines outside its class (functions, constructors, destructors, operators,
static data).

The reading is a token scan, not a parser: comments, string and character
literals (raw ones too) and preprocessor lines are dropped, and every brace
that opens no namespace or class (a function body, an initializer, an enum,
a lambda) is skipped whole, so a name inside one is never taken for a
declaration. At namespace scope a declaration's declarator is the first
qualified name before its top-level `=` that a parameter list follows (a
function), or one that `=`, `{`, `[` or `;` follows (static data).
"""

import re

TOKEN = re.compile(r"""
    (?P<space>[ \t\r\f\v]+)
  | (?P<newline>\n)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|[uUL])?R"(?P<delim>[^()\\\s"]{0,16})\()
  | (?P<string>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|[uUL])?'(?:\\.|[^'\\\n])*')
  | (?P<number>\.?\d(?:[eEpP][+-]|['\w.])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<scope>::)
  | (?P<arrow>->)
  | (?P<ellipsis>\.\.\.)
  | (?P<punct>.)
""", re.VERBOSE | re.DOTALL)

# Names followed by a parenthesis that are no declarator.
NOT_DECLARATORS = {"decltype", "alignas", "alignof", "sizeof", "noexcept", "static_assert", "requires",
                   "__attribute__", "__declspec", "typeid"}
CLASS_KEYS = ("class", "struct", "union")
# Statements at namespace scope that declare no member.
NOT_DEFINITIONS = {"using", "typedef", "static_assert", "friend", "namespace", "enum"}


class Token:
    __slots__ = ("text", "line")

    def __init__(self, text, line):
        self.text = text
        self.line = line

    def __repr__(self):
        return f"{self.text}@{self.line}"


def tokens(text):
    """The tokens of a source text with their lines; a literal is one token
    ("" for a string, '' for a character), and comments and preprocessor
    lines give none."""
    out = []
    line = 1
    pos = 0
    line_start = True  # only blanks since the line began
    n = len(text)
    while pos < n:
        if line_start and text[pos] == "#":
            # A directive runs to the end of its line and its continuations
            # (a comment it opens may run on).
            end = pos
            while True:
                nl = text.find("\n", end)
                if nl < 0:
                    end = n
                    break
                opened = text.rfind("/*", pos, nl)
                if opened >= 0 and text.find("*/", opened, nl) < 0:
                    close = text.find("*/", nl)
                    end = n if close < 0 else close + 2
                    continue
                if text[nl - 1] == "\\":
                    end = nl + 1
                    continue
                end = nl
                break
            line += text.count("\n", pos, end)
            pos = end
            continue
        m = TOKEN.match(text, pos)
        kind = m.lastgroup
        if kind == "raw":
            close = text.find(")" + m.group("delim") + '"', m.end())
            end = n if close < 0 else close + len(m.group("delim")) + 2
            out.append(Token('""', line))
            line += text.count("\n", pos, end)
            pos = end
            line_start = False
            continue
        piece = m.group()
        if kind == "newline":
            line += 1
            line_start = True
        elif kind == "space":
            pass
        elif kind == "comment":
            line += piece.count("\n")
        else:
            line_start = False
            if kind == "string":
                out.append(Token('""', line))
            elif kind == "char":
                out.append(Token("''", line))
            else:
                out.append(Token(piece, line))
        pos = m.end()
    return out


def is_ident(text):
    return text[:1].isalpha() or text[:1] == "_"


class Definition:
    __slots__ = ("scope", "qualifier", "member", "line")

    def __init__(self, scope, qualifier, member, line):
        self.scope = scope            # the enclosing namespaces, outermost first
        self.qualifier = qualifier    # the class path written before the member
        self.member = member
        self.line = line

    def written(self):
        return "::".join(self.qualifier + [self.member])


class Reading:
    """What one file declares and defines."""

    def __init__(self):
        self.classes = []      # (qualified name, line)
        self.definitions = []  # Definition
        self.usings = []       # namespaces of `using namespace` at namespace scope


def skip_balanced(toks, i, open_text, close_text):
    """The index after the token that closes the one at i."""
    depth = 0
    n = len(toks)
    while i < n:
        t = toks[i].text
        if t == open_text:
            depth += 1
        elif t == close_text:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return n


def skip_angles(stmt, i):
    """The index after the `>` that closes the `<` at i, counting the
    parentheses inside; None when the statement ends first."""
    depth = 0
    paren = 0
    while i < len(stmt):
        t = stmt[i].text
        if t in "([":
            paren += 1
        elif t in ")]":
            paren -= 1
        elif paren == 0 and t == "<":
            depth += 1
        elif paren == 0 and t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif paren == 0 and t in (";", "{", "}"):
            return None
        i += 1
    return None


def qualified_name(stmt, i):
    """The qualified name starting at i: (components, index after it), the
    template arguments of a qualifying class dropped; a last component may be
    `~Name` or `operator...`. None when no name starts there."""
    parts = []
    n = len(stmt)
    if i < n and stmt[i].text == "::":
        i += 1
    while i < n:
        t = stmt[i].text
        if t == "~" and i + 1 < n and is_ident(stmt[i + 1].text):
            parts.append("~" + stmt[i + 1].text)
            return parts, i + 2
        if t == "operator":
            j = i + 1
            if j + 1 < n and stmt[j].text == "(" and stmt[j + 1].text == ")":
                return parts + ["operator()"], j + 2
            symbol = []
            while j < n and stmt[j].text != "(":
                symbol.append(stmt[j].text)
                j += 1
            joined = "".join(symbol) if not any(map(is_ident, symbol)) else " " + " ".join(symbol)
            return parts + ["operator" + joined], j
        if not is_ident(t):
            return (parts, i) if parts else None
        parts.append(t)
        j = i + 1
        if j < n and stmt[j].text == "<":
            after = skip_angles(stmt, j)
            if after is not None and after < n and stmt[after].text == "::":
                j = after
        if j < n and stmt[j].text == "::":
            i = j + 1
            continue
        return parts, i + 1
    return (parts, i) if parts else None


def declarator(stmt):
    """The name a statement declares: (components, kind, index after the
    name) with kind "function" (a parameter list follows it) or "data" (a
    qualified name that `=`, `{`, `[` or the statement's end follows), or
    None. A qualified function is taken before an unqualified one (a macro's
    call before a definition is no declarator)."""
    paren = 0
    angle = 0
    i = 0
    n = len(stmt)
    data = None
    plain = None
    while i < n:
        t = stmt[i].text
        if t in ("(", "["):
            if t == "[" and i + 1 < n and stmt[i + 1].text == "[":
                i = skip_balanced(stmt, i, "[", "]")
                continue
            paren += 1
        elif t in (")", "]"):
            paren -= 1
        elif paren == 0 and t == "<" and i > 0 and is_ident(stmt[i - 1].text):
            angle += 1
        elif paren == 0 and t == ">" and angle > 0:
            angle -= 1
        elif paren == 0 and angle == 0 and t == "=":
            break
        elif paren == 0 and angle == 0 and (is_ident(t) or t == "::") and t not in NOT_DECLARATORS:
            found = qualified_name(stmt, i)
            if found:
                parts, after = found
                follow = stmt[after].text if after < n else ";"
                if follow == "(" and len(parts) > 1:
                    return parts, "function", after
                if follow == "(" and plain is None:
                    plain = (parts, "function", after)
                elif follow in ("=", "{}", "[", ";") and len(parts) > 1 and data is None:
                    data = (parts, "data", after)
                # the name's own tokens are passed whole (its template arguments too)
                i = max(after, i + 1)
                continue
        i += 1
    return data or plain


def initializers_open(stmt, after_name):
    """Whether a function statement stands inside a constructor's
    initializer list whose next item waits for its `{...}`: the statement
    holds `) :` after the parameters and ends with a name."""
    i = skip_balanced(stmt, after_name, "(", ")")
    for j in range(i, len(stmt)):
        if stmt[j].text == ":":
            last = stmt[-1].text
            return is_ident(last) or last == ">"
    return False


def namespace_head(stmt):
    """The namespace components a statement opens (an empty list for an
    anonymous one), or None when it opens no namespace."""
    words = [t.text for t in stmt]
    if words[:1] == ["inline"]:
        words = words[1:]
    if words[:1] != ["namespace"]:
        return None
    return [w for w in words[1:] if w != "::" and is_ident(w)]


def class_head(stmt):
    """The name of the class a statement's `{` opens (its components; an
    empty list for an anonymous one), or None when the brace opens no class."""
    i = 0
    n = len(stmt)
    while i < n and stmt[i].text == "template" and i + 1 < n and stmt[i + 1].text == "<":
        after = skip_angles(stmt, i + 1)
        if after is None:
            return None
        i = after
    if i < n and stmt[i].text == "typedef":
        i += 1
    if i >= n or stmt[i].text not in CLASS_KEYS:
        return None
    i += 1
    name = []
    while i < n:
        t = stmt[i].text
        if t == "[" and i + 1 < n and stmt[i + 1].text == "[":
            i = skip_balanced(stmt, i, "[", "]")
        elif t == "alignas":
            i = skip_balanced(stmt, i + 1, "(", ")")
        elif t in ("final", ":") or t == "<" and name:
            break
        elif is_ident(t) or t == "::":
            found = qualified_name(stmt, i)
            if not found:
                return None
            name, i = found
            # a macro before the name (an export mark) gives way to the name
        else:
            return None
    if i < n and stmt[i].text == "<":
        i = skip_angles(stmt, i)
        if i is None:
            return None
    if i < n and stmt[i].text == "final":
        i += 1
    if i < n and stmt[i].text != ":":
        return None
    return name


ACCESS = ("public", "protected", "private")


def read(text):
    """The classes a source text declares and the members it defines out of
    their classes."""
    toks = tokens(text)
    reading = Reading()
    # Scopes: ("namespace", components) | ("class", components); an anonymous
    # namespace (no components) adds nothing to the names inside it.
    scopes = []
    stmt = []
    done = False  # the statement's declarator is already taken
    i = 0
    n = len(toks)

    def namespaces():
        return [c for kind, parts in scopes if kind == "namespace" for c in parts]

    def at_namespace_scope():
        return all(kind != "class" for kind, _ in scopes)

    def take(found):
        if not found or len(found[0]) < 2 or not at_namespace_scope():
            return
        first = stmt[0].text
        if first in NOT_DEFINITIONS or first in ("template", "extern") and stmt[1].text in CLASS_KEYS:
            return  # no definition, or an explicit instantiation
        parts, _, after = found
        reading.definitions.append(Definition(namespaces(), parts[:-1], parts[-1], stmt[after - 1].line))

    def placeholder():
        stmt.append(Token("{}", toks[i - 1].line))

    while i < n:
        t = toks[i].text
        if t == "(":
            # a parameter list or a call, whole, its braces as one token each
            depth = 0
            while i < n:
                u = toks[i].text
                if u == "{":
                    i = skip_balanced(toks, i, "{", "}")
                    placeholder()
                    continue
                stmt.append(toks[i])
                i += 1
                depth += (u == "(") - (u == ")")
                if depth == 0:
                    break
            continue
        if t == "{":
            space = namespace_head(stmt) if stmt else None
            cls = class_head(stmt) if stmt else None
            if space is not None:
                scopes.append(("namespace", space))
                stmt, done = [], False
                i += 1
            elif [s.text for s in stmt[:2]] == ["extern", '""']:
                scopes.append(("namespace", []))
                stmt, done = [], False
                i += 1
            elif cls is not None:
                if cls:
                    path = [c for _, parts in scopes for c in parts] + cls
                    reading.classes.append(("::".join(path), stmt[0].line))
                scopes.append(("class", cls))
                stmt, done = [], False
                i += 1
            else:
                found = declarator(stmt) if stmt else None
                function = found is not None and found[1] == "function"
                if function and initializers_open(stmt, found[2]):
                    i = skip_balanced(toks, i, "{", "}")  # a member's {...} initializer
                    placeholder()
                    continue
                if not done:
                    take(found)
                    done = True
                i = skip_balanced(toks, i, "{", "}")
                if function:
                    stmt, done = [], False  # a body ends its statement
                else:
                    placeholder()  # an initializer, an enum's list, a lambda
            continue
        if t == "}":
            if scopes:
                scopes.pop()
            stmt, done = [], False
        elif t == ";":
            words = [s.text for s in stmt]
            if words[:2] == ["using", "namespace"] and at_namespace_scope():
                reading.usings.append(namespaces() + [w for w in words[2:] if is_ident(w)])
            elif stmt and not done:
                take(declarator(stmt))
            stmt, done = [], False
        elif t == ":" and len(stmt) == 1 and stmt[0].text in ACCESS:
            stmt = []
        else:
            stmt.append(toks[i])
        i += 1
    return reading


def resolve(definition, classes, usings=()):
    """The qualified name of the class a definition's qualifier names, looked
    up from its namespaces outward (then through the file's `using
    namespace`), among `classes` (a set of qualified names); None when it
    names no known class (a namespace's function)."""
    if not definition.qualifier:
        return None
    written = "::".join(definition.qualifier)
    scope = definition.scope
    for k in range(len(scope), -1, -1):
        name = "::".join(scope[:k] + [written])
        if name in classes:
            return name
    for space in usings:
        name = "::".join(list(space) + [written])
        if name in classes:
            return name
    return None

"""The row check on small trees: each case writes one file of the game and
expects the process-wide function slots it declares, or none."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import function_slots  # noqa: E402

CALLBACK_H = """
#include <functional>
using Callback = std::function<void(int)>;
struct Holder { using Inner = std::function<int()>; };
"""

# (file text, the slots it declares)
CASES = [
    ("struct A { static std::function<void()> m_fn; };", ["A::m_fn"]),
    ("struct A { static inline Callback m_fn; };", ["A::m_fn"]),
    ("struct A { static Holder::Inner m_fn; };", ["A::m_fn"]),
    ("namespace n { std::function<void()> g_fn; }", ["g_fn"]),
    ("Callback& Slot() { static Callback fn = [](int) {}; return fn; }", ["Slot()::fn"]),
    ("class M : public Singleton, public InstanceHolder<M> { Callback m_cb; };", ["M::m_cb"]),
    # The first member after an access specifier.
    ("class M : public InstanceHolder<M> {\npublic:\n    int n;\nprivate:\n    Callback m_cb;\n};", ["M::m_cb"]),
    ("struct Hooks { Callback a; Callback b; };\nHooks& H() { static Hooks h; return h; }",
     ["H()::h::a", "H()::h::b"]),
    # No slots: a screen's own member, a local, a function returning one,
    # a parameter, a constant table, a row member, the definition of a
    # static member declared in its class.
    ("class Screen : public Logic { Callback m_cb; };", []),
    ("void F() { std::function<void()> f = [] {}; f(); }", []),
    ("struct A { static std::function<void()> Make(int n); };", []),
    ("void Set(std::function<void()> fn);", []),
    ("static const Callback kTable[2] = {nullptr, nullptr};", []),
    ("struct Rows { HubRow<void(int)> refresh{\"Rows.refresh\"}; };", []),
    ("std::function<void()> A::m_fn;", []),
    ("// static std::function<void()> m_fn;\nconst char* t = \"static Callback x;\";", []),
]


class RowCheck(unittest.TestCase):
    def tree(self, root, text):
        os.makedirs(os.path.join(root, "Tervalo", "X"))
        with open(os.path.join(root, "Tervalo", "X", "Callback.h"), "w") as f:
            f.write(CALLBACK_H)
        with open(os.path.join(root, "Tervalo", "X", "Slots.cpp"), "w") as f:
            f.write(text)

    def test_finds_exactly_the_process_wide_slots(self):
        for text, expected in CASES:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as root:
                self.tree(root, text)
                self.assertEqual([s.name for s in function_slots.scan(root)], expected)

    def test_refuses_every_slot_and_no_list_lets_one_through(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, "struct A { static Callback m_fn; };\nstruct B { static Callback m_fn; };")
            # A list of slots to let through, as the check once read, is ignored.
            os.makedirs(os.path.join(root, "tools", "layers"))
            with open(os.path.join(root, "tools", "layers", "function_slots.txt"), "w") as f:
                f.write("Tervalo/X/Slots.cpp: A::m_fn\n")
            errors = function_slots.check(root)
            self.assertEqual(len(errors), 2)
            self.assertIn("Tervalo/X/Slots.cpp:1: A::m_fn: a process-wide std::function that is no row", errors[0])
            self.assertIn("Tervalo/X/Slots.cpp:2: B::m_fn:", errors[1])
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, "struct Rows { HubRow<void(int)> refresh{\"Rows.refresh\"}; };")
            self.assertEqual(function_slots.check(root), [])
            self.assertEqual(function_slots.main(["--root", root]), 0)


if __name__ == "__main__":
    unittest.main()

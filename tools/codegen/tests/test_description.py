import unittest

from tervalo_codegen.description import DescriptionError, parse_text


class ParseTest(unittest.TestCase):
    def test_entries_members_and_attributes(self):
        entries = parse_text(
            "# heading comment\n"
            "message Msg_A : MsgJason number=46 dir=request  # trailing comment\n"
            "  slot strJ1 text key=1MD field=nMapID\n"
            "\n"
            "  field nMapID int32 default=-1\n"
            "record R\n"
            "  slot strJ2 text key=2AB note=\"two words # not a comment = kept\" flag\n",
            "x.desc")
        self.assertEqual([e.name for e in entries], ["Msg_A", "R"])
        a = entries[0]
        self.assertEqual((a.kind, a.base, a.line), ("message", "MsgJason", 2))
        self.assertEqual(a.attrs, {"number": "46", "dir": "request"})
        self.assertEqual([(m.role, m.name, m.type) for m in a.members],
                         [("slot", "strJ1", "text"), ("field", "nMapID", "int32")])
        self.assertEqual(a.members[1].attrs, {"default": "-1"})
        r = entries[1]
        self.assertIsNone(r.base)
        self.assertEqual(r.members[0].attrs, {"key": "2AB", "note": "two words # not a comment = kept", "flag": "yes"})

    def test_escapes_inside_quotes(self):
        e = parse_text('t T a="say \\"hi\\" \\\\ there"\n')[0]
        self.assertEqual(e.attrs["a"], 'say "hi" \\ there')

    def test_faults_name_file_and_line(self):
        cases = [
            ("  slot a text\n", 1, "before any entry"),
            ("t T\n  slot a\n", 2, "role, a name and a type"),
            ("t T a=1 a=2\n", 1, "given twice"),
            ('t T a="open\n', 1, "unterminated"),
            ("t T : \n", 1, "base name"),
            ("t T\n  slot a text\n  slot a text\n", 3, "given twice"),
            ("t T\n  slot a text\n  field a text\n  field a text\n", 4, "given twice"),
            ("t\n", 1, "kind and a name"),
            ("t T-1\n", 1, "bad entry"),
        ]
        for text, line, words in cases:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    parse_text(text, "f.desc")
                self.assertEqual(cm.exception.line, line)
                self.assertIn(words, cm.exception.message)
                self.assertTrue(str(cm.exception).startswith(f"f.desc:{line}: "))


if __name__ == "__main__":
    unittest.main()

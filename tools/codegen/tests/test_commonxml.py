import os
import unittest

from tervalo_codegen.description import DescriptionError, parse_file, parse_text
from tervalo_codegen.families import commonxml
from tervalo_codegen.output import OutputSet

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))

BASE = """
section Relive
  attr m_nA int xml=a default=100
  attr m_fB float xml=b default=0.3
  attr m_strC text xml=c
  attr m_bD flag xml=d set=positive default=true
  attr m_fE percent xml=e default=0.3
section item
child item_quality : item element=quality
  attr m_nA int xml=suit default=100
  attr rate pairs xml=rate call=AddRate
child item_help : item element=help
child item_help_skill : item_help element=skill into=m_sRec
  attr nLevel int xml=level default=4
section House into=m_sHouse
  attr nMap int xml=map
  call ClearBoxes hook
child House_box : House element=box
  value id int xml=id
  value name text xml=name
  value scale float xml=scale
  call AddBox hook at=id
section Lists
  check count int xml=count
  attr m_lstIds ids xml=ids keep=positive absent=skip
  attr m_vecPos vector xml=pos
  attr m_dicItems pairs_positive xml=items
section Elsewhere element=Relive2
  value a int xml=a
  value b int xml=b
  call First hook args=b
  call Second hook
"""


def generate(text):
    out = OutputSet()
    commonxml.generate(parse_text(text, "t.desc"), out)
    return out


def reader(out, name):
    src = out.text("HaldenEngine/CommonXML/CommonXMLSections.cpp")
    start = src.index(f"bool CommonXMLSectionReaders::Read_{name}(")
    return src[start:src.index("\n}\n", start)]


class ReadingCodeTest(unittest.TestCase):
    def test_attributes_are_read_in_order_and_stop_at_the_first_failure(self):
        body = reader(generate(BASE), "Relive")
        lines = [l.strip() for l in body.splitlines()[1:]]
        self.assertEqual(lines, [
            'if (!r.Int(e, "a", x.m_nA)) return false;',
            'if (!r.Float(e, "b", x.m_fB)) return false;',
            'r.Text(e, "c", x.m_strC);',
            'if (!r.Flag(e, "d", CommonXMLReader::FlagRule::Positive, x.m_bD)) return false;',
            'if (!r.Percent(e, "e", x.m_fE)) return false;',
            "return true;",
        ])

    def test_children_are_dispatched_by_exact_tag_under_their_own_path(self):
        out = generate(BASE)
        body = reader(out, "item")
        self.assertIn('if (c.tag == "quality") {', body)
        self.assertIn('} else if (c.tag == "help") {', body)
        self.assertIn("CommonXMLReader::Scope scope(r, c.tag);", body)
        self.assertIn("if (!Read_item_quality(x, r, c)) return false;", body)
        self.assertIn('if (!r.Int(e, "level", x.m_sRec.nLevel)) return false;', reader(out, "item_help_skill"))
        self.assertIn("[&](int32_t a, int32_t b) { return x.AddRate(r, a, b); }", reader(out, "item_quality"))
        fields = out.text("HaldenEngine/CommonXML/CommonXMLSections.cpp")
        self.assertIn('{"item/help/skill", "level", "int", "m_sRec.nLevel", "4",', fields)

    def test_values_go_to_hooks_with_the_attribute_that_a_failure_names(self):
        out = generate(BASE)
        body = reader(out, "House_box")
        self.assertIn('int32_t id = 0;\n    if (!r.Int(e, "id", id)) return false;', body)
        self.assertIn('stage::NullableString name;\n    r.NullableText(e, "name", name);', body)
        self.assertIn('r.At("id");\n    if (!x.AddBox(r, id, name, scale)) return false;', body)
        house = reader(out, "House")
        self.assertLess(house.index("x.m_sHouse.nMap"), house.index("x.ClearBoxes(r)"))
        self.assertLess(house.index("x.ClearBoxes(r)"), house.index('c.tag == "box"'))
        two = reader(out, "Elsewhere")
        self.assertIn("x.First(r, b)", two)
        self.assertIn("x.Second(r, a)", two)

    def test_list_kinds_and_checks(self):
        body = reader(generate(BASE), "Lists")
        self.assertIn('if (!r.Check(e, "count")) return false;', body)
        self.assertIn('r.Ids(e, "ids", CommonXMLReader::IdKeep::Positive, CommonXMLReader::IdAbsent::Skip, x.m_lstIds)', body)
        self.assertIn('r.Vector(e, "pos", x.m_vecPos)', body)
        self.assertIn('r.PairsPositive(e, "items", x.m_dicItems)', body)

    def test_the_tag_table_is_sorted_for_its_search(self):
        src = generate(BASE).text("HaldenEngine/CommonXML/CommonXMLSections.cpp")
        table = src[src.index("kSections{{"):src.index("}};", src.index("kSections{{"))]
        tags = [line.split('"')[1] for line in table.splitlines()[1:]]
        self.assertEqual(tags, sorted(tags, key=lambda t: t.encode()))
        self.assertIn("Relive2", tags)
        self.assertNotIn("quality", tags)


class FieldsTest(unittest.TestCase):
    def test_each_field_is_declared_once_with_its_default(self):
        h = generate(BASE).text("HaldenEngine/CommonXML/CommonXMLFields.h")
        self.assertEqual(h.count(" m_nA = 100;"), 1)
        self.assertIn("float m_fB = 0.3f;", h)
        self.assertIn("std::string m_strC;", h)
        self.assertIn("bool m_bD = true;", h)
        self.assertIn("float m_fE = 0.3f;", h)
        self.assertIn("stage::Vector3 m_vecPos{0.0f, 0.0f, 0.0f};", h)
        # Record fields and containers are the hand-written class's.
        self.assertNotIn("nLevel", h)
        self.assertNotIn("m_lstIds", h)

    def test_faults_name_file_and_line(self):
        cases = [
            ("section A\n  attr m_n int xml=a\n", 2, "needs a default"),
            ("section A\n  attr m_n int default=1\n", 2, "no xml="),
            ("section A\n  attr m_n number xml=a default=1\n", 2, "unknown kind"),
            ("section A\n  attr m_b flag xml=a default=false\n", 2, "set=nonzero or set=positive"),
            ("section A\n  attr m_f float xml=a default=abc\n", 2, "not a decimal number"),
            ("section A\n  attr m_n int xml=a default=2147483648\n", 2, "32-bit"),
            ("section A\n  attr m_l ids xml=a\n", 2, "keep=all or keep=positive"),
            ("section A\n  attr m_l pairs_positive xml=a default=1\n", 2, "takes no default"),
            ("section A\n  value v int xml=a\n", 2, "handed to no call"),
            ("section A\n  call H hook args=v\n", 2, "no value read before"),
            ("section A\n  slot s text\n", 2, "unknown member role"),
            ("section A\n  attr m_n int xml=a default=1 colour=red\n", 2, "unknown attribute"),
            ("child B : A element=b\n", 1, "parent entry 'A'"),
            ("child B element=b\n", 1, "names its parent"),
            ("section A\nsection B element=A\n", 2, "read by A already"),
            ("section A\nchild B : A element=x\nchild C : A element=x\n", 3, "child element 'x' already"),
            ("section A\n  attr m_n int xml=a default=1\nsection B\n  attr m_n int xml=b default=2\n", 4, "another kind or default"),
            ("table T\n", 1, "unknown kind"),
        ]
        for text, line, words in cases:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertEqual(cm.exception.line, line)
                self.assertIn(words, cm.exception.message)


class ProjectDescriptionTest(unittest.TestCase):
    def test_the_game_rules_describe_85_sections(self):
        path = os.path.join(ROOT, "HaldenEngine", "CommonXML", "common.desc")
        model = commonxml.Model(parse_file(path, "HaldenEngine/CommonXML/common.desc"))
        self.assertEqual(len(model.sections), 85)
        attrs = [a for n in model.walk() for a in n.attrs()]
        self.assertGreater(len(attrs), 290)
        out = OutputSet()
        commonxml.generate(parse_file(path, "HaldenEngine/CommonXML/common.desc"), out)
        self.assertEqual(out.paths(), [
            "HaldenEngine/CommonXML/CommonXMLFields.h",
            "HaldenEngine/CommonXML/CommonXMLSections.cpp",
            "HaldenEngine/CommonXML/CommonXMLSections.h",
        ])


if __name__ == "__main__":
    unittest.main()

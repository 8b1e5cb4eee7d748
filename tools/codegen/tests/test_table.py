import glob
import os
import subprocess
import sys
import tempfile
import unittest

from tervalo_codegen.description import DescriptionError, parse_file, parse_text
from tervalo_codegen.families import table
from tervalo_codegen.output import OutputSet

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CODEGEN = os.path.join(ROOT, "tools", "codegen", "codegen.py")

BASE = """
enum eT_Type prefix=eType_
    member None 0 nocsv
    member WuPin 1
    member HuoBi 2 csv=Gold
record SCount
    field nID int32
    field fRate float
table CTTable number=5 csv=T row=CTPair
    enummap m_dicType eT_Type converter=GetType
    column m_nID int32 at=0
    column m_strType first at=1 enum=m_dicType
    column m_strInfo textlines at=2
    column m_strList text at=3
    column m_nGroup int32 at=4
    column m_nWeight int32 at=5
    derived m_lstIDs ints from=m_strList
    derived m_lstCounts records from=m_strList record=SCount sep=";" sep2=var
    index m_dicGroup rows key=m_nGroup rule=list
    index m_dicIDOfGroup values key=m_nGroup value=m_nID rule=first kept
    sum m_nWeightSum int32 of=m_nWeight clear=reset
    max m_nWeightMax int32 of=m_nWeight start=-1 clear=keep
    hook First row
    hook Second row
    hook Done load
    hook Cleared clear
    method Find "std::int32_t(std::string_view name) const" note="A lookup."
"""


def generate(text, filename="Dir/t.desc"):
    out = OutputSet()
    table.generate(parse_text(text, filename), out)
    return out


def function(src, signature):
    start = src.index(signature)
    return src[start:src.index("\n}\n", start)]


class TableCodeTest(unittest.TestCase):
    def setUp(self):
        self.out = generate(BASE)
        self.src = self.out.text("Dir/TableClasses_00.cpp")

    def test_outputs_sit_beside_the_description(self):
        self.assertEqual(self.out.paths(), [
            "Dir/CTPair.h", "Dir/CTTable.h", "Dir/CTTableFixture.h", "Dir/SCount.h", "Dir/TableClasses_00.cpp",
            "Dir/TableEnums.cpp", "Dir/eT_Type.h"])

    def test_load_reads_columns_by_index_and_keeps_the_first_row_of_a_key(self):
        body = function(self.src, "void CTTable::_Load()")
        lines = [l.strip() for l in body.splitlines()]
        self.assertEqual(lines[1], "LoadEnumType();")
        reads = [l for l in lines if l.startswith("row->")]
        self.assertEqual(reads, [
            "row->m_nID = csv.GetIntData(r, 0);",
            "row->m_strType = TableCells::FirstPiece(csv.GetData(r, 1));",
            "row->m_strInfo = csv.GetData(r, 2);",
            "row->m_strList = csv.GetData(r, 3);",
            "row->m_nGroup = csv.GetIntData(r, 4);",
            "row->m_nWeight = csv.GetIntData(r, 5);",
        ])
        tail = lines[lines.index("if (!m_dic.TryAdd(row->m_nID, row)) {"):]
        self.assertEqual(tail[3:7], ["continue;", "}", "m_lst.push_back(row);", "LoadPair(row);"])
        self.assertEqual(tail[-1], "Done();")

    def test_load_pair_runs_its_steps_in_order(self):
        body = function(self.src, "void CTTable::LoadPair(")
        steps = ["if (!row) return;", "const char part = GlobleConfig::SplitSymbol_Part();",
                 "const char var = GlobleConfig::SplitSymbol_Var();", "TableCells::LineBreaks(row->m_strInfo);",
                 "row->m_lstIDs = TableCells::IntList(row->m_strList, part, at(3, row->m_strList));",
                 "row->m_lstCounts = TableCells::Records<2>(\n        row->m_strList, ';', var,",
                 "TableIndex::AddToList(m_dicGroup, row->m_nGroup, row);",
                 "TableIndex::AddFirst(m_dicIDOfGroup, row->m_nGroup, row->m_nID);",
                 "m_nWeightSum = TableIndex::WrapAdd(m_nWeightSum, row->m_nWeight);", "if (row->m_nWeight > m_nWeightMax) m_nWeightMax = row->m_nWeight;",
                 "First(row);", "Second(row);"]
        at = [body.index(s) for s in steps]
        self.assertEqual(at, sorted(at))
        self.assertIn("return SCount{v[0].i, v[1].f};", body)

    def test_clear_data_empties_the_rows_and_keeps_what_is_kept(self):
        body = function(self.src, "void CTTable::ClearData()")
        self.assertEqual([l.strip() for l in body.splitlines()[1:]],
                         ["m_lst.clear();", "m_dic.Clear();", "m_dicGroup.Clear();", "m_nWeightSum = 0;", "Cleared();"])

    def test_export_writes_each_column_in_its_form(self):
        body = function(self.src, "void CTTable::_Save()")
        self.assertIn("LoadEnumType();\n    CsvExWrapper::_Save();\n    if (m_lst.empty()) return;", body)
        self.assertIn("out.Enum(1, row->m_strType, GetType(row->m_strType));", body)
        self.assertIn("out.TextLines(2, row->m_strInfo);", body)

    def test_header_declares_hooks_methods_and_the_containers(self):
        h = self.out.text("Dir/CTTable.h")
        self.assertIn("    // A lookup.\n    std::int32_t Find(std::string_view name) const;\n", h)
        self.assertIn("    void First(const std::shared_ptr<CTPair>& row);  // row\n", h)
        self.assertIn("    void Done();  // load\n", h)
        self.assertIn("stage::OrderedMap<std::int32_t, std::vector<std::shared_ptr<CTPair>>> m_dicGroup;", h)
        self.assertIn("stage::OrderedMap<std::int32_t, std::int32_t> m_dicIDOfGroup;  // m_nGroup to m_nID: "
                      "the first entry of a key wins; kept by ClearData", h)
        self.assertIn("std::int32_t m_nWeightMax = -1;", h)
        self.assertIn("static inline TableEnumMap<eT_Type> m_dicType;", h)
        self.assertIn("std::shared_ptr<const CTPair> GetTPair(std::int32_t key) const;", h)

    def test_enumeration_keeps_declaration_order_and_cell_texts(self):
        h = self.out.text("Dir/eT_Type.h")
        self.assertIn("    eType_None = 0,  // no cell names it\n    eType_WuPin = 1,\n"
                      "    eType_HuoBi = 2,  // cell text \"Gold\"\n", h)
        src = self.out.text("Dir/TableEnums.cpp")
        self.assertIn('{"None", 0, "", false},\n        {"WuPin", 1, "WuPin", true},\n'
                      '        {"HuoBi", 2, "Gold", true},', src)

    def test_index_keyed_by_the_member_a_first_piece_column_names(self):
        out = generate("""
enum eT_Type prefix=eType_
    member None 0 nocsv
    member WuPin 1
table CETable number=1 csv=E row=CEPair
    enummap m_dicType eT_Type converter=GetType
    column m_nID int32 at=0
    column m_strType first at=1 enum=m_dicType
    column m_strShow text at=2
    index m_dicShow values key=m_strType enumkey filled value=m_strShow rule=first kept
    index m_dicByType rows key=m_strType enumkey rule=list
    index m_dicByShow rows key=m_strShow filled rule=list
""")
        body = function(out.text("Dir/TableClasses_00.cpp"), "void CETable::LoadPair(")
        self.assertIn("    if (static_cast<std::int32_t>(GetType(row->m_strType)) > 0) "
                      "TableIndex::AddFirst(m_dicShow, GetType(row->m_strType), row->m_strShow);\n", body)
        self.assertIn("    TableIndex::AddToList(m_dicByType, GetType(row->m_strType), row);", body)
        self.assertIn("    if (!row->m_strShow.empty()) TableIndex::AddToList(m_dicByShow, row->m_strShow, row);", body)
        h = out.text("Dir/CETable.h")
        self.assertIn("stage::OrderedMap<eT_Type, std::string> m_dicShow;", h)
        self.assertIn("stage::OrderedMap<eT_Type, std::vector<std::shared_ptr<CEPair>>> m_dicByType;", h)
        clear = function(out.text("Dir/TableClasses_00.cpp"), "void CETable::ClearData()")
        self.assertNotIn("m_dicShow", clear)
        self.assertIn("m_dicByType.Clear();", clear)

    def test_flags(self):
        out = generate("""
table CATable number=1 csv=A row=CAPair noinstance emptysave baseclear key=m_strKey pair=none
    column m_strKey text at=0
""")
        h = out.text("Dir/CATable.h")
        self.assertNotIn("Instance", h)
        self.assertIn("void _Save() override {}", h)
        self.assertNotIn("ClearData", h)
        self.assertNotIn("GetAPair", h)
        self.assertIn("stage::OrderedMap<std::string, std::shared_ptr<CAPair>> m_dic;", h)
        src = out.text("Dir/TableClasses_00.cpp")
        self.assertIn("TableCellRef(kCsvName, std::string_view(row->m_strKey), 0, csv.GetData(r, 0))", src)
        self.assertIn("kColumns, &CreateTable, nullptr, false};", src)

    def test_views_keep_the_rows_in_the_engine_layers_containers(self):
        out = generate("""
table CVTable number=1 csv=V row=CVPair noinstance views
    column m_nID int32 at=0
""")
        h = out.text("Dir/CVTable.h")
        self.assertIn('#include "Utilites/Containers/ListView.h"', h)
        self.assertIn("    ListView<std::shared_ptr<CVPair>> m_lst;\n", h)
        self.assertIn("    DictionaryView<std::int32_t, std::shared_ptr<CVPair>> m_dic;\n", h)
        src = out.text("Dir/TableClasses_00.cpp")
        load = function(src, "void CVTable::_Load()")
        self.assertNotIn("reserve", load.lower())
        self.assertIn("if (!m_dic.Add(row->m_nID, row)) {", load)
        self.assertIn("m_lst.Add(row);", load)
        self.assertIn("if (m_lst.Count() == 0) return;", function(src, "void CVTable::_Save()"))
        self.assertIn("m_lst.Clear();", function(src, "void CVTable::ClearData()"))
        self.assertIn("m_dic.TryGetValue(key, row);", function(src, "CVTable::GetVPair("))
        plain = self.out.text("Dir/CTTable.h")
        self.assertIn("    std::vector<std::shared_ptr<CTPair>> m_lst;\n", plain)

    def test_a_filled_index_skips_empty_texts_and_numbers_not_above_0(self):
        out = generate("""
table CFTable number=1 csv=F row=CFPair
    column m_nID int32 at=0
    column m_strName text at=1
    column m_nHero int32 at=2
    index m_dicName rows key=m_strName rule=unique filled
    index m_dicHero values key=m_nHero value=m_nID rule=list filled
""")
        body = function(out.text("Dir/TableClasses_00.cpp"), "void CFTable::LoadPair(")
        self.assertIn('    if (!row->m_strName.empty()) TableIndex::AddUnique(m_dicName, row->m_strName, row, kCsvName, '
                      '"m_dicName");\n', body)
        self.assertIn("    if (row->m_nHero > 0) TableIndex::AddToList(m_dicHero, row->m_nHero, row->m_nID);", body)
        self.assertIn("m_dicName;  // m_strName to rows: unique, a repeated key logged; filled keys only\n",
                      out.text("Dir/CFTable.h"))

    def test_hand_filled_fields_scoped_enumerations_and_samples(self):
        out = generate("""
enum eS_Type prefix=eType_ scoped
    member None 0 nocsv
    member A 1
table CSTable number=1 csv=S row=CSPair
    enummap m_dicType eS_Type converter=GetType
    column m_nID int32 at=0
    column m_strType first at=1 enum=m_dicType
    column m_strList text at=2 sample=1|3
    rowfield m_lstIDs "std::vector<std::int32_t>"
    rowfield m_cItem "SItem" include=Dir/SItem.h
    field m_dicByType "stage::OrderedMap<std::int32_t, std::int32_t>"
    rowmethod Show "eShow() const" include=Dir/eShow.h
    hook Fill row
""")
        self.assertIn("enum class eS_Type : std::int32_t {", out.text("Dir/eS_Type.h"))
        row = out.text("Dir/CSPair.h")
        self.assertIn('#include "Dir/SItem.h"\n', row)
        self.assertIn('#include "Dir/eShow.h"\n', row)
        self.assertIn("    // Filled by the table's hand-written hooks.\n    std::vector<std::int32_t> m_lstIDs{};\n"
                      "    SItem m_cItem{};\n", row)
        self.assertIn("    stage::OrderedMap<std::int32_t, std::int32_t> m_dicByType{};  // filled by the hooks\n",
                      out.text("Dir/CSTable.h"))
        self.assertIn('{2, "m_strList", TableCellKind::Text, "1|3"}', out.text("Dir/TableClasses_00.cpp"))

    def test_positive_pairs_conditional_maxima_and_records_of_a_shared_header(self):
        out = generate("""
record SShared header=Shared/SShared.h
    field nID int32
    field nCount int32
table CWTable number=1 csv=W row=CWPair
    column m_nID int32 at=0
    column m_nExp int32 at=1
    column m_strBack text at=2
    derived m_dicBack pairmap from=m_strBack repeat=first positive
    derived m_cShared record from=m_strBack record=SShared
    max m_nMaxLevel int32 of=m_nID when=m_nExp clear=keep
""")
        self.assertNotIn("Dir/SShared.h", out.paths())
        self.assertIn('#include "Shared/SShared.h"\n', out.text("Dir/CWPair.h"))
        body = function(out.text("Dir/TableClasses_00.cpp"), "void CWTable::LoadPair(")
        self.assertIn("TableCells::Repeat::KeepFirst, at(2, row->m_strBack), TableCells::Take::Positive);", body)
        self.assertIn("return SShared{v[0].i, v[1].i};", body)
        self.assertTrue(body.endswith("    if (row->m_nExp > 0 && row->m_nID > m_nMaxLevel) m_nMaxLevel = row->m_nID;"),
                        body)
        self.assertIn("std::int32_t m_nMaxLevel = 0;  // max of m_nID where m_nExp > 0, kept by ClearData",
                      out.text("Dir/CWTable.h"))


class RegistryTest(unittest.TestCase):
    def test_the_registry_covers_every_number_once_in_order(self):
        out = generate("""
registry AllTableDefines count=3
placeholder Cc number=3
table CBbTable number=2 csv=Bb row=CBbPair
    column m_nID int32 at=0
placeholder Aa number=1
""")
        h = out.text("Dir/AllTableDefines.h")
        self.assertIn("    eTable_None = 0,\n    eTable_Aa = 1,\n    eTable_Bb = 2,\n    eTable_Cc = 3,\n};", h)
        src = out.text("Dir/AllTableDefines_Registry.cpp")
        self.assertIn('    {1, "Aa", &TablePlaceholder::CreateTable},\n    {2, "Bb", &CBbTable::CreateTable},\n'
                      '    {3, "Cc", &TablePlaceholder::CreateTable},\n', src)
        self.assertIn("        &CBbTable::Schema(),\n", src)

    def test_the_game_descriptions_register_94_tables(self):
        entries = []
        for path in sorted(glob.glob(os.path.join(ROOT, "TervaloUtil", "Tables", "*.desc"))):
            entries += parse_file(path, os.path.relpath(path, ROOT))
        out = OutputSet()
        table.generate(entries, out)
        h = out.text("TervaloUtil/Tables/AllTableDefines.h")
        self.assertEqual(h.count("    eTable_"), 95)
        self.assertIn("eTable_String_UI = 63,", h)
        src = out.text("TervaloUtil/Tables/AllTableDefines_Registry.cpp")
        self.assertIn('{91, "String", &CStringTable::CreateTable}', src)
        self.assertIn('{90, "Scene", &SceneInfo::CreateTable}', src)
        self.assertIn('#include "HaldenEngine/Scene/SceneInfo.h"', src)
        enum = out.text("TervaloUtil/Tables/eString_EnumType.h")
        self.assertIn("    eEnumType_RestorHPItemHasCD = 80,  // cell text \"RestorHPItemHasCD \"\n", enum)
        self.assertIn("    eEnumType_Max = 1271,  // no cell names it\n", enum)

    def faults(self):
        return [
            ("registry R count=2\nplaceholder A number=1\n", "t.desc:1: no table or placeholder has the numbers 2"),
            ("registry R count=2\nplaceholder A number=1\nplaceholder B number=1\nplaceholder C number=2\n",
             "t.desc:3: table number 1 is A already (t.desc:2)"),
            ("registry R count=2\nplaceholder Ab number=1\nplaceholder AB number=2\n",
             "t.desc:3: the table name AB is registered already (t.desc:2)"),
            ("registry R count=1\nplaceholder A number=1\nplaceholder B number=2\n",
             "t.desc:3: table number 2 lies beyond the registry's 1"),
            ("placeholder A number=1\n", "t.desc:1: a placeholder belongs to a set with a registry"),
            ("table CA number=1 csv=A row=P\n  column m_n int32 at=0\n  column m_nID int32 at=1\n"
             "  index m_dicX rows key=m_n rule=first kept\n",
             "t.desc:4: the index of rows m_dicX cannot be kept by ClearData: its rows are freed with m_lst, "
             "so the index would point at freed rows"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  column m_n int32 at=1\n"
             "  index m_dicX rows key=m_n enumkey rule=list\n",
             "t.desc:4: enumkey keys index m_dicX by the member a first-piece column names; m_n is a int32 column"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  column m_n int32 at=0\n",
             "t.desc:3: column 0 is read into m_nID already"),
            ("table CA number=1 csv=A row=P\n  column m_nID float at=0\n",
             "t.desc:1: the key m_nID is a float column; a key is an integer or a text"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  column m_s first at=1\n",
             "t.desc:3: the enumerated column m_s needs enum=<one of the table's enummap names>"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  derived m_l ints from=m_nID\n",
             "t.desc:3: from=m_nID must name a text column of the table"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  sum m_n int32 of=m_nID\n",
             "t.desc:3: sum m_n says whether ClearData restores it: clear=reset or clear=keep"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  column m_s text at=1\n"
             "  max m_n int32 of=m_nID when=m_s clear=keep\n",
             "t.desc:4: when=m_s must name a number column of the table"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n"
             "  sum m_n int32 of=m_nID when=m_nID clear=keep\n",
             "t.desc:3: when= belongs to a max"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  column m_s text at=1\n"
             "  derived m_l ints from=m_s positive\n",
             "t.desc:4: positive belongs to a pair map"),
            ("table CA number=1 csv=A row=P baseclear\n  column m_nID int32 at=0\n  hook H clear\n",
             "t.desc:3: a table that keeps the base ClearData has no clear hook"),
            ("enum E prefix=e_\n  member A 1\n", "t.desc:1: enumeration E needs its 0 member (none or unknown)"),
            ("enum E prefix=e_\n  member N 0\n  member A 2\n  member B 2\n",
             "t.desc:4: the values go up in declaration order: B = 2 follows 2"),
            ("enum E prefix=e_\n  member N 0\n  member A 1 csv=X\n  member B 2 csv=X\n",
             "t.desc:4: the cell text 'X' names A already"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  column m_x text at=1 weight=2\n",
             "t.desc:3: unknown attribute 'weight' of a column line"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  rowfield m_nID \"int\"\n",
             "t.desc:3: the row has a field m_nID already"),
            ("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n  field m_lst \"int\"\n",
             "t.desc:3: the table has a member m_lst already"),
        ]

    def test_description_faults_name_their_file_and_line(self):
        for text, message in self.faults():
            with self.subTest(message=message):
                with self.assertRaises(DescriptionError) as caught:
                    table.generate(parse_text(text, "t.desc"), OutputSet())
                self.assertEqual(str(caught.exception), message)

    def test_a_fault_stops_the_command_with_file_and_line(self):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "bad.desc"), "w", encoding="utf-8") as f:
                f.write("table CA number=1 csv=A row=P\n  column m_nID int32 at=0\n"
                        "  index m_dicRows rows key=m_nID rule=unique kept\n")
            run = subprocess.run([sys.executable, CODEGEN, "--family", "table", "--root", root, "--list", "bad.desc"],
                                 capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertTrue(run.stderr.startswith("codegen: bad.desc:3: the index of rows m_dicRows cannot be kept"),
                        run.stderr)


if __name__ == "__main__":
    unittest.main()

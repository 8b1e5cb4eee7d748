import os
import re
import tempfile
import unittest

from tervalo_codegen.description import DescriptionError, parse_file, parse_text
from tervalo_codegen.families import protocol, protocol_routes, protocol_values
from tervalo_codegen.output import OutputSet

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))

BASE = """
record S_Item
  slot strJ10 text key=10IL order=1
  slot strJ2  text key=2IT order=4
  slot strJ1  text key=1ID order=3
  slot strJ11 S_Prop[] key=11BO order=2
record S_Prop
  slot strJ1 text key=1PE
record S_Ex : S_Item
  slot strJ2 text key=2XX
message Msg_C_S_Ties : MsgJason number=149 dir=request
  slot strJ1 text key=1LY order=1
  slot strJ2 text key=2AT order=1
  slot strJ10 text key=10AT order=1
message Msg_S_C_Reply : MsgJason number=1003 dir=reply states=1,3,4+ route=CServerTime.OnAckServerTime
  slot strJ1 text key=1TE field=strTime
  slot strJ2 text key=2SE field=lServerTime
  field strTime text
  field lServerTime int64
message Msg_S_C_Sub : Msg_S_C_Reply number=1004 dir=reply hold=loading route=ignore
  slot strJ3 text key=3ZZ
message MsgPingMsg : MsgBase number=4 dir=request receive=yes states=none
  bin dwTime uint32
message Msg_S_C_Late : MsgJason number=1272 dir=reply factory=no
"""


def generate(text):
    out = OutputSet()
    protocol.generate(parse_text(text, "t.desc"), out)
    return out


def model(text):
    return protocol.Model(parse_text(text, "t.desc"))


def out_values(text):
    return generate_values(generate(text))


def generate_values(out):
    return out.text(protocol_values.VALUES_HEADER)


class WireOrderTest(unittest.TestCase):
    def test_order_number_then_ordinal_member_name(self):
        m = model(BASE)
        self.assertEqual([s.key for s in m.classes["S_Item"].wire_slots()], ["10IL", "11BO", "1ID", "2IT"])
        # Equal order numbers go by ordinal name order: "strJ10" sorts before "strJ2".
        self.assertEqual([s.name for s in m.classes["Msg_C_S_Ties"].wire_slots()], ["strJ1", "strJ10", "strJ2"])

    def test_base_members_come_first_and_hidden_names_are_qualified(self):
        m = model(BASE)
        self.assertEqual([s.key for s in m.classes["S_Ex"].wire_slots()], ["10IL", "11BO", "1ID", "2IT", "2XX"])
        impl = protocol.Emitter(m, OutputSet()).write_body(m.classes["S_Ex"])
        self.assertIn("JsonBodyWriter::Text(out, this->S_Item::strJ2);", impl)
        self.assertIn("JsonBodyWriter::Text(out, strJ2);", impl)
        self.assertIn('out += "{\\"10IL\\":";', impl)

    def test_empty_class_writes_empty_object(self):
        m = model(BASE)
        self.assertIn('out += "{}";', protocol.Emitter(m, OutputSet()).write_body(m.classes["Msg_S_C_Late"]))


class TablesTest(unittest.TestCase):
    def test_catalogue_registration_filter_and_routes(self):
        out = generate(BASE)
        cat = out.text("Tervalo/Messages/MsgCatalogue.cpp")
        self.assertIn('{4, "MsgPingMsg", MsgDirection::Request, false, true, true, 4, 0x00},', cat)
        self.assertIn('{1003, "Msg_S_C_Reply", MsgDirection::Reply, true, true, true, 1003, 0x1a},', cat)
        self.assertIn('{1272, "Msg_S_C_Late", MsgDirection::Reply, true, false, false, 1272, 0x10},', cat)
        self.assertEqual(cat.count("#include"), 2)  # its own header and <algorithm>: the facts need no class
        self.assertRegex(cat, r"kRegistered\[\] = \{\n    4, 1003, 1004,\n")
        self.assertRegex(cat, r"kBinary\[\] = \{\n    4,\n")
        # One factory: every class by number, the raw maker for JSON bodies,
        # and GetMsgByType only for the classes it makes.
        factory = out.text("Tervalo/Messages/NetworkMsg.cpp")
        self.assertIn("    {4, true, &Make4, nullptr},  // MsgPingMsg\n", factory)
        self.assertIn("    {1003, true, &Make1003, &MakeRaw1003},  // Msg_S_C_Reply\n", factory)
        self.assertIn("    {1272, false, &Make1272, &MakeRaw1272},  // Msg_S_C_Late\n", factory)
        self.assertIn("if (maker != nullptr && maker->inFactory) return maker->create();", factory)
        # The makers live beside their classes, so the factory needs no class header.
        self.assertNotIn("#include \"Tervalo/Messages/Msg", factory)
        impl = "".join(out.text(p) for p in out.paths() if p.startswith("Tervalo/Messages/Messages_"))
        self.assertIn("std::unique_ptr<MsgJason> NetworkMsgMakers::MakeRaw1003() "
                      "{ return std::make_unique<Msg_S_C_Reply>(JsonRaw{}); }\n", impl)
        self.assertIn("std::unique_ptr<MsgBase> NetworkMsgMakers::Make4() { return std::make_unique<MsgPingMsg>(); }\n"
                      "\n", impl)
        self.assertNotIn("MakeRaw4", impl)
        routes = out.text("Tervalo/Messages/JasonMsgRoutes.cpp")
        self.assertIn("{1003, JasonMsgHandler::CServerTime_OnAckServerTime, false, false, \"\"},", routes)
        self.assertIn("{1004, JasonMsgHandler::Ignore, true, false, \"\"},", routes)
        self.assertIn("kHeld[] = {1004}", routes)

    def test_output_is_deterministic(self):
        a, b = generate(BASE), generate(BASE)
        self.assertEqual(a.paths(), b.paths())
        for p in a.paths():
            self.assertEqual(a.text(p), b.text(p))

    def test_typed_fields_convert_through_the_slot_converters(self):
        out = generate(BASE)
        impl = "".join(out.text(p) for p in out.paths() if p.startswith("Tervalo/Messages/Messages_"))
        self.assertIn("JasonMsgProcess::WriteJasonSlot(strJ2, lServerTime);", impl)
        self.assertIn("JasonMsgProcess::ReadJasonParse(strJ1, strTime);", impl)
        # The derived message converts its base's slots first.
        self.assertRegex(impl, r"void Msg_S_C_Sub::InitJson\(\) \{\n    Msg_S_C_Reply::InitJson\(\);")
        self.assertIn("dwTime = IntptrToObject::GetUInt(body);", impl)
        self.assertIn("IntptrToObject::SetUInt(ptr, dwTime);", impl)


class AdapterTest(unittest.TestCase):
    TEXT = ("message Msg_S_C_A : MsgJason number=1003 dir=reply route=HeroNet.ProcessMsg\n"
            "message Msg_S_C_B : MsgBase number=1004 dir=reply route=HeroNet.ProcessMsg\n"
            "message Msg_S_C_W : MsgJason number=1011 dir=reply route=HeroNet.GameError routearg=true\n"
            "message Msg_S_C_I : MsgJason number=1012 dir=reply route=ignore\n"
            "message Msg_S_C_T : MsgJason number=1013 dir=reply route=CServerTime.OnAckServerTime\n")

    def test_one_checked_adapter_per_route_calls_the_typed_handler(self):
        out = generate(self.TEXT)
        h = out.text("Tervalo/Messages/Routes/HeroNetRoutes.h")
        self.assertIn('#include "Tervalo/Messages/Msg_S_C_A.h"\n#include "Tervalo/Messages/Msg_S_C_B.h"\n', h)
        self.assertIn("    static bool Route1003(Owner& owner, MsgBase& msg, const char*) {\n"
                      "        auto* reply = dynamic_cast<Msg_S_C_A*>(&msg);\n"
                      "        if (reply == nullptr) return JasonMsgHandlers::Refuse(msg, \"Msg_S_C_A\");\n"
                      "        return owner.ProcessMsg(*reply);\n", h)
        # A route with an argument hands it on.
        self.assertIn("    static bool Route1011(Owner& owner, MsgBase& msg, const char* argument) {\n", h)
        self.assertIn("        return owner.GameError(*reply, argument);\n", h)
        # One entry per handler, dispatching by number; the owner registers all at once.
        self.assertIn("        constexpr JasonMsgHandler kHandler = JasonMsgHandler::HeroNet_ProcessMsg;\n", h)
        self.assertIn("            case 1003: return Route1003(owner, msg, argument);\n"
                      "            case 1004: return Route1004(owner, msg, argument);\n"
                      "            default: return JasonMsgHandlers::Unrouted(msg, kHandler);\n", h)
        self.assertIn("        all = RegisterGameError(handlers, owner) && all;\n"
                      "        all = RegisterProcessMsg(handlers, owner) && all;\n", h)
        self.assertIn("        handlers.Clear(JasonMsgHandler::HeroNet_GameError);\n", h)
        self.assertNotIn("1012", h)
        # Ignored routes have no adapter; every owner has its header.
        self.assertEqual([p for p in out.paths() if p.startswith(protocol_routes.ROUTES_DIR)],
                         ["Tervalo/Messages/Routes/CServerTimeRoutes.h", "Tervalo/Messages/Routes/HeroNetRoutes.h"])
        every = out.text(protocol_routes.EVERY_ROUTE_HEADER)
        self.assertIn("    all = CServerTimeRoutes::Register(handlers, owner) && all;\n"
                      "    all = HeroNetRoutes::Register(handlers, owner) && all;\n", every)
        self.assertIn("    bool GameError(T& reply, const char* /*argument*/) { return take(\"GameError\", T::kMsgType, reply); }",
                      every)
        routes = out.text("Tervalo/Messages/JasonMsgRoutes.h")
        self.assertIn("inline constexpr std::size_t kJasonMsgHandlerCount = 4;\n", routes)

    def test_test_support_stays_out_of_the_library(self):
        out = generate(BASE)
        sources = [p for p in out.paths() if p.endswith(".cpp")]
        self.assertFalse([p for p in sources if p.startswith("tests/")])
        lib = "".join(out.text(p) for p in out.paths() if not p.startswith("tests/"))
        self.assertNotIn("VisitValues", lib)
        self.assertNotIn("MsgValueVisitor", lib)
        values = out.text(protocol_values.VALUES_HEADER)
        # A derived class walks its base first; the walk by number checks the class.
        self.assertIn("inline void VisitValues(Msg_S_C_Sub& m, MsgValueVisitor& v) {\n"
                      "    VisitValues(static_cast<Msg_S_C_Reply&>(m), v);\n", values)
        self.assertIn("    case 1004: return VisitAs<Msg_S_C_Sub>(msg, v);\n", values)

    def test_fight_keys(self):
        out = generate("record S_D\n  bin lKey int64\n"
                       "message Msg_C_S_A : MsgBase number=202 dir=request fightkey=sData.lKey\n  bin sData S_D\n"
                       "message Msg_C_S_B : MsgJason number=45 dir=request fightkey=lKey\n"
                       "  slot strJ1 text key=1KY field=lKey\n  field lKey int64\n")
        c = out.text("Tervalo/Messages/MsgFightKeys.cpp")
        self.assertIn("    case 45:\n    case 202:\n        return true;\n", c)
        self.assertIn("    if (auto* typed = dynamic_cast<Msg_C_S_A*>(&msg)) return &typed->sData.lKey;\n", c)
        self.assertIn("    if (auto* typed = dynamic_cast<Msg_C_S_B*>(&msg)) return &typed->lKey;\n", c)
        for text, words in (("message M : MsgJason number=45 dir=request fightkey=lKey\n  field lKey int32\n",
                             "not an int64 field"),
                            ("message M : MsgBase number=202 dir=request fightkey=sData.lKey\n", "not a record"),
                            ("record S_D\n  bin nKey int64\nmessage M : MsgBase number=202 dir=request "
                             "fightkey=sData.lKey\n  bin sData S_D\n", "no int64 field"),
                            ("message M : MsgBase number=202 dir=request fightkey=a.b.c\n", "member or record.member")):
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class BinaryBodyTest(unittest.TestCase):
    def test_derived_body_follows_its_base_and_the_tail_takes_the_rest(self):
        out = generate(
            "message Msg_S_C_A : MsgBase number=2666 dir=reply\n  bin nWork int32\n  bin szName text(33)\n"
            "message Msg_S_C_B : Msg_S_C_A number=2674 dir=reply\n  bin nLen uint16\n"
            "  bin data bytes(nLen)\n  bin bFlag bool\n  bin szRest tailtext\n")
        impl = out.text("Tervalo/Messages/Messages_00.cpp")
        self.assertIn("bool Msg_S_C_B::Init(NativeCursor& ptr) {\n    const std::size_t frameStart = ptr.Position();\n"
                      "    if (!Msg_S_C_A::Init(ptr)) return false;\n", impl)
        self.assertIn("    BinaryBody::GetByteBlock(body, static_cast<int64_t>(nLen), data);\n", impl)
        self.assertIn("    bFlag = IntptrToObject::GetByte(body) != 0;\n", impl)
        # The body cursor ends with the frame, so the tail is what remains.
        self.assertIn("    BinaryBody::GetTrailingText(body, static_cast<int64_t>(body.Remaining()), szRest);\n", impl)
        self.assertIn("    if (!Msg_S_C_A::Write(ptr)) return EndWrite(ptr);\n    IntptrToObject::SetShort(ptr, "
                      "static_cast<int16_t>(nLen));\n", impl)


class BinaryRecordTest(unittest.TestCase):
    TEXT = ("record S_Member\n  slot strJ1 text key=1DD field=nDBID\n  field nDBID int64\n  field szName text\n"
            "  bin nDBID int64\n  bin szName text(33)\n  bin vAttr int32[3]\n"
            "record S_Team\n  bin nCount uint8\n  bin members S_Member[5]\n"
            "message Msg_S_C_Team : MsgBase number=1535 dir=reply\n  bin team S_Team\n")

    def test_record_binary_form_and_shared_fields(self):
        out = generate(self.TEXT)
        h = out.text("Tervalo/Records/S_Member.h")
        self.assertEqual(h.count("int64_t nDBID"), 1)  # the bin line declares no second member
        self.assertIn("std::array<int32_t, 3> vAttr{};", h)
        self.assertIn("virtual bool Init(NativeCursor& ptr);", h)
        impl = out.text("Tervalo/Records/Records_00.cpp")
        self.assertIn("    szName = IntptrToObject::GetString(ptr, 33);\n", impl)
        self.assertIn("    for (auto& value : vAttr) value = IntptrToObject::GetInt(ptr);\n", impl)
        self.assertIn("    for (const auto& element : members) element.Write(ptr);\n", impl)
        msg = out.text("Tervalo/Messages/Messages_00.cpp")
        self.assertIn("    team.Init(body);\n", msg)
        self.assertIn('#include "Tervalo/Records/S_Team.h"', out.text("Tervalo/Messages/Msg_S_C_Team.h"))

    def test_binary_record_faults(self):
        cases = [
            ("record R\n  field a int32\n  bin a int64\n", "cannot carry"),
            ("record R\n  slot strJ1 text key=1AA\n  bin strJ1 int32\n", "slot and a binary field"),
            ("record R\n  slot strJ1 text key=1AA\n  field strJ1 int32\n", "slot and a field"),
            ("record R\n  slot strJ1 text key=1AA\nrecord Q\n  bin r R\n", "binary form"),
            ("record R\n  bin t tailtext\n", "no trailing text"),
            ("record R\n  bin a int32[0]\n", "does not fit"),
        ]
        for text, words in cases:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class ListFieldTest(unittest.TestCase):
    def test_array_slot_fills_a_typed_list(self):
        out = generate("record R\n  slot strJ1 int32[] key=1AA field=lstA\n  field lstA int32[]\n")
        impl = out.text("Tervalo/Records/Records_00.cpp")
        # A record leaves the slot of an empty list unset.
        self.assertIn("    if (!lstA.empty()) strJ1 = lstA;\n", impl)
        self.assertIn("    if (strJ1) lstA.insert(lstA.end(), strJ1->begin(), strJ1->end());\n", impl)
        self.assertIn("std::vector<int32_t> lstA;", out.text("Tervalo/Records/R.h"))

    def test_list_and_slot_kinds_must_agree(self):
        for text in ("record R\n  slot strJ1 int64[] key=1AA field=lstA\n  field lstA int32[]\n",
                     "record R\n  slot strJ1 text key=1AA field=lstA\n  field lstA int32[]\n",
                     "record R\n  slot strJ1 int32[] key=1AA field=n\n  field n int32\n"):
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError):
                    generate(text)


class ListRuleTest(unittest.TestCase):
    """The list rules of slots: fixed arrays, caps, padding, filters, scales."""

    TEXT = ("record S_P\n  slot strJ1 text key=1PE field=nId\n  field nId int32\n"
            "message Msg_C_S_Req : MsgJason number=334 dir=request\n"
            "  slot strJ1 int32[] key=1QY field=lstQ size=6 empty=unset\n"
            "  slot strJ2 text[] key=2SD field=lMat size=3\n"
            "  slot vecMat S_P[] key=3MT field=lstMat max=4\n"
            "  field lstQ int32[]\n  field lMat int64[]\n  field lstMat S_P[]\n"
            "message Msg_S_C_Ack : MsgJason number=1344 dir=reply\n"
            "  slot strJ1 number key=1RT field=bHit\n"
            "  slot strJ2 text[] key=2SL field=lstSkill\n"
            "  slot strJ3 text[] key=3SD field=lstIds keep=positive\n"
            "  slot strJ4 S_P[] key=4PM field=lstP max=9 keep=nId\n"
            "  slot strJ5 int32[] key=5EP field=fPer scale=100\n"
            "  slot strJ6 S_P[] key=6HO max=5 size=9 create=yes\n"
            "  field bHit bool\n  field lstSkill int32[10]\n  field lstIds int64[]\n  field lstP S_P[]\n"
            "  field fPer float[4]\n")

    def impl(self):
        out = generate(self.TEXT)
        return out, out.text("Tervalo/Messages/Messages_00.cpp")

    def test_written_arrays_are_padded_capped_or_left_unset(self):
        out, impl = self.impl()
        self.assertIn("    if (!lstQ.empty()) {\n        const std::size_t n = 6;\n", impl)
        self.assertIn("out.push_back(i < lstQ.size() ? static_cast<int32_t>(lstQ[i]) : 0);", impl)
        self.assertIn("out.push_back(i < lMat.size() ? JasonMsgProcess::WriteJasonParse(lMat[i]) : "
                      "stage::NullableString());", impl)
        self.assertIn("const std::size_t n = std::min<std::size_t>(lstMat.size(), 4);", impl)
        self.assertIn("std::array<int32_t, 10> lstSkill{};", out.text("Tervalo/Messages/Msg_S_C_Ack.h"))

    def test_read_arrays_are_capped_filtered_and_scaled(self):
        _, impl = self.impl()
        self.assertIn("    bHit = strJ1 > 0;\n", impl)
        self.assertIn("const std::size_t n = std::min<std::size_t>(strJ2->size(), 10);", impl)
        self.assertIn("JasonMsgProcess::ReadJasonParse((*strJ2)[i], lstSkill[i]);", impl)
        self.assertIn("            if (!(value > 0)) continue;\n            lstIds.push_back(value);\n", impl)
        # An absent entry of a record array puts nothing into the list.
        self.assertIn("            if (!element) continue;\n            element->InitJson();\n"
                      "            if (!(element->nId > 0)) continue;\n            lstP.push_back(*element);\n", impl)
        self.assertIn("fPer[i] = static_cast<float>((*strJ5)[i]) / 100.0f;", impl)
        self.assertIn("out.push_back(i < fPer.size() ? stage::FloatToInt32(fPer[i] * 100.0f) : 0);", impl)
        # A record list of a fixed length is made when absent; at most max are converted.
        self.assertIn("    if (!strJ6) strJ6.emplace(std::size_t{9}, S_P());\n", impl)
        self.assertIn("for (std::size_t i = 0; i < n; ++i) {\n            if ((*strJ6)[i]) (*strJ6)[i]->InitJson();",
                      impl)
        # The test-support walk offers the list's limit and exact length.
        values = out_values(self.TEXT)
        self.assertIn('m.strJ6->resize(v.Count("strJ6", m.strJ6->size(), 5, true));', values)

    def test_record_arrays_keep_absent_entries(self):
        out, impl = self.impl()
        h = out.text("Tervalo/Messages/Msg_S_C_Ack.h")
        self.assertIn("std::optional<std::vector<std::optional<S_P>>> strJ6;", h)
        # Conversions pass absent entries by; a list field holds records only.
        self.assertIn("        for (auto& element : *strJ4) {\n            if (element) element->WriteJson();", impl)
        self.assertIn("std::vector<std::optional<S_P>> out;", impl)
        # The test-support walk asks for each entry whether it holds a record.
        values = out_values(self.TEXT)
        self.assertIn('if (!v.EntryPresent("strJ6", i, element.has_value())) {\n'
                      '                element.reset();\n', values)

    def test_rule_faults(self):
        cases = [
            ("record R\n  slot strJ1 text key=1AA max=3\n", "list rules"),
            ("record R\n  slot strJ1 int32[] key=1AA max=0\n", "element count"),
            ("record R\n  slot strJ1 int32[] key=1AA field=f\n  field f float[3]\n", "cannot fill"),
            ("record R\n  slot strJ1 int32[] key=1AA field=f scale=100\n  field f int32[3]\n", "scale"),
            ("record Q\n  slot strJ1 text key=1AA field=t\n  field t text\n"
             "record R\n  slot strJ1 Q[] key=1AA field=f keep=t\n  field f Q[]\n", "no integer field"),
            ("record R\n  slot strJ1 int32[] key=1AA field=f keep=odd\n  field f int32[]\n", "keep is positive"),
            ("record R\n  field f text[3]\n", "fixed array holds numbers"),
            ("record R\n  field f int32[] default=1\n", "starts empty"),
        ]
        for text, words in cases:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class PairMapTest(unittest.TestCase):
    TEXT = ("record S_Quest\n  slot strJ1 text key=1QD field=nQuestID\n"
            "  slot strJ3 int32[] key=3QQ field=dicReq pairs=add keep=positive\n"
            "  field nQuestID int32\n  field dicReq map<int32,int32>\n"
            "record S_Show\n  slot strJ2 int32[] key=2NW field=dicShow pairs=set\n  field dicShow map<int32,int32>\n")

    def test_pairs_fill_and_write_an_ordered_map(self):
        out = generate(self.TEXT)
        h = out.text("Tervalo/Records/S_Quest.h")
        self.assertIn("stage::OrderedMap<int32_t, int32_t> dicReq;", h)
        self.assertIn('#include "Stage/runtime/OrderedMap.h"', h)
        impl = out.text("Tervalo/Records/Records_00.cpp")
        self.assertIn('JsonSlotList::ReadPairs(strJ3, dicReq, false, true, "S_Quest.dicReq");', impl)
        self.assertIn('JsonSlotList::ReadPairs(strJ2, dicShow, true, false, "S_Show.dicShow");', impl)
        # Records leave the slot unset for an empty map.
        self.assertIn("strJ3 = JsonSlotList::Pairs(dicReq, true);", impl)
        self.assertIn('#include "Utilites/Json/JsonSlotList.h"', impl)

    def test_pair_faults(self):
        cases = [
            ("record R\n  slot strJ1 int32[] key=1AA field=m pairs=both\n  field m map<int32,int32>\n", "pairs is add"),
            ("record R\n  slot strJ1 int64[] key=1AA field=m pairs=add\n  field m map<int32,int32>\n", "int32 array"),
            ("record R\n  slot strJ1 int32[] key=1AA field=m\n  field m map<int32,int32>\n", "cannot fill"),
            ("record R\n  slot strJ1 int32[] key=1AA field=l pairs=add\n  field l int32[]\n", "cannot fill"),
        ]
        for text, words in cases:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class RecordMapAndCopyTest(unittest.TestCase):
    TEXT = ("record S_Thing\n  slot strJ1 text key=1OT field=nOnlyInt\n  field nOnlyInt int64\n"
            "  method SetData \"void(int32_t a, int64_t b)\"\n"
            "record S_Bag local=CBag handwritten=InitLocalData\n"
            "  slot strJ1 S_Thing[] key=1PM field=dicThing keyby=nOnlyInt\n"
            "  slot strJ2 int32[] key=2SL field=mapRate pairs=set scale=100\n"
            "  field dicThing map<int64,S_Thing>\n  field mapRate map<int32,float>\n"
            "record S_Slots\n  slot strJ1 text key=1AA\n")

    def test_keyed_maps_float_maps_and_copies(self):
        out = generate(self.TEXT)
        h = out.text("Tervalo/Records/S_Bag.h")
        self.assertIn("stage::OrderedMap<int64_t, S_Thing> dicThing;", h)
        self.assertIn("stage::OrderedMap<int32_t, float> mapRate;", h)
        self.assertIn("void InitData(const S_Bag& other);", h)
        self.assertIn("class CBag;", h)
        self.assertIn("void InitLocalData(const CBag* obj);", h)
        self.assertIn("void SetData(int32_t a, int64_t b);", out.text("Tervalo/Records/S_Thing.h"))
        self.assertNotIn("InitData", out.text("Tervalo/Records/S_Slots.h"))  # no typed fields
        impl = out.text("Tervalo/Records/Records_00.cpp")
        self.assertIn('            if (!element) continue;\n            element->InitJson();\n'
                      '            JsonSlotList::AddKeyed(dicThing, element->nOnlyInt, *element, "S_Bag.dicThing");',
                      impl)
        self.assertIn("if (!dicThing.Empty()) strJ1 = JsonSlotList::Records(dicThing, false);", impl)
        self.assertIn('JsonSlotList::ReadPairs(strJ2, mapRate, true, false, 100, "S_Bag.mapRate");', impl)
        self.assertIn("if (!mapRate.Empty()) strJ2 = JsonSlotList::Pairs(mapRate, 100, false);", impl)
        self.assertIn("void S_Bag::InitData(const S_Bag& other) {\n    dicThing = other.dicThing;\n"
                      "    mapRate = other.mapRate;\n}", impl)
        self.assertNotIn("S_Bag::InitLocalData", impl)
        self.assertNotIn("S_Thing::SetData", impl)
        # A malformed member is logged under the class that reads it.
        self.assertIn('const JsonReadContext::Reading reading(context, "S_Bag");', impl)

    def test_handwritten_copy_is_declared_not_generated(self):
        out = generate("record S_T handwritten=InitData\n  slot strJ1 text key=1AA field=n\n  field n int32\n")
        impl = out.text("Tervalo/Records/Records_00.cpp")
        self.assertNotIn("S_T::InitData(", impl)
        # The regular copy of the typed fields stays at hand for it.
        self.assertIn("void S_T::InitDataFields(const S_T& other) {\n    n = other.n;\n}", impl)
        self.assertIn("    void InitDataFields(const S_T& other);\n", out.text("Tervalo/Records/S_T.h"))

    def test_value_maps_and_absent_entries_made_on_creation(self):
        out = generate("record S_V\n  slot strJ1 text key=1KY field=lKey\n  slot strJ2 text key=2VE field=nValue\n"
                       "  field lKey int64\n  field nValue int32\n"
                       "record S_H\n  slot strJ46 S_V[] key=46TK field=dicTrick keyby=lKey valueby=nValue\n"
                       "  slot vGenius S_V[] key=9GS create=absent size=10\n  field dicTrick map<int64,int32>\n")
        impl = out.text("Tervalo/Records/Records_00.cpp")
        self.assertIn("if (!dicTrick.Empty()) strJ46 = JsonSlotList::ValueRecords(dicTrick, &S_V::lKey, "
                      "&S_V::nValue);", impl)
        self.assertIn('JsonSlotList::AddKeyed(dicTrick, element->lKey, element->nValue, "S_H.dicTrick");', impl)
        self.assertIn("S_H::S_H() {\n    vGenius.emplace(10);\n}", impl)
        self.assertIn("    if (!vGenius) vGenius.emplace(10);\n", impl)
        # A hand-written method that takes a slot's form has its headers.
        attr = generate("record S_A\n  field nAttr int64[22]\n"
                        "  method InitJson \"void(const std::optional<std::vector<stage::NullableString>>& t)\"\n"
                        ).text("Tervalo/Records/S_A.h")
        self.assertIn("#include <optional>\n", attr)
        self.assertIn("#include <vector>\n", attr)
        # One nested record as a typed field: held by value, copied, walked.
        nested = generate("record S_A\n  field nAttr int64[22]\n"
                          "record S_B handwritten=InitJson\n  slot strJ1 text[] key=1CR\n  field cAttr S_A\n")
        self.assertIn("    S_A cAttr;\n", nested.text("Tervalo/Records/S_B.h"))
        self.assertIn('#include "Tervalo/Records/S_A.h"', nested.text("Tervalo/Records/S_B.h"))
        self.assertIn("    cAttr = other.cAttr;\n", nested.text("Tervalo/Records/Records_00.cpp"))
        self.assertIn("    VisitValues(m.cAttr, v);\n", generate_values(nested))
        # The test-support walk fills the map pair by pair.
        self.assertIn("std::vector<std::pair<int64_t, int32_t>> pairs(m.dicTrick.begin(), m.dicTrick.end());",
                      generate_values(out))

    def test_map_and_copy_faults(self):
        thing = "record S_Thing\n  slot strJ1 text key=1OT field=nOnlyInt\n  field nOnlyInt int64\n"
        cases = [
            (thing + "record R\n  slot strJ1 S_Thing[] key=1PM field=m keyby=nOther\n  field m map<int64,S_Thing>\n",
             "has no int64 field"),
            (thing + "record R\n  slot strJ1 S_Thing[] key=1PM field=m keyby=nOnlyInt\n  field m map<int32,S_Thing>\n",
             "has no int32 field"),
            ("record R\n  slot strJ1 int32[] key=1PM keyby=n\n", "keyby keys the records"),
            ("record R\n  slot strJ1 int32[] key=1AA field=m pairs=set\n  field m map<int32,float>\n", "cannot fill"),
            ("record R\n  slot strJ1 int32[] key=1AA field=m pairs=set scale=100\n  field m map<int32,int32>\n",
             "cannot fill"),
            ("record R handwritten=InitLocalData\n  slot strJ1 text key=1AA\n", "local=<Class>"),
            ("record R local=CR\n  slot strJ1 text key=1AA\n", "local=<Class>"),
            ("record R handwritten=InitData\n  slot strJ1 text key=1AA\n", "has none"),
            ("record R\n  method Do \"not a signature\"\n", "is not"),
            ("record S_V\n  slot strJ1 text key=1KY field=lKey\n  field lKey int64\n"
             "record S_H\n  slot strJ1 S_V[] key=1TK field=m keyby=lKey valueby=nNone\n  field m map<int64,int32>\n",
             "has no int32 field"),
            ("record S_H\n  slot strJ1 int32[] key=1TK valueby=n\n", "valueby names"),
            ("record S_V\n  slot strJ1 text key=1KY\nrecord S_H\n  slot strJ1 S_V[] key=1TK create=absent\n",
             "create=absent"),
        ]
        for text, words in cases:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class SharedBinaryTest(unittest.TestCase):
    def test_slots_read_in_place_by_the_binary_form_and_padding(self):
        text = ("record S_F\n  slot strJ1 text key=1OD field=lId\n  field lId int64\n  bin lId int64\n"
                "record S_H\n  slot strJ1 text key=1AA\n  bin n int32\n"
                "record S_D\n  slot sHead S_H key=1HD\n  slot vHero S_F[] key=2HO size=9 create=yes\n"
                "  field vAttr int32[3]\n  bin sHead S_H\n  bin skip pad(3)\n  bin vHero S_F[9]\n"
                "  bin vAttr int32[3]\n"
                "record SExt external=yes\n"
                "message Msg_C_S_Ver : MsgBase number=202 dir=request\n  bin sData SExt\n")
        out = generate(text)
        h = out.text("Tervalo/Records/S_D.h")
        self.assertEqual(h.count("vHero;"), 1)
        self.assertNotIn("skip;", h)
        impl = out.text("Tervalo/Records/Records_00.cpp")
        self.assertIn("    sHead.emplace();\n    sHead->Init(ptr);\n    ptr.Advance(3);\n"
                      "    vHero.emplace(9);\n    for (auto& element : *vHero) element.emplace().Init(ptr);\n", impl)
        self.assertIn("    (sHead ? *sHead : S_H()).Write(ptr);\n    BinaryBody::PutByteBlock(ptr, 3, {});\n", impl)
        # An absent entry goes out as a blank record.
        self.assertIn("const auto* element = vHero && i < vHero->size() && (*vHero)[i] ? &*(*vHero)[i] : nullptr;\n"
                      "        (element ? *element : S_F()).Write(ptr);", impl)
        # An external record is written by hand: nothing is made for it.
        self.assertNotIn("Tervalo/Records/SExt.h", out.paths())
        self.assertIn('#include "Tervalo/Records/SExt.h"', out.text("Tervalo/Messages/Msg_C_S_Ver.h"))
        self.assertIn("    VisitValues(m.sData, v);\n", out.text(protocol_values.VALUES_HEADER))

    def test_external_record_in_a_named_folder(self):
        text = ("record FullExplore external=TervaloUtil/Records\n"
                "message Msg_S_C_Rc : MsgJason number=1500 dir=reply route=ignore\n  field m_lstGetItem FullExplore[]\n")
        out = generate(text)
        self.assertNotIn("TervaloUtil/Records/FullExplore.h", out.paths())
        self.assertIn('#include "TervaloUtil/Records/FullExplore.h"', out.text("Tervalo/Messages/Msg_S_C_Rc.h"))
        self.assertIn("for (auto& element : m.m_lstGetItem) VisitValues(element, v);",
                      out.text(protocol_values.VALUES_HEADER))

    def test_external_record_faults(self):
        for text, words in (("record SExt external=yes\n  slot strJ1 text key=1AA\n", "describes no members"),
                            ("record SExt external=../x\n", "the folder of the record's header"),
                            ("record SExt external=yes\nrecord R\n  slot a SExt key=1AA\n", "no JSON form")):
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class FaultTest(unittest.TestCase):
    CASES = [
        ("record R\n  slot strJ1 text key=2AB\n", "another slot number"),
        ("record R\n  slot strJ1 text key=1ab\n", "two capitals"),
        ("record R\n  slot strJ1 text\n", "has no key"),
        ("record R\n  slot strJ1 text key=1AA\n  slot x text key=1AA\n", "already used"),
        ("record R\n  slot a Missing key=1AA\n", "not a described record"),
        ("record A\n  slot a B key=1AA\nrecord B\n  slot b A key=1BB\n", "cycle"),
        ("message M : MsgJason number=403 dir=request\n", "outside both factory ranges"),
        ("message M : MsgJason number=5 dir=request\nmessage N : MsgJason number=5 dir=request\n", "already M"),
        ("message M : MsgJason number=5 dir=sideways\n", "request or reply"),
        ("message M : MsgJason number=5 dir=request states=5\n", "states"),
        ("message M : MsgBase number=5 dir=request\n  slot strJ1 text key=1AA\n", "binary class"),
        ("message M : MsgJason number=5 dir=request\n  bin a int32\n", "JSON class"),
        ("message M : MsgBase number=5 dir=request\n  bin a bytes(n)\n", "integer field read before"),
        ("message M : MsgBase number=5 dir=request\n  bin a tailtext\n  bin b int32\n", "last field"),
        ("message M : MsgJason number=5 dir=request\n  slot strJ1 text key=1AA field=x\n", "not declared"),
        ("message M : Other number=5 dir=request\n", "not a described message"),
        ("table T\n", "belongs to no protocol entry"),
        ("message M : MsgJason number=5 dir=request colour=red\n", "unknown message attribute"),
    ]

    def test_faults_are_reported_at_their_line(self):
        for text, words in self.CASES:
            with self.subTest(text=text):
                with self.assertRaises(DescriptionError) as cm:
                    generate(text)
                self.assertIn(words, cm.exception.message)


class ProjectDescriptionTest(unittest.TestCase):
    """The descriptions of the project itself."""

    @classmethod
    def setUpClass(cls):
        entries = []
        for rel in ("Tervalo/Messages/messages.desc", "Tervalo/Records/records.desc"):
            entries += parse_file(os.path.join(ROOT, rel), rel)
        cls.model = protocol.Model(entries)

    def test_catalogue_counts(self):
        m = self.model
        factory = [x for x in m.messages if x.factory]
        self.assertEqual(len(factory), 526)
        self.assertEqual(len([x for x in factory if x.number <= 402]), 234)
        self.assertEqual(len([x for x in m.messages if x.receive]), 291)
        self.assertEqual(len([x for x in m.messages if not x.json]), 38)
        # The records of the JSON bodies; binary-only records come on top.
        self.assertEqual(len([r for r in m.records if r.slots]), 108)
        members = sum(len(k.slots) for k in m.classes.values())
        self.assertEqual(members, 1996)

    def test_registration_is_the_server_range_and_the_two_echoed_requests(self):
        registered = {x.number for x in self.model.messages if x.receive}
        server = {x.number for x in self.model.messages if x.factory and x.number >= 1002}
        self.assertEqual(registered, (server - {1627, 1628, 1632}) | {4, 6})

    def test_state_filter_rows(self):
        masks = {x.number: x.state_mask for x in self.model.messages}
        self.assertEqual(sorted(n for n, v in masks.items() if v & 1),
                         [2642, 2666, 2674, 2677, 2678, 2710, 2715, 2720])
        self.assertEqual(len([n for n, v in masks.items() if v & 2]), 24)
        self.assertEqual([n for n, v in masks.items() if v & 4], [])
        self.assertEqual(sorted(n for n, v in masks.items() if (v & 8) and not (v & 2)), [1080, 1183])
        self.assertEqual([n for n, v in masks.items() if not v & 16], [4])

    def test_generates_and_every_cpp_is_listed(self):
        out = OutputSet()
        protocol.Emitter(self.model, out).emit()
        self.assertIn("Tervalo/Messages/Msg_C_S_ReqFlyToMap.h", out.paths())
        self.assertIn("Tervalo/Records/S_CharItem.h", out.paths())
        h = out.text("Tervalo/Records/S_CharItem.h")
        self.assertIn("10IL 11BO 12RO 13IM 1ID 2IT", h)


class OutputSetTest(unittest.TestCase):
    def test_writes_changed_files_only_and_removes_dropped_ones(self):
        with tempfile.TemporaryDirectory() as d:
            first = OutputSet()
            first.add("a/x.h", "one")
            first.add("a/y.h", "two")
            self.assertEqual(first.write(d, "fam"), ["a/x.h", "a/y.h"])
            second = OutputSet()
            second.add("a/x.h", "one")
            self.assertEqual(second.write(d, "fam"), [])
            self.assertTrue(os.path.exists(os.path.join(d, "a/x.h")))
            self.assertFalse(os.path.exists(os.path.join(d, "a/y.h")))

    def test_refuses_paths_outside_the_output_folder(self):
        out = OutputSet()
        for bad in ("../x.h", "/abs.h", "a/../../x.h"):
            with self.assertRaises(ValueError):
                out.add(bad, "")


if __name__ == "__main__":
    unittest.main()

import os
import unittest

from tervalo_codegen.description import DescriptionError, parse_file, parse_text
from tervalo_codegen.families import msgtest
from tervalo_codegen.output import OutputSet

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CPP = "Tervalo/Settings/CMsgTestBuilders.cpp"

CATALOGUE = """\
message Msg_C_S_A : MsgJason number=5 dir=request
  slot strJ1 text key=1AB field=nA
  field nA int32
  field lB int64
  field szC text
  field bD bool
  field lstE int64[]
  field vF int32[3]
  field dicG map<int64,int32>
  field fH float
message Msg_C_S_Bin : MsgBase number=1632 dir=request
  bin szSteps text(64)
message Msg_S_C_A : MsgJason number=1005 dir=reply
  field nA int32
"""


def generate(harness: str) -> OutputSet:
    out = OutputSet()
    entries = parse_text(CATALOGUE, "messages.desc") + parse_text(harness, "msgtest.desc")
    msgtest.generate(entries, out)
    return out


class MsgTestFamilyTest(unittest.TestCase):
    def test_every_field_gets_the_filler_of_its_kind_and_only_builders_keep_the_rest(self):
        cpp = generate("builder TM_A number=5\n    set nA 9\n"
                       "builder TM_Steps number=1632 place=4 channel=1 only\n    fill szSteps filler\n").text(CPP)
        for line in ("msg->nA = 9;", "msg->lB = 100001;", 'msg->szC = "Filler7";', "msg->bD = true;",
                     "msg->lstE = {1, 2};", "msg->vF[0] = 1;", "msg->vF[1] = 2;", "msg->dicG.Set(100001, 11);",
                     "msg->fH = 1000.0f;", 'msg->szSteps = "Filler7";',
                     "MsgMgr::GetInstance().InsertMsg(std::move(msg), 1, true);"):
            self.assertIn(line, cpp)
        self.assertNotIn("msg->nA = 11;", cpp)
        self.assertLess(cpp.index('{"TM_Steps", 1632, 4, 1, true'), cpp.index('{"TM_A", 5, 5, 0, true'))

    def test_a_builder_that_never_fills_and_one_run_plain_are_marked(self):
        cpp = generate("builder TM_A number=5 fill=none run=plain\n").text(CPP)
        self.assertIn("(void)bRand;", cpp)
        self.assertIn('{"TM_A", 5, 5, 0, false, true, true, &TM_A},', cpp)

    def test_the_shipped_harness_has_122_builders_and_generates_the_same_text_twice(self):
        def shipped():
            entries = parse_file(os.path.join(ROOT, "Tervalo/Messages/messages.desc"), "messages.desc")
            entries += parse_file(os.path.join(ROOT, "Tervalo/Settings/msgtest.desc"), "msgtest.desc")
            out = OutputSet()
            msgtest.generate(entries, out)
            return out.text(CPP)
        first = shipped()
        self.assertEqual(first, shipped())
        self.assertEqual(first.count("&TM_"), 122)
        self.assertIn('msg->szPassword = "Qw3rTy7uIo9pA";', first)

    def test_faults_are_refused_with_their_line(self):
        cases = [
            ("builder TM_X number=77\n", "msgtest.desc:1: request 77 of TM_X is not in the message catalogue"),
            ("builder TM_X number=1005\n", "msgtest.desc:1: request 1005 of TM_X is not in the message catalogue"),
            ("builder TM_A number=5\n    set nZ 1\n", "msgtest.desc:2: Msg_C_S_A has no field nZ"),
            ("builder TM_A number=5\n    set bD yes\n", "msgtest.desc:2: bD takes true or false"),
            ("builder TM_A number=5\n    set vF 1 at=3\n", "msgtest.desc:2: at=3 needs a fixed array"),
            ("builder TM_A number=5\nbuilder TM_B number=1632 place=5\n", "msgtest.desc:2: place 5 is already"),
        ]
        for harness, message in cases:
            with self.assertRaises(DescriptionError) as caught:
                generate(harness)
            self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()

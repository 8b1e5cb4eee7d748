// Controller descriptions made by python3's ElementTree, read through the
// client's XML reader: every parameter, clip and state the fixture script
// derives, the first entry of a name, the condition hashes, the length
// queries, the log lines, and the refusal of damaged numbers and flags.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Stage/core/LogSink.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Compares the controller reader with a Python script that derives the expected results for the
// same descriptions. Cases() runs the script once and shares its JSON between the tests. Parse()
// sends one description through the XML reader and the helper and keeps the verdict and the log
// lines. The flag "ok" divides the cases: accepted ones are compared entry by entry, with
// ExpectState handling a state and its transitions, while refused ones must give false and one
// refusal line.
const nlohmann::json& Cases() {
    // The script's output has to be valid JSON. Anything else, empty output included, makes parse
    // throw; the static then stays uninitialised and the next call runs the script again.
    static const nlohmann::json cases = nlohmann::json::parse(
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("animator_controls.py")).out);
    return cases;
}

struct Parsed {
    AnimatorControllerHelper helper;
    bool ok = false;
    std::vector<std::string> logs;
};

std::unique_ptr<Parsed> Parse(const nlohmann::json& c) {
    auto p = std::make_unique<Parsed>();
    // The capture opens before the XML is read, so lines logged by either step are part of what a
    // case must account for.
    stage::LogCapture log;
    const XML::Result doc = XML::Read(c["xml"].get<std::string>());
    EXPECT_TRUE(doc) << doc.error;
    // A document without a root is passed on as a null pointer, which the helper answers with
    // false.
    p->ok = p->helper.ParseAnimControl(doc.root ? &*doc.root : nullptr);
    // The lines are copied out because the capture ends with this function, while the result lives
    // on in the caller.
    p->logs = log.Messages();
    return p;
}

void ExpectState(const StateInfo& s, const nlohmann::json& e, const std::string& key) {
    EXPECT_EQ(s.m_stateName, key);
    EXPECT_EQ(s.m_iNameHasID, e["hash"].get<int>()) << key;
    EXPECT_EQ(s.m_strStateMachine, e["machine"].get<std::string>()) << key;
    EXPECT_FLOAT_EQ(s.m_fStateDurationTime, e["duration"].get<float>()) << key;
    EXPECT_EQ(s.m_bCanBePlayedForClient, e["client"].get<bool>()) << key;
    // The tag must be null, which is a different value from an empty string.
    EXPECT_TRUE(s.m_strStateTag.IsNull());
    EXPECT_EQ(s.m_stateMotion.m_strAnimClips, e["clips"].get<std::vector<std::string>>()) << key;
    EXPECT_EQ(s.m_stateMotion.m_bBlendTree, e["blend"].get<bool>()) << key;
    EXPECT_EQ(static_cast<int>(s.m_stateMotion.m_eBlendTreeType), e["blendType"].get<int>()) << key;
    const auto& trs = s.m_stateTranstions.m_transitions;
    // A failed ASSERT leaves only this function, and the caller goes on to the next state. It has
    // to stand before the loop, which uses the same index on both lists.
    ASSERT_EQ(trs.size(), e["transitions"].size()) << key;
    for (std::size_t i = 0; i < trs.size(); ++i) {
        const nlohmann::json& et = e["transitions"][i];
        EXPECT_EQ(trs[i].m_strFromState, et["from"].get<std::string>());
        EXPECT_EQ(trs[i].m_iFromStateHashID, et["fromHash"].get<int>());
        // Whether the machine is null is compared first and its text only when there is one, so a
        // null machine cannot pass as an empty name.
        EXPECT_EQ(trs[i].m_strStateMachine.IsNull(), et["machine"].is_null()) << key;
        if (!et["machine"].is_null()) {
            EXPECT_EQ(trs[i].m_strStateMachine.Value(), et["machine"].get<std::string>());
        }
        EXPECT_FLOAT_EQ(trs[i].m_fTransitionDuration, et["duration"].get<float>());
        // The flag must agree with the list: it is true exactly when the transition has at least
        // one condition.
        EXPECT_EQ(trs[i].m_bHasSetTransCondtion, !et["conditions"].empty());
        ASSERT_EQ(trs[i].m_Conditions.size(), et["conditions"].size());
        for (std::size_t k = 0; k < trs[i].m_Conditions.size(); ++k) {
            const ConditionInfo& c = trs[i].m_Conditions[k];
            const nlohmann::json& ec = et["conditions"][k];
            EXPECT_EQ(static_cast<int>(c.m_ConditionMode), ec["mode"].get<int>());
            EXPECT_EQ(c.m_strConditionEvent, ec["event"].get<std::string>());
            EXPECT_EQ(c.m_strConditionEventHashID, ec["hash"].get<int>()) << key << " " << c.m_strConditionEvent;
            EXPECT_FLOAT_EQ(c.m_fCondtionParamData, ec["data"].get<float>());
            EXPECT_FLOAT_EQ(c.m_fExitTime, ec["exit"].get<float>());
        }
    }
}

TEST(AnimatorControllerHelperTest, AcceptedDescriptionsHoldWhatThePythonReadingFinds) {
    ASSERT_FALSE(Cases().empty()) << "the fixture script ran";
    for (const nlohmann::json& c : Cases()) {
        if (!c["ok"].get<bool>()) continue;
        SCOPED_TRACE(c["name"].get<std::string>());
        const auto p = Parse(c);
        EXPECT_TRUE(p->ok);
        EXPECT_EQ(p->logs, c["logs"].get<std::vector<std::string>>());
        const AnimatorControllerHelper& h = p->helper;

        // Equal counts together with each expected name being present prove that the two sets of
        // names are the same, so a surplus entry fails here. Clips and states are checked in the
        // same manner.
        ASSERT_EQ(h.m_DicAnimParam.Count(), static_cast<int>(c["params"].size()));
        for (const auto& [name, e] : c["params"].items()) {
            ASSERT_TRUE(h.HasAnimatorParam(name)) << name;
            // The script writes a parameter as a pair, with the hash first and the type second.
            EXPECT_EQ(h.m_DicAnimParam.Get(name)->m_iParamHashID, e[0].get<int>()) << name;
            EXPECT_EQ(static_cast<int>(h.m_DicAnimParam.Get(name)->m_iParamType), e[1].get<int>()) << name;
        }
        // A missing clip table and an empty one are different results: the first is JSON null, the
        // second an object with no entries.
        ASSERT_EQ(h.m_DicClips.has_value(), !c["clips"].is_null());
        if (h.m_DicClips) {
            ASSERT_EQ(h.m_DicClips->Count(), static_cast<int>(c["clips"].size()));
            for (const auto& [name, len] : c["clips"].items())
                EXPECT_FLOAT_EQ(h.m_DicClips->Get(name).m_fClipLength, len.get<float>()) << name;
        }
        std::vector<std::string> keys;
        h.GetAllStateNames(keys);
        ASSERT_EQ(keys.size(), c["states"].size());
        for (const auto& [key, e] : c["states"].items()) {
            ASSERT_TRUE(h.m_StatesInfo.ContainsKey(key)) << key;
            ExpectState(*h.m_StatesInfo.Get(key), e, key);
        }
        // The queries come from the script together with their lengths, so they can include names
        // that have no state of their own.
        for (const auto& [query, len] : c["lengths"].items())
            EXPECT_FLOAT_EQ(h.GetStateActionLength(query), len.get<float>()) << query;
    }
}

TEST(AnimatorControllerHelperTest, ADamagedNumberOrFlagRefusesTheDescriptionWithOneError) {
    for (const nlohmann::json& c : Cases()) {
        if (c["ok"].get<bool>()) continue;
        SCOPED_TRACE(c["name"].get<std::string>());
        const auto p = Parse(c);
        EXPECT_FALSE(p->ok);
        std::size_t refusals = 0;
        // Only a line that begins with the refusal text is counted, so other messages may appear
        // beside it, but a second refusal for the same description fails.
        for (const std::string& m : p->logs) refusals += m.find("animator control cfg refused") == 0 ? 1 : 0;
        EXPECT_EQ(refusals, 1u);
    }
}

TEST(AnimatorControllerHelperTest, ANullRootIsTheOnlyFalseOfAWellFormedText) {
    AnimatorControllerHelper h;
    EXPECT_FALSE(h.ParseAnimControl(nullptr));
    // The helper has read nothing, so the length query has to cope without a table and answers 0.
    EXPECT_FLOAT_EQ(h.GetStateActionLength("stand"), 0.0f) << "no clip table";
}

}  // namespace

/*
 * Turns the XML description of an animator controller into tables of parameters, clip lengths and
 * states, and answers queries from them. ParseAnimControl hands each top section to its Read
 * method, and states descend further to motions, transitions and conditions. One Reader goes along
 * the whole way: a refused read returns false up through the calls, and ParseAnimControl logs the
 * text the Reader kept. Parameters have to precede states in the text, since conditions look up
 * hashes already stored.
 */
#include "ImitatorLib/AnimatorControllerHelper.h"

#include "ImitatorLib/ImitatorHelper.h"
#include "Stage/anim/NameHash.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/NumberText.h"

#include <algorithm>

const std::int32_t AnimatorControllerHelper::g_iAttackByHashID = stage::NameHash(g_strAttackByState);
const std::int32_t AnimatorControllerHelper::g_iStandHashID = stage::NameHash(g_strStandState);

// Typed attribute reads that remember the first refusal: the element, the
// attribute and the text that was there (or that it was missing).
class AnimatorControllerHelper::Reader {
public:
    bool Text(const XML::Element& e, std::string_view name, std::string& out) {
        const stage::NullableString v = e.Attribute(name);
        if (v.IsNull()) return Refuse(e, name, "missing");
        out = v.Value();
        return true;
    }
    // Only absence is forgiven when required is false, and out then keeps the value it had. Text
    // that does not parse is refused either way.
    bool Float(const XML::Element& e, std::string_view name, float& out, bool required = true) {
        const stage::NullableString v = e.Attribute(name);
        if (v.IsNull()) return !required || Refuse(e, name, "missing");
        return stage::TryParseFloat(v.Value(), out) || Refuse(e, name, "'" + v.Value() + "'");
    }
    bool Int(const XML::Element& e, std::string_view name, std::int32_t& out) {
        const stage::NullableString v = e.Attribute(name);
        if (v.IsNull()) return Refuse(e, name, "missing");
        return stage::TryParseInt32(v.Value(), out) || Refuse(e, name, "'" + v.Value() + "'");
    }
    bool Bool(const XML::Element& e, std::string_view name, bool& out) {
        const stage::NullableString v = e.Attribute(name);
        if (v.IsNull()) return Refuse(e, name, "missing");
        return stage::TryParseBool(v.Value(), out) || Refuse(e, name, "'" + v.Value() + "'");
    }
    const std::string& Error() const { return error_; }

private:
    // Always returns false, so a read can return it directly or chain it with ||. A clip without a
    // length gives "animator control cfg refused: AnimParam attribute ClipTime missing".
    bool Refuse(const XML::Element& e, std::string_view name, const std::string& what) {
        if (error_.empty())
            error_ = "animator control cfg refused: " + e.tag + " attribute " + std::string(name) + " " + what;
        return false;
    }
    std::string error_;
};

bool AnimatorControllerHelper::ParseAnimControl(const XML::Element* root) {
    if (root == nullptr) return false;
    if (root->tag != "AnimatorControls") return true;
    Reader r;
    for (const XML::Element& child : root->children) {
        // A section without children falls to the last branch like an unknown tag: it is logged,
        // ok stays true and parsing goes on.
        const bool filled = !child.children.empty();
        bool ok = true;
        if (filled && child.tag == "AnimatorParms") {
            ok = ReadParams(child, r);
        } else if (filled && child.tag == "AnimClips") {
            ok = ReadClips(child, r);
        } else if (filled && child.tag == "States") {
            // After a refused state the remaining ones are skipped, so a later good state cannot
            // turn ok true again.
            for (const XML::Element& s : child.children)
                if (ok && s.tag == "State") ok = ReadState(s, r);
        } else {
            ImitatorHelper::LogError("already exist Name " + child.tag);
        }
        if (!ok) {
            // What was read before the refusal stays in the tables, so callers have to heed the
            // false result.
            ImitatorHelper::LogError(r.Error());
            return false;
        }
    }
    return true;
}

bool AnimatorControllerHelper::ReadParams(const XML::Element& parms, Reader& r) {
    for (const XML::Element& p : parms.children) {
        if (p.tag != "ControlParam") continue;
        std::string name;
        if (!r.Text(p, "Name", name)) return false;
        auto param = std::make_shared<strRunTimeAnimParm>();
        param->m_iParamHashID = stage::NameHash(name);
        // An unknown type is logged and stored as None; it does not refuse the description.
        param->m_iParamType = CheckTypeByString(p.Attribute("Type").Value());
        m_DicAnimParam.Add(name, std::move(param));
    }
    return true;
}

bool AnimatorControllerHelper::ReadClips(const XML::Element& clips, Reader& r) {
    for (const XML::Element& c : clips.children) {
        if (c.tag != "AnimParam") continue;
        // Created at the first AnimParam, so an empty optional means that none was listed.
        if (!m_DicClips) m_DicClips.emplace();
        ControlClips clip;
        if (!r.Text(c, "ClipName", clip.m_strClipName) || !r.Float(c, "ClipTime", clip.m_fClipLength)) return false;
        m_DicClips->Add(clip.m_strClipName, clip);
    }
    return true;
}

bool AnimatorControllerHelper::ReadState(const XML::Element& element, Reader& r) {
    std::string name;
    auto state = std::make_shared<StateInfo>();
    if (!r.Text(element, "StateName", name) || !r.Text(element, "StateMachine", state->m_strStateMachine)) return false;
    // The machine becomes part of the key, so equal names in different machines stay apart: "run"
    // in "Base Layer" stays "run", in a machine "Upper" it becomes "run|Upper".
    state->m_stateName = state->m_strStateMachine == "Base Layer" ? name : name + "|" + state->m_strStateMachine;
    state->m_iNameHasID = stage::NameHash(state->m_stateName);
    if (!r.Float(element, "PlaySubStateTime", state->m_fStateDurationTime, false)) return false;
    // The attributes have been checked by now, but a state without children is not added to the
    // table.
    if (element.children.empty()) return true;
    for (const XML::Element& part : element.children) {
        // An empty StateInfo is passed over with its attributes unread, which leaves the motion at
        // its defaults.
        if (part.children.empty()) continue;
        if (part.tag == "StateInfo" && !ReadMotion(part, state->m_stateMotion, r)) return false;
        if (part.tag == "StateTransitions" && !ReadTransitions(part, *state, r)) return false;
    }
    // Added only after all parts were read, so a refused state never reaches the table.
    if (!m_StatesInfo.Add(state->m_stateName, state))
        stage::LogSink::Write(stage::LogLevel::Info,
                              state->m_stateName + "already existed in " + state->m_strStateMachine);
    return true;
}

bool AnimatorControllerHelper::ReadMotion(const XML::Element& info, StateMotion& motion, Reader& r) {
    std::int32_t type = 0;
    if (!r.Bool(info, "bBlendTree", motion.m_bBlendTree) || !r.Int(info, "BlendTreeType", type)) return false;
    motion.m_eBlendTreeType = static_cast<RedfineBlendTreeType>(type);
    motion.m_strControlParam0 = info.Attribute("ControlParam0");
    motion.m_strControlParam1 = info.Attribute("ControlParam1");
    for (const XML::Element& names : info.children) {
        if (names.tag != "AnimClipNames") continue;
        // Each child counts as a clip whatever its tag, and the names keep their order in the
        // text.
        for (const XML::Element& clip : names.children) motion.m_strAnimClips.push_back(clip.Attribute("ClipName").Value());
    }
    return true;
}

bool AnimatorControllerHelper::ReadTransitions(const XML::Element& list, StateInfo& state, Reader& r) {
    for (const XML::Element& t : list.children) {
        // The entry is filled in place. The reference holds because no other transition is added
        // to this state before the next turn of the loop.
        TransitonInfo& trans = state.m_stateTranstions.m_transitions.emplace_back();
        if (!r.Text(t, "FromState", trans.m_strFromState)) return false;
        trans.m_iFromStateHashID = stage::NameHash(trans.m_strFromState);
        trans.m_strStateMachine = t.Attribute("InStateMachine");
        if (!r.Float(t, "TransitionDuration", trans.m_fTransitionDuration, false) ||
            !r.Float(t, "TransitionOffset", trans.m_fTransitionOffset, false))
            return false;
        // Conditions sit one level down, inside a grouping element; neither tag is checked.
        for (const XML::Element& group : t.children)
            for (const XML::Element& cond : group.children)
                if (!ReadCondition(cond, trans, state, r)) return false;
    }
    return true;
}

bool AnimatorControllerHelper::ReadCondition(const XML::Element& cond, TransitonInfo& trans, StateInfo& state,
                                             Reader& r) {
    ConditionInfo& info = trans.m_Conditions.emplace_back();
    std::int32_t mode = 0;
    if (!r.Int(cond, "ConditionMode", mode)) return false;
    info.m_ConditionMode = static_cast<RedfineTransitionConditionMode>(mode);
    trans.m_bHasSetTransCondtion = true;
    // One condition in a mode other than ExitTime is enough to set the flag for the whole state,
    // whichever transition holds it.
    if (info.m_ConditionMode != RedfineTransitionConditionMode::ExitTime) state.m_bCanBePlayedForClient = true;
    if (!r.Text(cond, "ConditionEvent", info.m_strConditionEvent)) return false;
    // The attribute must exist but may be empty: such a condition names no parameter and skips the
    // lookup. A name not found is logged and reading goes on.
    if (!info.m_strConditionEvent.empty()) {
        std::shared_ptr<strRunTimeAnimParm> param;
        if (m_DicAnimParam.TryGetValue(info.m_strConditionEvent, param))
            info.m_strConditionEventHashID = param->m_iParamHashID;
        else
            stage::LogSink::Write(stage::LogLevel::Error,
                                  info.m_strConditionEvent + " didn't find the right condition param has id ");
    }
    // Both numbers are required in each condition, whatever its mode.
    return r.Float(cond, "ConditionData", info.m_fCondtionParamData) && r.Float(cond, "ExitTime", info.m_fExitTime);
}

strAnimParmParamType AnimatorControllerHelper::CheckTypeByString(std::string_view strType) {
    if (strType == "Float") return strAnimParmParamType::Float;
    if (strType == "Int") return strAnimParmParamType::Int;
    if (strType == "Bool") return strAnimParmParamType::Bool;
    if (strType == "Trigger") return strAnimParmParamType::Trigger;
    stage::LogSink::Write(stage::LogLevel::Error, "not found right run time param type " + std::string(strType));
    return strAnimParmParamType::None;
}

void AnimatorControllerHelper::GetAllStateNames(std::vector<std::string>& list) const {
    for (const auto& [key, state] : m_StatesInfo) list.push_back(key);
}

float AnimatorControllerHelper::GetStateActionLength(std::string_view name) const {
    const std::string key(name);
    // Exactly one bar selects the state table: "run|Upper" gives that state's duration, while
    // "run" gives the length of a clip of that name, even if a base-layer state is called "run"
    // too.
    if (std::count(name.begin(), name.end(), '|') == 1) {
        std::shared_ptr<StateInfo> state;
        return m_StatesInfo.TryGetValue(key, state) ? state->m_fStateDurationTime : 0.0f;
    }
    ControlClips clip;
    return m_DicClips && m_DicClips->TryGetValue(key, clip) ? clip.m_fClipLength : 0.0f;
}

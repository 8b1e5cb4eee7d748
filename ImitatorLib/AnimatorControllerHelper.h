#pragma once
// One parsed controller description: the parameters, clip lengths and states
// of an animator controller, read from the XML text kept beside it, so the
// game can ask what a running controller offers without asking the animator.
// Shared by every entity whose animator plays that controller.
//
// Duplicates keep the first entry: parameters and clips silently, states
// with a plain log line. A condition finds only the parameters read before
// it. A required number or flag that is missing or malformed refuses the
// whole description (one logged error), so a damaged file never yields a
// description with made-up values.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ImitatorLib/ControlClips.h"
#include "ImitatorLib/StateInfo.h"
#include "ImitatorLib/strRunTimeAnimParm.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Text/XML.h"

class AnimatorControllerHelper {
public:
    static constexpr std::string_view g_strComboxParm = "bComBox";
    static constexpr std::string_view g_strComboxTriggerParm = "bCombTrigger";
    static constexpr std::string_view g_strAttackByState = "Base Layer.attackby";
    static constexpr std::string_view g_strStandState = "Base Layer.stand";
    static const std::int32_t g_iAttackByHashID;
    static const std::int32_t g_iStandHashID;

    // False for a null root or a refused description; another root tag gives
    // true with nothing read.
    bool ParseAnimControl(const XML::Element* root);

    static strAnimParmParamType CheckTypeByString(std::string_view strType);
    bool HasAnimatorParam(const std::string& name) const { return m_DicAnimParam.ContainsKey(name); }
    // Appends every state key, in the table's order.
    void GetAllStateNames(std::vector<std::string>& list) const;
    // "state|machine" reads that state's duration; any other text a clip's
    // length; 0 when the entry is missing.
    float GetStateActionLength(std::string_view name) const;

    // Shared records: callers mark curve-driven parameters in place.
    DictionaryView<std::string, std::shared_ptr<strRunTimeAnimParm>> m_DicAnimParam;
    // Absent for a description without clip entries.
    std::optional<DictionaryView<std::string, ControlClips>> m_DicClips;
    DictionaryView<std::string, std::shared_ptr<StateInfo>> m_StatesInfo;

private:
    class Reader;
    bool ReadParams(const XML::Element& parms, Reader& r);
    bool ReadClips(const XML::Element& clips, Reader& r);
    bool ReadState(const XML::Element& state, Reader& r);
    bool ReadMotion(const XML::Element& info, StateMotion& motion, Reader& r);
    bool ReadTransitions(const XML::Element& list, StateInfo& state, Reader& r);
    bool ReadCondition(const XML::Element& cond, TransitonInfo& trans, StateInfo& state, Reader& r);
};

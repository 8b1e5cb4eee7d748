#include "Utilites/Time/FunctionElspTimeManager.h"

#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/FileByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

FunctionElspTimeManager::FunctionElspTimeManager(int uMaxFunctionNums) {
    if (uMaxFunctionNums < 0) {
        DebugCustom::LogError("FunctionElspTimeManager: negative pool size, the pool is empty");
        uMaxFunctionNums = 0;
    }
    for (int i = 0; i < uMaxFunctionNums; ++i) m_listFunc.Add(std::make_unique<FunctionElspTime>());
}

int FunctionElspTimeManager::Start(const stage::NullableString& strFun) {
    if (m_uCurIndex >= m_listFunc.Count() - 1) return -1;
    FunctionElspTime* node = m_listFunc.Get(m_uCurIndex).get();
    // The innermost running measurement was started earlier in this round,
    // at a lower index, so the links always form a tree rooted at index 0.
    FunctionElspTime* parent = m_nCurNode != node ? m_nCurNode : nullptr;
    node->Start(strFun, parent);
    m_nCurNode = node;
    return m_uCurIndex++;
}

void FunctionElspTimeManager::Stop(int uTick) {
    if (uTick == -1) return;
    if (uTick < 0 || uTick >= m_listFunc.Count()) {
        DebugCustom::LogError("FunctionElspTimeManager.Stop: no measurement " + std::to_string(uTick));
        return;
    }
    m_listFunc.Get(uTick)->Stop();
    if (m_nCurNode != nullptr && m_nCurNode->uParent != nullptr) m_nCurNode = m_nCurNode->uParent;
}

void FunctionElspTimeManager::SetWatchNums(int uWatchNums, const stage::NullableString& strOutPath) {
    m_uWatchNums = uWatchNums;
    m_strOutPath = strOutPath;
}

void FunctionElspTimeManager::Reset(bool bGenWatchInfo) {
    if (bGenWatchInfo && m_uWatchNums > 0 && !m_strOutPath.IsNullOrEmpty()) {
        const std::string path = std::to_string(m_uWatchNums) + m_strOutPath.Value();
        // A new report replaces the whole file: without a length or end mark,
        // bytes left from a longer earlier report would read as records.
        auto file = std::make_shared<FileByteStream>(path, FileByteStream::Mode::Create);
        if (!file->IsOpen()) {
            DebugCustom::LogError("FunctionElspTimeManager.Reset: cannot write the report " + path);
        } else {
            StreamWrapper lf(file);
            GenWatchInfo(lf);
            file->Flush();
            if (lf.Failed()) {
                DebugCustom::LogError("FunctionElspTimeManager.Reset: the report " + path + " was not written whole");
            } else {
                --m_uWatchNums;
            }
            lf.Close();
        }
    }
    // The measurements of this round are spent: a later report must not show
    // them again.
    for (std::int32_t i = 0; i < m_uCurIndex && i < m_listFunc.Count(); ++i) m_listFunc.Get(i)->Clear();
    m_uCurIndex = 0;
    m_nCurNode = nullptr;
}

void FunctionElspTimeManager::GenWatchInfo(StreamWrapper& lf) const {
    if (m_listFunc.Count() == 0) return;
    FunctionElspTime::GenElspInfo(m_listFunc.Get(0).get(), lf);
}

#pragma once
// The surnames and the men's and women's given names of "baijiaxing.xml":
// random role names, and the name texts show while the role has none.

#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Core/InstanceHolder.h"

class BaiJiaXingXML : public InstanceHolder<BaiJiaXingXML> {
public:
    static BaiJiaXingXML& Instance() { return GetInstance(); }
    // Makes GameXMLMgr.InitAllXml hand the file to LoadXML.
    static void InstallXmlReader();

    // Appends the groups' entries in file order. A malformed file, a root
    // without children or a group without entries stops the load with one
    // logged error; what was read before stays.
    void LoadXML(const stage::NullableString& text);

    std::size_t GetXingCount() const { return m_vecString_Xing.size(); }
    std::size_t GetMaleMingCount() const { return m_vecString_Ming.size(); }
    std::size_t GetFemaleMingCount() const { return m_vecString_Ming_Gril.size(); }
    std::string GetXingString(std::size_t i) const { return At(m_vecString_Xing, i); }
    std::string GetMaleMingString(std::size_t i) const { return At(m_vecString_Ming, i); }
    std::string GetFemaleMingString(std::size_t i) const { return At(m_vecString_Ming_Gril, i); }

    // A surname and a given name joined; null while any list is empty.
    stage::NullableString GetRandName(bool bMale) const;
    // The string table's default name (885).
    static std::string GetBornName();

private:
    static std::string At(const std::vector<std::string>& list, std::size_t i) {
        return i < list.size() ? list[i] : std::string();
    }

    std::vector<std::string> m_vecString_Xing;
    std::vector<std::string> m_vecString_Ming;
    std::vector<std::string> m_vecString_Ming_Gril;
};

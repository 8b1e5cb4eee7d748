#pragma once
// The texts of "Personal.xml": the consent text, the user agreement and the
// privacy policy (each paged on "|r"), and the age tips of the login screen.

#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Core/InstanceHolder.h"

class PersonalXML : public InstanceHolder<PersonalXML> {
public:
    static constexpr const char* kPageSeparator = "|r";

    static PersonalXML& Instance() { return GetInstance(); }
    // Makes GameXMLMgr.InitAllXml hand the file to LoadXML.
    static void InstallXmlReader();

    // Sets the fields of the root's known children (a later child of a tag
    // wins; a missing attribute is null), then the page lists. Missing or
    // malformed text logs one error and leaves the lists as they were.
    void LoadXML(const stage::NullableString& content);
    void ParseText();

    stage::NullableString m_strMainText;
    stage::NullableString m_strUserAgree_Title;
    stage::NullableString m_strUserAgree_Text;
    std::vector<std::string> m_lstUserAgree_Text;
    stage::NullableString m_strPrivacyPolicy_Title;
    stage::NullableString m_strPrivacyPolicy_Text;
    std::vector<std::string> m_lstPrivacyPolicy_Text;
    stage::NullableString m_strAgeTipsTitle;
    stage::NullableString m_strAgeTipsText;

private:
    static void Pages(const stage::NullableString& text, std::vector<std::string>& pages);
};

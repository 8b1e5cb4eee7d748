/*
 * Turns the text handed over by GameXMLMgr into plain fields and page lists. InstallXmlReader
 * registers the callback, LoadXML parses and fills the fields, and ParseText derives the pages
 * from two of them, so it has to run after they are set.
 */
#include "Tervalo/Account/PersonalXML.h"

#include <string_view>

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/XML.h"

void PersonalXML::InstallXmlReader() {
    GameXMLMgr::Instance().SetStartupReader("PersonalXML",
                                            [](const stage::NullableString& text) { Instance().LoadXML(text); });
}

void PersonalXML::LoadXML(const stage::NullableString& content) {
    if (content.IsNull()) {
        DebugCustom::LogError("PersonalXML: no file text");
        return;
    }
    const XML::Result doc = XML::Read(content.Value());
    if (!doc) {
        DebugCustom::LogError("PersonalXML: " + doc.error);
        return;
    }
    // A field whose tag is absent from the document keeps its earlier value, so a second load
    // writes over the first instead of starting empty.
    for (const XML::Element& e : doc.root->children) {
        if (e.tag == "main") {
            m_strMainText = e.Attribute("text");
        } else if (e.tag == "UserAgree") {
            m_strUserAgree_Title = e.Attribute("title");
            m_strUserAgree_Text = e.Attribute("text");
        } else if (e.tag == "PrivacyPolicy") {
            m_strPrivacyPolicy_Title = e.Attribute("title");
            m_strPrivacyPolicy_Text = e.Attribute("text");
        } else if (e.tag == "AgeTips") {
            m_strAgeTipsTitle = e.Attribute("title");
            m_strAgeTipsText = e.Attribute("text");
        }
    }
    ParseText();
}

void PersonalXML::ParseText() {
    Pages(m_strUserAgree_Text, m_lstUserAgree_Text);
    Pages(m_strPrivacyPolicy_Text, m_lstPrivacyPolicy_Text);
}

// Walks a view along the text, cutting at each separator. Empty pages are dropped: "a|r|rb" gives
// just "a" and "b".
void PersonalXML::Pages(const stage::NullableString& text, std::vector<std::string>& pages) {
    pages.clear();
    std::string_view rest = text.Value();
    const std::string_view sep = kPageSeparator;
    while (!rest.empty()) {
        const std::size_t at = rest.find(sep);
        const std::string_view page = rest.substr(0, at);
        if (!page.empty()) pages.emplace_back(page);
        // Without a further separator, substr has already taken the whole remainder; leaving here
        // also keeps at + sep.size() from wrapping around.
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + sep.size());
    }
}

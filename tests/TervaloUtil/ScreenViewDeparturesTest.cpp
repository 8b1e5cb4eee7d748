// The views that depart from the pattern, the screen numbers, and the
// password inputs that start masked in the shipped documents.
#include "ScreenTestSupport.h"

#include "TervaloUtil/Screens/CommonMoneyUI.h"
#include "TervaloUtil/Screens/GameMainUI.h"
#include "TervaloUtil/Screens/LoginUI.h"
#include "TervaloUtil/Screens/MainProbeUI.h"
#include "TervaloUtil/Screens/VerifyBoxUI.h"
#include "TervaloUtil/Screens/VerifySoundBoxUI.h"
#include "TervaloUtil/Screens/WineHouseSceneUI.h"

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using screentest::FindTagged;

namespace {

// A world with the widget kinds and the views registered. Registration runs in the constructor, so
// it is done before a document is instantiated, and a component named in a document by its type
// can be created. fx stands before world because world refers into it.
struct Shipped {
    stage::WorldFixture fx;
    stage::World& world = fx.GetWorld();
    Shipped() { screentest::RegisterKinds(); }
    // A screen whose document can't be opened is recorded as a failure with its name and gives
    // null; EXPECT does not stop the test.
    stage::SceneNode* Load(std::int32_t screen) {
        auto doc = screentest::ShippedDocument(screen);
        EXPECT_TRUE(doc) << AllUIsName(screen);
        return doc ? world.Instantiate(*doc) : nullptr;
    }
};

// Asking through a concept turns a missing member into false instead of a compile error, which
// lets a static_assert demand that the accessors are absent.
template <class View>
concept HasRegularPetAccessors = requires(View& v) {
    v.GetButton_PetObject();
    v.GetButton_TournamentObject();
    v.GetButton_TreasureObject();
};
template <class View>
concept HasRootNamedAccessors = requires(View& v) {
    v.GetAgreementObject();
    v.GetinputObject();
    v.Getbtn_login_ok_taptapObject();
    v.Getbtn_login_OtherWayObject();
    v.Getbtn_login_Tap_SwitchObject();
    v.GetLabel_UserName_taptapObject();
};
template <class View>
concept HasLightMapAccessors = requires(View& v) {
    v.GetlightmapsObject();
    v.GetlightmapdataObject();
};

// Where every node of a screen is and what it shows.
using Snapshot = std::vector<std::tuple<std::string, bool, stage::Vector3, stage::Vector3, std::size_t>>;
// Walks the subtree in pre-order, so front() is the node it was called with and two snapshots line
// up entry by entry as long as the tree keeps its shape. The vector is moved down and back through
// the recursion, so all entries gather in one list. Components are only counted: a changed label
// text would not show up here.
Snapshot Take(stage::SceneNode& node, Snapshot out = {}) {
    const auto& p = node.GetPlacement();
    out.emplace_back(node.Name(), node.ActiveSelf(), p.LocalPosition(), p.LocalScale(), node.Components().size());
    for (const auto& child : node.Children()) out = Take(*child, std::move(out));
    return out;
}

}  // namespace

TEST(ScreenViewDepartures, GameMainHasOnlyTheDoubledBAccessorsOfItsThreeButtons) {
    static_assert(!HasRegularPetAccessors<GameMainUI>);
    Shipped s;
    stage::SceneNode* root = s.Load(eUI_GameMain);
    GameMainUI* view = GameMainUI::Attach(*root);
    const std::string tag = "UI/GameMain";
    // The accessor's name has the doubled b but the node's name does not: GetButton_PetObbject
    // reads the node "Button_Pet".
    EXPECT_EQ(view->GetButton_PetObbject(), FindTagged(*root, "Button_Pet", tag)->GetComponent<stage::PushButton>());
    EXPECT_EQ(view->GetButton_TournamentObbject(),
              FindTagged(*root, "Button_Tournament", tag)->GetComponent<stage::PushButton>());
    EXPECT_EQ(view->GetButton_TreasureObbject(),
              FindTagged(*root, "Button_Treasure", tag)->GetComponent<stage::PushButton>());
    // The comparisons above would also hold if both sides were null, so one button is checked to
    // be really there.
    EXPECT_NE(view->GetButton_PetObbject(), nullptr);
}

TEST(ScreenViewDepartures, ChangeSkinPosChangesNothing) {
    Shipped s;
    stage::SceneNode* money = s.Load(eUI_CommonMoney);
    stage::SceneNode* main = s.Load(eUI_GameMain);
    stage::SceneNode* probe = s.Load(eUI_MainProbe);
    // Taken before the views are attached, so the comparison below covers what Attach does to the
    // nodes as well as ChangeSkinPos.
    const Snapshot before[] = {Take(*money), Take(*main), Take(*probe)};
    CommonMoneyUI* m = CommonMoneyUI::Attach(*money);
    GameMainUI* g = GameMainUI::Attach(*main);
    MainProbeUI* p = MainProbeUI::Attach(*probe);
    // Read before the calls, to show afterwards that the view still holds the same label.
    stage::TextLabel* gold = m->GetLabel_GoldObject();
    for (const bool change : {true, false}) {
        m->ChangeSkinPos(change);
        g->ChangeSkinPos(change);
        p->ChangeSkinPos(change);
    }
    // The attach added one component to each root; nothing else moved, hid or changed.
    Snapshot after[] = {Take(*money), Take(*main), Take(*probe)};
    // Element 4 of an entry is the component count, and the first entry is the root. A root that
    // had 2 components has 3 with its view, and taking 1 off makes it equal to the earlier
    // snapshot again; the entries below the root must match as they are.
    for (auto& a : after) std::get<4>(a.front()) -= 1;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(m->GetLabel_GoldObject(), gold);
    EXPECT_NE(gold, nullptr);
}

// Both screens have no widget named after their root node, so no accessor can lead to the root,
// while each widget they do describe is found in the shipped document.
TEST(ScreenViewDepartures, LoginRegisterAndWorldExportMapBindNoRoot) {
    Shipped s;
    for (const std::int32_t screen : {eUI_LoginRegister, eUI_WorldExportMap}) {
        const ScreenViewType* type = ScreenViews::Find(screen);
        SCOPED_TRACE(std::string(type->description->className));
        stage::SceneNode* root = s.Load(screen);
        ScreenView* view = type->attach(*root);
        EXPECT_EQ(view->FindWidget(root->Name()), nullptr);
        for (const auto& w : type->description->widgets) {
            EXPECT_NE(view->Read(w), nullptr) << w.name;
            // A widget is compared with the root too, because one of the object kind reads as the
            // node itself and could lead there under another name.
            EXPECT_NE(view->Read(w), root) << w.name;
        }
    }
}

// The expected nodes are searched by name and tag in the loaded tree, independently of the view,
// so each check ties an accessor to the node name it stands for. GetLoginInfoObject, for example,
// reads the node "input".
TEST(ScreenViewDepartures, LoginNamesItsOwnAccountGroupAndItsPlatformButtons) {
    static_assert(!HasRootNamedAccessors<LoginUI>);
    Shipped s;
    stage::SceneNode* root = s.Load(eUI_Login);
    LoginUI* view = LoginUI::Attach(*root);
    const std::string tag = "UI/Login";
    // "Agreement" is also the root of screen 63; here it is a widget of its own tag.
    EXPECT_EQ(view->GetAgreeRootObject(), FindTagged(*root, "Agreement", tag));
    EXPECT_EQ(view->GetLoginInfoObject(), FindTagged(*root, "input", tag));
    EXPECT_EQ(view->GetTapTapLoginObject(), FindTagged(*root, "TapTapLogin", tag));
    auto button = [&](const char* name) { return FindTagged(*root, name, tag)->GetComponent<stage::PushButton>(); };
    EXPECT_EQ(view->GetButton_login_ok_taptap(), button("btn_login_ok_taptap"));
    EXPECT_EQ(view->GetButton_login_OtherWay(), button("btn_login_OtherWay"));
    EXPECT_EQ(view->GetButton_login_Tap_Switch(), button("btn_login_Tap_Switch"));
    EXPECT_EQ(view->GetLabel_UserName_taptap(),
              FindTagged(*root, "Label_UserName_taptap", tag)->GetComponent<stage::TextLabel>());
    // FindTagged gives null for a missing node, and a null on both sides would pass the
    // comparisons above; these two checks rule that out for one object and one button.
    EXPECT_NE(view->GetAgreeRootObject(), nullptr);
    EXPECT_NE(view->GetButton_login_ok_taptap(), nullptr);
}

// A document may carry a view (by its registered class name); it is bound
// when the engine creates it, and a view that gets or adds keeps it.
TEST(ScreenViewDepartures, VerifyBoxAndWineHouseKeepTheViewTheirDocumentCarries) {
    // One screen whose document is built in code, with two button names that its view describes.
    // The early one exists when the carried view is bound and the late one does not, which tells
    // the first binding from a later one.
    struct Case {
        std::int32_t number;
        const char* screen;
        const char* view;
        const char* early;  // a button in the document
        const char* late;   // a button added after the document was made
    };
    for (const Case& c : {Case{eUI_VerifyBox, "VerifyBox", "VerifyBoxUI", "Button_OK", "Button_Start"},
                          Case{eUI_WineHouseScene, "WineHouseScene", "WineHouseSceneUI", "Button_Close", "Button_Shop"}}) {
        SCOPED_TRACE(c.view);
        // A new world for each case, so no nodes of the previous screen are left for the tag
        // search to find.
        Shipped s;
        const std::string tag = std::string("UI/") + c.screen;
        using nlohmann::json;
        // json::array is spelled out because a braced list of string-keyed pairs becomes an
        // object: {{"type", "ui.button"}} alone would be the component, not a list holding it.
        json early = {{"name", c.early}, {"tag", tag}, {"components", json::array({json{{"type", "ui.button"}}})}};
        // The view is named by its class name as a component type of the root, which works because
        // Shipped has registered the views.
        json root = {{"name", c.screen}, {"tag", tag}, {"layer", 5},
                     {"components", json::array({json{{"type", c.view}}})}, {"children", json::array({early})}};
        const json doc = {{"format", "stage.nodes/1"}, {"root", root}};
        stage::NodeDocumentLoader loader;
        auto tmpl = loader.Load(doc, c.screen);
        ASSERT_TRUE(tmpl);
        // The carried view is created and bound here, when the early button is the only one in the
        // scene.
        stage::SceneNode* screen = s.world.Instantiate(*tmpl);
        // The late button gets the right name, tag and component, so a view bound from now on
        // would find it.
        s.world.CreateNode(c.late, screen)->SetTag(tag);
        screen->FindChild(c.late)->AddComponent<stage::PushButton>();
        // Asked for by the base class, so the lookup does not depend on which of the two views the
        // case is about.
        ScreenView* carried = screen->GetComponent<ScreenView>();
        ASSERT_NE(carried, nullptr);
        ScreenView* attached = ScreenViews::Find(c.number)->attach(*screen);
        EXPECT_EQ(attached, carried);
        // One view in total shows that attaching did not put a second one beside the carried one.
        EXPECT_EQ(screen->GetComponents<ScreenView>().size(), 1u);
        EXPECT_EQ(attached->Read(*attached->FindWidget(c.early)),
                  screen->FindChild(c.early)->GetComponent<stage::PushButton>());
        EXPECT_NE(attached->Read(*attached->FindWidget(c.early)), nullptr);
        // Null although the button is in the scene by now: attaching returned the carried view
        // without binding it again.
        EXPECT_EQ(attached->Read(*attached->FindWidget(c.late)), nullptr);
    }
}

// Attach adds a new view on each call here, unlike the two screens above, where it returns the one
// already present. Both views search the same scene, so they end up with the same button.
TEST(ScreenViewDepartures, VerifySoundBoxAddsASecondViewAndThatOneIsUsed) {
    Shipped s;
    stage::SceneNode* root = s.Load(eUI_VerifySoundBox);
    VerifySoundBoxUI* first = VerifySoundBoxUI::Attach(*root);
    VerifySoundBoxUI* second = VerifySoundBoxUI::Attach(*root);
    EXPECT_NE(first, second);
    EXPECT_EQ(root->GetComponents<VerifySoundBoxUI>().size(), 2u);
    EXPECT_NE(second->GetButton_OKObject(), nullptr);
    EXPECT_EQ(second->GetButton_OKObject(), first->GetButton_OKObject());
    // The count input is an input although its name marks a label.
    EXPECT_NE(second->GetLabel_InputCountObject(), nullptr);
}

TEST(ScreenViewDepartures, TheLightMapFieldsOfTheWineHouseAreNeverBound) {
    static_assert(!HasLightMapAccessors<WineHouseSceneUI>);
    Shipped s;
    stage::SceneNode* root = s.Load(eUI_WineHouseScene);
    // The nodes get the names of the fields, the screen's tag and a texture, and exist before the
    // attach. Nothing in the scene is then lacking for a binding, and the fields stay empty
    // because the view does not look for them.
    for (const char* name : {"lightmaps", "lightmapdata"}) {
        stage::SceneNode* n = s.world.CreateNode(name, root);
        n->SetTag("UI/WineHouseScene");
        n->AddComponent<stage::TextureImage>();
    }
    WineHouseSceneUI* view = WineHouseSceneUI::Attach(*root);
    EXPECT_FALSE(view->lightmaps);
    EXPECT_FALSE(view->lightmapdata);
    EXPECT_EQ(view->Describe().widgets.size(), 71u);
    // The root is bound, so the empty fields above do not come from a binding that found nothing
    // at all.
    EXPECT_NE(view->GetWineHouseSceneObject(), nullptr);
}

TEST(ScreenViewDepartures, ThePasswordInputsStartMaskedInTheShippedDocuments) {
    // The inputs expected to be masked, by screen. An input of these screens that is not listed
    // must be plain.
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> masked = {
        {eUI_LoginRegister, {"password", "password1"}},
        {eUI_Exchange, {"Label_InputKey"}},
        {eUI_Login, {"password"}},
        {eUI_BindAccount,
         {"Label_InputPassword", "Label_InputPasswordAgain", "Label_InputOldPassword", "Label_InputNewPassword",
          "Label_InputNewPasswordAgain"}},
    };
    Shipped s;
    int inputs = 0, passwords = 0;
    for (const auto& [screen, names] : masked) {
        const ScreenViewType* type = ScreenViews::Find(screen);
        ScreenView* view = type->attach(*s.Load(screen));
        for (const auto& w : type->description->widgets) {
            // Chosen by kind and not by name: Label_InputKey is an input too. The cast below
            // relies on this check, since Read gives an untyped pointer that points to a TextField
            // only for this kind.
            if (w.kind != WidgetKind::Input) continue;
            auto* field = static_cast<const stage::TextField*>(view->Read(w));
            // ASSERT leaves the test at once, so the field is not dereferenced when it is null.
            ASSERT_NE(field, nullptr) << w.name;
            const bool password = std::find(names.begin(), names.end(), w.name) != names.end();
            // Checks both directions: a listed input that is plain fails, and so does an unlisted
            // one that is masked.
            EXPECT_EQ(field->GetInputType() == stage::TextField::InputType::Password, password) << w.name;
            ++inputs;
            passwords += password ? 1 : 0;
        }
    }
    // 2 + 1 + 1 + 5 names are listed above. A name that matched no input would be skipped silently
    // in the loop, and this total is what would reveal it.
    EXPECT_EQ(passwords, 9);
    EXPECT_GT(inputs, passwords);  // usename, Label_InputExchange, ... stay plain
}

TEST(ScreenNumbers, TheEnumerationAndItsNames) {
    // Checked at compile time, so a number that shifts when an entry is inserted or removed stops
    // the build.
    static_assert(eUI_None == 0 && eUI_Shop == 3 && eUI_CreateGift == 81 && eUI_SelectServer == 101);
    // The hash the tables are sorted by: FNV-1a, as its published vectors give it.
    static_assert(WidgetNameHash("") == 0x811c9dc5u && WidgetNameHash("foobar") == 0xbf9cf968u);
    // The four characters "eUI_" matter beyond this test: DocumentName cuts them off to get a
    // document's name, so "eUI_Shop" becomes "ui_Shop".
    EXPECT_EQ(AllUIsName(3), "eUI_Shop");
    EXPECT_EQ(AllUIsName(0), "eUI_None");
    EXPECT_EQ(AllUIsName(101), "eUI_SelectServer");
    // A number without a name, here one past eUI_SelectServer and one below zero, comes back as
    // its decimal text.
    EXPECT_EQ(AllUIsName(102), "102");
    EXPECT_EQ(AllUIsName(-1), "-1");
    // These numbers belong to the enumeration but have no view, so a caller of Find has to expect
    // null even for a valid number.
    EXPECT_EQ(ScreenViews::Find(eUI_None), nullptr);
    EXPECT_EQ(ScreenViews::Find(eUI_ComAtlas), nullptr);
    EXPECT_EQ(ScreenViews::Find(eUI_BiologyHUD), nullptr);
    // The widget counts are fixed here, so adding or removing a widget of these two screens means
    // changing the number as well.
    EXPECT_EQ(ScreenViews::Find(eUI_HeroDetail)->description->widgets.size(), 284u);
    EXPECT_EQ(ScreenViews::Find(eUI_GameMain)->description->widgets.size(), 80u);
    EXPECT_EQ(ScreenViews::Find(eUI_SideBarReward)->description->className, "SideBarRewardUI");
}

/*
 * Looks up sprite atlases by kind and name, and sets map textures by name. The atlas sets belong
 * to ComAtlasUI and are only read here. Map textures need a Texture2DHolder that is loaded on
 * first demand: GetTexAtlas notes the widget and name, starts the load and returns false, and the
 * callback stores the holder and repeats the request.
 */
#include "Tervalo/UI/ComAtlasLogic.h"

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextureImage.h"
#include "Utilites/Logging/DebugCustom.h"

void ComAtlasLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void ComAtlasLogic::InitData() {
    // Without a root or the component the reference stays empty, and the lookups then answer null
    // or false.
    if (stage::SceneNode* root = GetRootObj()) m_ComAtlasUI = stage::ComponentRef<ComAtlasUI>(root->GetComponent<ComAtlasUI>());
}

// Points into the component rather than copying, so the result must not be kept beyond it. Null
// for a kind without a set.
const ComAtlasUI::AtlasSet* ComAtlasLogic::SetOf(eAtlasShowType eShowType) const {
    ComAtlasUI* ui = GetComAtlasUI();
    if (!ui) return nullptr;
    switch (eShowType) {
        case eShowType_Hero: return &ui->m_Atlas_Hero;
        case eShowType_Item: return &ui->m_Atlas_Item;
        case eShowType_Material: return &ui->m_Atlas_Material;
        case eShowType_HeroHead: return &ui->m_Atlas_HeroHead;
        case eShowType_StoryPic: return &ui->m_Atlas_StoryPic;
        case eShowType_NPC: return &ui->m_Atlas_NPC;
        default: return nullptr;
    }
}

std::shared_ptr<stage::SpriteAtlas> ComAtlasLogic::GetItemAtlas(const std::string& strSpriteName,
                                                                eAtlasShowType eShowType) const {
    const ComAtlasUI::AtlasSet* set = SetOf(eShowType);
    if (!set) return nullptr;
    // The first atlas in set order wins when several hold the name; empty entries are skipped.
    for (const auto& atlas : *set) {
        if (atlas && atlas->HasSprite(strSpriteName)) return atlas;
    }
    return nullptr;
}

std::shared_ptr<stage::SpriteAtlas> ComAtlasLogic::GetRandAtlas(std::int32_t nRand, eAtlasShowType eShowType) const {
    // Narrower than SetOf: hero, story picture and NPC kinds have sets but get null here.
    if (eShowType != eShowType_HeroHead && eShowType != eShowType_Material && eShowType != eShowType_Item) return nullptr;
    if (nRand < 0) {
        // Never negative from the callers; the remainder would index before the set.
        DebugCustom::LogWarning("GetRandAtlas: negative nRand " + std::to_string(nRand));
        return nullptr;
    }
    const ComAtlasUI::AtlasSet* set = SetOf(eShowType);
    if (!set || set->empty()) return nullptr;
    if (set->size() == 1) return set->front();
    // The remainder keeps the index in range: nRand 7 over 3 atlases picks index 1.
    return (*set)[static_cast<std::size_t>(nRand) % set->size()];
}

bool ComAtlasLogic::GetTexAtlas(stage::TextureImage* tex, const std::string& strSpriteName) {
    ComAtlasUI* ui = GetComAtlasUI();
    if (!ui) return false;
    // Noted before the holder is checked, because the callback has nothing else to go by. There is
    // one slot, so a second request made during the load replaces the first.
    m_pSelTexture = stage::ComponentRef<stage::TextureImage>(tex);
    m_strTexName = strSpriteName;
    Texture2DHolder* holder = ui->m_Tex_Map.Get();
    if (!holder) {
        if (auto info = ResInfosResource::GetResInfo(kMapHolderName, false)) {
            ResourceManagerFactory::LoadResource(info, ResourceLoadedCallBack::Bind(this, &ComAtlasLogic::OnLoadTextureResCallBack));
        } else {
            DebugCustom::LogError(std::string("Texture资源不存在，名字：") + kMapHolderName);
        }
        return false;
    }
    if (tex) {
        // Stays empty when no texture has the name, and that empty name is still set on the
        // widget. The true returned below therefore means the holder was there, not that the name
        // was found.
        std::string found;
        for (const auto& texture : holder->texs) {
            if (texture && texture->Name() == strSpriteName) {
                found = texture->Name();
                break;
            }
        }
        tex->SetTexture(std::move(found));
    }
    return true;
}

void ComAtlasLogic::OnLoadTextureResCallBack(const std::shared_ptr<Resource>& res) {
    // The noted request is kept, and the holder is still unset, so the next GetTexAtlas starts a
    // load again.
    if (!res) return;
    // The instance stays where the resource system puts it.
    stage::SceneNode* obj = res->Instantiate();
    Texture2DHolder* holder = obj ? obj->GetComponent<Texture2DHolder>() : nullptr;
    if (holder) TakeTextureHolder(*holder);
}

void ComAtlasLogic::TakeTextureHolder(Texture2DHolder& holder) {
    ComAtlasUI* ui = GetComAtlasUI();
    if (!ui) return;
    // Stored before the repeat below, so GetTexAtlas finds the holder and doesn't load it a second
    // time.
    ui->m_Tex_Map = stage::ComponentRef<Texture2DHolder>(&holder);
    stage::TextureImage* tex = m_pSelTexture.Get();
    if (tex && !m_strTexName.empty()) {
        GetTexAtlas(tex, m_strTexName);
        // Cleared only after the call, which takes this same string by reference and searches with
        // it.
        m_strTexName.clear();
    }
}

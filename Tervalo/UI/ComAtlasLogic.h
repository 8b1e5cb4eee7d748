#pragma once
// The shared-atlas screen's controller: it shows nothing, and answers which
// atlas of a show type's set holds a sprite, and which map texture of the
// map texture holder a texture sprite takes (loading the holder on the
// first miss).

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/ComAtlasUI.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"

class Resource;

namespace stage {
class TextureImage;
}

enum eAtlasShowType : std::int32_t {
    eShowType_BigMap = 0,
    eShowType_Hero = 1,
    eShowType_Item = 2,
    eShowType_Material = 3,
    eShowType_Monster = 4,
    eShowType_ShopItem = 5,
    eShowType_HeroHead = 6,
    eShowType_StoryPic = 7,
    eShowType_BigMapIcon = 8,
    eShowType_BigMinimap = 9,
    eShowType_NPC = 10,
};

class ComAtlasLogic : public Logic, public LogicInstance<ComAtlasLogic, eUI_ComAtlas> {
public:
    static constexpr const char* kMapHolderName = "ltm_CityMapHolder";

    ComAtlasLogic() : Logic(eUI_ComAtlas) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    ComAtlasUI* GetComAtlasUI() const { return m_ComAtlasUI.Get(); }

    std::shared_ptr<stage::SpriteAtlas> GetItemAtlas(const std::string& strSpriteName, eAtlasShowType eShowType) const;
    std::shared_ptr<stage::SpriteAtlas> GetRandAtlas(std::int32_t nRand, eAtlasShowType eShowType) const;
    // False while the map texture holder is not there (its load is asked
    // for, and the last request is completed when it arrives).
    bool GetTexAtlas(stage::TextureImage* tex, const std::string& strSpriteName);
    void OnLoadTextureResCallBack(const std::shared_ptr<Resource>& res);
    // The loaded holder becomes the map texture holder; the remembered
    // request is completed.
    void TakeTextureHolder(Texture2DHolder& holder);

private:
    const ComAtlasUI::AtlasSet* SetOf(eAtlasShowType eShowType) const;

    stage::ComponentRef<ComAtlasUI> m_ComAtlasUI;
    stage::ComponentRef<stage::TextureImage> m_pSelTexture;
    std::string m_strTexName;
};

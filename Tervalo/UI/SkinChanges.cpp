// The parts of the skin switch, each applying one state.

#include <any>
#include <functional>
#include <memory>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/Skin.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void Show(const stage::NodeRef& ref, bool bShow) {
    if (stage::SceneNode* n = ref.Get()) n->SetActive(bShow);
}

// The new atlas's entries take the border and padding of the old atlas's
// entries of the same names.
void CopyBorders(const stage::SpriteAtlas& from, stage::SpriteAtlas& to) {
    // The list is copied because AddSprite changes the atlas it comes from, and each entry is a
    // copy whose border is edited before it is put back.
    const std::vector<stage::SpriteAtlas::Sprite> entries = to.Sprites();
    for (stage::SpriteAtlas::Sprite entry : entries) {
        const stage::SpriteAtlas::Sprite* old = from.GetSprite(entry.name);
        // A sprite that only the new atlas has keeps its own border.
        if (old == nullptr) continue;
        entry.borderLeft = old->borderLeft;
        entry.borderBottom = old->borderBottom;
        entry.borderRight = old->borderRight;
        entry.borderTop = old->borderTop;
        entry.paddingLeft = old->paddingLeft;
        entry.paddingBottom = old->paddingBottom;
        entry.paddingRight = old->paddingRight;
        entry.paddingTop = old->paddingTop;
        to.AddSprite(entry);
    }
}

// A bone entity of the resource's number; loaded hears of the entity's
// scene object once it has loaded (none for an entity without one).
void CreateBoneEntity(const ResInfo& info, std::function<void(stage::SceneNode*)> loaded) {
    auto entity = std::make_shared<EntityBaseInfo>();
    entity->m_bStatic = false;
    entity->m_nResID = info.nResID;
    entity->m_eResType = eRT_Bone;
    EntityInitNotify notify = [loaded = std::move(loaded)](Entity* made, const std::any&) {
        // An entity that was not made also reports, with null, and OnModelPairLoaded returns on
        // that.
        if (loaded) loaded(made != nullptr ? made->GetObject() : nullptr);
    };
    const std::uint32_t handle = EntityManager::CreateEntity(eBoneEntity, std::move(notify), entity);
    if (handle == 0 || handle == EntityManager::kInvalidHandle)
        DebugCustom::LogError("skin model " + info.strName + " made no bone entity");
}

}  // namespace

void Skin::OpenFakeUI(bool bOn) {
    // The money bar's and the HUDs' layout hooks of this switch do nothing.
    for (const stage::NodeRef& r : FakeUI) Show(r, bOn);
}

void Skin::ChangeMainBg(bool bOn) {
    if (bOn) {
        if (stage::SceneNode* fake = FakeMainBgGo.Get()) {
            fake->SetActive(true);
            if (auto* texture = fake->GetComponent<stage::TextureImage>()) texture->SetTexture(MainBg);
        }
        Show(MainBgGo, false);
    } else {
        Show(MainBgGo, true);
        Show(FakeMainBgGo, false);
    }
}

// Moves main-screen sprites between the paired atlases. Pairs with one atlas missing are left out,
// and without a main screen only the border copying is done.
void Skin::ChangeAtlas(bool bOn) {
    stage::SceneNode* root = MainUIRoot();
    const std::vector<stage::ImageSprite*> sprites =
        root ? root->GetComponentsInChildren<stage::ImageSprite>(true) : std::vector<stage::ImageSprite*>{};
    for (const SkinAtlasSprite& pair : Atlas) {
        if (!pair.OldAtlas || !pair.NewAtlas) continue;
        // Copied before any sprite moves, so that sprites are laid out in the new atlas with the
        // old borders.
        if (bOn) CopyBorders(*pair.OldAtlas, *pair.NewAtlas);
        for (stage::ImageSprite* sprite : sprites) {
            const std::shared_ptr<stage::SpriteAtlas> atlas = sprite->Atlas();
            // The new atlas must hold the same sprite name; otherwise the sprite stays on the old
            // atlas instead of pointing at a missing entry.
            if (bOn && atlas == pair.OldAtlas && pair.NewAtlas->HasSprite(sprite->SpriteName())) {
                sprite->SetAtlas(pair.NewAtlas);
            } else if (!bOn && atlas == pair.NewAtlas) {
                if (const stage::SpriteAtlas::Sprite* entry = pair.OldAtlas->GetSprite(sprite->SpriteName())) {
                    // The name is copied before the atlas changes and set again afterwards, so the
                    // sprite ends on its old entry.
                    const std::string name = entry->name;
                    sprite->SetAtlas(pair.OldAtlas);
                    sprite->SetSpriteName(name);
                }
            }
        }
    }
}

// Single-sprite form of ChangeAtlas, which can bring a sprite into line after the switch. The
// direction comes from ChangedSkin, and the atlas alone decides, with no look at the sprite name.
void Skin::UpdateSpriteAtlas(stage::ImageSprite& sprite) {
    for (const SkinAtlasSprite& pair : Atlas) {
        const std::shared_ptr<stage::SpriteAtlas> atlas = sprite.Atlas();
        // Without this a sprite with no atlas would match a pair whose OldAtlas is missing and
        // receive the new atlas.
        if (!atlas) return;
        if (ChangedSkin && atlas == pair.OldAtlas && pair.NewAtlas) sprite.SetAtlas(pair.NewAtlas);
        else if (!ChangedSkin && atlas == pair.NewAtlas && pair.OldAtlas) sprite.SetAtlas(pair.OldAtlas);
    }
}

// Tints the textures and sprites under this skin's node with one colour. Their colours are not
// read beforehand, so switching back paints them all with UIColorTintOrig.
void Skin::ChangeUIColor(bool bOn) {
    stage::SceneNode* self = Node();
    if (MainUIRoot() == nullptr || self == nullptr) return;
    const stage::Colour& tint = bOn ? UIColorTint : UIColorTintOrig;
    for (stage::TextureImage* t : self->GetComponentsInChildren<stage::TextureImage>(true)) t->SetColour(tint);
    for (stage::ImageSprite* s : self->GetComponentsInChildren<stage::ImageSprite>(true)) s->SetColour(tint);
}

// Entries with Open set are left alone, so an entry handled here is hidden when the skin goes on.
// A menu that was visible gets OpenOrig true and shows again afterwards, unless SyncObjectVisible
// changed OpenOrig in between.
void Skin::ChangeMenu(bool bOn) {
    if (stage::ScrollArea* scroll = ScrollView.Get()) scroll->SetEnabled(!bOn);
    for (SkinMenuHide& entry : HideMenus) {
        stage::SceneNode* go = entry.go.Get();
        if (entry.Open || go == nullptr) continue;
        if (bOn) {
            entry.OpenOrig = go->ActiveSelf();
            go->SetActive(entry.Open);
        } else {
            go->SetActive(entry.OpenOrig);
        }
    }
}

void Skin::ChangeUIAnimations(bool bOn) {
    stage::SceneNode* root = MainUIRoot();
    if (root == nullptr || UIAnimations.empty()) return;
    for (stage::ClipPlayer* player : root->GetComponentsInChildren<stage::ClipPlayer>(true)) {
        for (SkinAnimationPair& pair : UIAnimations) {
            // A reference, so assigning it changes the player's own default clip. With the pair
            // "open" and "open_new", switching on stores "open" in AnimationOrig and sets
            // "open_new"; switching off finds "open_new" and puts "open" back.
            std::string& clip = player->defaultClip;
            if (bOn && !clip.empty() && clip == pair.OrigAnimationName) {
                pair.AnimationOrig = clip;
                clip = pair.NewAnimation;
            } else if (!bOn && !clip.empty() && clip == pair.NewAnimation) {
                clip = pair.AnimationOrig;
            }
        }
    }
}

// An entry with Open false is hidden with the skin on and gets OpenOrig back with it off. One with
// Open true keeps its visibility and has its models swapped instead.
void Skin::ChangeMainMenu(bool bOn) {
    for (SkinMainMenu& entry : MainMenus) {
        stage::SceneNode* go = entry.go.Get();
        if (go == nullptr) continue;
        bool wanted = entry.OpenOrig;
        if (bOn) {
            entry.OpenOrig = go->ActiveSelf();
            wanted = entry.Open;
            if (!bShowTitle) {
                for (stage::TextLabel* label : go->GetComponentsInChildren<stage::TextLabel>(false)) {
                    if (label->Node()->Name() == "Label_BtnTitle") label->Node()->SetActive(false);
                }
            }
        }
        if (!entry.Open) {
            go->SetActive(wanted);
            continue;
        }
        SwapModels(*go, bOn);
    }
}

// Matches models by node name against OrigModelName. The replacement arrives through
// OnModelPairLoaded, so this only asks for it and notes where it belongs.
void Skin::SwapModels(stage::SceneNode& menu, bool bOn) {
    for (stage::SkinnedRenderer* renderer : menu.GetComponentsInChildren<stage::SkinnedRenderer>(true)) {
        stage::SceneNode* model = renderer->Node();
        for (SkinModelPair& pair : ModelPairs) {
            if (pair.OrigModelName != model->Name()) continue;
            if (!bOn) {
                Show(pair.NewGo, false);
                model->SetActive(true);
                continue;
            }
            const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(pair.NewModelName, false);
            if (bShowModel && info) {
                CreateBoneEntity(*info, Guarded(&Skin::OnModelPairLoaded));
                pair.Parent = stage::NodeRef(model->Parent());
                // The original's node is the anchor: it is hidden below but still gives position,
                // rotation, scale and layer.
                pair.ParentTransform = model->Ref();
            }
            model->SetActive(false);
        }
    }
}

void Skin::ChangeMusic(bool bOn) {
    SoundManager& sound = SoundManager::GetInstance();
    Show(m_music.musicGo, !bOn);
    if (!bOn) {
        // Puts back what Init read from the sound manager.
        sound.IsCloseBgMusic(m_music.CloseMusicOrig);
        sound.IsCloseSoundEffect(m_music.CloseMusic);
        return;
    }
    sound.IsCloseBgMusic(m_music.CloseMusic);
    sound.IsCloseSoundEffect(m_music.CloseMusic);
    LogicCommon::m_skinBgMusic = m_music.sound;
    const std::shared_ptr<CSoundTable>& table = CSoundTable::Instance();
    const std::shared_ptr<const CSoundPair> row = table ? table->GetSoundPair(m_music.sound) : nullptr;
    // A missing row or a resource number of 0 leaves the earlier m_iSkinBgMusicID in place.
    if (row && row->m_nResourceID > 0) SoundManager::m_iSkinBgMusicID = row->m_nResourceID;
}

void Skin::ChangeFont(bool bOn) {
    stage::SceneNode* root = MainUIRoot();
    if (root == nullptr) return;
    // Both directions share one loop by swapping the two fonts.
    const std::shared_ptr<const stage::BitmapFont>& from = bOn ? fonts.OldFont : fonts.NewFont;
    const std::shared_ptr<const stage::BitmapFont>& to = bOn ? fonts.NewFont : fonts.OldFont;
    // A null font would match labels that have no font and give them the other one.
    if (!from) return;
    for (stage::TextLabel* label : root->GetComponentsInChildren<stage::TextLabel>(true)) {
        if (label->Font() == from) label->SetFont(to);
    }
}

// Runs last in ChangeSkin and gets the bOn that was asked for, not ChangedSkin: with bAlwaysFake
// set, ChangeSkin(false) still sends false here.
void Skin::ChangeUI(bool bOn) {
    if (const SkinFollowers& followers = Followers(); followers.probeSkin) followers.probeSkin(bOn);
}

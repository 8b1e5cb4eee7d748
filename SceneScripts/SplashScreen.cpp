/*
 * Plays a list of pictures one after another by driving their alpha from curves, then can reveal a
 * closing node. OnStart hides everything but the first picture and starts a routine that calls
 * Step at short real-time intervals. Step moves iCurSplashIndex through the list and sets
 * m_bFinished past its end, after which OnFrame drops the routine.
 */
#include "SceneScripts/SplashScreen.h"

#include <nlohmann/json.hpp>

#include "Stage/core/FrameClock.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/UiSettings.h"

namespace {

stage::SceneNode* NodeOf(const ScreenSplashAnim& splash) {
    const stage::TextureImage* texture = splash.Texture.Get();
    return texture ? texture->Node() : nullptr;
}

void SetAlpha(const ScreenSplashAnim& splash, float alpha) {
    if (stage::TextureImage* texture = splash.Texture.Get()) texture->SetAlpha(alpha);
}

// Takes the last key as the latest, so the keys have to be in time order; a curve without keys
// lasts 0 seconds.
float LastKeyTime(const stage::KeyedCurve& curve) { return curve.Keys().empty() ? 0.0f : curve.Keys().back().time; }

}  // namespace

void SplashScreen::ReadSettings(const stage::SettingsReader& s) {
    Splashes.clear();
    for (const stage::SettingsReader& entry : s.NestedList("splashes")) {
        ScreenSplashAnim splash;
        if (const nlohmann::json* keys = entry.Raw("curve")) stage::uisettings::ReadCurve(*keys, splash.AnimCurve);
        splash.Texture = entry.GetComponentRef<stage::TextureImage>("texture");
        splash.Scale = entry.GetBool("scale", false);
        Splashes.push_back(std::move(splash));
    }
    // A missing setting keeps the value the component already has.
    ActiveAtEnd = s.GetBool("activeAtEnd", ActiveAtEnd);
    ShowAtEnd = s.GetNodeRef("showAtEnd");
    BG = s.GetComponentRef<stage::TextureImage>("bg");
}

void SplashScreen::VisitReferences(stage::ReferenceVisitor& v) {
    for (ScreenSplashAnim& splash : Splashes) v.Visit(splash.Texture);
    v.Visit(ShowAtEnd);
    v.Visit(BG);
}

void SplashScreen::OnStart() {
    for (ScreenSplashAnim& splash : Splashes) {
        // A picture whose reference resolves to nothing is passed over here, yet still takes up
        // its curve's time in the sequence.
        if (stage::SceneNode* node = NodeOf(splash)) node->SetActive(false);
        SetAlpha(splash, 0.0f);
        splash.fTotalTime = LastKeyTime(splash.AnimCurve);
        splash.fStartTime = 0.0f;
    }
    if (!Splashes.empty()) {
        if (stage::SceneNode* node = NodeOf(Splashes.front())) node->SetActive(true);
    }
    if (stage::SceneNode* end = ShowAtEnd.Get()) end->SetActive(false);
    m_routine = StartRoutine(AnimRoutine());
}

void SplashScreen::OnFrame() {
    // An id of 0 means no routine, so the stop happens once.
    if (m_bFinished && m_routine != 0) {
        StopRoutine(m_routine);
        m_routine = 0;
    }
}

void SplashScreen::CloseAllSplashes() {
    for (const ScreenSplashAnim& splash : Splashes) SetAlpha(splash, 0.0f);
    if (stage::TextureImage* bg = BG.Get()) {
        if (stage::SceneNode* node = bg->Node()) node->SetActive(false);
    }
}

stage::Routine SplashScreen::AnimRoutine() {
    co_await stage::WaitRealSeconds{kStep};
    while (m_bFinished || Step(stage::FrameClock::GetInstance().UnscaledTime())) {
        co_await stage::WaitRealSeconds{kStep};
    }
}

bool SplashScreen::Step(float now) {
    if (Splashes.empty()) {
        m_bFinished = true;
        return false;
    }
    if (iCurSplashIndex < 0) {
        iCurSplashIndex = 0;
        Splashes.front().fStartTime = now;
    }
    ScreenSplashAnim* current = &Splashes[static_cast<std::size_t>(iCurSplashIndex)];
    // With a last key at 2.0 and a start at 5.0, the picture still shows at 6.5 and gives way at
    // 7.0. At most one picture is passed per step.
    if (current->fTotalTime <= now - current->fStartTime) {
        if (stage::SceneNode* node = NodeOf(*current)) node->SetActive(false);
        ++iCurSplashIndex;
        const int count = static_cast<int>(Splashes.size());
        stage::SceneNode* end = ShowAtEnd.Get();
        // OnStart hid this node whatever ActiveAtEnd says, so with the flag off this component
        // leaves it hidden.
        if (iCurSplashIndex == count && ActiveAtEnd && end != nullptr && !end->ActiveSelf()) end->SetActive(true);
        if (iCurSplashIndex >= count) {
            m_bFinished = true;
            return false;
        }
        current = &Splashes[static_cast<std::size_t>(iCurSplashIndex)];
        // The next picture counts from this step, not from the exact end of the last one, so a
        // late step delays the rest instead of cutting into their fades.
        current->fStartTime = now;
    }
    if (stage::SceneNode* node = NodeOf(*current)) {
        if (!node->ActiveSelf()) node->SetActive(true);
    }
    SetAlpha(*current, current->AnimCurve.Evaluate(now - current->fStartTime));
    return true;
}

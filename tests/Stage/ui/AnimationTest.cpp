// Tweens on scaled and real time, the play-animation trigger with its
// finish lists, typewriter progress, frame-animated sprites and floating
// text.
#include "UiTestSupport.h"

#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/FloatingText.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/SpriteFrameAnimation.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TypewriterText.h"
#include "Stage/ui/WidgetAnimation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using namespace stage;

namespace {

float X(const SceneNode* n) { return n->GetPlacement().LocalPosition().x; }

// The tween covers 0 to 100 in one second, so x reads directly as the percentage done. Nothing has
// to start it: it runs from the first frame after it is added.
PositionTween* Mover(uitest::UiRig& rig, const std::string& name, bool realTime) {
    SceneNode* n = rig.W().CreateNode(name);
    auto* t = n->AddComponent<PositionTween>();
    t->from = {0, 0, 0};
    t->to = {100, 0, 0};
    t->duration = 1.0f;
    t->ignoreTimeScale = realTime;
    return t;
}

TEST(UiTween, RealTimeTweensRunOnWhileScaledTimeSlowsOrStops) {
    uitest::UiRig rig(false);
    rig.fx.SetFrameDelta(0.25);
    auto* real = Mover(rig, "Real", true);
    auto* scaled = Mover(rig, "Scaled", false);
    int finished = 0;
    real->onFinished.Add([&] { ++finished; });
    rig.fx.Clock().SetTimeScale(0.5f);
    // A quarter second of real time moves the first by 25. At half speed the other sees 0.125 s
    // and moves by 12.5.
    rig.Step();
    EXPECT_FLOAT_EQ(X(real->Node()), 25.0f);
    EXPECT_FLOAT_EQ(X(scaled->Node()), 12.5f);
    rig.fx.Clock().SetTimeScale(0.0f);
    rig.Step();
    EXPECT_FLOAT_EQ(X(real->Node()), 50.0f);
    EXPECT_FLOAT_EQ(X(scaled->Node()), 12.5f);
    // The fourth real quarter completes the second. The tween then disables itself and reports its
    // end once, which the four frames further down confirm.
    rig.Step(2);
    EXPECT_FLOAT_EQ(X(real->Node()), 100.0f);
    EXPECT_FALSE(real->Enabled());
    EXPECT_EQ(finished, 1);
    rig.Step(4);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(scaled->Node()), 12.5f);

    // Played back from the end.
    real->PlayReverse();
    rig.Step();
    EXPECT_FLOAT_EQ(X(real->Node()), 75.0f);
    EXPECT_EQ(real->Direction(), -1);
}

TEST(UiTween, DelaysStylesAndEasing) {
    uitest::UiRig rig(false);
    rig.fx.SetFrameDelta(0.25);
    auto* late = Mover(rig, "Late", true);
    late->delay = 0.5f;
    auto* bounce = Mover(rig, "PingPong", true);
    bounce->style = WidgetTween::Style::PingPong;
    auto* loop = Mover(rig, "Loop", true);
    loop->style = WidgetTween::Style::Loop;
    // The frame counts are steps from the row before and not totals, so the rows depend on their
    // order. At 2.25 s the late tween is clamped at 100, ping-pong is 0.25 into its second forward
    // run, and the loop is 0.25 into its third.
    const struct {
        int frames;
        float late, pingPong, loop;
    } steps[] = {
        {1, 0.0f, 25.0f, 25.0f},   // 0.25 s
        {1, 0.0f, 50.0f, 50.0f},   // 0.5 s: the delay has just passed
        {1, 25.0f, 75.0f, 75.0f},  // 0.75 s
        {2, 75.0f, 75.0f, 25.0f},  // 1.25 s: ping-pong on its way back
        {4, 100.0f, 25.0f, 25.0f}, // 2.25 s: forward again
    };
    for (const auto& s : steps) {
        rig.Step(s.frames);
        EXPECT_FLOAT_EQ(X(late->Node()), s.late);
        EXPECT_FLOAT_EQ(X(bounce->Node()), s.pingPong);
        EXPECT_FLOAT_EQ(X(loop->Node()), s.loop);
    }

    // Ease is called directly here, so a change of method can be checked without running the tween
    // again.
    late->method = WidgetTween::Method::EaseInOut;
    EXPECT_FLOAT_EQ(late->Ease(0.5f), 0.5f);
    late->method = WidgetTween::Method::EaseIn;
    // This is 1 - sin(pi/4), that is 1 - 0.70711.
    EXPECT_NEAR(late->Ease(0.5f), 0.29289f, 1e-5);
    late->method = WidgetTween::Method::BounceOut;
    EXPECT_FLOAT_EQ(late->Ease(1.0f), 1.0f);
}

TEST(UiTween, BeginHelpersStartFromTheCurrentValue) {
    uitest::UiRig rig(false);
    rig.fx.SetFrameDelta(0.25);
    SceneNode* panelNode = rig.W().CreateNode("Panel");
    auto* panel = panelNode->AddComponent<ClipPanel>();
    SceneNode* icon = rig.W().CreateNode("Icon", panelNode);
    auto* w = icon->AddComponent<Widget>();
    // Set before Begin, because the helpers take no start value and read it from the node.
    icon->GetPlacement().SetLocalPosition({10, 0, 0});

    // Half a second is two frames, so the panel's alpha goes from 1 to 0.5 and then to 0.
    AlphaTween::Begin(*panelNode, 0.5f, 0.0f);
    PositionTween::Begin(*icon, 1.0f, {50, 0, 0});
    ScaleTween::Begin(*icon, 0.0f, {2, 2, 2});  // no duration: at once
    EXPECT_EQ(icon->GetPlacement().LocalScale(), Vector3(2, 2, 2));
    rig.Step();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);
    // The icon has no fade of its own; its final alpha follows that of the panel above it.
    EXPECT_FLOAT_EQ(w->FinalAlpha(), 0.5f);
    // One quarter of the way from 10 to 50.
    EXPECT_FLOAT_EQ(X(icon), 20.0f);
    rig.Step();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_FALSE(w->IsVisible());
}

// Tween curves and animation tracks read the same key lists; a number a
// float cannot hold (infinite, or a double beyond the float range) spoils
// the whole list, which is then left out.
TEST(UiTween, CurveKeysInSettingsAreReadAlikeByTweensAndAnimationTracks) {
    using nlohmann::json;
    struct Case {
        json keys;
        bool read;
    };
    // A key is [time, value], or four numbers with the tangents added. A single number, a string
    // as value, or an object in place of the list is refused, while an empty list counts as read.
    // The infinite value is built in code because JSON text cannot express it, and 1e39 lies
    // beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {json::parse("[[0, 0], [1, 2, 0.5, 0.25]]"), true},
        {json::parse("[]"), true},
        {json::parse("[[0, 0], [1]]"), false},
        {json::parse("[[0, \"1\"]]"), false},
        {json::parse("{\"t\": 0}"), false},
        {json::array({json::array({0.0, 1e39})}), false},
        {json::array({json::array({0.0, 1.0, std::numeric_limits<double>::infinity(), 0.0})}), false},
    };
    uitest::UiRig rig(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.dump());
        SceneNode* n = rig.W().CreateNode("Curved");
        auto* tween = n->AddComponent<PositionTween>();
        // A curve that is 7 throughout is set first, so a refused list can be told from one that
        // replaced it.
        tween->curve = KeyedCurve::Constant(0.0f, 1.0f, 7.0f);
        tween->ReadSettings(SettingsReader(json{{"curve", c.keys}}, nullptr, "tween"));
        auto* anim = n->AddComponent<WidgetAnimation>();
        const json clip = {{"name", "Open"}, {"tracks", json::array({{{"property", "alpha"}, {"keys", c.keys}}})}};
        anim->ReadSettings(SettingsReader(json{{"clips", json::array({clip})}}, nullptr, "animation"));
        // The clip itself is kept in both cases; a bad key list only costs the track it belongs
        // to.
        ASSERT_EQ(anim->Clips().size(), 1u);
        if (c.read) {
            ASSERT_EQ(tween->curve.Keys().size(), c.keys.size());
            ASSERT_EQ(anim->Clips()[0].tracks.size(), 1u);
            EXPECT_EQ(anim->Clips()[0].tracks[0].curve.Keys().size(), c.keys.size());
            for (std::size_t i = 0; i < c.keys.size(); ++i) {
                const KeyedCurve::Key& k = tween->curve.Keys()[i];
                EXPECT_FLOAT_EQ(k.time, c.keys[i][0].get<float>());
                EXPECT_FLOAT_EQ(k.value, c.keys[i][1].get<float>());
                // The last of four numbers is the outgoing tangent, 0.25 for the second key of the
                // first case. A two-number key gets 0.
                EXPECT_FLOAT_EQ(k.outTangent, c.keys[i].size() == 4 ? c.keys[i][3].get<float>() : 0.0f);
            }
        } else {
            EXPECT_EQ(tween->curve.Keys().size(), 2u) << "a bad list keeps the curve there was";
            EXPECT_FLOAT_EQ(tween->curve.Evaluate(0.5f), 7.0f);
            EXPECT_TRUE(anim->Clips()[0].tracks.empty());
        }
    }
}

// A node whose clip "Open" fades its widget from 0 to 1 in 0.5 s. At 0.125 s a frame that is four
// frames of 0.25 alpha each, which the tests count on.
struct AnimatedScreen {
    uitest::UiRig rig{false};
    SceneNode* root;
    WidgetAnimation* anim;
    PlayAnimationTrigger* trigger;
    Widget* widget;
    AnimatedScreen() {
        rig.fx.SetFrameDelta(0.125);
        root = rig.W().CreateNode("Screen");
        widget = root->AddComponent<Widget>();
        anim = root->AddComponent<WidgetAnimation>();
        WidgetAnimation::Clip open;
        open.name = "Open";
        open.length = 0.5f;
        WidgetAnimation::Track fade;
        fade.property = WidgetAnimation::Property::Alpha;
        // The curve ends at 0.5 s, the same as the clip's length, so the fade is complete just as
        // the clip finishes.
        fade.curve = KeyedCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
        open.tracks.push_back(fade);
        anim->AddClip(open);
        trigger = root->AddComponent<PlayAnimationTrigger>();
        // With the trigger set to Manual, playback starts only when a test calls Play.
        trigger->trigger = PlayAnimationTrigger::Trigger::Manual;
    }
};

TEST(UiAnimation, TheTriggerPlaysAClipAndRunsItsFinishListOnceAtTheEnd) {
    AnimatedScreen s;
    int finished = 0;
    s.trigger->onFinished.Add([&] { ++finished; });
    SceneNode* other = s.rig.W().CreateNode("Other");
    auto* follow = other->AddComponent<PositionTween>();
    follow->to = {10, 0, 0};
    // Disabled beforehand, so finding it enabled later proves that the finish list called
    // PlayForward by name.
    follow->SetEnabled(false);
    s.trigger->finishCalls.emplace_back(NodeRef(other), "PlayForward");

    ASSERT_TRUE(s.trigger->Play(true));
    // The clip's first value is applied by Play itself, before any frame, so the screen does not
    // show at full alpha for a moment.
    EXPECT_FLOAT_EQ(s.widget->Alpha(), 0.0f);
    s.rig.Step(2);
    EXPECT_FLOAT_EQ(s.widget->Alpha(), 0.5f);
    // The fixture adds no such component; it is on the node once the trigger has played.
    auto* active = s.root->GetComponent<ActiveAnimation>();
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->IsPlaying());
    EXPECT_EQ(finished, 0);
    s.rig.Step(2);
    EXPECT_FLOAT_EQ(s.widget->Alpha(), 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(active->IsPlaying());
    EXPECT_TRUE(follow->Enabled());
    s.rig.Step(3);
    EXPECT_EQ(finished, 1);
}

TEST(UiAnimation, ReversePlaysBackAndMayHideTheNode) {
    AnimatedScreen s;
    s.trigger->disableWhenFinished = ActiveAnimation::DisableCondition::DisableAfterReverse;
    s.trigger->Play(true);
    // The forward run has finished here and the node is still active, as the condition concerns
    // only the end of a reverse run.
    s.rig.Step(4);
    EXPECT_TRUE(s.root->ActiveSelf());
    s.trigger->Play(false);
    // One frame back from 1 leaves 0.75, and three more reach 0, where the node is switched off.
    s.rig.Step(1);
    EXPECT_FLOAT_EQ(s.widget->Alpha(), 0.75f);
    s.rig.Step(3);
    EXPECT_FALSE(s.root->ActiveSelf());

    // Hidden: plays only when asked to enable first.
    EXPECT_FALSE(s.trigger->Play(true));
    s.trigger->ifDisabledOnPlay = ActiveAnimation::EnableCondition::EnableThenPlay;
    EXPECT_TRUE(s.trigger->Play(true));
    EXPECT_TRUE(s.root->ActiveSelf());

    // Finishing at once reports the end.
    int finished = 0;
    // Added only now, so the runs above are not in the count.
    s.trigger->onFinished.Add([&] { ++finished; });
    s.trigger->Play(true);
    // No frame is stepped: Finish itself applies the last value and calls the listeners before it
    // returns.
    s.root->GetComponent<ActiveAnimation>()->Finish();
    EXPECT_FLOAT_EQ(s.widget->Alpha(), 1.0f);
    EXPECT_EQ(finished, 1);
}

TEST(UiTypewriter, WritesCharactersAtItsRateWithPausesAfterPunctuation) {
    uitest::UiRig rig(false);
    rig.fx.SetFrameDelta(0.1);
    SceneNode* n = rig.W().CreateNode("Dialog");
    auto* label = n->AddComponent<TextLabel>();
    label->SetOverflow(TextLabel::Overflow::ResizeFreely);
    label->SetText("Hi. [ff0000]Yo[-]");
    auto* tw = n->AddComponent<TypewriterText>();
    // Ten characters a second at 0.1 s a frame makes one per frame.
    tw->charsPerSecond = 10;
    tw->delayOnPeriod = 0.3f;
    int finished = 0;
    tw->onFinished.Add([&] { ++finished; });
    // The period is written on the third frame, and its 0.3 s delay holds the text for three more.
    // Colour codes take no time: [ff0000] appears together with the space before it, and [-]
    // together with the last letter.
    const std::vector<std::string> shown{"H", "Hi", "Hi.", "Hi.", "Hi.", "Hi.", "Hi. [ff0000]", "Hi. [ff0000]Y",
                                         "Hi. [ff0000]Yo[-]"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        rig.Step();
        EXPECT_EQ(label->Text(), shown[i]) << "frame " << i;
    }
    // Only H, i, the period, the space, Y and o are counted, not the codes.
    EXPECT_EQ(tw->ShownCharacters(), 6u);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(finished, 1);
    rig.Step(3);
    EXPECT_EQ(finished, 1);

    // A slow frame writes everything that fell due in it; Finish the rest.
    label->SetText("abcdefgh\xF0\x9F\x98\x80!");
    // Needed after the text is replaced, so that the writer starts over with the new one.
    tw->ResetToBeginning();
    rig.fx.SetFrameDelta(0.35);
    rig.Step();
    EXPECT_EQ(label->Text(), "a");
    // The first frame wrote just the first letter. This one covers 0.35 s, in which b, c and d
    // fell due at 0.1, 0.2 and 0.3.
    rig.Step();
    EXPECT_EQ(label->Text(), "abcd");
    EXPECT_EQ(tw->TotalCharacters(), 10u);  // the emoji is one character
    tw->Finish();
    EXPECT_EQ(label->Text(), "abcdefgh\xF0\x9F\x98\x80!");
    // The second run reports its own end, also when it is cut short.
    EXPECT_EQ(finished, 2);
}

TEST(UiAnimation, FrameSpritesStepThroughTheirAtlasFramesInNameOrder) {
    uitest::UiRig rig(false);
    rig.fx.SetFrameDelta(0.1);
    auto atlas = std::make_shared<SpriteAtlas>("Fx");
    // Added out of order and with one name lacking the prefix, so both the sorting and the filter
    // have something to do.
    for (const char* name : {"fx_02", "fx_01", "other", "fx_03"}) atlas->AddSprite({name, 0, 0, 32, 16});
    // The atlas goes into the library first, because SetAtlas asks for it by name.
    AtlasLibrary::GetInstance().Add(atlas);
    SceneNode* n = rig.W().CreateNode("Spark");
    auto* sprite = n->AddComponent<ImageSprite>();
    sprite->SetAtlas("Fx");
    auto* frames = n->AddComponent<SpriteFrameAnimation>();
    frames->SetPrefix("fx_");
    frames->framesPerSecond = 10;
    frames->loop = false;
    int finished = 0;
    frames->onFinished.Add([&] { ++finished; });
    EXPECT_EQ(frames->Frames(), (std::vector<std::string>{"fx_01", "fx_02", "fx_03"}));
    rig.Step();  // starts on the first frame and moves on by one
    EXPECT_EQ(sprite->SpriteName(), "fx_02");
    // The sprite takes its width from the atlas entry, which is 32 by 16.
    EXPECT_EQ(sprite->Width(), 32);
    rig.Step();
    EXPECT_EQ(sprite->SpriteName(), "fx_03");
    // Without looping the last frame stays on show and the end is reported once, however many
    // frames follow.
    rig.Step(3);
    EXPECT_EQ(sprite->SpriteName(), "fx_03");
    EXPECT_FALSE(frames->IsPlaying());
    EXPECT_EQ(finished, 1);
}

TEST(UiAnimation, FloatingTextsStackRiseFadeAndGo) {
    uitest::UiRig rig(false);
    rig.fx.SetFrameDelta(0.5);
    SceneNode* n = rig.W().CreateNode("HUD");
    auto* ft = n->AddComponent<FloatingText>();
    ft->fontSize = 20;  // entries are 20 high
    // The last argument is how long an entry stays before it starts to rise: none here, one second
    // for the next.
    ft->Add(-120, Colour::Red(), 0.0f);
    ft->Add(35, Colour::Green(), 1.0f);
    ASSERT_EQ(ft->EntryCount(), 2u);
    // Index 0 is the newest entry, so each Add shifts the older ones up by one. A positive number
    // is written with a plus sign.
    EXPECT_EQ(ft->EntryNode(0)->GetComponent<TextLabel>()->Text(), "+35");
    EXPECT_EQ(ft->EntryNode(1)->GetComponent<TextLabel>()->Text(), "-120");
    // Both at the start of the rise: the older one sits above the newer.
    EXPECT_FLOAT_EQ(ft->EntryNode(0)->GetPlacement().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(ft->EntryNode(1)->GetPlacement().LocalPosition().y, 20.0f);
    // 1.5 s: the older has risen 20 and faded a quarter, but the newer one
    // (0.5 s into its rise, at 6.67) pushes it up to stay clear of it.
    rig.Step(3);
    EXPECT_NEAR(ft->EntryNode(0)->GetPlacement().LocalPosition().y, 20.0f / 3.0f, 1e-4);
    EXPECT_NEAR(ft->EntryNode(1)->GetPlacement().LocalPosition().y, 20.0f / 3.0f + 20.0f, 1e-4);
    EXPECT_FLOAT_EQ(ft->EntryNode(1)->GetComponent<TextLabel>()->Alpha(), 0.75f);
    rig.Step(4);  // 3.5 s: the older is gone
    EXPECT_EQ(ft->EntryCount(), 1u);
    EXPECT_TRUE(ft->IsVisible());
    // At 4.5 s the newer entry, which waited one second, is as far along as the older one was at
    // 3.5 s, and it is gone too.
    rig.Step(2);
    EXPECT_FALSE(ft->IsVisible());
    // With nothing left it rests out of the frame pass; an entry brings it
    // back at once, rising from its own start.
    EXPECT_FALSE(ft->HasFrameWork());
    ft->Add(7, Colour::White(), 0.0f);
    EXPECT_TRUE(ft->HasFrameWork());
    rig.Step(3);
    // The same 1.5 s as for the older entry earlier, but with nothing below to push it, so it
    // stands at its own height of 20.
    EXPECT_NEAR(ft->EntryNode(0)->GetPlacement().LocalPosition().y, 20.0f, 1e-4);
    EXPECT_FLOAT_EQ(ft->EntryNode(0)->GetComponent<TextLabel>()->Alpha(), 0.75f);
}

}  // namespace

/*
 * Shows a dialogue line for the length of a clip: Resolve stores the two nodes when the playable
 * is made, play shows the background and writes the text, and pause hides the background again.
 * Both hooks look the nodes up afresh and test them for null.
 */
#include "TervaloEx/CutScene/Tracks/DialogTrack.h"

#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/TextLabel.h"

void DialogControlBehaviour::ReadSettings(const stage::SettingsReader& s) {
    PlayerName = s.GetString("PlayerName");
    DialogText = s.GetString("DialogText");
}

void DialogControlBehaviour::Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip) {
    stage::SceneNode* bg = ResolveReference(player, clip, "BackgroundUI");
    BackgroundUI = bg ? bg->Ref() : stage::NodeRef();
    stage::SceneNode* label = ResolveReference(player, clip, "Label");
    Label = label ? label->Ref() : stage::NodeRef();
}

void DialogControlBehaviour::OnBehaviourPlay(const stage::SequenceFrame&) {
    stage::SceneNode* labelNode = Label.Get();
    auto* label = labelNode ? labelNode->GetComponent<stage::TextLabel>() : nullptr;
    // Without a label the background stays hidden too, and OnBehaviourPause makes the same test.
    if (label == nullptr) return;
    if (stage::SceneNode* bg = BackgroundUI.Get()) bg->SetActive(true);
    label->SetText(DialogText);
}

void DialogControlBehaviour::OnBehaviourPause(const stage::SequenceFrame&) {
    stage::SceneNode* labelNode = Label.Get();
    if (labelNode == nullptr || labelNode->GetComponent<stage::TextLabel>() == nullptr) return;
    if (stage::SceneNode* bg = BackgroundUI.Get()) bg->SetActive(false);
}

/*
 * Builds a chat bubble from a text in which codes such as /e012 stand for icons. QueueChat stores
 * the text and turns frame work on; the next OnFrame builds the bubble and turns it off, so of
 * several texts queued before that frame the last one wins. LayOut computes lines, icon places and
 * a width without changing the scene, and CreatureSceneChat copies the template nodes to match.
 * lastItem keeps the current bubble so that the next one can replace it.
 */
#include "Tervalo/Creatures/UISceneCreatureChatCtrl.h"

#include <algorithm>
#include <cmath>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteFrameAnimation.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextMeasure.h"

namespace {

constexpr std::size_t kIconSpaces = 10;

// Whole units, ties to even, as the engine rounds.
std::int32_t Whole(float v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// The copy is activated explicitly, so an inactive template still gives an active node.
stage::SceneNode* CopyUnder(const stage::SceneNode& source, stage::SceneNode* parent, const stage::Vector3& pos) {
    stage::SceneNode* copy = stage::World::GetInstance().Instantiate(source, parent);
    if (!copy) return nullptr;
    copy->GetPlacement().SetLocalPosition(pos);
    copy->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
    copy->SetActive(true);
    return copy;
}

}  // namespace

void UISceneCreatureChatCtrl::ReadSettings(const stage::SettingsReader& s) {
    m_chatTrans = s.GetNodeRef("m_chatTrans");
    maxWidth = s.GetInt("maxWidth", 120);
    offset_x = s.GetInt("offset_x", 20);
    offset_y = s.GetInt("offset_y", 15);
    chatItem = s.GetNodeRef("chatItem");
    chatText = s.GetNodeRef("chatText");
    eIcon = s.GetNodeRef("eIcon");
}

void UISceneCreatureChatCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    for (stage::NodeRef* r : {&m_chatTrans, &chatItem, &chatText, &eIcon, &lastItem}) v.Visit(*r);
}

void UISceneCreatureChatCtrl::OnFrame() {
    // Only a queued text is frame work; the bubble rests until the next one.
    if (!isAdd) return SetFrameWork(false);
    CreatureSceneChat(text);
    isAdd = false;
    SetFrameWork(false);
}

void UISceneCreatureChatCtrl::QueueChat(const std::string& strText) {
    text = strText;
    isAdd = true;
    SetFrameWork(true);
}

UISceneCreatureChatCtrl::Layout UISceneCreatureChatCtrl::LayOut(const std::string& strText) const {
    stage::TextMeasure::Style style;
    if (const stage::SceneNode* t = chatText.Get()) {
        if (const auto* label = t->GetComponent<stage::TextLabel>()) {
            style.font = label->Font();
            style.fontSize = label->FontSize();
        }
    }
    const stage::TextMeasure measure(style);
    // The icon codes become ten spaces; the icons remember where they stand.
    const std::u16string in = stage::ToUtf16(strText);
    std::u16string u;
    std::vector<std::pair<std::size_t, std::int32_t>> iconAt;  // position in u, number
    for (std::size_t i = 0; i < in.size();) {
        std::int32_t n = 0;
        // The bound ensures that three characters follow the e, and they must parse as a number.
        // "/e012" gives 12, while "/e12" at the end of the text stays plain text.
        if (in[i] == u'/' && i + 4 < in.size() && in[i + 1] == u'e' &&
            stage::TryParseInt32(stage::FromUtf16(in.substr(i + 2, 3)), n)) {
            // Stored before the spaces are added, so it points at the first of them: "ab/e005c"
            // puts icon 5 at position 2 and the c at 12.
            iconAt.emplace_back(u.size(), n);
            u.append(kIconSpaces, u' ');
            i += 5;
        } else {
            u.push_back(in[i]);
            ++i;
        }
    }
    Layout out;
    const auto width = [&](std::size_t from, std::size_t to) {
        return measure.LineWidth(stage::FromUtf16(u.substr(from, to - from)));
    };
    const auto finish = [&](std::size_t from, std::size_t to) {
        out.lines.push_back(stage::FromUtf16(u.substr(from, to - from)));
        out.marked.push_back(false);
    };
    // The line may still be unfinished, so marked can run one entry ahead of lines; the final
    // resize trims what is left over.
    const auto markCurrent = [&](std::size_t line) {
        if (out.marked.size() <= line) out.marked.resize(line + 1, false);
        out.marked[line] = true;
    };
    const auto lastLine = [&](std::size_t from) {
        if (from >= u.size()) return;
        finish(from, u.size());
        // A width already at maxWidth comes from a wrapped line and stays. Otherwise this is the
        // only line, and its own width counts.
        if (out.width < maxWidth) out.width = Whole(width(from, u.size()));
    };
    std::size_t s = 0;
    std::size_t nextIcon = 0;
    for (std::size_t i = 0; i < u.size();) {
        // The icons were stored in text order, so one cursor is enough.
        if (nextIcon < iconAt.size() && iconAt[nextIcon].first == i) {
            const std::int32_t x = Whole(width(s, i));
            const std::int32_t number = iconAt[nextIcon++].second;
            // An icon needs 40 units. With maxWidth 120, an x of 80 stays on the line. An x of 90
            // ends the line but leaves 30, more than 20, so the icon still hangs at its end. An x
            // of 105 leaves 15 and sends the icon to the start of the next line.
            if (x + 40 <= maxWidth) {
                out.icons.push_back({number, x, out.lines.size()});
                markCurrent(out.lines.size());
            } else {
                out.width = std::max(out.width, maxWidth);
                const bool bAtEnd = maxWidth - x > 20;
                // The finished line may already be marked by an earlier icon.
                const bool wasMarked = out.marked.size() > out.lines.size() && out.marked[out.lines.size()];
                out.lines.push_back(stage::FromUtf16(u.substr(s, i - s)));
                if (out.marked.size() < out.lines.size()) out.marked.resize(out.lines.size(), false);
                out.marked[out.lines.size() - 1] = wasMarked;
                if (bAtEnd) {
                    out.icons.push_back({number, x, out.lines.size() - 1});
                    out.marked[out.lines.size() - 1] = true;
                    // The icon stayed behind on the finished line, so its spaces are skipped; in
                    // the other branch they open the new line and keep room for the icon.
                    s = i + kIconSpaces;
                } else {
                    out.icons.push_back({number, 0, out.lines.size()});
                    markCurrent(out.lines.size());
                    s = i;
                }
            }
            i += kIconSpaces;
            // The jump over the spaces can end the loop, so the rest is written here; the end test
            // further down would not be reached.
            if (i >= u.size()) lastLine(s);
            continue;
        }
        // The test i > s keeps at least one character on a line, so one wider than maxWidth does
        // not produce an empty line.
        if (width(s, i + 1) > static_cast<float>(maxWidth) && i > s) {
            finish(s, i);
            out.width = std::max(out.width, maxWidth);
            s = i;
        }
        if (i + 1 == u.size()) lastLine(s);
        ++i;
    }
    out.marked.resize(out.lines.size(), false);
    return out;
}

void UISceneCreatureChatCtrl::CreatureSceneChat(const std::string& strText) {
    // An empty text leaves the current bubble standing; any other removes it, even if no new one
    // can be built.
    if (strText.empty()) return;
    if (stage::SceneNode* last = lastItem.Get()) stage::World::GetInstance().Destroy(last);
    lastItem = stage::NodeRef();
    stage::SceneNode* parent = m_chatTrans.Get();
    if (parent) parent->SetActive(true);
    const Layout layout = LayOut(strText);
    const stage::SceneNode* item = chatItem.Get();
    if (!item) return;
    stage::SceneNode* bubble = CopyUnder(*item, parent, {0.0f, 0.0f, 0.0f});
    if (!bubble) return;
    lastItem = stage::NodeRef(bubble);
    stage::SceneNode* content = bubble->FindChild("content");
    if (!content) return;
    std::vector<float> lineY(layout.lines.size(), 0.0f);
    float y = 0.0f;
    std::int32_t markedCount = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // A line with an icon is taller. Plain, marked and plain lines end at 18, 50 and 68.
        y += layout.marked[i] ? 32.0f : 18.0f;
        markedCount += layout.marked[i] ? 1 : 0;
        lineY[i] = y;
        if (const stage::SceneNode* t = chatText.Get()) {
            if (stage::SceneNode* line = CopyUnder(*t, content, {0.0f, -y, 0.0f})) {
                if (auto* label = line->GetComponent<stage::TextLabel>()) label->SetText(layout.lines[i]);
            }
        }
    }
    for (const Layout::Icon& icon : layout.icons) {
        const stage::SceneNode* tmpl = eIcon.Get();
        if (!tmpl) break;
        const float iy = icon.line < lineY.size() ? lineY[icon.line] : y;
        stage::SceneNode* copy = CopyUnder(*tmpl, content, {static_cast<float>(icon.x), -iy, 0.0f});
        if (!copy) continue;
        // Padded to three digits, so icon 5 uses the prefix 005.
        if (auto* anim = copy->GetComponent<stage::SpriteFrameAnimation>()) anim->SetPrefix(stage::Format("{0:D3}", icon.number));
    }
    // Matches the final y: three lines with one marked give 54 + 14 = 68.
    const std::int32_t h = 18 * static_cast<std::int32_t>(layout.lines.size()) + 14 * markedCount;
    content->GetPlacement().SetLocalPosition({0.0f, static_cast<float>((h + offset_y + 14) / 2), 0.0f});
    if (stage::SceneNode* bg = bubble->FindChild("bg")) {
        if (auto* sprite = bg->GetComponent<stage::ImageSprite>()) {
            // With an offset of 20 on each side, a layout width of 10 is raised to 30 and gives
            // 70; one of 90 gives 130.
            sprite->SetWidth(std::clamp(layout.width, 30, 120) + 2 * offset_x);
            sprite->SetHeight(h + 2 * offset_y + 14);
        }
        bg->SetActive(true);
    }
}

// Hides the parent but keeps the bubble; the next non-empty chat activates the parent again.
void UISceneCreatureChatCtrl::Reuse() {
    if (stage::SceneNode* parent = m_chatTrans.Get()) parent->SetActive(false);
}

void UISceneCreatureChatCtrl::SetChatPos(const stage::Vector3& pos) {
    if (stage::SceneNode* parent = m_chatTrans.Get()) parent->GetPlacement().SetLocalPosition(pos);
}

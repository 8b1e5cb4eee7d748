/*
 * Breaks a chat message into lines that fit the input label and works out where its inline
 * expressions go. CalculateExpressionPos walks the text once, measuring the growing line through
 * MeasureWidth, and leaves its results in lineList, expInLine and eList. ClearInput and SetSelect
 * share lastFrame, which keeps the field from being selected again right after clearing.
 * UpdateBounds is a coroutine that scrolls the chat area after a short wait.
 */
#include "Tervalo/UI/UIBaseChat.h"

#include "Stage/core/FrameClock.h"
#include "Stage/core/MethodTable.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextMeasure.h"
#include "Tervalo/UI/UIBaseInput.h"

namespace {

constexpr std::size_t kMarkerLength = 5;

// "/e" and three characters that read as an integer.
bool ReadMarker(std::u16string_view text, std::size_t p, std::int32_t& number) {
    // IsMarkerAt must have passed for p, because substr throws when p + 2 lies past the end.
    return stage::TryParseInt32(stage::FromUtf16(text.substr(p + 2, 3)), number);
}

bool IsMarkerAt(std::u16string_view text, std::size_t p) {
    // All five units must be there: "/e12" at the end of the text is no marker.
    return p + 4 < text.size() && text[p] == u'/' && text[p + 1] == u'e';
}

}  // namespace

void UIBaseChat::ReadSettings(const stage::SettingsReader& s) {
    m_offsetX = s.GetInt("m_offsetX", m_offsetX);
    if (s.Has("m_chatInput")) m_chatInput = s.GetComponentRef<UIBaseInput>("m_chatInput");
    if (s.Has("m_chatArea")) m_chatArea = s.GetNodeRef("m_chatArea");
    BASELINEWIDTH = s.GetInt("BASELINEWIDTH", BASELINEWIDTH);
}

void UIBaseChat::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_chatInput);
    v.Visit(m_chatArea);
}

void UIBaseChat::RegisterMethods(stage::MethodTable& t) {
    t.Add("OnSubmit", [this] { OnSubmit(); });
    t.Add("ClearInput", [this] { ClearInput(); });
    t.Add("SetSelect", [this] { SetSelect(); });
}

void UIBaseChat::ClearInput() {
    if (UIBaseInput* input = m_chatInput.Get()) {
        input->SetValue({});
        input->RemoveFocus();
    }
    lastFrame = stage::FrameClock::GetInstance().Time();
}

void UIBaseChat::SetSelect() {
    // lastFrame starts at 0, so selection is also refused until the clock itself has passed 0.2 s.
    if (stage::FrameClock::GetInstance().Time() - lastFrame <= 0.2f) return;
    if (UIBaseInput* input = m_chatInput.Get()) input->SetSelected(true);
}

std::int32_t UIBaseChat::MeasureWidth(std::u16string_view piece) const {
    stage::TextMeasure::Style style;
    const UIBaseInput* input = m_chatInput.Get();
    if (const stage::TextLabel* label = input != nullptr ? input->Label() : nullptr) {
        style.font = label->Font();
        style.fontSize = label->DefaultFontSize();
        style.spacingX = label->SpacingX();
        style.markup = label->Markup();
    }
    const float width = stage::TextMeasure(style).LineWidth(stage::FromUtf16(piece));
    return stage::FloatToInt32(stage::Round(width));
}

void UIBaseChat::CalculateExpressionPos(std::string& text) {
    lineList.clear();
    const std::u16string gap = stage::ToUtf16(space);
    std::u16string u = stage::ToUtf16(text);
    std::int32_t line = 0;
    std::size_t start = 0;
    const auto piece = [&u](std::size_t from, std::size_t to) { return std::u16string_view(u).substr(from, to - from); };
    for (std::size_t p = 0; p < u.size(); ++p) {
        if (IsMarkerAt(u, p)) {
            std::int32_t number = 0;
            if (ReadMarker(u, p, number)) {
                // The gap replaces the marker inside u, so p now stands on its first unit and the
                // rest is walked as ordinary text; with seven spaces u grows by two.
                u.replace(p, kMarkerLength, gap);
                const std::int32_t w = MeasureWidth(piece(start, p));
                float x = static_cast<float>(w - m_offsetX);
                float placedLine = static_cast<float>(line);
                // With BASELINEWIDTH 360 and m_offsetX 0, a marker at w = 200 is placed at x = 200
                // of the running line. At w = 350 it stays at x = 350 and the next line starts
                // behind the gap. At w = 340 or 365 it moves to x = 0 of the next line.
                if (w > BASELINEWIDTH - 30) {
                    lineList.push_back(stage::FromUtf16(piece(start, p + 1)));
                    if (BASELINEWIDTH - 15 < w && w < BASELINEWIDTH) {
                        ++line;
                        start = p + gap.size();
                    } else {
                        ++line;
                        start = p;
                        x = static_cast<float>(0 - m_offsetX);
                        placedLine = static_cast<float>(line);
                    }
                }
                // Number 0 leaves the gap in the text but records no expression.
                if (number != 0) eList.emplace_back(x, placedLine, static_cast<float>(number));
            }
            expInLine.try_emplace(line, true);
            continue;
        }
        // After a skipped gap start can lie ahead of p; without this guard the length in piece
        // would wrap below zero.
        if (p < start + 1) continue;
        if (MeasureWidth(piece(start, p + 1)) > BASELINEWIDTH) {
            lineList.push_back(stage::FromUtf16(piece(start, p + 1)));
            ++line;
            start = p + 1;
        }
        // A break on the last unit has already moved start past p, so that line is not pushed
        // twice.
        if (p == u.size() - 1 && p >= start + 1) lineList.push_back(stage::FromUtf16(piece(start, p + 1)));
    }
    text = stage::FromUtf16(u);
}

stage::Routine UIBaseChat::UpdateBounds() {
    co_await stage::WaitSeconds{0.1f};
    if (Node() != nullptr && !Node()->ActiveSelf()) co_await stage::WaitSeconds{0.0f};
    // Looked up only after the waits, since the area may have gone in the meantime.
    stage::SceneNode* area = m_chatArea.Get();
    auto* scroll = area != nullptr ? area->GetComponent<stage::ScrollArea>() : nullptr;
    if (scroll == nullptr) co_return;
    scroll->UpdateScrollbars(true);
    const auto* panel = area->GetComponent<stage::ClipPanel>();
    if (panel != nullptr && scroll->GetBounds().Size().y > panel->ViewSize().y) {
        if (stage::ProgressBar* bar = scroll->VerticalScrollBar()) bar->SetValue(1.0f);
    }
}

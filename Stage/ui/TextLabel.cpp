/*
 * Fits a label's text to its rectangle, keeps the result, and finds the character or link under a
 * point. Setters that alter the layout end in Process, which takes a measure from MeasureAt, lets
 * WrapText fill processed_ and fits_, and then measures that result into printedSize_, in that
 * order. Two of the overflow rules write the size back to the widget, with processing_ stopping a
 * nested run. CharacterIndexAt relies on the printed size and finalFontSize_ of the last Process,
 * so a new setter that affects layout must run Process too.
 */
#include "Stage/ui/TextLabel.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
// The small allowance absorbs float rounding: 100.00005 gives 100, where a plain ceil would add a
// whole unit and give 101.
int CeilToInt(float v) { return static_cast<int>(std::ceil(v - 1e-4f)); }
}  // namespace

TextLabel::TextLabel() {
    Widget::SetDimensions(100, 20);
    Process();
}

// Writes the fields directly instead of through the setters, so that the one Process at the end
// sees the whole set together.
void TextLabel::ReadSettings(const SettingsReader& s) {
    Widget::ReadSettings(s);
    text_ = s.GetString("text", text_);
    fontName_ = s.GetString("font", fontName_);
    if (s.Has("fontSize")) fontSize_ = std::clamp(s.GetInt("fontSize", fontSize_), 1, kMaxFontSize);
    overflow_ = uisettings::Choice(s, "overflow", overflow_,
                                   {{"shrink", Overflow::ShrinkContent},
                                    {"clamp", Overflow::ClampContent},
                                    {"resizeFreely", Overflow::ResizeFreely},
                                    {"resizeHeight", Overflow::ResizeHeight}});
    alignment_ = uisettings::Choice(s, "alignment", alignment_,
                                    {{"automatic", Alignment::Automatic},
                                     {"left", Alignment::Left},
                                     {"center", Alignment::Center},
                                     {"right", Alignment::Right},
                                     {"justified", Alignment::Justified}});
    markup_ = s.GetBool("markup", markup_);
    symbols_ = s.GetBool("symbols", symbols_);
    // A negative count becomes 0, which Wrap takes as no line limit.
    maxLines_ = std::max(0, s.GetInt("maxLines", maxLines_));
    spacingX_ = s.GetInt("spacingX", spacingX_);
    spacingY_ = s.GetInt("spacingY", spacingY_);
    effect_ = uisettings::Choice(s, "effect", effect_,
                                 {{"none", Effect::None},
                                  {"shadow", Effect::Shadow},
                                  {"outline", Effect::Outline},
                                  {"outline8", Effect::Outline8}});
    effectColour_ = s.GetColour("effectColour", effectColour_);
    effectDistance_ = s.GetVector2("effectDistance", effectDistance_);
    gradient_ = s.GetBool("gradient", gradient_);
    gradientTop_ = s.GetColour("gradientTop", gradientTop_);
    gradientBottom_ = s.GetColour("gradientBottom", gradientBottom_);
    Process();
}

void TextLabel::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    Process();
}

// When the texts are equal nothing is swapped, so the caller keeps its own buffer; otherwise it
// gets the label's previous text back.
void TextLabel::SwapText(std::string& text) {
    if (text == text_) return;
    text_.swap(text);
    Process();
}

void TextLabel::SetFont(const SharedText& name) {
    fontName_ = name;
    // Font() prefers the direct font object, so it has to go before the new name can take effect.
    font_.reset();
    Process();
}

void TextLabel::SetFont(std::shared_ptr<const BitmapFont> font) {
    font_ = std::move(font);
    // A null font clears the name as well, and Font() then falls back to the library lookup.
    fontName_ = font_ ? SharedText(font_->Name()) : SharedText();
    Process();
}

std::shared_ptr<const BitmapFont> TextLabel::Font() const {
    if (font_) return font_;
    return FontLibrary::GetInstance().GetOrBuiltIn(fontName_);
}

void TextLabel::SetFontSize(int size) {
    size = std::clamp(size, 1, kMaxFontSize);
    if (size == fontSize_) return;
    fontSize_ = size;
    Process();
}

void TextLabel::SetOverflow(Overflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    Process();
}

void TextLabel::SetMarkup(bool on) {
    if (on == markup_) return;
    markup_ = on;
    Process();
}

void TextLabel::SetMaxLines(int n) {
    n = std::max(0, n);
    if (n == maxLines_) return;
    maxLines_ = n;
    Process();
}

void TextLabel::SetSpacing(int x, int y) {
    if (x == spacingX_ && y == spacingY_) return;
    spacingX_ = x;
    spacingY_ = y;
    Process();
}

void TextLabel::SetGradientColours(const Colour& top, const Colour& bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
    // Colours do not change the layout, so the change is marked without wrapping again.
    MarkChanged();
}

void TextLabel::SetWidth(int w) {
    if (w == Width()) return;
    // The new width must be stored before Process reads it. Under ResizeFreely, Process then
    // replaces it with the printed width.
    Widget::SetWidth(w);
    Process();
}

void TextLabel::SetHeight(int h) {
    if (h == Height()) return;
    Widget::SetHeight(h);
    Process();
}

TextMeasure TextLabel::MeasureAt(int size) const {
    TextMeasure::Style st;
    st.font = Font();
    st.fontSize = size;
    st.spacingX = spacingX_;
    st.spacingY = spacingY_;
    st.markup = markup_;
    return TextMeasure(st);
}

TextMeasure TextLabel::Measure() const { return MeasureAt(finalFontSize_); }

void TextLabel::Process() {
    // Resizing below calls back into SetWidth/SetHeight.
    if (processing_) return;
    processing_ = true;
    const float w = static_cast<float>(Width());
    const float h = static_cast<float>(Height());
    finalFontSize_ = fontSize_;
    switch (overflow_) {
        case Overflow::ResizeFreely: {
            const TextMeasure m = MeasureAt(fontSize_);
            // A width and height of 0 switch both limits off, but maxLines_ still cuts.
            WrapText(m, 0.0f, 0.0f);
            printedSize_ = m.PrintedSize(ProcessedText());
            Widget::SetDimensions(CeilToInt(printedSize_.x), CeilToInt(printedSize_.y));
            break;
        }
        case Overflow::ResizeHeight: {
            const TextMeasure m = MeasureAt(fontSize_);
            WrapText(m, w, 0.0f);
            // Must follow WrapText, because ProcessedText() returns the outcome of the latest
            // wrap.
            printedSize_ = m.PrintedSize(ProcessedText());
            Widget::SetHeight(CeilToInt(printedSize_.y));
            break;
        }
        case Overflow::ClampContent: {
            const TextMeasure m = MeasureAt(fontSize_);
            WrapText(m, w, h);
            printedSize_ = m.PrintedSize(ProcessedText());
            break;
        }
        case Overflow::ShrinkContent: {
            // Tries sizes from the largest down, so the first that fits is the biggest one
            // possible. If none fits, the loop ends with the results of size 1, and fits_ tells
            // whether lines were cut.
            for (int size = fontSize_; size >= 1; --size) {
                const TextMeasure m = MeasureAt(size);
                WrapText(m, w, h);
                finalFontSize_ = size;
                printedSize_ = m.PrintedSize(ProcessedText());
                // The width needs its own test: Wrap gives a line at least one character even when
                // that character is too wide, and still reports a fit. In a width of 10, a lone
                // character 14 wide passes fits_ but not this test.
                if (fits_ && printedSize_.x <= w + 1e-3f) break;
            }
            break;
        }
    }
    processing_ = false;
    MarkChanged();
}

void TextLabel::WrapText(const TextMeasure& m, float width, float height) {
    // One wrapping room for every label of the thread: it keeps the room of
    // the longest text wrapped, so wrapping takes none of its own.
    thread_local TextMeasure::WrapResult scratch;
    m.Wrap(text_, width, height, maxLines_, scratch);
    fits_ = scratch.fits;
    // A kept copy's room stays for the next text that differs.
    processed_.inUse = scratch.text != text_;
    // ProcessedText() now returns text_ itself, so unchanged text costs no copy.
    if (!processed_.inUse) return;
    if (!processed_.room) processed_.room = std::make_unique<std::string>();
    processed_.room->assign(scratch.text);
}

float TextLabel::LineOffsetX(float lineWidth) const {
    const Rect r = LocalRect();
    Alignment a = alignment_;
    if (a == Alignment::Automatic) {
        const float px = PivotOffset().x;
        // Automatic follows the pivot: 0 aligns left, 0.5 centres and 1 aligns right. The limits
        // 0.25 and 0.75 themselves count as centre.
        a = px < 0.25f ? Alignment::Left : (px > 0.75f ? Alignment::Right : Alignment::Center);
    }
    switch (a) {
        case Alignment::Center: return r.xMin() + (r.width - lineWidth) * 0.5f;
        case Alignment::Right: return r.xMax() - lineWidth;
        default: return r.xMin();
    }
}

long TextLabel::CharacterIndexAt(const Vector3& worldPoint) const {
    const SceneNode* n = Node();
    if (!n || ProcessedText().empty()) return -1;
    // Layout and LocalRect work in the node's own space, so the point is brought there first.
    const Vector3 p = n->GetPlacement().InverseTransformPoint(worldPoint);
    const TextMeasure m = Measure();
    const Rect r = LocalRect();
    const float blockHeight = printedSize_.y;
    const float py = PivotOffset().y;
    // The block sits at the top, middle or bottom of the rectangle as the
    // pivot does.
    const float top = py > 0.75f ? r.yMax() : (py < 0.25f ? r.yMin() + blockHeight : r.yMin() + (r.height + blockHeight) * 0.5f);
    // One width per line, split at the same newlines by which Layout counts g.line, since each
    // line is aligned by its own width.
    std::vector<float> lineWidths;
    {
        std::size_t start = 0;
        while (true) {
            const std::size_t nl = ProcessedText().find('\n', start);
            lineWidths.push_back(m.LineWidth(std::string_view(ProcessedText()).substr(
                start, nl == std::string::npos ? std::string::npos : nl - start)));
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
    }
    for (const auto& g : m.Layout(ProcessedText())) {
        const float x0 = LineOffsetX(lineWidths[static_cast<std::size_t>(g.line)]) + g.x;
        const float y1 = top + g.y;
        const float y0 = y1 - m.LineHeight();
        // The lower bounds are inclusive and the upper ones exclusive, so neighbours that touch do
        // not both claim their shared edge. Points in the gaps left by positive spacing match no
        // character.
        if (p.x >= x0 && p.x < x0 + g.advance && p.y >= y0 && p.y < y1) return static_cast<long>(g.byteIndex);
    }
    return -1;
}

std::string TextLabel::UrlAt(const Vector3& worldPoint) const {
    const long index = CharacterIndexAt(worldPoint);
    if (index < 0 || !markup_) return {};
    // The index counts tag bytes, while the lookup is given an offset without them. With a 3-byte
    // tag before "ab", the b has index 4, and stripping the text before it leaves offset 1.
    const std::string before = stage::Markup::Strip(std::string_view(ProcessedText()).substr(0, static_cast<std::size_t>(index)));
    return stage::Markup::UrlAt(ProcessedText(), before.size());
}

}  // namespace stage

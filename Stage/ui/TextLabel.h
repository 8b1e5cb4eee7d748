#pragma once
// A text widget. The label measures its text with its bitmap font (the
// built-in one when the font has no data) and fits it to its rectangle by
// its overflow rule:
//   ShrinkContent  the print size drops (down to 1) until the wrapped text
//                  fits the rectangle; the rectangle stays;
//   ClampContent   the text wraps to the width; lines below the height (or
//                  past maxLines) are cut;
//   ResizeFreely   no wrapping; the rectangle takes the printed size;
//   ResizeHeight   the text wraps to the width; the height follows it.
// With markup on, tags (Markup.h) take no room; off, they are ordinary text.
// The label works out its processed text whenever something it depends on
// changes, so what a reader gets is always current.
//
// Settings (beyond Widget's): text, font, fontSize, overflow ("shrink",
// "clamp", "resizeFreely", "resizeHeight"), alignment ("automatic", "left",
// "center", "right", "justified"), markup, symbols, maxLines, spacingX,
// spacingY, effect ("none", "shadow", "outline", "outline8"), effectColour,
// effectDistance [x, y], gradient, gradientTop, gradientBottom.

#include "Stage/core/SharedText.h"
#include "Stage/ui/BitmapFont.h"
#include "Stage/ui/TextMeasure.h"
#include "Stage/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class TextLabel : public CopyableComponent<TextLabel, Widget> {
public:
    enum class Overflow : std::uint8_t { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment : std::uint8_t { Automatic, Left, Center, Right, Justified };
    enum class Effect : std::uint8_t { None, Shadow, Outline, Outline8 };

    // Print sizes are kept within 1..kMaxFontSize (a shrinking label tries
    // each size in turn).
    static constexpr int kMaxFontSize = 1024;

    TextLabel();
    void ReadSettings(const SettingsReader& s) override;

    const std::string& Text() const { return text_; }
    // The text is copied into the label's kept one (which keeps its room).
    void SetText(std::string_view text);
    // The same, taking the string's own buffer in place of a copy and
    // handing the label's previous text back in `text`: lines written into
    // kept strings keep their room as they pass through the label.
    void SwapText(std::string& text);
    // The text as wrapped, clamped or shrunk to fit (tags kept).
    const std::string& ProcessedText() const { return processed_.inUse ? *processed_.room : text_; }
    // Size of the processed text at the final print size.
    Vector2 PrintedSize() const { return printedSize_; }
    // The processed text fits without anything cut.
    bool Fits() const { return fits_; }

    // The font by name (looked up in FontLibrary each time the text is
    // worked out), or a font object given directly.
    const std::string& FontName() const { return fontName_; }
    void SetFont(const SharedText& name);
    void SetFont(std::shared_ptr<const BitmapFont> font);
    std::shared_ptr<const BitmapFont> Font() const;

    // The size set on the label; ShrinkContent may print smaller.
    int FontSize() const { return fontSize_; }
    int DefaultFontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int FinalFontSize() const { return finalFontSize_; }

    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    bool Markup() const { return markup_; }
    void SetMarkup(bool on);
    bool SymbolReplacement() const { return symbols_; }
    void SetSymbolReplacement(bool on) { symbols_ = on; }
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int n);
    int SpacingX() const { return spacingX_; }
    int SpacingY() const { return spacingY_; }
    void SetSpacing(int x, int y);

    Effect GetEffect() const { return effect_; }
    void SetEffect(Effect e) { effect_ = e; }
    const Colour& EffectColour() const { return effectColour_; }
    void SetEffectColour(const Colour& c) { effectColour_ = c; }
    const Vector2& EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(const Vector2& d) { effectDistance_ = d; }
    bool Gradient() const { return gradient_; }
    void SetGradient(bool on) { gradient_ = on; }
    const Colour& GradientTop() const { return gradientTop_; }
    const Colour& GradientBottom() const { return gradientBottom_; }
    void SetGradientColours(const Colour& top, const Colour& bottom);

    void SetWidth(int w) override;
    void SetHeight(int h) override;

    // The measuring style at the final print size.
    TextMeasure Measure() const;
    // Byte index in the processed text of the character under a world point;
    // -1 when the point is on no character.
    long CharacterIndexAt(const Vector3& worldPoint) const;
    // The link of the character under a world point (empty when none).
    std::string UrlAt(const Vector3& worldPoint) const;

    // Works the processed text out again (also after a font was added to
    // FontLibrary).
    void Refresh() { Process(); }

private:
    void Process();
    // Wraps the text and keeps the result only where it differs from the
    // text itself.
    void WrapText(const TextMeasure& m, float width, float height);
    TextMeasure MeasureAt(int size) const;
    float LineOffsetX(float lineWidth) const;

    std::string text_;
    // The processed text where it differs from the text (cut, wrapped or
    // shrunk); most labels print their text as it stands and hold no copy.
    // A copy of the label takes the processed text only while it is in use.
    struct KeptText {
        std::unique_ptr<std::string> room;
        bool inUse = false;
        KeptText() = default;
        KeptText(const KeptText& o)
            : room(o.inUse ? std::make_unique<std::string>(*o.room) : nullptr), inUse(o.inUse) {}
        KeptText& operator=(const KeptText& o) {
            if (this != &o) *this = KeptText(o);
            return *this;
        }
        KeptText(KeptText&&) noexcept = default;
        KeptText& operator=(KeptText&&) noexcept = default;
    };
    KeptText processed_;
    std::shared_ptr<const BitmapFont> font_;
    SharedText fontName_;
    Vector2 printedSize_{0.0f};
    int fontSize_ = BitmapFont::kBuiltInSize;
    int finalFontSize_ = BitmapFont::kBuiltInSize;
    int maxLines_ = 0;
    int spacingX_ = 0;
    int spacingY_ = 0;
    Overflow overflow_ = Overflow::ShrinkContent;
    Alignment alignment_ = Alignment::Automatic;
    Effect effect_ = Effect::None;
    bool markup_ = true;
    bool symbols_ = true;
    bool gradient_ = false;
    bool processing_ = false;
    bool fits_ = true;
    Vector2 effectDistance_{1.0f, 1.0f};
    Colour effectColour_ = Colour::Black();
    Colour gradientTop_ = Colour::White();
    Colour gradientBottom_{0.7f, 0.7f, 0.7f, 1.0f};
};

}  // namespace stage

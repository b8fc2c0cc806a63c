/*
 * Paints the UI tree into an ImGui draw list. Create needs a current ImGui context, because it
 * adds its fonts to that context's atlas. FitCanvases gives the root canvases the window's size
 * and should come before Paint, which does not resize them itself. Paint walks the draw list in
 * order, takes rectangle, clip and scale from UiGeometry, and hands each visible graphic to
 * PaintImage or PaintText. Images fall back step by step from texture to picture file to lettered
 * placeholder, and picture files are kept in a cache by name.
 */
#include "engine/frontend/UiPainter.h"

#include "engine/assets/address/AddressCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/RichText.h"
#include "engine/math/Mathf.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

#include <imgui.h>

#include <cctype>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace engine {

namespace {

constexpr const char* RegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Glyphs are baked at this size and scaled for every other; large enough that headings stay sharp.
constexpr float BakedFontSize = 48.0f;
constexpr float Pi = std::numbers::pi_v<float>;

// Takes the opacity from the alpha argument and ignores color.a, so a caller that wants the
// colour's own alpha has to multiply it in. Channels are clamped and rounded: 0.5 becomes 127.5 +
// 0.5 = 128.
ImU32 ToImColor(Color color, float alpha) {
    auto channel = [](float value) { return static_cast<int>(Mathf::Clamp01(value) * 255.0f + 0.5f); };
    return IM_COL32(channel(color.r), channel(color.g), channel(color.b), channel(alpha));
}

ImVec2 ToIm(Vector2 point) {
    return {point.x, point.y};
}

// The part of the unit square a filled image keeps (from the bottom-left, as its fill grows), for
// the straight fills; radial fills keep all of it and cut it as a fan.
Rect StraightFill(const Image& image) {
    if (image.type != Image::Type::Filled) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        return {0.0f, 0.0f, image.fillAmount(), 1.0f};
    case Image::FillMethod::Vertical:
        return {0.0f, 0.0f, 1.0f, image.fillAmount()};
    default:
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
}

// Counts a filled image as radial when its method is neither horizontal nor vertical. This has to
// match the default case of StraightFill, which leaves those images whole for the fan.
bool IsRadial(const Image& image) {
    return image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Horizontal &&
           image.fillMethod != Image::FillMethod::Vertical;
}

// A screen rectangle cut to the kept part of the unit square (y of the square grows upward).
Rect Cut(const Rect& rect, const Rect& kept) {
    // The kept part is measured from the bottom but screen y grows downward, hence the flip. A
    // rectangle at y 100 with height 50, filled vertically to 0.4, gives top 100 + 50 * 0.6 = 130
    // and height 20, its lower part.
    const float left = rect.x + rect.width * kept.x;
    const float top = rect.y + rect.height * (1.0f - kept.y - kept.height);
    return {left, top, rect.width * kept.width, rect.height * kept.height};
}

// A radial fill as a fan of triangles about its centre, cut to the rectangle by the caller.
void PaintFan(ImDrawList& drawList, const Image& image, const Rect& rect, ImU32 color) {
    // With y pointing down, growing angles turn clockwise and -Pi / 2 points up, so the full
    // circle starts at twelve o'clock.
    Vector2 centre = rect.center();
    float start = -Pi / 2.0f;
    float sweep = 2.0f * Pi;
    if (image.fillMethod == Image::FillMethod::Radial180) {
        // The half circle turns about the middle of the bottom edge, from the left over the top to
        // the right.
        centre = {rect.center().x, rect.yMax()};
        start = Pi;
        sweep = Pi;
    } else if (image.fillMethod == Image::FillMethod::Radial90) {
        // The quarter turns about the bottom-left corner, from straight up to the right.
        centre = {rect.xMin(), rect.yMax()};
        start = -Pi / 2.0f;
        sweep = Pi / 2.0f;
    }
    // The whole diagonal, so the fan reaches past the edges from any of the three centres; the
    // clip rectangle pushed by PaintImage trims the rest.
    const float radius = std::hypot(rect.width, rect.height);
    const float end = start + sweep * image.fillAmount();
    // The number of triangles follows the fill, so their angle stays about the same: a full circle
    // uses 48 of 7.5 degrees and a quarter of it 12. At least two are drawn for small fills.
    const int steps = Mathf::Max(2, static_cast<int>(48.0f * image.fillAmount()));
    for (int i = 0; i < steps; ++i) {
        const float a = start + (end - start) * static_cast<float>(i) / static_cast<float>(steps);
        const float b = start + (end - start) * static_cast<float>(i + 1) / static_cast<float>(steps);
        drawList.AddTriangleFilled(
            ToIm(centre), ImVec2(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)),
            ImVec2(centre.x + radius * std::cos(b), centre.y + radius * std::sin(b)), color);
    }
}

// Gives the placeholder its letter: "_star" yields 'S', and a name without letters or digits, or
// an empty one, yields '?'. The casts to unsigned char matter because the character functions are
// undefined for negative values.
char InitialOf(const std::string& name) {
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return '?';
}

// Dark letters on light colours, white ones on dark colours.
Color LetterColorOn(Color fill) {
    // A weighted brightness in which green counts most: yellow reaches 0.886 and gets dark
    // letters, pure green stays at 0.587 and gets white ones.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.6f ? Color(0.067f, 0.067f, 0.067f, 1.0f) : Color::white();
}

// One piece of a laid-out text: a word, a space or an icon, with its own style.
struct Token {
    std::string text;
    // Points into the span list held by PaintText, which has to outlive the tokens.
    const RichText::Span* span = nullptr;
    float width = 0.0f;
    float height = 0.0f;
    bool newline = false;
    bool space = false;
};

struct Line {
    // Tokens with their x offset from the start of the line. The pointers refer to PaintText's
    // token vector, so that vector must not grow once lines are being built.
    std::vector<std::pair<const Token*, float>> placed;
    float width = 0.0f;
    float height = 0.0f;
};

// Wraps the raw string as a single span when rich text is off, so markup is drawn as written.
RichText::Span PlainSpan(const Text& text) {
    RichText::Span span;
    span.text = text.text();
    span.size = text.fontSize;
    return span;
}

} // namespace

std::unique_ptr<UiPainter> UiPainter::Create(TextureLookup textures) {
    auto painter = std::make_unique<UiPainter>();
    painter->lookup = std::move(textures);
    ImGuiIO& io = ImGui::GetIO();
    // The library's own font stays the default, for the developer overlay.
    if (io.Fonts->Fonts.empty()) {
        io.Fonts->AddFontDefault();
    }
    // ImGui by default asserts on a font file it cannot open, so the file's presence is checked
    // first.
    if (std::filesystem::exists(RegularFontPath)) {
        painter->regular = io.Fonts->AddFontFromFileTTF(RegularFontPath, BakedFontSize);
    }
    // Bold is tried only after the regular face has loaded; otherwise both would not come from the
    // same family.
    if (painter->regular != nullptr && std::filesystem::exists(BoldFontPath)) {
        painter->bold = io.Fonts->AddFontFromFileTTF(BoldFontPath, BakedFontSize);
    }
    // Has to be noted before the fallback below fills regular in, after which the two cases look
    // the same.
    painter->systemFont = painter->regular != nullptr;
    if (painter->regular == nullptr) {
        painter->regular = io.Fonts->Fonts[0];
    }
    if (painter->bold == nullptr) {
        painter->bold = painter->regular;
    }
    return painter;
}

ImFont* UiPainter::FontFor(bool wantBold) const {
    return wantBold ? bold : regular;
}

std::string UiPainter::PictureFileOf(const std::string& name) {
    // Names come from content: a bare name is a shape or icon of content/sprites/; a name with folders
    // ("Icons/Maker/BMW") is a picture address, read where addresses are (AddressCatalog). Anything
    // else (a path out of the content folder) is never looked up.
    if (name.find('/') != std::string::npos) {
        return AddressCatalog::TexturePath(name);
    }
    // The empty name needs its own test, because with the extension added it would no longer be
    // empty.
    if (name.empty() || !FileWriter::IsSafeFileName(name + ".png")) {
        return {};
    }
    return (std::filesystem::path(Application::contentPath()) / "sprites" / (name + ".png")).string();
}

const Texture2D* UiPainter::PictureNamed(const std::string& name) const {
    if (const auto known = pictures.find(name); known != pictures.end()) {
        return known->second.get();
    }
    // Stores an empty entry before the file is tried, so a failure is remembered too: a missing or
    // broken picture is read and warned about once, not on every frame. A file that appears later
    // is not picked up by this painter.
    std::shared_ptr<Texture2D>& picture = pictures[name];
    const std::string found = PictureFileOf(name);
    if (found.empty()) {
        return nullptr;
    }
    const std::filesystem::path path(found);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::optional<DecodedImage> decoded = ImageCodec::Decode(bytes);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) {
        Debug::LogWarning(path.string() + " is not a picture; the sprite draws as a placeholder.");
        return nullptr;
    }
    picture = Texture2D::Create(decoded->width, decoded->height, TextureFormat::RGBA32, false, name);
    picture->SetPixels32(decoded->pixels);
    picture->Apply(false);
    return picture.get();
}

// Passes on all canvases with a RectTransform and leaves it to FitRootCanvas to skip nested and
// world-space ones. The scaling settings are the same as in Paint, so both work with one scale.
void UiPainter::FitCanvases(Vector2 screenSize) const {
    const UiGeometry geometry(screenSize, FrontEndLook::Current().canvas);
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (RectTransform* rect = canvas->gameObject()->GetComponent<RectTransform>()) {
            geometry.FitRootCanvas(*rect);
        }
    }
}

void UiPainter::Paint(ImDrawList& drawList, Vector2 screenSize) const {
    UiGeometry geometry(screenSize, FrontEndLook::Current().canvas);
    // Must precede the queries in the loop, since without a camera ScreenRect returns nothing for
    // world-space canvases.
    geometry.SetCamera(UiGeometry::ScreenCamera());
    for (const UITree::Item& item : UITree::DrawList()) {
        const std::optional<Rect> rect = geometry.ScreenRect(*item.graphic);
        if (!rect || item.alpha <= 0.0f) {
            continue;
        }
        const Rect clip = geometry.ClipRect(*item.graphic);
        if (clip.width <= 0.0f || clip.height <= 0.0f) {
            continue;
        }
        // The last argument intersects with the clip already on the stack, so a limit set by the
        // caller still holds. The matching pop below has to be reached for each push.
        drawList.PushClipRect(ToIm(clip.min()), ToIm(clip.max()), true);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            PaintImage(drawList, *image, *rect, item.alpha, geometry.DrawScale(*item.graphic));
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            PaintText(drawList, *text, *rect, item.alpha, geometry.DrawScale(*item.graphic));
        }
        drawList.PopClipRect();
    }
}

void UiPainter::PaintImage(ImDrawList& drawList, const Image& image, const Rect& rect, float alpha,
                           float scale) const {
    const Rect kept = StraightFill(image);
    const Rect shown = Cut(rect, kept);
    // A straight fill of 0 already has no width or height here, but a radial one keeps its whole
    // rectangle and needs the separate test.
    if (shown.width <= 0.0f || shown.height <= 0.0f || (IsRadial(image) && image.fillAmount() <= 0.0f)) {
        return;
    }
    // Radial images are painted in flat colour and return before a texture is looked for.
    if (IsRadial(image)) {
        drawList.PushClipRect(ToIm(rect.min()), ToIm(rect.max()), true);
        PaintFan(drawList, image, rect, ToImColor(image.color, alpha));
        drawList.PopClipRect();
        return;
    }
    const std::shared_ptr<Sprite>& sprite = image.sprite();
    // Zero means no drawable texture, here and for the named file below, and sends the image on to
    // the next source.
    const unsigned int picture = sprite && lookup ? lookup(sprite->texture().get()) : 0;
    // The size tests guard the divisions that turn pixels into texture coordinates.
    if (sprite && picture != 0 && sprite->texture()->width() > 0 && sprite->texture()->height() > 0) {
        const auto width = static_cast<float>(sprite->texture()->width());
        const auto height = static_cast<float>(sprite->texture()->height());
        const Rect area = sprite->rect();
        // Texture rows count from the bottom, as GL samples them: the top of the shown part is the
        // larger v.
        const float u0 = (area.x + area.width * kept.x) / width;
        // In a texture 256 wide, a sprite area from 64 with width 128, filled to 0.5, runs from u0
        // = 0.25 to u1 = 0.25 + 64 / 256 = 0.5. Cutting the coordinates along with the rectangle
        // keeps the picture from being squeezed.
        const float u1 = u0 + area.width * kept.width / width;
        const float vBottom = (area.y + area.height * kept.y) / height;
        const float vTop = vBottom + area.height * kept.height / height;
        drawList.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(picture)),
                          ToIm(shown.min()), ToIm(shown.max()), ImVec2(u0, vTop), ImVec2(u1, vBottom),
                          ToImColor(image.color, alpha));
        return;
    }
    if (const Texture2D* file = image.spriteName().empty() ? nullptr : PictureNamed(image.spriteName())) {
        const unsigned int named = lookup ? lookup(file) : 0;
        if (named != 0) {
            // The file is a whole picture, so the kept part of the unit square serves directly as
            // texture coordinates, with the larger v at the top.
            drawList.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(named)),
                              ToIm(shown.min()), ToIm(shown.max()), ImVec2(kept.x, kept.y + kept.height),
                              ImVec2(kept.x + kept.width, kept.y), ToImColor(image.color, alpha));
            return;
        }
    }
    // Reached when a sprite is set but could not be drawn. The placeholder gets the full rectangle
    // and is clipped to the shown part, so its corners and letter stay put while a fill grows.
    if (image.HasSprite()) {
        drawList.PushClipRect(ToIm(shown.min()), ToIm(shown.max()), true);
        PaintPlaceholder(drawList, image, rect, alpha, scale);
        drawList.PopClipRect();
        return;
    }
    drawList.AddRectFilled(ToIm(shown.min()), ToIm(shown.max()), ToImColor(image.color, alpha));
}

void UiPainter::PaintPlaceholder(ImDrawList& drawList, const Image& image, const Rect& rect, float alpha,
                                 float scale) const {
    const float shortest = Mathf::Min(rect.width, rect.height);
    // Limited to half the shorter side: at 20 pixels the corners round by 10 at most.
    const float radius = Mathf::Min(FrontEndLook::Current().placeholderRadius * scale, shortest * 0.5f);
    drawList.AddRectFilled(ToIm(rect.min()), ToIm(rect.max()), ToImColor(image.color, alpha), radius);
    const std::string name =
        image.spriteName().empty() && image.sprite() ? image.sprite()->name : image.spriteName();
    // Below 6 pixels the letter would be under 3.6 pixels high, so the plain box is enough.
    if (shortest < 6.0f) {
        return;
    }
    const char letter[2] = {InitialOf(name), '\0'};
    ImFont* font = FontFor(true);
    const float size = shortest * 0.6f;
    // Measured with the same font and size as it is drawn, otherwise the letter would sit off
    // centre.
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, letter);
    const Vector2 centre = rect.center();
    drawList.AddText(font, size, ImVec2(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f),
                     ToImColor(LetterColorOn(image.color), alpha * 0.85f), letter);
}

// Works in three passes: spans are split into measured tokens, tokens are placed on lines, and
// lines are drawn once their total height is known.
void UiPainter::PaintText(ImDrawList& drawList, const Text& text, const Rect& rect, float alpha,
                          float scale) const {
    const std::vector<RichText::Span> spans = text.richText ? RichText::Parse(text.text(), text.fontSize)
                                                            : std::vector<RichText::Span>{PlainSpan(text)};
    std::vector<Token> tokens;
    for (const RichText::Span& span : spans) {
        const float size = span.size * scale;
        if (span.IsSprite()) {
            // An icon takes a slot slightly wider than the text size, so neighbours do not touch
            // its disc.
            tokens.push_back({"", &span, size * 1.05f, size});
            continue;
        }
        ImFont* font = FontFor(span.bold);
        std::size_t at = 0;
        while (at < span.text.size()) {
            const char c = span.text[at];
            // A space or newline is a token by itself and other characters run to the next one:
            // "Lap 2" becomes "Lap", " " and "2". Multi-byte UTF-8 characters stay whole, since
            // none of their bytes equals either separator.
            std::size_t end = at + 1;
            if (c != '\n' && c != ' ') {
                while (end < span.text.size() && span.text[end] != ' ' && span.text[end] != '\n') {
                    ++end;
                }
            }
            Token token{span.text.substr(at, end - at), &span, 0.0f, size, c == '\n', c == ' '};
            if (!token.newline) {
                token.width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, token.text.c_str()).x;
            }
            tokens.push_back(std::move(token));
            at = end;
        }
    }

    // Starts with one line so that lines.back() is valid even before the first token.
    std::vector<Line> lines(1);
    for (const Token& token : tokens) {
        Line* line = &lines.back();
        // A rectangle without width turns wrapping off, and half a pixel of slack absorbs
        // rounding.
        const bool overflows = rect.width > 0.0f && line->width + token.width > rect.width + 0.5f;
        // Spaces do not cause a break, and a word wider than the rectangle stays on its own line
        // instead of breaking again. At width 100, a word of 60, a space of 5 and a word of 50
        // reach 115, so the second word starts a new line.
        if (token.newline || (overflows && !line->placed.empty() && !token.space)) {
            lines.emplace_back();
            line = &lines.back();
            if (token.newline) {
                // Gives the new line a height even if nothing follows, so blank lines take up
                // room.
                line->height = token.height;
                continue;
            }
        }
        // Drops spaces at the start of later lines, after a newline as well; on the first line
        // they remain as an indent.
        if (token.space && line->placed.empty() && lines.size() > 1) {
            continue;
        }
        line->placed.emplace_back(&token, line->width);
        line->width += token.width;
        line->height = Mathf::Max(line->height, token.height);
    }

    float total = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
    }
    // Centres the block vertically. Text taller than its rectangle sticks out equally at both
    // ends: 60 pixels in 40 start 10 above it.
    float y = rect.y + (rect.height - total) * 0.5f;
    for (const Line& line : lines) {
        float x = rect.x;
        if (text.alignment == Text::Alignment::Center) {
            x += (rect.width - line.width) * 0.5f;
        } else if (text.alignment == Text::Alignment::Right) {
            x += rect.width - line.width;
        }
        for (const auto& [token, offset] : line.placed) {
            const RichText::Span& span = *token->span;
            // Moves shorter tokens down by most of the difference so that mixed sizes stand near a
            // common baseline: a 20 pixel token on a 40 pixel line is lowered by 16.
            const float top = y + (line.height - token->height) * 0.8f;
            if (span.IsSprite()) {
                // Icons in text are drawn as outlined discs, and a negative index takes the text's
                // colour.
                const Color fill = span.spriteIndex >= 0
                                       ? FrontEndLook::Current().SpriteColor(span.spriteIndex)
                                       : text.color;
                const ImVec2 centre(x + offset + token->width * 0.5f, top + token->height * 0.55f);
                drawList.AddCircleFilled(centre, token->height * 0.4f, ToImColor(fill, alpha));
                drawList.AddCircle(centre, token->height * 0.4f, ToImColor(Color(0, 0, 0, 1), alpha * 0.35f),
                                   0, Mathf::Max(1.0f, token->height * 0.06f));
                continue;
            }
            const Color color = span.color.value_or(text.color);
            // A span's own colour brings its alpha along; for the text's colour the alpha passed
            // in is used as it is.
            const float tokenAlpha = span.color ? alpha * color.a : alpha;
            drawList.AddText(FontFor(span.bold), token->height, ImVec2(x + offset, top),
                             ToImColor(color, tokenAlpha), token->text.c_str());
        }
        y += line.height;
    }
}

} // namespace engine

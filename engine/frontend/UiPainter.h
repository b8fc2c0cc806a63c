#pragma once

#include "engine/frontend/FrontEndLook.h"
#include "engine/frontend/UiGeometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

struct ImDrawList;
struct ImFont;

namespace engine {

class Image;
class Text;
class Texture;
class Texture2D;

// Paints the UI model over the frame, every frame, with the immediate-mode UI library's draw lists:
// exactly UITree's draw list, in its order, each piece at its canvas-scaled rectangle, cut by the
// scroll views above it and faded by its canvas groups.
//
// Images draw their sprite's picture tinted by their colour. A sprite known by name is the picture
// content/sprites/<name>.png, or for a name with folders (a picture address, "Icons/Maker/BMW") the
// address's picture content/textures/<name>.png (read once); while there is no such file it draws as a
// rounded rectangle in the image's colour with the name's initial. An image without any sprite is a plain
// rectangle. Filled images show their fill amount, across,
// up or round. Texts use DejaVu Sans (bold for <b>) from the system's fonts, the library's own font
// when those are missing; rich-text colour, size and inline icons (the currencies, by index) are
// drawn, lines wrap at the rectangle's width and the block is centred vertically.
//
// Create once the UI library's context exists and before its first frame (the fonts go into its
// atlas then). Paint between that library's new frame and its render.
class UiPainter {
public:
    // The GPU image that shows a texture; 0 for none.
    using TextureLookup = std::function<unsigned int(const Texture*)>;

    static std::unique_ptr<UiPainter> Create(TextureLookup textures);

    // Made through Create.
    UiPainter() = default;

    // Fits the root canvases to a window of that size in pixels; before the frame's step, so the
    // game's layouts see the size it is drawn at.
    void FitCanvases(Vector2 screenSize) const;
    void Paint(ImDrawList& drawList, Vector2 screenSize) const;

    bool hasSystemFont() const { return systemFont; }

    // The file a sprite name reads (whether or not it is there), or empty for a name that is no
    // plain name or address (a path out of the content folder).
    static std::string PictureFileOf(const std::string& name);

private:
    void PaintImage(ImDrawList& drawList, const Image& image, const Rect& rect, float alpha,
                    float scale) const;
    void PaintPlaceholder(ImDrawList& drawList, const Image& image, const Rect& rect, float alpha,
                          float scale) const;
    void PaintText(ImDrawList& drawList, const Text& text, const Rect& rect, float alpha, float scale) const;
    ImFont* FontFor(bool bold) const;
    // The picture file of a sprite name, or nullptr when there is none (or it does not read).
    const Texture2D* PictureNamed(const std::string& name) const;

    TextureLookup lookup;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    bool systemFont = false;
    mutable std::map<std::string, std::shared_ptr<Texture2D>> pictures;
};

} // namespace engine

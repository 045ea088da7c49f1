#pragma once

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Canvas;

/// Nodes on this layer are seen through the interface camera, all others through the world's.
inline constexpr int kInterfaceLayer = 5;

/// A component that draws. Everything is drawn in order of world z, and at equal z in the order of the tree.
class Renderer : public Component {
public:
    bool visible = true;  ///< The renderer's own switch: an invisible skeleton still animates.
    Color color;          ///< Multiplies what is drawn.

    void fields(Fields& field) override;
    virtual void draw(Canvas& canvas) const = 0;
};

/// One picture, given directly or by its number in a sheet. With only a `size` it is a plain rectangle.
class Sprite final : public Renderer {
public:
    Vec3 scale{1.f};  ///< The sprite's own: it affects neither colliders nor children.
    Vec2 offset{};
    Vec2 size{};  ///< When not 0, the picture is stretched to this many units and centred.

    int spriteId() const { return m_id; }
    /// A number that the sheet lacks is logged as a warning and shows nothing. Without a sheet it is only kept.
    void setSpriteId(int id);
    const SheetRef& sheet() const { return m_sheet; }
    const PictureRef& picture() const { return m_picture; }
    void setPicture(PictureRef picture) { m_picture = std::move(picture); }

    void fields(Fields& field) override;
    void draw(Canvas& canvas) const override;

private:
    SheetRef m_sheet;
    PictureRef m_picture;
    int m_id = 0;
};

/// A line through world points, shading from one end's colour to the other's.
class Polyline final : public Renderer {
public:
    std::vector<Vec2> points;
    float width = 0.05f;
    Color startColor, endColor;

    void fields(Fields& field) override;
    void draw(Canvas& canvas) const override;
};

/// A body of water that hangs below its node and is centred on it. Its top edge ripples.
class WaterSurface final : public Renderer {
public:
    Vec2 size{19.2f, 2.f};
    Color topColor{0.55f, 0.78f, 0.82f, 0.85f}, bottomColor{0.2f, 0.42f, 0.55f, 0.95f};

    /// Something of that radius enters the water at a world point. A strength of 10 is a good splash.
    void ripple(Vec2 point, float radius, float strength);
    /// How far the surface stands above its rest at a world x.
    float heightAt(float x) const;

    void fields(Fields& field) override;
    void step() override;
    void draw(Canvas& canvas) const override;

private:
    struct Column {
        float height = 0.f, speed = 0.f;
    };
    std::size_t columnAt(float localX) const;

    std::vector<Column> m_columns = std::vector<Column>(121);
    float m_time = 0.f;
};

}  // namespace engine

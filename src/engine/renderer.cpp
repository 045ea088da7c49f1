/*
 * Draws sprites, polylines and a water surface onto a canvas and reads their settings through
 * fields, where each type first handles the shared ones of Renderer. The water is simulated:
 * ripple sets speeds in a row of columns, step turns them into heights, and draw and heightAt read
 * those heights.
 */
#include "engine/renderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// The water's surface is a row of springs, each pulled to rest and towards its neighbours. All are per second.
constexpr float kWaterStiffness = 40.f;
constexpr float kWaterSpread = 500.f;
constexpr float kWaterDamping = 2.2f;
constexpr float kSpeedPerStrength = 0.22f;
constexpr float kSwellHeight = 0.018f;
constexpr float kFoamDepth = 0.05f;

Color mix(Color a, Color b, float share) {
    return {std::lerp(a.r, b.r, share), std::lerp(a.g, b.g, share), std::lerp(a.b, b.b, share),
            std::lerp(a.a, b.a, share)};
}

}  // namespace

void Renderer::fields(Fields& field) {
    field("visible", visible);
    field("color", color);
}

void Sprite::setSpriteId(int id) {
    m_id = id;
    if (!m_sheet) return;
    const auto found = m_sheet->pictures.find(id);
    m_picture = found == m_sheet->pictures.end() ? nullptr : found->second;
    if (found == m_sheet->pictures.end())
        logWarning(fmt::format("{}: the sheet {} has no sprite {}", node().path(), m_sheet->path, id));
}

void Sprite::fields(Fields& field) {
    Renderer::fields(field);
    field("scale", scale);
    field("offset", offset);
    field("size", size);
    field("sheet", m_sheet);
    // The sheet has to be read before this, as the id is looked up in it. An unknown id is
    // reported through fail here, where setSpriteId alone would log a warning.
    if (const std::optional<Value> id = field.take("id")) {
        if (m_sheet && !m_sheet->pictures.contains(id->integer())) id->fail("the sheet has no such sprite");
        setSpriteId(id->integer());
    } else if (m_sheet && !m_sheet->pictures.empty()) {
        setSpriteId(m_sheet->pictures.begin()->first);
    }
    field("picture", m_picture);
}

void Sprite::draw(Canvas& canvas) const {
    const Affine place = Affine::of(offset, {}, scale);
    // A sprite with a size but no picture still goes to rect, unless it has a sheet: then nothing
    // is drawn.
    if (size == Vec2{})
        canvas.picture(m_picture, place);
    else if (m_picture || !m_sheet)
        canvas.rect(m_picture, Rect::around({}, size), place);
}

void Polyline::fields(Fields& field) {
    Renderer::fields(field);
    field("points", points);
    field("width", width);
    field("startColor", startColor);
    field("endColor", endColor);
}

void Polyline::draw(Canvas& canvas) const {
    const auto shade = [this](std::size_t index) {
        // The loop below needs two points to run, so the divisor is at least 1. Of five points,
        // the third gets the share 2 / 4 = 0.5.
        return mix(startColor, endColor, static_cast<float>(index) / static_cast<float>(points.size() - 1));
    };
    for (std::size_t end = 1; end < points.size(); ++end)
        canvas.worldLine(points[end - 1], points[end], width, shade(end - 1), shade(end));
}

std::size_t WaterSurface::columnAt(float localX) const {
    // Local x runs from -size.x / 2 to size.x / 2, and points beyond are clamped to the end
    // columns. With a width of 4 and 41 columns, x = 1 gives the share 0.75 and column 30.
    const float share = size.x > 0.f ? std::clamp(localX / size.x + 0.5f, 0.f, 1.f) : 0.f;
    return static_cast<std::size_t>(std::lround(share * static_cast<float>(m_columns.size() - 1)));
}

void WaterSurface::ripple(Vec2 point, float radius, float strength) {
    const float x = node().toLocal(point).x;
    // Replaces the speed instead of adding to it; a positive strength pushes down. A ripple past
    // the edge still moves the end column.
    for (std::size_t index = columnAt(x - radius); index <= columnAt(x + radius); ++index)
        m_columns[index].speed = -strength * kSpeedPerStrength;
}

// The springs' height only, without the swell that draw adds.
float WaterSurface::heightAt(float x) const { return m_columns[columnAt(node().toLocal({x, node().y()}).x)].height; }

void WaterSurface::fields(Fields& field) {
    Renderer::fields(field);
    field("size", size);
    field("topColor", topColor);
    field("bottomColor", bottomColor);
}

void WaterSurface::step() {
    const float seconds = std::min(frameTime(), kTickSeconds);  // A longer step would make the springs blow up.
    m_time += seconds;
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        Column& column = m_columns[index];
        // An end column stands in for its missing neighbour, so nothing pulls it from outside.
        const float left = m_columns[index > 0 ? index - 1 : index].height;
        const float right = m_columns[std::min(index + 1, m_columns.size() - 1)].height;
        const float pull = kWaterSpread * (left + right - 2.f * column.height) - kWaterStiffness * column.height;
        column.speed += (pull - kWaterDamping * column.speed) * seconds;
    }
    // Heights move only after all speeds are known; otherwise a column would see its left
    // neighbour already moved and its right one not.
    for (Column& column : m_columns) {
        column.height += column.speed * seconds;
        if (std::abs(column.height) + std::abs(column.speed) < 1e-6f) column = {};  // Denormal numbers are slow.
    }
}

void WaterSurface::draw(Canvas& canvas) const {
    const auto crest = [this](std::size_t index) {
        const float x = size.x * (static_cast<float>(index) / static_cast<float>(m_columns.size() - 1) - 0.5f);
        return Vec2(x, m_columns[index].height + kSwellHeight * std::sin(4.9f * x + 1.7f * m_time));
    };
    const Color foam = mix(topColor, kWhite, 0.65f);
    const Vec2 down{0.f, -kFoamDepth};
    for (std::size_t index = 1; index < m_columns.size(); ++index) {
        const Vec2 a = crest(index - 1), b = crest(index);
        // The body reaches from the crest down to -size.y, so water at rest lies around local y =
        // 0.
        canvas.quad(nullptr, {a, b, Vec2(b.x, -size.y), Vec2(a.x, -size.y)},
                    {topColor, topColor, bottomColor, bottomColor});
        canvas.quad(nullptr, {a, b, b + down, a + down}, {foam, foam, foam, foam});
    }
}

}  // namespace engine

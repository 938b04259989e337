/*
 * Builds the object tree of both maps in code and wires it to UIMinimap and MapZoom. Small helpers
 * make pictures, buttons and map layers, and MapLayer also stores what it makes in the map
 * component's fields. The component sits on an inactive holder until every reference is set,
 * because its Awake uses them. Button callbacks hold Refs and test them on each press.
 */
#include "ui/minimap/minimap_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui/hud/layout_kit.h"
#include "ui/minimap/map_zoom.h"
#include "ui/minimap/ui_minimap.h"

namespace ui {

namespace {

using engine::RectTransform;

using ui::layout::Box;

engine::Image* Picture(const std::string& name, RectTransform& parent, engine::Vector2 size) {
    auto* image = Box(name, parent, {0, 0}, size).gameObject().AddComponent<engine::Image>();
    // Pictures take no pointer hits, which leaves presses to the buttons and the scroll view.
    image->raycastTarget = false;
    return image;
}

engine::Button* Press(const std::string& name, RectTransform& parent, engine::Vector2 position) {
    auto& rect = Box(name, parent, position, {60, 60});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    // Image and button share one object, so the whole 60 by 60 box is the button's graphic.
    button->targetGraphic = image;
    return button;
}

// A picture layer with the player marker and the destination mark over it.
RectTransform& MapLayer(const std::string& prefix, RectTransform& parent, engine::Vector2 size,
                        UIMinimap& map) {
    // Picture, marker and mark share this layer as parent. Moving or scaling the layer therefore
    // carries all three together, which UIMinimap relies on when it centres the player.
    auto& layer = Box(prefix + "MapLayer", parent, {0, 0}, size);
    engine::Image* picture = Picture(prefix + "MapImage", layer, size);
    auto& marker = Box("PlayerIn" + prefix + "Map", layer, {0, 0}, {16, 16});
    marker.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
    auto& mark = Box("DestMarkIn" + prefix + "Map", layer, {0, 0}, {16, 16});
    mark.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
    // Stays hidden until a tap on the big map sets a destination.
    mark.gameObject().SetActive(false);
    // The prefix picks the fields as well as the object names; any value other than "Mini" fills
    // the big map's fields.
    if (prefix == "Mini") {
        map.miniMapImage = picture;
        map.playerInMiniMap = &marker;
        map.destMarkInMiniMap = &mark.gameObject();
    } else {
        map.bigMapImage = picture;
        map.playerInBigMap = &marker;
        map.destMarkInBigMap = &mark.gameObject();
    }
    return layer;
}

}  // namespace

UIMinimap& BuildMinimap(RectTransform& canvas) {
    engine::GameObject* box = canvas.gameObject().FindChild("HUD/Minimap");
    RectTransform& small =
        box ? RectTransform::Of(*box) : Box("Minimap", canvas, {800, 200}, {200, 200});
    // Clips the layer, which slides about under this box to keep the player in the middle.
    small.gameObject().AddComponent<engine::RectMask2D>();

    auto& holder = Box("MinimapHolder", canvas, {0, 0}, {0, 0});
    // The fields are set before the map wakes, as the scene would have them.
    holder.gameObject().SetActive(false);
    auto* map = holder.gameObject().AddComponent<UIMinimap>();
    MapLayer("Mini", small, {200, 200}, *map);

    auto& bigRect = Box("BigMap", canvas, {0, 0}, {0, 0});
    bigRect.SetAnchors({0, 0}, {1, 1});
    auto* big = bigRect.gameObject().AddComponent<engine::Canvas>();
    // Open and closed is the canvas's enabled flag, not the object's active state. UIMinimap reads
    // the same flag to decide whether a tap may start a walk.
    big->SetEnabled(false);
    map->parentGameMap = big;
    auto& bound = Box("MapBound", bigRect, {0, 0}, {900, 700});
    bound.gameObject().AddComponent<engine::Image>();
    bound.gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = bound.gameObject().AddComponent<engine::ScrollRect>();
    map->mapBound = &bound;
    // The layer is 200 by 200 like the small one; MapZoom's default scale of 5 makes it 1000 by
    // 1000, larger than the 900 by 700 bound.
    RectTransform& layer = MapLayer("Big", bound, {200, 200}, *map);
    // MapZoom takes its content from this field in Start, so the scroll view needs it first.
    scroll->content = &layer;
    scroll->viewport = &bound;

    auto* zoom = bigRect.gameObject().AddComponent<MapZoom>();
    zoom->scrollRect = scroll;
    zoom->minimap = map;
    map->mapZoom = zoom;
    engine::Button* focus = Press("FocusOnPlayer", bigRect, {400, -300});
    // Resets the zoom, which in turn switches the focus on. UIMinimap adds its own listener to the
    // same button in Awake; both may run, since switching the focus on twice changes nothing.
    focus->onClick.AddListener([z = engine::Ref<MapZoom>(zoom)] {
        if (MapZoom* m = z.get())
            m->SetDefaultZoom();
    });
    map->toggleFocusButton = focus;

    const engine::Ref<engine::Canvas> bigCanvas(big);
    Press("OpenBigMap", small, {0, 0})->onClick.AddListener([bigCanvas] {
        if (engine::Canvas* c = bigCanvas.get())
            c->SetEnabled(true);
    });
    Press("CloseBigMap", bigRect, {400, 300})->onClick.AddListener([bigCanvas] {
        if (engine::Canvas* c = bigCanvas.get())
            c->SetEnabled(false);
    });
    const engine::Ref<UIMinimap> shown(map);
    Press("MinimapScale", small, {80, -80})->onClick.AddListener([shown] {
        if (UIMinimap* m = shown.get())
            m->ToggleMinimapScale();
    });

    // Wakes the map with its fields complete: Awake loads the scene's settings into the pictures
    // and attaches to the focus button.
    holder.gameObject().SetActive(true);
    return *map;
}

}  // namespace ui

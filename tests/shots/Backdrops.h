#pragma once

// Scenery to build behind the subject of a picture.

inline constexpr auto EmptyTable = R"(Canvas {
    sortingLayer: Layer.Background
    Picture { anchors.fill: parent; source: "table/carpet3"; tiled: true; tint: "#7a3550" }
    Picture { anchors.fill: parent; keepAspect: false; source: "table/vignette" }
    Picture { x: 80; y: 110; width: 1120; height: 550; source: "table/free_base"; tint: "#1f8a5b" }
    Picture { x: 80; y: 110; width: 1120; height: 550; source: "table/free_border" }
})";

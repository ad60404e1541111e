// A ring that empties as its `fill` grows, and turns from green through amber to red.
import QtQuick
import engine
import app.ui.controls

Picture {
    fillMode: Picture.RadialDrain
    height: width
    source: "table/timer_ring"
    tint: fill < 0.5 ? Theme.emerald : fill < 0.75 ? Theme.amber : Theme.ruby
    visible: false
}

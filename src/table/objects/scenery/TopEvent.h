#pragma once

// The banner of a running event. It spins in large, shrinks to a badge that counts down, comes back to the
// centre when tapped, and leaves with a notice when the event ends.

#include "app/ui/widgets/CountDown.h"
#include "table/objects/common/Objects.h"

namespace table {

class TopEvent : public Component, public SceneObject<TopEvent> {
public:
    static constexpr auto Template = "table/objects/scenery/TopEvent.qml";
    using Component::Component;

    // `dock` is where the badge comes to rest.
    void ShowEvent(Vec3 startPos, Vec3 dock, const QString& evname, const QDateTime& end);

private:
    void OnCreated() override { SetActive(false); }
    void PulseThenDock();
    void MoveToEndPos();
    void MoveToCenter();
    void Glide(bool docking, OnCallback onEnd);
    void Hide();
    Routine ShowLight();
    void Rest();

    Ref<Label> title = Bind("title");
    Ref<Label> timer = Bind("timer");
    Ref<CountDown> countDown = BindSelf();
    Ref<Node> info = Bind("info");
    Ref<Button> button = Bind("button");
    Ref<Node> lightSpark = Bind("lightSpark");
    Ref<Node> posLeft = Bind("posLeft");
    Ref<Node> posRight = Bind("posRight");
    Vec3 endPos;
    QDateTime endDate;
    bool firstSpark = false;
};

} // namespace table

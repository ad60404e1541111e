#pragma once

// Plays recorded movements of its node: named clips of poses (local position and rotation) at a fixed frame
// rate, read once from a file of clips and shared by every player of that file. Between frames the pose is
// interpolated; at a clip's end the node keeps its last pose.
//
// The file is JSON: {"fps": 30, "clips": {"name": [[x, y, z, qw, qx, qy, qz], ...], ...}}.

#include "engine/Component.h"

#include <map>

namespace engine {

struct ClipPose {
    Vec3 position;
    Quat rotation;
};

struct ClipSet {
    double fps = 30;
    std::map<QString, std::vector<ClipPose>> clips;

    // Empty when the file is missing or malformed, with the reason logged.
    static const ClipSet& Load(const QString& assetPath);
    double Length(const QString& name) const;
    // At `seconds` from the clip's start; the last pose after its end.
    ClipPose Sample(const QString& name, double seconds) const;
};

class ClipPlayer : public Component {
public:
    using Component::Component;

    void SetClips(const ClipSet& set) { clips = &set; }
    bool Has(const QString& name) const { return clips && clips->clips.contains(name); }
    // From `normalizedTime` (0 to 1) of its length; false, with nothing played, for a clip not in the set.
    bool Play(const QString& name, double normalizedTime = 0);
    bool IsPlaying() const { return playing; }
    // A disabled player leaves the node alone.
    void Stop() { playing = false; }

private:
    void OnFrame() override;
    void Apply();

    const ClipSet* clips = nullptr;
    QString current;
    double seconds = 0;
    bool playing = false;
};

} // namespace engine

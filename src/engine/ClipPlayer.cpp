/*
 * Loads named clips of poses from JSON and plays them on a node. Play picks a clip and shows its
 * first pose at once; OnFrame then advances the time and applies the sampled pose until the clip's
 * length is reached.
 */
#include "engine/ClipPlayer.h"

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/Time.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace engine {
namespace {

// Three numbers of position and four of rotation.
constexpr int PoseLength = 7;

std::vector<ClipPose> ReadPoses(const QJsonArray& frames) {
    std::vector<ClipPose> poses;
    for (const QJsonValue& frame : frames) {
        const QJsonArray v = frame.toArray();
        // One bad frame voids the whole clip, which Load then counts as malformed.
        if (v.size() != PoseLength)
            return {};
        const auto at = [&](int index) { return float(v[index].toDouble()); };
        poses.push_back({{at(0), at(1), at(2)}, Quat(at(3), at(4), at(5), at(6)).normalized()});
    }
    return poses;
}

} // namespace

const ClipSet& ClipSet::Load(const QString& assetPath) {
    static std::map<QString, ClipSet> loaded;
    if (const auto found = loaded.find(assetPath); found != loaded.end())
        return found->second;
    // The entry is made before the file is read, so a failed load stays cached as an empty set and
    // is not tried again. References into a std::map survive later insertions.
    ClipSet& set = loaded[assetPath];
    QFile file(core::AssetPath(assetPath));
    if (!file.open(QIODevice::ReadOnly)) {
        core::LogError() << "No clips in" << assetPath;
        return set;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // At least 1, as Length divides by it.
    set.fps = std::max(1.0, root["fps"].toDouble(30));
    const QJsonObject clips = root["clips"].toObject();
    for (auto clip = clips.begin(); clip != clips.end(); ++clip)
        if (auto poses = ReadPoses(clip.value().toArray()); !poses.empty())
            set.clips[clip.key()] = std::move(poses);
    if (set.clips.size() != std::size_t(clips.size()))
        core::LogError() << clips.size() - qsizetype(set.clips.size()) << "malformed clips in" << assetPath;
    return set;
}

double ClipSet::Length(const QString& name) const {
    const auto found = clips.find(name);
    // The poses span one interval fewer than their number: 31 poses at 30 fps last one second.
    return found == clips.end() ? 0 : double(found->second.size() - 1) / fps;
}

ClipPose ClipSet::Sample(const QString& name, double seconds) const {
    // Throws for an unknown name, so Play checks Has first.
    const std::vector<ClipPose>& poses = clips.at(name);
    // At 30 fps, 0.05 seconds is frame 1.5, halfway between poses 1 and 2.
    const double frame = std::clamp(seconds * fps, 0.0, double(poses.size() - 1));
    const std::size_t before = std::size_t(frame);
    const std::size_t after = std::min(before + 1, poses.size() - 1);
    const float t = float(frame - double(before));
    return {poses[before].position * (1 - t) + poses[after].position * t,
            Quat::slerp(poses[before].rotation, poses[after].rotation, t)};
}

bool ClipPlayer::Play(const QString& name, double normalizedTime) {
    if (!Has(name))
        return false;
    current = name;
    seconds = std::clamp(normalizedTime, 0.0, 1.0) * clips->Length(name);
    playing = true;
    KeepTheLoopAwake(true);
    Apply();
    return true;
}

void ClipPlayer::OnFrame() {
    // Lets the loop rest again, on the first frame after the clip ended or was stopped.
    if (!playing)
        return KeepTheLoopAwake(false);
    seconds += Time::Delta();
    Apply();
    if (seconds >= clips->Length(current))
        playing = false;
}

void ClipPlayer::Apply() {
    const ClipPose pose = clips->Sample(current, seconds);
    node.SetLocalPosition(pose.position);
    node.SetLocalRotation(pose.rotation);
}

} // namespace engine

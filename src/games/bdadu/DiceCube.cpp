#include "games/bdadu/DiceCube.h"

#include "app/audio/Audio.h"

namespace games::bdadu {
namespace {

constexpr float HalfEdge = 0.21f;
// A side this close to edge-on is left out, so that no sliver flickers at its border.
constexpr float EdgeOn = 0.03f;
// From the upper left, in front of the table.
const Vec3 Light = Vec3(-0.45f, 0.55f, -1).normalized();
constexpr float DeepestShade = 0.62f;
constexpr float GrowthPerHeight = 0.5f;
constexpr float ShadowDriftPerHeight = 0.35f;
// A fall that ends this low is the die striking the felt.
constexpr float StrikeHeight = 0.05f;

} // namespace

Vec3 DiceCube::FaceNormal(int face) {
    // Opposite faces add up to seven.
    static const std::array<Vec3, 6> normals{Vec3(0, 0, -1), Vec3(0, -1, 0), Vec3(1, 0, 0),
                                             Vec3(-1, 0, 0), Vec3(0, 1, 0),  Vec3(0, 0, 1)};
    return normals.at(std::size_t(face - 1));
}

int DiceCube::FaceUp(const Quat& rotation) {
    int best = 1;
    for (int face = 2; face <= 6; ++face)
        if (rotation.rotatedVector(FaceNormal(face)).z() < rotation.rotatedVector(FaceNormal(best)).z())
            best = face;
    return best;
}

void DiceCube::OnCreated() {
    // Its late frames follow what tweens move.
    KeepTheLoopAwake(false);
    for (int face = 1; face <= 6; ++face) {
        Node& side = *sides[std::size_t(face - 1)];
        const Vec3 normal = FaceNormal(face);
        side.SetLocalPosition(normal * HalfEdge);
        // A sprite faces the player along -z.
        side.SetLocalRotation(Quat::rotationTo(Vec3(0, 0, -1), normal));
    }
}

void DiceCube::OnLateFrame() {
    const Quat rotation = node.Rotation();
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Vec3 normal = rotation.rotatedVector(FaceNormal(int(index) + 1));
        const bool facing = normal.z() < -EdgeOn;
        sides[index]->SetActive(facing);
        if (facing) {
            const float lit = std::clamp(Vec3::dotProduct(normal, Light), 0.0f, 1.0f);
            shades[index]->SetAlpha(DeepestShade * (1 - lit) * (1 - lit));
        }
    }
    const float height = std::max(0.0f, -node.LocalPosition().z());
    // The felt sounds where a throw's fall turns into a rise or a rest.
    const bool fell = height < lastHeight;
    if (falling && !fell && lastHeight < StrikeHeight && clips->IsPlaying())
        app::Audio::PlayOneShot(app::EnumSound::dice);
    falling = fell;
    lastHeight = height;
    body->SetScale(1 + GrowthPerHeight * height);
    if (shadow) {
        const Vec3 at = node.Position();
        const float drift = ShadowDriftPerHeight * height;
        shadow->SetPosition({at.x() + drift, at.y() - drift * 1.2f, 0});
        shadow->SetScale(node.Scale().x() * (1 + 0.4f * height));
        shadow->SetAlpha(std::max(0.25f, 1 - height));
        shadow->SetActive(node.IsActive());
    }
}

} // namespace games::bdadu

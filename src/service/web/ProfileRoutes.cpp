/*
 * Serves the profile requests: listing and making profiles for a device, signing in, naming a
 * token's owner, and drawing a picture. Each handler reads fields or captures from the request and
 * asks the profile store in its context, then answers with JSON or SVG. SignIn hands out the
 * access token that Me later reads back. Refusals are thrown, and the router turns them into
 * statuses.
 */
#include "service/web/Router.h"

#include <array>

namespace service {
namespace {

constexpr int DefaultPictureSide = 100;
constexpr int MaxPictureSide = 512;

// The top and bottom colours of a picture's ground.
constexpr std::array<std::array<const char*, 2>, 8> Grounds{{{"#f2994a", "#b5471b"},
                                                             {"#56ccf2", "#2359a8"},
                                                             {"#6fcf97", "#1c7549"},
                                                             {"#bb6bd9", "#5d2b91"},
                                                             {"#f2709c", "#a32450"},
                                                             {"#e6b93c", "#99620d"},
                                                             {"#43c6c0", "#146673"},
                                                             {"#8e9bf5", "#3b3fa8"}}};

// %1 and %2 are the size, %3 and %4 the gradient's colours and %5 the letter. The viewBox stays
// 100 by 100, so the drawing scales to the size put in. The rect's string needs its own delimiter,
// because the )" after url(#g would end a plain raw string.
const QString PictureTemplate = QStringLiteral(
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 100 100">)"
    R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="%3"/>)"
    R"(<stop offset="1" stop-color="%4"/></linearGradient></defs>)"
    R"svg(<rect width="100" height="100" fill="url(#g)"/>)svg"
    R"(<circle cx="50" cy="50" r="39" fill="#fff" fill-opacity="0.13"/>)"
    R"(<text x="50" y="67" text-anchor="middle" font-family="Lato" font-weight="900" font-size="48" fill="#fff">)"
    R"(%5</text></svg>)");

// The shape shared by the replies of List, Create, SignIn and Me; SignIn adds the token to it.
QJsonObject ToJson(const Profile& profile) {
    return {{"id", profile.id},
            {"name", profile.name},
            {"first_name", profile.Firstname()},
            {"last_name", profile.Lastname()},
            {"email", profile.Email()}};
}

HttpResponse List(const WebRequest& request) {
    QJsonArray list;
    for (const Profile& profile :
         request.context.profiles.List(request.DeviceKey(), request.Field("provider")))
        list << ToJson(profile);
    return JsonResponse(list);
}

HttpResponse Create(const WebRequest& request) {
    return JsonResponse(ToJson(request.context.profiles.Create(request.DeviceKey(), request.Field("provider"),
                                                               request.Field("name"))));
}

HttpResponse SignIn(const WebRequest& request) {
    Profiles& profiles = request.context.profiles;
    // A player's id is the provider followed by the id there: "fb" and "12" give "fb12".
    const QString player = request.Field("provider") + request.Field("id");
    // Throws before the token is made, so a device that may not use this profile gets none.
    request.RequireOwner(player);
    QJsonObject json = ToJson(profiles.Find(player).value());
    json["accessToken"] = profiles.MakeToken(TokenKind::Access, player);
    return JsonResponse(json);
}

HttpResponse Me(const WebRequest& request) {
    Profiles& profiles = request.context.profiles;
    const auto profile = profiles.Find(profiles.ReadToken(TokenKind::Access, request.Query("access_token")));
    if (!profile)
        throw Refused(protocol::error::InvalidAuth, "Invalid access token");
    return JsonResponse(ToJson(*profile));
}

// The profile's initial, on a ground of its own colour.
HttpResponse Picture(const WebRequest& request) {
    // The star stands for the id without its provider, so graph/12/picture looks up "fb12".
    const auto profile = request.context.profiles.Find("fb" + request.captures[0]);
    if (!profile)
        return NotFoundResponse();
    // toInt gives 0 for an absent or unreadable number, so these and sizes below 1 become 100.
    // Asking for width=800 alone gives 512 by 100.
    const auto side = [&](const QString& name) {
        const int asked = request.Query(name).toInt();
        return QString::number(asked > 0 ? std::min(asked, MaxPictureSide) : DefaultPictureSide);
    };
    // The same id keeps the same colours: 13 takes index 5, as 13 % 8 is 5. An id that does not
    // read as an unsigned number counts as 0.
    const auto& [top, bottom] = Grounds[profile->id.toUInt() % Grounds.size()];
    // Skips leading spaces and signs, so "(anna" gives A. This also keeps markup characters such
    // as < out of the SVG. A name without a letter or digit gives Z.
    const auto letter =
        std::ranges::find_if(profile->name, [](QChar character) { return character.isLetterOrNumber(); });
    const QString initial = letter != profile->name.end() ? letter->toUpper() : QChar('Z');
    return {protocol::Ok, PictureTemplate.arg(side("width"), side("height"), top, bottom, initial).toUtf8(),
            "image/svg+xml"};
}

} // namespace

void AddProfileRoutes(Router& router) {
    router.Add("POST", "profiles/list", List);
    router.Add("POST", "profiles/create", Create);
    router.Add("POST", "profiles/signin", SignIn);
    router.Add("GET", "graph/me", Me);
    // Cannot clash with graph/me, which has two segments where this has three.
    router.Add("GET", "graph/*/picture", Picture);
}

} // namespace service

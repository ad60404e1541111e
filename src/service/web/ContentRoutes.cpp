/*
 * Serves what the apps load from the web: configuration, notices, a few pages and the achievement
 * pictures. The routes are fixed when AddContentRoutes runs.
 */
#include "service/web/Router.h"

namespace service {
namespace {

// Each file has a route of its own, so that nothing from a request ever becomes part of a path.
void AddFile(Router& router, const QString& pattern, const QString& asset, const QByteArray& contentType) {
    // The strings are captured by value, because the handler outlives the references given to
    // AddFile.
    router.Add("GET", pattern,
               [asset, contentType](const WebRequest&) { return AssetResponse(asset, contentType); });
}

QString PictureOf(const Achievement& achievement) {
    // Only the first two characters of the id name the picture: an id that starts with "07" and
    // contains "rank" gives art/rank/A07.png.
    return (achievement.id.contains("rank") ? "art/rank/A" : "art/achievements/A") + achievement.id.left(2) +
           ".png";
}

} // namespace

void AddContentRoutes(Router& router) {
    router.Add("GET", "config", [](const WebRequest& request) {
        return JsonResponse(request.context.config.ToJson(request.http.url.authority()));
    });
    router.Add("POST", "messages/get", [](const WebRequest& request) {
        // Text that is no number counts as 0, which brings all messages, since ids start at 1.
        return JsonResponse(request.context.notices.MessagesAfter(request.Field("lastid").toInt()));
    });
    router.Add("POST", "request/ungetrelease",
               [](const WebRequest& request) { return JsonResponse(request.context.notices.Releases()); });
    for (const QString page : {"pages/privacy.html", "pages/terms.html", "pages/kalmonet.html"})
        AddFile(router, page, page, HtmlType);
    for (const Achievement& achievement : Achievements::All())
        AddFile(router, "achievements/" + achievement.id, PictureOf(achievement), "image/png");
}

} // namespace service
